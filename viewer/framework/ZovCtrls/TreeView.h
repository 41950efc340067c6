// The tree view and its nodes, shown with the system's file icons.
#pragma once

#include "platform/windows/NativeTree.h"
#include "viewer/framework/ZovCtrls/StdControl.h"

#include <deque>
#include <optional>

namespace qb::viewer {

class TTreeView;

/// One of the system's image lists, which all programs share and none destroys.
struct TSysImgList {
    /// 0 for the small icons, 1 for the large ones.
    explicit TSysImgList(int size) : Handle(size == 0 ? SystemImageList::Small : SystemImageList::Large) {}

    const SystemImageList Handle;
};

/// What a run of nodes shows, kept by the program: a long list then costs the tree a few bytes a node, and a
/// text is asked for only when its node comes into view or the program asks for it. Numbered from 0.
class TTreeTexts {
public:
    virtual ~TTreeTexts() = default;

    virtual std::string_view NodeText(std::size_t index) const = 0;
    /// Free for the program.
    virtual std::string_view NodeData(std::size_t index) const = 0;
    /// An index of the system's icon list.
    virtual int NodeImage(std::size_t index) const = 0;
};

/// A node is its place in its tree, valid until the tree is cleared; its item handle follows from it. Its
/// images are indexes of the system's icon list (SystemIcons.h).
class TTreeNode {
public:
    TTreeView& TreeView() const { return *tree_; }
    int Index() const { return index_; }

    std::string_view Text() const;
    std::string_view DataText() const;
    /// Only for a node that AddNode made; the others show what their program keeps.
    void SetDataText(std::string text) const;
    TreeItem ItemHandle() const;
    TreeItem ParentItem() const;
    /// Never used twice, and above every id of the pool, which no number of nodes can therefore exhaust.
    std::uint64_t Command() const;

    int ImageIndex() const;
    void SetImageIndex(int value) const;
    int SelectedIndex() const;
    void SetSelectedIndex(int value) const;
    void Select() const;

    bool operator==(const TTreeNode&) const = default;

private:
    friend class TTreeView;
    TTreeNode(TTreeView& tree, int index) : tree_(&tree), index_(index) {}

    TTreeView* tree_;
    int index_;
};

class TTreeView : public TStdControl, private TreeContents {
public:
    explicit TTreeView(TWinControl* parent);

    /// After the last node under `parentItem`. The tree keeps the text.
    TTreeNode AddNode(std::string text, int imageIndex, TreeItem parentItem = TreeItem::None);
    /// `count` nodes at the top level that show what `texts` holds, each with its own image and the same
    /// image while selected. `texts` outlives the nodes.
    void AddNodes(const TTreeTexts& texts, std::size_t count, int selectedIndex);
    void Clear();
    int Count() const { return static_cast<int>(nodes_.size()); }
    /// Throws std::out_of_range for an index that names no node.
    TTreeNode GetNode(int index);
    std::optional<TTreeNode> FindNode(TreeItem item);
    std::optional<TTreeNode> NodeAt(int x, int y);

    /// Fires OnSelChange before it returns, unless the node is selected already.
    void SelectNode(const TTreeNode& node);
    /// The text of the node under the mouse.
    std::string GetHint() override;

    /// With the newly selected item, which may be None.
    std::function<void(TWinControl& sender, TreeItem item)> OnSelChange;

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void CreateWnd(const TCreateParams& params) override;
    void WMNotify(TMessage& msg) override;

private:
    friend class TTreeNode;

    static constexpr std::int16_t AskTexts = -2;

    struct Node {
        const TTreeTexts* Texts;
        std::uint32_t Index;  // in Texts
        std::uint32_t Parent; // the parent's index + 1, or 0 at the top level
        std::int16_t Image;   // AskTexts: what Texts says
        std::int16_t Selected;
    };
    /// The texts of the nodes that AddNode made.
    class OwnTexts : public TTreeTexts {
    public:
        std::string_view NodeText(std::size_t index) const override { return texts_[index].first; }
        std::string_view NodeData(std::size_t index) const override { return texts_[index].second; }
        int NodeImage(std::size_t /*index*/) const override { return 0; }

        std::uint32_t Add(std::string text);
        void SetData(std::size_t index, std::string data) { texts_[index].second = std::move(data); }
        void Clear() { texts_.clear(); }

    private:
        std::deque<std::pair<std::string, std::string>> texts_;
    };

    NativeTree& Tree() const { return *HandleAs<NativeTree>(); }
    const Node& NodeIn(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    void Append(std::size_t count, TreeItem parentItem);
    void Changed(int index) const;

    std::string_view ItemText(std::size_t place) const override;
    int ItemImage(std::size_t place) const override;
    int ItemSelectedImage(std::size_t place) const override;

    TSysImgList imageList_{0};
    std::vector<Node> nodes_;
    OwnTexts ownTexts_;
    TreeItem firstItem_ = TreeItem::None; // that of nodes_[0]
    /// The command ids of the nodes: runs of consecutive ones, by the index of their first node.
    std::vector<std::pair<int, std::uint64_t>> commandRuns_;
};

} // namespace qb::viewer
