#include "maker/FolderDrop.h"

#include "common/app/Components.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWindow>

namespace qb::maker {
namespace {

constexpr std::size_t LongestPath = 1024;

/// As bytes, which need not be UTF-8.
std::string PathOf(const QUrl& file)
{
    const std::string path =
        QByteArray::fromPercentEncoding(file.path(QUrl::FullyEncoded).toUtf8()).toStdString();
    return WithTrailingSlash(FirstCharacters(path, LongestPath));
}

/// Watches the system window, ahead of the controls: the browser would keep every drop for itself.
class DropFilter : public QObject {
public:
    DropFilter(QWidget& window, std::function<void(const std::string&)> onDrop)
        : QObject(&window), window_(window)
    {
        afterDrop_.setSingleShot(true);
        On(&afterDrop_, &QTimer::timeout,
           [this, onDrop = std::move(onDrop)] { onDrop(std::exchange(path_, {})); });
        // The system window is made late, and made anew when the browser first needs to draw.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) ||
            receiver != window_.windowHandle())
            return false;
        auto& drop = static_cast<QDropEvent&>(*event);
        const QList<QUrl> items = drop.mimeData()->urls();
        if (items.isEmpty() || !items.first().isLocalFile())
            return false;

        // Never a move, after which the source would delete the folder.
        drop.setDropAction(Qt::CopyAction);
        drop.setAccepted(drop.dropAction() == Qt::CopyAction);
        if (type == QEvent::Drop && items.size() == 1) {
            path_ = PathOf(items.first());
            afterDrop_.start(0);
        }
        return true;
    }

private:
    QWidget& window_;
    QTimer afterDrop_;
    std::string path_;
};

} // namespace

void DragAcceptFiles(QWidget& window, std::function<void(const std::string& path)> onDrop)
{
    window.setAcceptDrops(true);
    new DropFilter(window, std::move(onDrop));
}

} // namespace qb::maker
