#include "tests/maker/Editor.h"

#include "reader/QueryInterface.h"

#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QWindow>

#include <filesystem>

namespace qb {

extern "C" bool QueryInterface(std::int32_t kind, TResourceQuery& query)
{
    if (kind == qiLoadResource && query.ResName == ViewerResource) {
        query.Data = AsBytes(test::StandInViewer).data();
        query.Size = static_cast<std::uint32_t>(test::StandInViewer.size());
    }
    return true;
}

} // namespace qb

namespace qb::test {

using namespace maker;
using namespace std::string_literals;

std::string StandInViewer;

Editor::Editor()
{
    NeedQtApplication();
    StandInViewer = "#!/bin/sh\ntouch \"$0.ran\"\nexit\n"
                    "\x28\0\0\0\x20\0\0\0\x40\0\0\0\1\0\x08\0\0\0\0\0\x80\4\0\0"s +
                    std::string(3000, '-');
    WriteText(Bin / "quillbinder", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.started\"\n");
    std::filesystem::permissions(Bin / "quillbinder", std::filesystem::perms::owner_all);
    WriteTree(Site.Path(), SmallSite());
}

Editor::~Editor()
{
    program_.reset();
    Strings = strings_;
    ViewStrings = viewStrings_;
}

void Editor::Start(const CommandLine& arguments)
{
    program_.reset();
    Strings = strings_;
    ViewStrings = viewStrings_;
    ASSERT_TRUE(program_.emplace(Bin / "quillbinder", arguments).Start());
    QCoreApplication::sendPostedEvents(frmMain);
}

void Editor::Choose(const char* name)
{
    QAction& item = Item(name);
    Q_EMIT qobject_cast<QMenu*>(item.parent())->aboutToShow();
    ASSERT_TRUE(item.isEnabled()) << name;
    item.trigger();
}

void Editor::Press(const Command& keys)
{
    Activate(*frmMain);
    PressKeys(keys);
}

void Editor::Drop(const Names& paths)
{
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(ToQString(path));
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(frmMain->rect().center(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(frmMain->windowHandle(), &drop);
    QCoreApplication::processEvents();
}

Editor::Names Editor::Captions()
{
    Names captions;
    for (int row = 0; row < List().Project().ItemCount(); ++row)
        captions.push_back(FromQString(List().Model().index(row, NameColumn).data().toString()));
    return captions;
}

void Editor::Select(const Selection& rows)
{
    List().clearSelection();
    for (const int row : rows)
        List().selectionModel()->select(List().Model().index(row, NameColumn),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

Editor::Names Editor::StatusPanels()
{
    Names texts;
    for (const QLabel* panel : frmMain->statusBar()->findChildren<QLabel*>())
        texts.push_back(FromQString(panel->text()));
    return texts;
}

void Editor::WhenCounted(QWidget& form, const char* counter, int value, std::function<void()> action)
{
    QTimer& timer = watchers_.emplace_back();
    timer.callOnTimeout([&timer, &label = Find<QLabel>(form, counter), value, action = std::move(action)] {
        if (label.isVisible() && label.text().toInt() >= value) {
            timer.stop();
            Guarded(action);
        }
    });
    timer.start(0);
}

} // namespace qb::test
