// The pane at the left of the book browser: a caption bar above the content list or the search.
#pragma once

#include "maker/browser/ContentPage.h"
#include "maker/browser/SearchPage.h"

#include <functional>
#include <optional>

class QStackedWidget;

namespace qb::maker {

enum class SidePage { Search = 0, Content = 1 };

class SidePane : public QWidget {
public:
    SidePane(QWidget* parent, TMyWebBrowser& web);

    ContentPage& Content() { return *pnlList; }
    SearchPage& Search() { return *pnlFind; }

    /// Shows the page, or hides the pane when it is showing that page already.
    void ShowSidePane(SidePage which);
    /// Without a page the pane is hidden.
    void SetPage(std::optional<SidePage> page);

    /// Told the page after every SetPage.
    std::function<void(std::optional<SidePage>)> OnChange;

private:
    QWidget* CreateCaptionBar();

    QStackedWidget* Notebook;
    ContentPage* pnlList;
    SearchPage* pnlFind;
    std::optional<SidePage> shown_;
};

} // namespace qb::maker
