#include "platform/windows/NativeTree.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/RowModel.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

#include <unordered_map>
#include <vector>

namespace qb {

/// The items' places in the tree, a few bytes an item. Items appended at the top level reach the views in one
/// batch, when the program next waits or asks the tree something: one at a time, each would cost the views
/// more than the item.
class NativeTree::Model : public QAbstractItemModel {
public:
    explicit Model(const TreeContents& contents) : contents_(contents) {}

    std::uint64_t FirstNumber = 1; // that of the item in place 0
    const QItemSelectionModel* Selection = nullptr;

    std::size_t Count() const { return places_.size(); }

    std::optional<std::size_t> PlaceOf(TreeItem item) const
    {
        const std::uint64_t place = static_cast<std::uint64_t>(item) - FirstNumber;
        return place < places_.size() ? std::optional<std::size_t>(place) : std::nullopt;
    }
    TreeItem ItemIn(std::size_t place) const { return TreeItem{FirstNumber + place}; }

    QModelIndex IndexOf(std::size_t place) const
    {
        return createIndex(static_cast<int>(places_[place].Row), 0, static_cast<quintptr>(place));
    }
    static std::size_t PlaceOf(const QModelIndex& index) { return index.internalId(); }

    std::size_t Append(std::optional<std::size_t> parent, std::size_t count)
    {
        const std::size_t first = places_.size();
        if (!parent) {
            for (std::size_t place = first; place < first + count; ++place) {
                places_.push_back({Top, static_cast<std::uint32_t>(top_.size())});
                top_.push_back(static_cast<std::uint32_t>(place));
            }
            if (shownTop_ == top_.size() - count)
                QTimer::singleShot(0, this, [this] { ShowPending(); });
            return first;
        }

        ShowPending();
        std::vector<std::uint32_t>& siblings = children_[static_cast<std::uint32_t>(*parent)];
        const int row = static_cast<int>(siblings.size());
        beginInsertRows(IndexOf(*parent), row, row + static_cast<int>(count) - 1);
        for (std::size_t place = first; place < first + count; ++place) {
            places_.push_back(
                {static_cast<std::uint32_t>(*parent), static_cast<std::uint32_t>(siblings.size())});
            siblings.push_back(static_cast<std::uint32_t>(place));
        }
        endInsertRows();
        return first;
    }

    void ShowPending()
    {
        if (shownTop_ == top_.size())
            return;
        beginInsertRows({}, static_cast<int>(shownTop_), static_cast<int>(top_.size()) - 1);
        shownTop_ = top_.size();
        endInsertRows();
    }

    void Clear()
    {
        beginResetModel();
        FirstNumber += places_.size();
        // Clearing alone would keep the capacity of a long tree.
        std::vector<Place>().swap(places_);
        std::vector<std::uint32_t>().swap(top_);
        children_ = {};
        shownTop_ = 0;
        endResetModel();
    }

    void Changed(std::size_t place)
    {
        const QModelIndex index = IndexOf(place);
        Q_EMIT dataChanged(index, index);
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const std::vector<std::uint32_t>* siblings = SiblingsUnder(parent);
        if (column != 0 || row < 0 || !siblings || row >= RowsOf(parent, *siblings))
            return {};
        return createIndex(row, 0, static_cast<quintptr>((*siblings)[row]));
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return {};
        const std::uint32_t parent = places_[PlaceOf(child)].Parent;
        return parent == Top ? QModelIndex() : IndexOf(parent);
    }

    int rowCount(const QModelIndex& parent) const override
    {
        const std::vector<std::uint32_t>* siblings = SiblingsUnder(parent);
        return siblings ? RowsOf(parent, *siblings) : 0;
    }

