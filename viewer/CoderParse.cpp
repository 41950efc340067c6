#include "viewer/CoderParse.h"

namespace qb::viewer {

TCoderParse::TCoderParse(const BookReader& decoder) : FileCount(decoder.Items().Count())
{
    const BookFlags flags = decoder.Header().Flags;
    ContentEnabled = !flags.Has(BookFlag::DisableContent);
    ShowContent = ContentEnabled && flags.Has(BookFlag::ShowContent);
    AllowExport = !flags.Has(BookFlag::DisableSave);
    AllowCopy = !flags.Has(BookFlag::DisableCopy);
    AllowFind = !flags.Has(BookFlag::DisableSearch);
    AllowPrint = !flags.Has(BookFlag::DisablePrint);
    AllowPreview = !flags.Has(BookFlag::DisablePrintPreview);
    AllowPageSetup = !flags.Has(BookFlag::DisablePageSetup);
    AllowFontSize = !flags.Has(BookFlag::DisableFont);
    AllowSelectAll = !flags.Has(BookFlag::DisableSelect);
    AllowBookmarks = !flags.Has(BookFlag::DisableBookMark);
    AllowAutoScroll = !flags.Has(BookFlag::AutoScroll);
    NoNewWindow = flags.Has(BookFlag::DisablePopWnd);
    BrowserMenu = !flags.Has(BookFlag::DisablePopMenu);
    ShowStatus = flags.Has(BookFlag::ShowStatus);
    ShowMenu = flags.Has(BookFlag::ShowMenu);
    ShowToolBar = flags.Has(BookFlag::ShowToolBar);

    if (ContentEnabled)
        Lists = ContentLists(decoder.Items());
}

} // namespace qb::viewer
