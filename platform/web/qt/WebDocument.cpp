#include "platform/web/qt/WebDocument.h"

#include "platform/web/qt/FindDialog.h"
#include "platform/web/qt/InternetOptions.h"

#include <QWebEngineView>

#include <algorithm>

namespace qb {

void WebDocument::SetScrollTop(int top)
{
    if (!page_)
        return;
    // Reading it straight back gives what the page is about to report.
    Measures.ScrollTop = std::clamp(top, 0, std::max(0, Measures.ScrollHeight - Measures.ClientHeight));
    page_->runJavaScript(QString("scrollTo({top: %1, behavior: 'instant'})").arg(top),
                         QWebEngineScript::ApplicationWorld);
}

void WebDocument::Exec(DocumentCommand command)
{
    QWebEngineView* const view = page_ ? QWebEngineView::forPage(page_) : nullptr;
    if (!view)
        return;
    switch (command) {
    case DocumentCommand::Find:
        return ShowFindDialog(*view);
    case DocumentCommand::InternetOptions:
        return ShowInternetOptionsBox(*view);
    }
}

void WebDocument::Detach()
{
    page_ = nullptr;
    Measures = {};
}

} // namespace qb
