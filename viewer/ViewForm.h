// The main window of an executable book. Its members are split by subject over ViewForm*.cpp.
#pragma once

#include "common/package/Bookmarks.h"
#include "common/package/Extra.h"
#include "common/protocol/Address.h"
#include "viewer/CoderParse.h"
#include "viewer/Commands.h"
#include "viewer/Decoder.h"
#include "viewer/ScrollWnd.h"
#include "viewer/framework/MyWebBrowser.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::viewer {

/// The content tree's nodes in the mode shown: the book's own lists, which the tree asks for what it shows.
class ContentNodes : public TTreeTexts {
public:
    explicit ContentNodes(const ContentLists& lists) : lists_(lists) {}

    bool AllFiles = false;
    std::size_t Count() const { return lists_.Count(AllFiles); }

    std::string_view NodeText(std::size_t index) const override { return lists_.Caption(AllFiles, index); }
    /// The entry's name.
    std::string_view NodeData(std::size_t index) const override { return lists_.Name(AllFiles, index); }
    int NodeImage(std::size_t index) const override;

private:
    const ContentLists& lists_;
};

class TfrmView : public TForm {
public:
    /// Opens the book; throws Halt when it cannot.
    explicit TfrmView(TWinControl* parent);
    ~TfrmView() override;

    /// Also fills the content tree and goes to the home page.
    void Show() override;
    /// Takes the pace from the options dialog, also while the page is scrolling.
    void ApplyScrollOptions();

private:
    // Construction and layout.
    TLZExtra LoadBookExtras();
    void BuildBars(ByteSpan brandPicture);
    void ApplyWindowInfo(const TWindowInfo& window);
    void BuildBrandPicture(ByteSpan picture);
    void BuildContentPane();
    void ConnectBrowser();
    void Resize() override;
    void OpenBrandLink() const;

    // Menus.
    void BuildMenus();
    void BuildMainMenu();
    void BuildPopupMenus();
    void BuildSystemMenu();
    void BuildToolBar();

    // Commands.
    void DoCommand(int id);
    void RunInBrowser(const TBrowserCommand& command, bool hourglass = false);
    void SetFontSize(int id);
    void RunAccelerator(OwnCommand command, int textSize, bool& handled);
    void ToggleContentPanel(int id);
    void ToggleMainMenu(TMenuItem& item);
    void ToggleAutoScroll();
    void StopAutoScroll() { scroller_->Stop(); }
    void PopupUnderToolButton(int button, TPopupMenu& popup);
    void ContentContextMenu(int x, int y);
    void ExportFiles();

    // Pages, browser events and the content tree.
    IndexOfName Entries() const;
    SharedBytes GetPageStream(const std::string& path);
    void GoHome();
    void NavigateTo(const std::string& url);
    void FillContentTree(bool htmlMode);
    void UpdateContentModeItems() const;
    void SelectTreeNodeFor(const std::string& url);
    void OnTreeChange(TreeItem item);
    void OnStatusText(const std::string& text);
    void OnTitleChange(const std::string& text);
    void OnNewWindow(bool& cancel) const { cancel = switches_.NoNewWindow; }
    void OnNavigateComplete(WebFrame frame);
    void OnDocumentComplete(WebFrame frame, const std::string& url);
    void OnAppMessage(const Message& msg, bool& handled) const;

    // Bookmarks.
    void LoadBookmarks();
    void SaveBookmarks() const;
    void AddBookmark();
    void ClearBookmarks();
    void GoToBookmark(int id);
    void UpdateBookmarkItems() const;

    TDecoder decoder_;
    TCoderParse switches_;
    ContentNodes contentNodes_{switches_.Lists};
    std::string brandUrl_;

    // Owned by the form. The bars and the pane are null when the book does without them.
    TMyWebBrowser* browser_ = nullptr;
    TToolBar* toolBar_ = nullptr;
    TGIFImg* brandPicture_ = nullptr;
    TStatusBar* statusBar_ = nullptr;
    TPanel* contentPanel_ = nullptr;
    TSplitter* splitter_ = nullptr;
    TTreeView* contentTree_ = nullptr;
    TPopupMenu* bookmarkPopup_ = nullptr;
    TPopupMenu* fontPopup_ = nullptr;
    TPopupMenu* contextPopup_ = nullptr;
    TPopupMenu* contentPopup_ = nullptr;

    std::optional<TScrollWnd> scroller_;
    BookmarkSlots bookmarks_{BookmarkSlots::Keeper::Viewer};
    std::string bookKey_;
    /// Where the next complete page is to be scrolled, after a jump to a bookmark.
    std::optional<int> pendingScroll_;
    /// The outermost frame of the navigation that is under way: the first to have reported it.
    std::optional<WebFrame> topFrameDispatch_;
    bool allFilesMode_ = false;
    bool treeFollowsPage_ = false;
    bool exporting_ = false;
};

} // namespace qb::viewer
