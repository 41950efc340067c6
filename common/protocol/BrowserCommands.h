// The commands that the maker's and the viewer's browser controls have in common.
#pragma once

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

} // namespace qb
