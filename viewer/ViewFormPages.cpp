// Serving the book's pages, following the browser, and the content tree.
#include "common/text/Consts.h"
#include "platform/system/ScopeExit.h"
#include "platform/windows/SystemIcons.h"
#include "viewer/Commands.h"
#include "viewer/ViewForm.h"

namespace qb::viewer {

int ContentNodes::NodeImage(std::size_t index) const
{
    return ShellIconIndex(lists_.Name(AllFiles, index));
}

IndexOfName TfrmView::Entries() const
{
    return [this](const std::string& name) { return decoder_.IndexOf(name); };
}

SharedBytes TfrmView::GetPageStream(const std::string& path)
{
    return decoder_.SharedPage(EntryOfPath(path, Entries()));
}

void TfrmView::GoHome()
{
    NavigateTo(AddressOfEntry(decoder_.HomePage()));
}

void TfrmView::NavigateTo(const std::string& url)
{
    try {
        browser_->Navigate(url);
    } catch (const std::exception&) {
        RunInBrowser(&TMyWebBrowser::NavigateBlank);
    }
}

void TfrmView::FillContentTree(bool htmlMode)
{
    if (!contentTree_)
        return;

    contentTree_->Clear();
    allFilesMode_ = !htmlMode;
    UpdateContentModeItems();

    contentNodes_.AllFiles = allFilesMode_;
    contentTree_->AddNodes(contentNodes_, contentNodes_.Count(), OpenFolderIconIndex);
}

void TfrmView::UpdateContentModeItems() const
{
    FindMenuItemById(pmHtmlFiles)->SetChecked(!allFilesMode_);
    FindMenuItemById(pmAllFiles)->SetChecked(allFilesMode_);
}

void TfrmView::SelectTreeNodeFor(const std::string& url)
{
    const TLZItem* entry = decoder_.Items().GetItem(EntryOfAddress(url, Entries()));
    const int index = entry && contentTree_ ? switches_.Lists.IndexOf(allFilesMode_, entry->Name) : -1;
    if (index < 0)
        return;

    treeFollowsPage_ = true;
    const ScopeExit done([this] { treeFollowsPage_ = false; });
    contentTree_->GetNode(index).Select();
}

void TfrmView::OnTreeChange(TreeItem item)
{
    // A second load of the page just shown would lose its fragment and a bookmark's scroll position.
    if (treeFollowsPage_)
        return;
    if (const std::optional<TTreeNode> node = contentTree_->FindNode(item))
        NavigateTo(AddressOfEntry(node->DataText()));
}

void TfrmView::OnStatusText(const std::string& text)
{
    if (statusBar_ && !IsDestroyed())
        statusBar_->SetText(text);
}

void TfrmView::OnTitleChange(const std::string& text)
{
    if (!IsDestroyed())
        SetCaption(CaptionForPage(ViewerTitle, text));
}

void TfrmView::OnNavigateComplete(WebFrame frame)
{
    if (!topFrameDispatch_)
        topFrameDispatch_ = frame;
}

void TfrmView::OnDocumentComplete(WebFrame frame, const std::string& url)
{
    if (frame != topFrameDispatch_)
        return;

    topFrameDispatch_.reset();
    SelectTreeNodeFor(url);
    const auto top = std::exchange(pendingScroll_, std::nullopt);
    if (const auto document = browser_->Document(); document && top && *top != -1)
        document->SetScrollTop(*top);
}

void TfrmView::OnAppMessage(const Message& msg, bool& handled) const
{
    // A page's script must not close the browser under the window.
    const Window* browser = browser_->Handle();
    if (msg.Msg == MessageId::Close && browser && browser->Contains(msg.Target))
        handled = true;
}

} // namespace qb::viewer
