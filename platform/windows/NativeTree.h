// The system's tree control, whose images are those of the system's icon list.
#pragma once

#include "platform/windows/SystemIcons.h"
#include "platform/windows/Window.h"

#include <vector>

class QTreeWidgetItem;

namespace qb {

/// Names one item. Later items have greater ones, even after the tree has been cleared.
enum class TreeItem : std::uint64_t { None = 0 };

/// Sent to the parent, with the code SelectionChanged, whether the user or the program changed it.
struct TreeNotification : Notification {
    TreeItem NewItem;
};

class NativeTree : public Window {
public:
    explicit NativeTree(const WindowParams& params);

    void SetImageList(SystemImageList list);
    /// After the last child of `parent`; under None it goes to the top level.
    TreeItem AppendItem(TreeItem parent, std::string_view text, int image);
    void SetImages(TreeItem item, int image, int selectedImage);
    void Clear();

    /// Also scrolls the item into view.
    void Select(TreeItem item);
    TreeItem ItemAt(Point point) const;

private:
    QTreeWidgetItem* Find(TreeItem item) const;

    std::vector<QTreeWidgetItem*> items_; // owned by the widget
    std::uint64_t firstNumber_ = 1;       // that of items_[0]
};

} // namespace qb
