// The system's tree control, whose images are those of the system's icon list. It holds no text: its owner
// keeps what the items show, and the tree asks for it only for the items in view.
#pragma once

#include "platform/windows/SystemIcons.h"
#include "platform/windows/Window.h"

#include <memory>

namespace qb {

/// Names one item. Later items have greater ones, even after the tree has been cleared, and the items
/// appended since the last clear have consecutive ones.
enum class TreeItem : std::uint64_t { None = 0 };

/// Sent to the parent, with the code SelectionChanged, whether the user or the program changed it.
struct TreeNotification : Notification {
    TreeItem NewItem;
};

/// What the items show, by their place among those appended since the last clear.
class TreeContents {
public:
    virtual ~TreeContents() = default;

    virtual std::string_view ItemText(std::size_t place) const = 0;
    virtual int ItemImage(std::size_t place) const = 0;
    virtual int ItemSelectedImage(std::size_t place) const = 0;
};

class NativeTree : public Window {
public:
    /// `contents` outlives the tree.
    NativeTree(const WindowParams& params, const TreeContents& contents);
    ~NativeTree() override;

    void SetImageList(SystemImageList list);
    /// `count` items after the last child of `parent`, or at the top level under None; returns the first.
    TreeItem AppendItems(TreeItem parent, std::size_t count);
    /// After what the item shows has changed.
    void ItemChanged(TreeItem item);
    void Clear();

    /// Also scrolls the item into view.
    void Select(TreeItem item);
    TreeItem ItemAt(Point point) const;

private:
    class Model;
    std::unique_ptr<Model> model_;
};

} // namespace qb
