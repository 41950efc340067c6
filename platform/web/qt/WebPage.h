// The engine's page: navigates it, and turns what it and its probe say into the control's events.
#pragma once

#include "platform/web/qt/PropertiesBox.h"
#include "platform/web/qt/WebDocument.h"

#include <QWebEnginePage>

namespace qb {

struct WebEvents;
class WebProfile;

class WebPage : public QWebEnginePage {
public:
    WebPage(WebProfile& profile, const WebEvents& events);
    ~WebPage() override;

    void Open(const QUrl& address, bool replace);
    void Halt();

    bool Busy() const { return starting_ || finishing_ || isLoading(); }
    /// Of the page shown. The engine's own url() and title() run ahead, and make up a missing title.
    QUrl Address() const;
    QString Title() const;
    std::shared_ptr<WebDocument> Document() const { return document_; }
    PageProperties Properties() const;
    WebProfile& Profile() const { return profile_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& question) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    /// Whether the engine lets the page shown go there by itself.
    bool PageMayOpen(const QUrl& address) const;
    void OpenByScript(const QUrl& address, bool replace);
    bool MayNavigate(WebFrame frame, const QUrl& address) const;
    void BeginDocument(const QString& type);
    void FinishDocument();
    void ReportArrival(WebFrame frame, const std::string& address) const;
    void ReportLink(const QString& link);
    void ReportTitle() const;

    WebProfile& profile_;
    const WebEvents& events_;
    std::shared_ptr<WebDocument> document_;
    /// The navigation that was asked for last, until the engine has taken it up.
    std::shared_ptr<QUrl> starting_;
    bool failed_ = false;           // the last load
    bool finishing_ = false;        // a load's end has yet to be reported
    bool dropOlderEntries_ = false; // of the travel list, when the next document begins
    bool onLink_ = false;           // the mouse, as last reported
};

} // namespace qb
