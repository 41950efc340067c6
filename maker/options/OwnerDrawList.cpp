#include "maker/options/OwnerDrawList.h"

#include "platform/windows/qt/QtApplication.h"

#include <QAbstractItemDelegate>
#include <QPainter>

namespace qb::maker {
namespace {

class RowDelegate : public QAbstractItemDelegate {
public:
    explicit RowDelegate(OwnerDrawList& list) : QAbstractItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {0, std::max(list_.ItemHeight, list_.TextLines * option.fontMetrics.height() + 2)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setClipRect(option.rect);
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        Guarded([&] { list_.OnDrawItem(*painter, index.row(), option.rect); });
        painter->restore();
    }

private:
    OwnerDrawList& list_;
};

} // namespace

OwnerDrawList::OwnerDrawList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new RowDelegate(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // One row is always the chosen one, so a click with Ctrl must not leave the list without a mark.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (currentItem() && selectedItems().isEmpty())
            currentItem()->setSelected(true);
    });
}

void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

} // namespace qb::maker
