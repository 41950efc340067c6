// Construction, layout and destruction of the main window.
#include "viewer/ViewForm.h"

#include "common/gif/Error.h"
#include "common/protocol/Protocol.h"
#include "common/text/Links.h"
#include "viewer/AboutForm.h"
#include "viewer/Commands.h"
#include "viewer/Globals.h"

namespace qb::viewer {

TfrmView::TfrmView(TWinControl* parent) : TForm(parent)
{
    const TLZExtra extra = LoadBookExtras();
    switches_ = TCoderParse(decoder_);
    SetMenuVisible(switches_.ShowMenu);
    SetCaption(ViewerTitle);

    browser_ = &InsertControl<TMyWebBrowser>();
    LoadBookmarks();
    BuildMenus();
    BuildBars(extra.Gif);
    OnMenuCommand = [this](TWinControl&, int id) { DoCommand(id); };
    ConnectBrowser();
    // Late, because its timer needs the form's window, which takes the style that it finds.
    scroller_.emplace(*this);

    Protocol->Register();
    Protocol->OnGetData = [this](const std::string& path) { return GetPageStream(path); };
    Application->OnMessage = [this](Message& msg, bool& handled) { OnAppMessage(msg, handled); };
}

TfrmView::~TfrmView()
{
    SaveBookmarks();

    // Nothing may ask for a page, or report on one, once the members begin to go.
    Protocol->OnGetData = nullptr;
    Application->OnMessage = nullptr;
    browser_->OnAccelerator = nullptr;
    RunInBrowser(&TMyWebBrowser::Stop);
    RemoveControl(*browser_);
}

TLZExtra TfrmView::LoadBookExtras()
{
    decoder_.Open();
    TLZExtra extra = TLZExtra::Decode(decoder_.Extra());
    brandUrl_ = extra.Url;
    ViewStrings = SplitViewStrings(extra.ViewerText);
    if (!extra.AboutText.empty()) {
        const AboutLines about = SplitAboutText(extra.AboutText);
        AboutTitle = about.Title;
        AboutLink = about.Link;
        AboutText = about.Body;
    }
    return extra;
}

void TfrmView::BuildBars(ByteSpan brandPicture)
{
    ApplyWindowInfo(decoder_.Header().Window);
    if (switches_.ShowToolBar) {
        BuildToolBar();
        BuildBrandPicture(brandPicture);
    }
    if (switches_.ShowStatus)
        statusBar_ = &InsertControl<TStatusBar>();
    if (switches_.ContentEnabled)
        BuildContentPane();
}

void TfrmView::ApplyWindowInfo(const TWindowInfo& window)
{
    if (window.WndStyle == TWindowInfo::Maximized) {
        SetBoundsRect(ScreenRect);
    } else if (window.WndStyle == TWindowInfo::GivenSize) {
        SetWidth(window.WndWidth);
        SetHeight(window.WndHeight);
        CenterOnScreen();
        DialogStyle = window.FixWindow == 1;
    }
}

void TfrmView::BuildBrandPicture(ByteSpan picture)
{
    if (picture.empty())
        return;

    TGIFImg& brand = InsertControl<TGIFImg>();
    try {
        brand.LoadFromStream(picture);
    } catch (const gif::Error&) {
        // The book is no less readable without it.
        RemoveControl(brand);
        return;
    }
    brand.OnClick = [this](TWinControl&) { OpenBrandLink(); };
    brand.SetCursor(TCursor::Hand);
    brand.SetHint(brandUrl_);
    brand.SetAnimate(true);
    brandPicture_ = &brand;
}

void TfrmView::BuildContentPane()
{
    contentPanel_ = &InsertControl<TPanel>();
    contentPanel_->SetAlign(TAlign::Left);
    contentPanel_->SetWidth(180);
    contentPanel_->OnContextMenu = [this](TWinControl&, int x, int y) { ContentContextMenu(x, y); };
    splitter_ = &InsertControl<TSplitter>();

    contentPanel_->InsertControl<TGraPanel>().SetAlign(TAlign::Top);
    contentTree_ = &contentPanel_->InsertControl<TTreeView>();
    contentTree_->SetAlign(TAlign::Client);
    contentTree_->SetCursor(TCursor::Hand);
    contentTree_->OnSelChange = [this](TWinControl&, TreeItem item) { OnTreeChange(item); };

    contentPanel_->SetVisible(switches_.ShowContent);
    splitter_->SetVisible(switches_.ShowContent);
}

void TfrmView::ConnectBrowser()
{
    browser_->SetAlign(TAlign::Client);
    browser_->PopupMenu = contextPopup_;
    browser_->EnableContext = switches_.BrowserMenu;
    browser_->Flags = decoder_.Header().Flags;
    browser_->OnAccelerator = [this](OwnCommand command, int textSize, bool& handled) {
        RunAccelerator(command, textSize, handled);
    };
    browser_->OnStatusTextChange = [this](auto&, const std::string& text) { OnStatusText(text); };
    browser_->OnTitleChange = [this](auto&, const std::string& text) { OnTitleChange(text); };
    browser_->OnNewWindow2 = [this](auto&, bool& cancel) { OnNewWindow(cancel); };
    browser_->OnNavigateComplete2 = [this](auto&, WebFrame frame, const std::string&) {
        OnNavigateComplete(frame);
    };
    browser_->OnBeforeNavigate2 = [this](auto&&...) { StopAutoScroll(); };
    browser_->OnDocumentComplete = [this](auto&, WebFrame frame, const std::string& url) {
        OnDocumentComplete(frame, url);
    };
}

void TfrmView::Show()
{
    TForm::Show();
    FillContentTree(true);
    if (switches_.ShowContent)
        ToggleContentPanel(tbContent);
    GoHome();
    // So that the keys scroll the page from the start.
    browser_->SetFocus();
}

void TfrmView::Resize()
{
    if (brandPicture_) {
        brandPicture_->SetLeft(toolBar_->GetWidth() - 45);
        brandPicture_->SetTop(toolBar_->GetTop() + 6);
    }
}

void TfrmView::OpenBrandLink() const
{
    OpenUrl(brandUrl_);
}

} // namespace qb::viewer
