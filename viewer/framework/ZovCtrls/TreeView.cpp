#include "viewer/framework/ZovCtrls/TreeView.h"

#include "platform/windows/Screen.h"

#include <algorithm>
#include <utility>

namespace qb::viewer {
namespace {

std::uint64_t NextNodeCommand = 0x10000;

} // namespace

std::string_view TTreeNode::Text() const
{
    const auto& node = tree_->NodeIn(index_);
    return node.Texts->NodeText(node.Index);
}

std::string_view TTreeNode::DataText() const
{
    const auto& node = tree_->NodeIn(index_);
    return node.Texts->NodeData(node.Index);
}

void TTreeNode::SetDataText(std::string text) const
{
    const auto& node = tree_->NodeIn(index_);
    if (node.Texts == &tree_->ownTexts_)
        tree_->ownTexts_.SetData(node.Index, std::move(text));
}

TreeItem TTreeNode::ItemHandle() const
{
    return TreeItem{static_cast<std::uint64_t>(tree_->firstItem_) + static_cast<std::uint64_t>(index_)};
}

TreeItem TTreeNode::ParentItem() const
{
    const std::uint32_t parent = tree_->NodeIn(index_).Parent;
    return parent == 0 ? TreeItem::None : TTreeNode(*tree_, static_cast<int>(parent - 1)).ItemHandle();
}

std::uint64_t TTreeNode::Command() const
{
    const auto& runs = tree_->commandRuns_;
    const auto run = std::ranges::upper_bound(runs, index_, {}, &std::pair<int, std::uint64_t>::first) - 1;
    return run->second + static_cast<std::uint64_t>(index_ - run->first);
}

int TTreeNode::ImageIndex() const
{
    return tree_->ItemImage(static_cast<std::size_t>(index_));
}

void TTreeNode::SetImageIndex(int value) const
{
    auto& node = tree_->nodes_[static_cast<std::size_t>(index_)];
    if (std::exchange(node.Image, static_cast<std::int16_t>(value)) != value)
        tree_->Changed(index_);
}

int TTreeNode::SelectedIndex() const
{
    return tree_->ItemSelectedImage(static_cast<std::size_t>(index_));
}

void TTreeNode::SetSelectedIndex(int value) const
{
    auto& node = tree_->nodes_[static_cast<std::size_t>(index_)];
    if (std::exchange(node.Selected, static_cast<std::int16_t>(value)) != value)
        tree_->Changed(index_);
}

void TTreeNode::Select() const
{
    tree_->SelectNode(*this);
}

std::uint32_t TTreeView::OwnTexts::Add(std::string text)
{
    texts_.emplace_back(std::move(text), std::string());
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

TTreeView::TTreeView(TWinControl* parent) : TStdControl(parent, "SysTreeView32", {150, 150})
{
    AddStyle({WindowStyle::ClientEdge});
}

std::unique_ptr<Window> TTreeView::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeTree>(params, static_cast<const TreeContents&>(*this));
}

void TTreeView::CreateWnd(const TCreateParams& params)
{
    TStdControl::CreateWnd(params);
    Tree().SetImageList(imageList_.Handle);
}

void TTreeView::Append(std::size_t count, TreeItem parentItem)
{
    const TreeItem first = Tree().AppendItems(parentItem, count);
    if (commandRuns_.empty())
        firstItem_ = first;
    const int index = Count() - static_cast<int>(count);
    if (commandRuns_.empty() || TTreeNode(*this, index - 1).Command() + 1 != NextNodeCommand)
        commandRuns_.emplace_back(index, NextNodeCommand);
    NextNodeCommand += count;
}

TTreeNode TTreeView::AddNode(std::string text, int imageIndex, TreeItem parentItem)
{
    HandleNeeded();
    const std::optional<TTreeNode> parent = FindNode(parentItem);
    const auto image = static_cast<std::int16_t>(imageIndex);
    nodes_.push_back({&ownTexts_, ownTexts_.Add(std::move(text)),
                      parent ? static_cast<std::uint32_t>(parent->Index() + 1) : 0, image, image});
    Append(1, parent ? parentItem : TreeItem::None);
    return GetNode(Count() - 1);
}

void TTreeView::AddNodes(const TTreeTexts& texts, std::size_t count, int selectedIndex)
{
    if (count == 0)
        return;
    HandleNeeded();
    nodes_.reserve(nodes_.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        nodes_.push_back(
            {&texts, static_cast<std::uint32_t>(i), 0, AskTexts, static_cast<std::int16_t>(selectedIndex)});
    Append(count, TreeItem::None);
}

void TTreeView::Clear()
{
    if (Handle())
        Tree().Clear();
    // A long list gives its memory back, which clearing alone would keep.
    std::vector<Node>().swap(nodes_);
    ownTexts_.Clear();
    commandRuns_.clear();
}

TTreeNode TTreeView::GetNode(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("No tree node " + std::to_string(index));
    return {*this, index};
}

std::optional<TTreeNode> TTreeView::FindNode(TreeItem item)
{
    // Handles since the last clear are consecutive, so a handle is an index.
    const std::uint64_t index = static_cast<std::uint64_t>(item) - static_cast<std::uint64_t>(firstItem_);
    if (item == TreeItem::None || index >= nodes_.size())
        return std::nullopt;
    return TTreeNode(*this, static_cast<int>(index));
}

std::optional<TTreeNode> TTreeView::NodeAt(int x, int y)
{
    return Handle() ? FindNode(Tree().ItemAt({x, y})) : std::nullopt;
}

void TTreeView::SelectNode(const TTreeNode& node)
{
    Tree().Select(node.ItemHandle());
    Refresh();
}

std::string TTreeView::GetHint()
{
    const auto [x, y] = ScreenToClient(CursorPosition());
    const std::optional<TTreeNode> node = NodeAt(x, y);
    return node ? std::string(node->Text()) : std::string();
}

void TTreeView::Changed(int index) const
{
    if (Handle())
        Tree().ItemChanged(TTreeNode(const_cast<TTreeView&>(*this), index).ItemHandle());
}

std::string_view TTreeView::ItemText(std::size_t place) const
{
    const Node& node = nodes_[place];
    return node.Texts->NodeText(node.Index);
}

int TTreeView::ItemImage(std::size_t place) const
{
    const Node& node = nodes_[place];
    return node.Image == AskTexts ? node.Texts->NodeImage(node.Index) : node.Image;
}

int TTreeView::ItemSelectedImage(std::size_t place) const
{
    return nodes_[place].Selected;
}

void TTreeView::WMNotify(TMessage& msg)
{
    const auto* head = reinterpret_cast<const Notification*>(msg.LParam);
    if (head->Code == NotifyCode::SelectionChanged)
        Fire(OnSelChange, *this, static_cast<const TreeNotification*>(head)->NewItem);
    TStdControl::WMNotify(msg);
}

} // namespace qb::viewer
