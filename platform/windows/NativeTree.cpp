#include "platform/windows/NativeTree.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

namespace qb {
namespace {

/// Answers from its own fields, which costs a fraction of storing a variant for each role.
class Item : public QTreeWidgetItem {
public:
    Item(TreeItem handle, QString text, int image)
        : Handle(handle), text_(std::move(text)), image_(image), selectedImage_(image)
    {}

    QVariant data(int /*column*/, int role) const override
    {
        if (role == Qt::DisplayRole)
            return text_;
        if (role == Qt::DecorationRole)
            return SystemIcon(isSelected() ? selectedImage_ : image_);
        return {};
    }

    void SetImages(int image, int selectedImage)
    {
        image_ = image;
        selectedImage_ = selectedImage;
    }

    const TreeItem Handle;

private:
    QString text_;
    int image_;
    int selectedImage_;
};

TreeItem HandleOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<const Item*>(item)->Handle : TreeItem::None;
}

class Tree : public QTreeWidget {
public:
    explicit Tree(const WindowParams& params) : QTreeWidget(ParentWidgetFor(params))
    {
        setFrameShape(params.Style.Has(WindowStyle::ClientEdge) ? StyledPanel : NoFrame);
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        header()->setStretchLastSection(false);
        header()->setResizeContentsPrecision(0);
    }

    using QTreeWidget::viewportEvent;

    void reset() override
    {
        widestSeen_ = 0;
        QTreeWidget::reset();
    }

protected:
    void updateGeometries() override
    {
        FitColumn();
        QTreeWidget::updateGeometries();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTreeWidget::scrollContentsBy(dx, dy);
        FitColumn();
    }

    // A right click asks for the context menu and leaves the selection alone.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (mouse && ((mouse->buttons() | mouse->button()) & ~Qt::LeftButton))
            return QItemSelectionModel::NoUpdate;
        return QTreeWidget::selectionCommand(index, event);
    }

private:
    /// A long text is reached by scrolling sideways. Only rows in view are measured: all would slow the
    /// start.
    void FitColumn()
    {
        if (isVisible())
            widestSeen_ = std::max(widestSeen_, sizeHintForColumn(0));
        setColumnWidth(0, std::max(widestSeen_, viewport()->width()));
    }

    int widestSeen_ = 0;
};

class TreePeer : public WindowPeer {
public:
    TreePeer(const WindowParams& params, Tree* tree) : WindowPeer(params, tree, tree->viewport())
    {
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
            const TreeNotification news{{&Owner(), NotifyCode::SelectionChanged},
                                        HandleOf(tree->selectedItems().value(0))};
            const auto* head = static_cast<const Notification*>(&news);
            Guarded(
                [&] { Owner().Parent()->Send(MessageId::Notify, 0, reinterpret_cast<std::intptr_t>(head)); });
        });
    }

    ~TreePeer() override { Widget().disconnect(this); }

protected:
    void Forward(QObject& receiver, QEvent& event) override
    {
        if (&receiver == &Client())
            static_cast<Tree&>(Widget()).viewportEvent(&event);
        else
            WindowPeer::Forward(receiver, event);
    }
};

Tree& TreeOf(const Window& window)
{
    return static_cast<Tree&>(window.Peer().Widget());
}

} // namespace

NativeTree::NativeTree(const WindowParams& params)
    : Window(std::make_unique<TreePeer>(params, new Tree(params)))
{}

QTreeWidgetItem* NativeTree::Find(TreeItem item) const
{
    const std::uint64_t index = static_cast<std::uint64_t>(item) - firstNumber_;
    return index < items_.size() ? items_[index] : nullptr;
}

void NativeTree::SetImageList(SystemImageList list)
{
    const int side = static_cast<int>(list);
    TreeOf(*this).setIconSize({side, side});
}

TreeItem NativeTree::AppendItem(TreeItem parent, std::string_view text, int image)
{
    // An item has one line, whatever its text has.
    auto* item = new Item(TreeItem{firstNumber_ + items_.size()}, ToQString(text).simplified(), image);
    QTreeWidgetItem* above = Find(parent);
    (above ? above : TreeOf(*this).invisibleRootItem())->addChild(item);
    items_.push_back(item);
    return item->Handle;
}

void NativeTree::SetImages(TreeItem item, int image, int selectedImage)
{
    if (auto* found = static_cast<Item*>(Find(item))) {
        found->SetImages(image, selectedImage);
        Invalidate();
    }
}

void NativeTree::Clear()
{
    const QSignalBlocker quiet(TreeOf(*this));
    TreeOf(*this).clear();
    firstNumber_ += items_.size();
    items_.clear();
}

void NativeTree::Select(TreeItem item)
{
    if (QTreeWidgetItem* found = Find(item))
        TreeOf(*this).setCurrentItem(found, 0, QItemSelectionModel::ClearAndSelect);
}

TreeItem NativeTree::ItemAt(Point point) const
{
    return HandleOf(TreeOf(*this).itemAt(ToQt(point)));
}

} // namespace qb
