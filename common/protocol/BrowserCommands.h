// The commands that the maker's and the viewer's browser controls have in common.
#pragma once

#include "common/package/Flags.h"
#include "platform/web/WebBrowser.h"

namespace qb {

class BrowserCommands {
public:
    virtual ~BrowserCommands() = default;

    void PageSetup();
    void Print();
    void PrintPreview();
    void ShowProperties();
    /// Does nothing while nothing is selected.
    void CopySelection();
    // These two do nothing until a page is shown.
    void ShowFindDialog();
    void ShowInternetOptions();
    void ClearCache();
    void ClearHistory();

protected:
    void ExecWhenAvailable(OleCommand command);

private:
    virtual IWebBrowser2& CommandTarget() = 0;

    void ExecOnDocument(DocumentCommand command);
};

/// Whether a book with these flags lets the browser carry out a command of its own, from a key, its own
/// context menu or a page's script.
bool BookAllows(BookFlags flags, OwnCommand command);

} // namespace qb
