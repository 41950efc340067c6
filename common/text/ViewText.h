// The viewer's user-interface texts, which every book carries, by their place in the table.
#pragma once

#include <array>
#include <string>

namespace qb {

enum ViewText {
    vsFile,
    vsBack,
    vsForward,
    vsRefresh,
    vsHomePage,
    vsPageSetup,
    vsPrintPreview,
    vsPrint,
    vsExit,
    vsEdit,
    vsContentList,
    vsSelectAll,
    vsCopy,
    vsFind,
    vsFontSize,
    vsSmallest,
    vsSmall,
    vsMiddle,
    vsLarger,
    vsLargest,
    vsBookmark,
    vsAddBookmark,
    vsDeleteBookmarks,
    vsTools,
    vsClearHistory,
    vsClearCache,
    vsInternetOptions,
    vsProperties,
    vsHelp,
    vsAbout,
    vsExportTo,
    vsHtmlFiles,
    vsAllFiles,
    vsSelectOutputFolder,
    vsFilesExtracted,
    vsScroll,
    vsScrollOption,
    vsScrollInterval,
    vsScrollStep,
    vsScrollCaption,
    vsInvalidDigit,
    vsOk,
    vsExtracting,
    ViewTextCount
};

using ViewStringTable = std::array<std::string, ViewTextCount>;

} // namespace qb
