#include "platform/web/qt/WebPage.h"

#include "platform/web/qt/SchemeHandler.h"
#include "platform/web/qt/WebProfile.h"
#include "platform/web/qt/WebView.h"
#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtText.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineHistory>
#include <QWebEngineScriptCollection>

namespace qb {
namespace {

template <typename Event, typename... Arguments>
void Raise(const Event& event, Arguments&&... arguments)
{
    if (event)
        Guarded([&] { event(arguments...); });
}

std::string Encoded(const QUrl& address)
{
    return address.toEncoded().toStdString();
}

} // namespace

WebPage::WebPage(WebProfile& profile, const WebEvents& events)
    : QWebEnginePage(&profile), profile_(profile), events_(events)
{
    scripts().insert(ProbeScript());
    connect(this, &QWebEnginePage::linkHovered, this, &WebPage::ReportLink);
    connect(this, &QWebEnginePage::titleChanged, this, [this] {
        // A page that is still loading may yet get a title.
        if (!Busy() || !Title().isEmpty())
            ReportTitle();
    });
    connect(this, &QWebEnginePage::loadStarted, this, [this] { finishing_ = true; });
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool loaded) {
        failed_ = !loaded;
        FinishDocument();
    });
}

WebPage::~WebPage()
{
    disconnect(this, nullptr, this, nullptr);
    if (document_)
        document_->Detach();
}

void WebPage::Open(const QUrl& address, bool replace)
{
    starting_ = std::make_shared<QUrl>(address);
    // The engine can only add an entry to the travel list. A lone entry is cleared away afterwards; among
    // several, the page has to replace itself. The engine would also take the page shown for a refresh.
    const bool alone = history()->count() <= 1;
    const bool shown = address.matches(Address(), QUrl::RemoveFragment);
    dropOlderEntries_ = replace && alone;
    if ((shown || (replace && !alone)) && PageMayOpen(address))
        OpenByScript(address, replace);
    else
        load(address);
}

bool WebPage::PageMayOpen(const QUrl& address) const
{
    if (!document_ || renderProcessPid() == 0)
        return false;
    return address.scheme() == "about" ||
           (address.scheme() == Address().scheme() && !(failed_ && address.isLocalFile()));
}

void WebPage::OpenByScript(const QUrl& address, bool replace)
{
    const QJsonDocument arguments(QJsonArray{QString::fromLatin1(address.toEncoded())});
    const QString script =
        QString("location.%1(...%2)").arg(replace ? "replace" : "assign", arguments.toJson());
    // The answer may come after a later navigation was asked for, or while this page is being destroyed.
    runJavaScript(script, QWebEngineScript::ApplicationWorld,
                  [this, asked = std::weak_ptr(starting_)](const QVariant&) {
                      if (!asked.expired())
                          starting_.reset();
                  });
}

void WebPage::Halt()
{
    starting_.reset();
    triggerAction(Stop);
}

QUrl WebPage::Address() const
{
    return history()->count() > 0 ? history()->currentItem().url() : QUrl();
}

QString WebPage::Title() const
{
    return history()->count() > 0 ? history()->currentItem().title() : QString();
}

PageProperties WebPage::Properties() const
{
    const QUrl address = Address();
    return {Title(), address.toDisplayString(), document_ ? document_->Type : QString(),
            address.isLocalFile() ? QFileInfo(address.toLocalFile()).size()
                                  : profile_.Handler().SizeOf(address)};
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (isMainFrame) {
        // A navigation of the page's own has its own entry.
        dropOlderEntries_ = dropOlderEntries_ && starting_;
        starting_.reset();
    }
    return MayNavigate(isMainFrame ? WebFrame::Top : WebFrame::Inner, url);
}

bool WebPage::javaScriptConfirm(const QUrl& origin, const QString& question)
{
    // This is also how a page asks whether it may be left.
    const QPointer alive(this);
    const bool confirmed = QWebEnginePage::javaScriptConfirm(origin, question);
    if (alive && !confirmed)
        starting_.reset();
    return confirmed;
}

bool WebPage::MayNavigate(WebFrame frame, const QUrl& address) const
{
    bool cancel = false;
    Raise(events_.OnBeforeNavigate2, frame, Encoded(address), cancel);
    return !cancel;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                       const QString&)
{
    const std::optional<ProbeReport> report = ParseProbeReport(message);
    if (!report)
        return;
    if (report->What == ProbeReport::Created)
        return BeginDocument(report->Text);
    if (!document_)
        return;

    const bool leaving = Busy() && document_->Complete;
    if (report->What == ProbeReport::Measured) {
        document_->Measures = report->Measures;
    } else if (report->What == ProbeReport::FrameLoaded && !leaving) {
        ReportArrival(WebFrame::Inner, FromQString(report->Text));
    } else if (report->What == ProbeReport::Jumped && !Busy()) {
        // The engine tells nothing of a jump within the page, and it is too late to cancel.
        MayNavigate(WebFrame::Top, Address());
        ReportArrival(WebFrame::Top, Encoded(Address()));
    }
}

void WebPage::BeginDocument(const QString& type)
{
    if (document_)
        document_->Detach();
    document_ = std::make_shared<WebDocument>(*this, type);
    // The engine says nothing when a link goes away with its page.
    if (onLink_)
        ReportLink({});
    // The blank page is neither announced by the engine nor waited for.
    if (starting_ && starting_->scheme() == "about" && *starting_ == Address())
        starting_.reset();
    if (!starting_ && std::exchange(dropOlderEntries_, false))
        history()->clear();
    Raise(events_.OnNavigateComplete2, WebFrame::Top, Encoded(Address()));
    if (!Busy())
        FinishDocument();
}

void WebPage::FinishDocument()
{
    // A page that is already being left never completes.
    if (!starting_ && !isLoading() && document_ && !std::exchange(document_->Complete, true)) {
        ReportTitle();
        Raise(events_.OnDocumentComplete, WebFrame::Top, Encoded(Address()));
    }
    finishing_ = false;
}

void WebPage::ReportArrival(WebFrame frame, const std::string& address) const
{
    Raise(events_.OnNavigateComplete2, frame, address);
    Raise(events_.OnDocumentComplete, frame, address);
}

void WebPage::ReportLink(const QString& link)
{
    onLink_ = !link.isEmpty();
    Raise(events_.OnStatusTextChange, FromQString(link));
}

void WebPage::ReportTitle() const
{
    Raise(events_.OnTitleChange, FromQString(Title()));
}

} // namespace qb
