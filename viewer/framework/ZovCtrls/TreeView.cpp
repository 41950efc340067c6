#include "viewer/framework/ZovCtrls/TreeView.h"

#include "platform/windows/Screen.h"

#include <algorithm>
#include <utility>

namespace qb::viewer {
namespace {

std::uint64_t NextNodeCommand = 0x10000;

} // namespace

TTreeNode::TTreeNode(TTreeView& tree, std::string text, int imageIndex, TreeItem parentItem)
    : TreeView(tree),
      Text(std::move(text)),
      ParentItem(parentItem),
      ItemHandle(tree.Tree().AppendItem(parentItem, Text, imageIndex)),
      Command(NextNodeCommand++),
      imageIndex_(imageIndex),
      selectedIndex_(imageIndex)
{}

void TTreeNode::Select()
{
    TreeView.SelectNode(*this);
}

void TTreeNode::SetImageIndex(int value)
{
    if (std::exchange(imageIndex_, value) != value)
        TreeView.Tree().SetImages(ItemHandle, imageIndex_, selectedIndex_);
}

void TTreeNode::SetSelectedIndex(int value)
{
    if (std::exchange(selectedIndex_, value) != value)
        TreeView.Tree().SetImages(ItemHandle, imageIndex_, selectedIndex_);
}

TTreeView::TTreeView(TWinControl* parent) : TStdControl(parent, "SysTreeView32", {150, 150})
{
    AddStyle({WindowStyle::ClientEdge});
}

std::unique_ptr<Window> TTreeView::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeTree>(params);
}

void TTreeView::CreateWnd(const TCreateParams& params)
{
    TStdControl::CreateWnd(params);
    Tree().SetImageList(imageList_.Handle);
}

TTreeNode& TTreeView::AddNode(std::string text, int imageIndex, TreeItem parentItem)
{
    HandleNeeded();
    return *nodes_.emplace_back(std::make_unique<TTreeNode>(*this, std::move(text), imageIndex, parentItem));
}

void TTreeView::Clear()
{
    nodes_.clear();
    if (Handle())
        Tree().Clear();
}

TTreeNode* TTreeView::FindNode(TreeItem item) const
{
    // Each item's handle is greater than those before it.
    const auto found = std::ranges::lower_bound(nodes_, item, {}, &TTreeNode::ItemHandle);
    return found != nodes_.end() && (*found)->ItemHandle == item ? found->get() : nullptr;
}

TTreeNode* TTreeView::NodeAt(int x, int y) const
{
    return Handle() ? FindNode(Tree().ItemAt({x, y})) : nullptr;
}

void TTreeView::SelectNode(const TTreeNode& node)
{
    Tree().Select(node.ItemHandle);
    Refresh();
}

std::string TTreeView::GetHint()
{
    const auto [x, y] = ScreenToClient(CursorPosition());
    const TTreeNode* node = NodeAt(x, y);
    return node ? node->Text : std::string();
}

void TTreeView::WMNotify(TMessage& msg)
{
    const auto* head = reinterpret_cast<const Notification*>(msg.LParam);
    if (head->Code == NotifyCode::SelectionChanged)
        Fire(OnSelChange, *this, static_cast<const TreeNotification*>(head)->NewItem);
    TStdControl::WMNotify(msg);
}

} // namespace qb::viewer
