// What the book allows and shows, read once from its flag word, and the pages that its content tree lists.
#pragma once

#include "common/package/BookReader.h"
#include "common/package/ContentLists.h"

namespace qb::viewer {

/// The switches govern the viewer's menus and buttons. What the browser does by itself goes by the same flags
/// (BookUIHandler).
struct TCoderParse {
    TCoderParse() = default;
    explicit TCoderParse(const BookReader& decoder);

    /// Empty when the content list is not allowed.
    ContentLists Lists;
    int FileCount = 0;

    bool ShowContent = false;
    /// At first, whether the content list is allowed; later, whether the next toggle shows it.
    bool ContentEnabled = false;
    bool AllowExport = false;
    bool AllowCopy = false;
    bool AllowFind = false;
    bool AllowPrint = false;
    bool AllowPreview = false;
    bool AllowPageSetup = false;
    bool AllowFontSize = false;
    bool AllowSelectAll = false;
    bool AllowBookmarks = false;
    bool AllowAutoScroll = false;
    bool NoNewWindow = false;
    /// The browser's own context menu rather than the viewer's.
    bool BrowserMenu = false;
    bool ShowStatus = false;
    bool ShowMenu = false;
    bool ShowToolBar = false;
};

} // namespace qb::viewer
