// What the main window's menu items and toolbar buttons do.
#include "platform/system/ScopeExit.h"
#include "viewer/AboutForm.h"
#include "viewer/Commands.h"
#include "viewer/Globals.h"
#include "viewer/OptionForm.h"
#include "viewer/ViewForm.h"

#include <algorithm>

namespace qb::viewer {

void TfrmView::DoCommand(int id)
{
    const auto among = [id](int first, int count) { return id >= first && id < first + count; };
    if (among(mmFirstFontSize, FontSizeCount) || among(pmFirstFontSize, FontSizeCount))
        return SetFontSize(id);
    if (among(mmFirstBookmark, BookmarkSlots::Count) || among(pmFirstBookmark, BookmarkSlots::Count))
        return GoToBookmark(id);

    constexpr bool Hourglass = true;
    // clang-format off
    switch (id) {
    case mmExport: case pmExport:                         return ExportFiles();
    case mmBack: case pmBack: case tbBack:                return RunInBrowser(&TMyWebBrowser::GoBack);
    case mmForward: case pmForward: case tbForward:       return RunInBrowser(&TMyWebBrowser::GoForward);
    case mmRefresh: case pmRefresh: case tbRefresh:       return RunInBrowser(&TMyWebBrowser::Refresh);
    case mmHomePage: case pmHomePage: case tbHomePage:    return GoHome();
    case mmPageSetup:                                     return RunInBrowser(&TMyWebBrowser::PageSetup);
    case mmPrintPreview:                                  return RunInBrowser(&TMyWebBrowser::PrintPreview);
    case mmPrint: case tbPrint:                           return RunInBrowser(&TMyWebBrowser::Print);
    case mmExit: case pmExit: case tbExit:                return Close();
    case mmContent: case tbContent:                       return ToggleContentPanel(id);
    case mmSelectAll: case pmSelectAll:                   return RunInBrowser(&TMyWebBrowser::SelectAllText);
    case mmCopy: case pmCopy:                             return RunInBrowser(&TMyWebBrowser::CopySelection);
    case mmFind: case pmFind: case tbFind:                return RunInBrowser(&TMyWebBrowser::ShowFindDialog);
    case mmAddBookmark: case pmAddBookmark:               return AddBookmark();
    case mmDeleteBookmarks: case pmDeleteBookmarks:       return ClearBookmarks();
    case mmClearHistory: case pmClearHistory:             return RunInBrowser(&TMyWebBrowser::ClearHistory, Hourglass);
    case mmClearCache: case pmClearCache:                 return RunInBrowser(&TMyWebBrowser::ClearCache, Hourglass);
    case mmInternetOptions: case pmInternetOptions:       return RunInBrowser(&TMyWebBrowser::ShowInternetOptions);
    case mmProperties: case pmProperties:                 return RunInBrowser(&TMyWebBrowser::ShowProperties);
    case mmAbout: case tbAbout:                           return void(frmAbout->ShowModal());
    case mmScrollOption:                                  return frmOption->Show();
    case mmScroll:                                        return ToggleAutoScroll();
    case pmHtmlFiles: case pmAllFiles:                    return FillContentTree(id == pmHtmlFiles);
    case tbFontSize:                                      return PopupUnderToolButton(id - tbBack, *fontPopup_);
    case tbBookmark:                                      return PopupUnderToolButton(id - tbBack, *bookmarkPopup_);
    default:                                              return;
    }
    // clang-format on
}

void TfrmView::RunInBrowser(const TBrowserCommand& command, bool hourglass)
{
    WithHourglass(hourglass ? this : nullptr, command, *browser_);
}

void TfrmView::RunAccelerator(OwnCommand command, int textSize, bool& handled)
{
    using enum OwnCommand;
    const int fontSize = mmFirstFontSize + std::clamp(textSize, 0, FontSizeCount - 1);
    const std::pair<OwnCommand, int> commands[] = {
        {Back, mmBack},      {Forward, mmForward},     {Refresh, mmRefresh}, {Find, mmFind},
        {Print, mmPrint},    {SelectAll, mmSelectAll}, {Copy, mmCopy},       {ZoomIn, fontSize},
        {ZoomOut, fontSize}, {ZoomReset, fontSize},
    };
    const auto found = std::ranges::find(commands, command, &std::pair<OwnCommand, int>::first);
    if (found == std::end(commands))
        return;
    handled = true;
    DoCommand(found->second);
}

void TfrmView::SetFontSize(int id)
{
    const int level = id - (id < pmFirstFontSize ? mmFirstFontSize : pmFirstFontSize);
    RunInBrowser([level](TMyWebBrowser& browser) { browser.SetZoom(level); });
    for (const int first : {mmFirstFontSize, pmFirstFontSize})
        FindMenuItemById(first + level)->SetChecked(true);
}

void TfrmView::ToggleContentPanel(int id)
{
    if (!contentPanel_)
        return;

    const bool show = std::exchange(switches_.ContentEnabled, !switches_.ContentEnabled);
    FindMenuItemById(mmContent)->SetChecked(show);
    contentPanel_->SetVisible(show);
    splitter_->SetVisible(show);
    // A click on the button itself has already pressed or raised it.
    if (id != tbContent && toolBar_)
        toolBar_->CheckButton(tbContent, show);
    Realign();
}

void TfrmView::PopupUnderToolButton(int button, TPopupMenu& popup)
{
    if (!toolBar_)
        return;
    const int pitch = toolBar_->ButtonSize() + 3;
    const Point corner = ClientToScreen({toolBar_->GetLeft() + button * pitch, toolBar_->GetTop() + pitch});
    popup.Popup(corner.X, corner.Y);
}

void TfrmView::ContentContextMenu(int x, int y)
{
    // The keyboard gives no point, and the screen's corner is no place for the menu.
    const Point corner = Point{x, y} == KeyboardPoint ? contentTree_->ClientToScreen({}) : Point{x, y};
    contentPopup_->Popup(corner.X, corner.Y);
}

void TfrmView::ToggleAutoScroll()
{
    if (scroller_->Running())
        scroller_->Stop();
    else
        scroller_->Start(browser_->Document(), frmOption->Interval(), frmOption->Step());
}

void TfrmView::ApplyScrollOptions()
{
    scroller_->Step = frmOption->Step();
    scroller_->SetInterval(frmOption->Interval());
}

void TfrmView::ExportFiles()
{
    // The window stays alive during an export, so the command can come again.
    if (std::exchange(exporting_, true))
        return;
    const ScopeExit done([this] { exporting_ = false; });

    std::string folder;
    if (BrowseForFolder(ViewStrings[vsSelectOutputFolder], folder))
        decoder_.ExtractAll(folder);
}

} // namespace qb::viewer
