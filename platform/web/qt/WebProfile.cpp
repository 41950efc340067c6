#include "platform/web/qt/WebProfile.h"

#include "platform/web/EngineSwitches.h"
#include "platform/web/UrlSession.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/qt/InternetOptions.h"
#include "platform/web/qt/SchemeHandler.h"
#include "platform/web/qt/WebView.h"

#include <QApplication>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineSettings>

#include <algorithm>

#include <unistd.h>

namespace qb {
namespace {

std::vector<WebProfile*> profiles;

/// For the context menu's "Save" items, and for links to files that the engine cannot show.
void AskWhereToSave(const QPointer<QWebEngineDownloadRequest>& download)
{
    // A file that is merely being looked at is on the disk already.
    if (download->url().isLocalFile() && !download->isSavePageDownload())
        return;
    // Where the book forbids saving, nothing of it is saved, and nothing asked.
    if (WebView::PageForbids(download->page(), OwnCommand::Save))
        return download->cancel();

    const QString proposal = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    const QFileInfo file(QFileDialog::getSaveFileName(QApplication::activeWindow(), "Save As", proposal));
    if (!download || file.fileName().isEmpty())
        return;
    download->setDownloadDirectory(file.path());
    download->setDownloadFileName(file.fileName());
    download->accept();
}

/// The engine's switches, read once when it starts. Its developer tools would let another program read the
/// pages, past what a book forbids, and its own pinch would magnify them past the text sizes.
void SetEngineSwitches()
{
    constexpr const char* Switches = "QTWEBENGINE_CHROMIUM_FLAGS";
    std::vector<std::string> kept = SplitEngineSwitches(qgetenv(Switches).toStdString());
    std::erase_if(kept, OpensDeveloperTools);
    if (std::ranges::count(kept, "--disable-pinch") == 0)
        kept.emplace_back("--disable-pinch");
    // Set, the variable also keeps the program's own arguments from the engine, which reads them otherwise.
    qputenv(Switches, QByteArray::fromStdString(JoinEngineSwitches(kept)));
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
}

} // namespace

std::unique_ptr<WebProfile> WebProfile::Create()
{
    // The engine refuses to start its sandbox for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    SetEngineSwitches();
    // It would print its whole configuration at every start.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    return std::unique_ptr<WebProfile>(new WebProfile);
}

WebProfile::WebProfile() : handler_(new SchemeHandler(this))
{
    for (const std::string& scheme : UrlSession::DeclaredSchemes())
        installUrlSchemeHandler(QByteArray::fromStdString(scheme), handler_);
    // Nothing shows a page's icon, and asking for it could only cost time or a password prompt.
    settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    Apply(InternetOptions::Load());
    connect(this, &QWebEngineProfile::downloadRequested, this, &AskWhereToSave);
    profiles.push_back(this);
}

WebProfile::~WebProfile()
{
    std::erase(profiles, this);
    for (const QPointer<QWidget>& window : std::as_const(windows_))
        delete window;
}

const std::vector<WebProfile*>& WebProfile::All()
{
    return profiles;
}

void WebProfile::Apply(const InternetOptions& options)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, options.RunScripts);
    settings()->setAttribute(QWebEngineSettings::AutoLoadImages, options.ShowPictures);
}

void WebProfile::Adopt(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    windows_.removeAll(nullptr);
    windows_.append(window);
}

void ClearUrlCache()
{
    for (WebProfile* profile : profiles) {
        profile->clearHttpCache();
        profile->cookieStore()->deleteAllCookies();
    }
}

void ClearUrlHistory()
{
    // The travel lists are the pages' own, and Back and Forward go on working.
    for (WebProfile* profile : profiles)
        profile->clearAllVisitedLinks();
}

} // namespace qb