    int columnCount(const QModelIndex& /*parent*/) const override { return 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const std::size_t place = PlaceOf(index);
        if (role == Qt::DisplayRole)
            return OneLine(contents_.ItemText(place));
        // As the system draws it: the style tints the picture of a selected item.
        if (role == Qt::DecorationRole)
            return SystemIcon(Selection && Selection->isSelected(index) ? contents_.ItemSelectedImage(place)
                                                                        : contents_.ItemImage(place));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    static constexpr std::uint32_t Top = UINT32_MAX;

    struct Place {
        std::uint32_t Parent; // Top for an item at the top level
        std::uint32_t Row;    // among its siblings
    };

    const std::vector<std::uint32_t>* SiblingsUnder(const QModelIndex& parent) const
    {
        if (!parent.isValid())
            return &top_;
        const auto found = children_.find(static_cast<std::uint32_t>(PlaceOf(parent)));
        return found == children_.end() ? nullptr : &found->second;
    }

    int RowsOf(const QModelIndex& parent, const std::vector<std::uint32_t>& siblings) const
    {
        return static_cast<int>(parent.isValid() ? siblings.size() : shownTop_);
    }

    const TreeContents& contents_;
    std::vector<Place> places_;
    std::vector<std::uint32_t> top_;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> children_; // of the items that have any
    std::size_t shownTop_ = 0;                                               // top items the views know of
};

namespace {

class Tree : public QTreeView {
public:
    explicit Tree(const WindowParams& params) : QTreeView(ParentWidgetFor(params))
    {
        setFrameShape(params.Style.Has(WindowStyle::ClientEdge) ? StyledPanel : NoFrame);
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setEditTriggers(NoEditTriggers);
        header()->setStretchLastSection(false);
        header()->setResizeContentsPrecision(0);
    }

    using QTreeView::viewportEvent;

    void reset() override
    {
        widestSeen_ = 0;
        QTreeView::reset();
    }

protected:
    void updateGeometries() override
    {
        FitColumn();
        QTreeView::updateGeometries();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTreeView::scrollContentsBy(dx, dy);
        FitColumn();
    }

    // A right click asks for the context menu and leaves the selection alone.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (mouse && ((mouse->buttons() | mouse->button()) & ~Qt::LeftButton))
            return QItemSelectionModel::NoUpdate;
        return QTreeView::selectionCommand(index, event);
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
    TreePeer(const WindowParams& params, Tree* tree) : WindowPeer(params, tree, tree->viewport()) {}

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

NativeTree::NativeTree(const WindowParams& params, const TreeContents& contents)
    : Window(std::make_unique<TreePeer>(params, new Tree(params))), model_(std::make_unique<Model>(contents))
{
    Tree& tree = TreeOf(*this);
    tree.setModel(model_.get());
    model_->Selection = tree.selectionModel();
    QObject::connect(tree.selectionModel(), &QItemSelectionModel::selectionChanged, model_.get(), [this] {
        const QModelIndexList selected = TreeOf(*this).selectionModel()->selectedIndexes();
        const TreeItem item =
            selected.isEmpty() ? TreeItem::None : model_->ItemIn(Model::PlaceOf(selected[0]));
        const TreeNotification news{{this, NotifyCode::SelectionChanged}, item};
        const auto* head = static_cast<const Notification*>(&news);
        Guarded([&] { Parent()->Send(MessageId::Notify, 0, reinterpret_cast<std::intptr_t>(head)); });
    });
}

// A view whose model goes shows an empty one.
NativeTree::~NativeTree() = default;

void NativeTree::SetImageList(SystemImageList list)
{
    const int side = static_cast<int>(list);
    TreeOf(*this).setIconSize({side, side});
}

TreeItem NativeTree::AppendItems(TreeItem parent, std::size_t count)
{
    return model_->ItemIn(model_->Append(model_->PlaceOf(parent), count));
}

void NativeTree::ItemChanged(TreeItem item)
{
    if (const auto place = model_->PlaceOf(item))
        model_->Changed(*place);
}

void NativeTree::Clear()
{
    // The selection goes with the rows, and no one is told: emptying the tree is no choice of the user's.
    model_->Clear();
}

void NativeTree::Select(TreeItem item)
{
    model_->ShowPending();
    if (const auto place = model_->PlaceOf(item))
        TreeOf(*this).selectionModel()->setCurrentIndex(model_->IndexOf(*place),
                                                        QItemSelectionModel::ClearAndSelect);
}

TreeItem NativeTree::ItemAt(Point point) const
{
    model_->ShowPending();
    const QModelIndex index = TreeOf(*this).indexAt(ToQt(point));
    return index.isValid() ? model_->ItemIn(Model::PlaceOf(index)) : TreeItem::None;
}

} // namespace qb
