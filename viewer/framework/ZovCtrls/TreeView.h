// The tree view and its nodes, shown with the system's file icons.
#pragma once

#include "platform/windows/NativeTree.h"
#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

class TTreeView;

/// One of the system's image lists, which all programs share and none destroys.
struct TSysImgList {
    /// 0 for the small icons, 1 for the large ones.
    explicit TSysImgList(int size) : Handle(size == 0 ? SystemImageList::Small : SystemImageList::Large) {}

    const SystemImageList Handle;
};

/// Lives until its tree is cleared. Its images are indexes of the system's icon list (SystemIcons.h).
class TTreeNode {
public:
    TTreeNode(TTreeView& tree, std::string text, int imageIndex, TreeItem parentItem);

    void Select();
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int value);

    TTreeView& TreeView;
    const std::string Text;
    const TreeItem ParentItem;
    const TreeItem ItemHandle;
    /// Never used twice, and above every id of the pool, which no number of nodes can therefore exhaust.
    const std::uint64_t Command;
    /// Free for the program.
    std::string DataText;

private:
    int imageIndex_;
    int selectedIndex_;
};

class TTreeView : public TStdControl {
public:
    explicit TTreeView(TWinControl* parent);

    /// After the last node under `parentItem`.
    TTreeNode& AddNode(std::string text, int imageIndex, TreeItem parentItem = TreeItem::None);
    void Clear();
    int Count() const { return static_cast<int>(nodes_.size()); }
    TTreeNode& GetNode(int index) const { return *nodes_.at(index); }
    // Null when there is no such node.
    TTreeNode* FindNode(TreeItem item) const;
    TTreeNode* NodeAt(int x, int y) const;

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

    NativeTree& Tree() const { return *HandleAs<NativeTree>(); }

    TSysImgList imageList_{0};
    std::vector<std::unique_ptr<TTreeNode>> nodes_;
};

} // namespace qb::viewer
