// What an executable book is measured against: the least program that shows a page in the same engine, and
// reads it, as a book does, through a scheme handler of its own.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <unistd.h>

namespace {

/// Serves the files of one folder.
class Files : public QWebEngineUrlSchemeHandler {
public:
    explicit Files(QString folder) : folder_(std::move(folder)) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        QFile file(folder_ + job->requestUrl().path());
        if (!file.open(QIODevice::ReadOnly))
            return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        auto* reply = new QBuffer(job);
        reply->setData(file.readAll());
        const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(file.fileName(), reply->data());
        job->reply(type.name().toUtf8(), reply);
    }

private:
    QString folder_;
};

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QWebEngineUrlScheme scheme("bare");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);

    const QApplication application(argc, argv);
    const QFileInfo page(QApplication::arguments().value(1));
    Files files(page.absolutePath());
    QWebEngineProfile::defaultProfile()->installUrlSchemeHandler("bare", &files);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::titleChanged, &view, &QWidget::setWindowTitle);
    view.resize(800, 600);
    view.load(QUrl("bare://site/" + page.fileName()));
    view.show();
    return QApplication::exec();
}
