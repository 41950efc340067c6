// The ids of the main window's commands. Nobody assigns them: the framework's pool hands them out in the
// order in which BuildMenus and BuildBars create things, separators and the root of each menu included.
#pragma once

namespace qb::viewer {

enum CommandId {
    mmExport = 2,
    mmBack = 4,
    mmForward,
    mmRefresh,
    mmHomePage,
    mmPageSetup = 9,
    mmPrintPreview,
    mmPrint,
    mmExit = 13,
    mmContent = 15,
    mmSelectAll = 17,
    mmCopy,
    mmFind,
    mmFirstFontSize = 22,
    mmAddBookmark = 28,
    mmDeleteBookmarks,
    mmFirstBookmark = 31,
    mmClearHistory = 42,
    mmClearCache,
    mmInternetOptions,
    mmProperties = 46,
    mmAbout = 48,
    mmScrollOption = 50,
    mmScroll,

    pmAddBookmark = 53,
    pmDeleteBookmarks,
    pmFirstBookmark = 56,

    pmFirstFontSize = 67,

    pmBack = 73,
    pmForward,
    pmRefresh,
    pmHomePage,
    pmSelectAll = 78,
    pmCopy,
    pmFind,
    pmClearHistory = 82,
    pmClearCache,
    pmInternetOptions,
    pmProperties,
    pmExit = 87,

    pmExport = 89,
    pmHtmlFiles = 91,
    pmAllFiles,

    tbBack = 97,
    tbForward,
    tbRefresh,
    tbHomePage,
    tbFontSize,
    tbFind,
    tbPrint,
    tbBookmark,
    tbContent,
    tbAbout,
    tbExit,
};

constexpr int FontSizeCount = 5;

} // namespace qb::viewer
