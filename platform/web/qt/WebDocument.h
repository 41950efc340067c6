// One document of the top frame, as its page's probe has described it.
#pragma once

#include "platform/web/WebBrowser.h"
#include "platform/web/qt/PageProbe.h"

class QWebEnginePage;

namespace qb {

class WebDocument : public IHtmlDocument {
public:
    WebDocument(QWebEnginePage& page, QString type) : Type(std::move(type)), page_(&page) {}

    int ScrollTop() const override { return Measures.ScrollTop; }
    int ScrollHeight() const override { return Measures.ScrollHeight; }
    int ClientHeight() const override { return Measures.ClientHeight; }
    void SetScrollTop(int top) override;
    void Exec(DocumentCommand command) override;

    /// The page has moved on, or is being destroyed.
    void Detach();

    const QString Type;
    PageMeasures Measures;
    bool Complete = false;

private:
    QWebEnginePage* page_;
};

} // namespace qb
