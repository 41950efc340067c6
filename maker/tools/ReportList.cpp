#include "maker/tools/ReportList.h"

#include "common/app/Components.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <vector>

namespace qb::maker {
namespace {

/// Aligns a cell like the caption of its column, and draws the grid.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* owner, GridLines grid) : QStyledItemDelegate(owner), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, cell, index);
        if (grid_ == GridLines::Off)
            return;
        painter->save();
        painter->setPen(cell.palette.color(QPalette::Window));
        painter->drawPolyline(
            QPolygon{cell.rect.bottomLeft(), cell.rect.bottomRight(), cell.rect.topRight()});
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& cell, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(cell, index) + QSize(0, 3);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* cell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(cell, index);
        cell->displayAlignment = Qt::Alignment::fromInt(
            index.model()->headerData(index.column(), Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    }

private:
    GridLines grid_;
};

void WidenToCaptions(QHeaderView& header)
{
    for (int column = 0; column < header.count(); ++column)
        header.resizeSection(column, std::max(header.sectionSize(column), header.sectionSizeHint(column)));
}

} // namespace

QTreeWidget* AddReportList(QWidget* parent, const char* name, std::initializer_list<ReportColumn> columns,
                           GridLines grid)
{
    auto* list = Add<QTreeWidget>(parent, name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setTextElideMode(Qt::ElideMiddle); // a path keeps its file name
    list->setItemDelegate(new CellPainter(list, grid));
    list->setColumnCount(static_cast<int>(columns.size()));

    QHeaderView* header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    std::vector<int> widths;
    for (int index = 0; const auto& [caption, width, alignment] : columns) {
        list->headerItem()->setText(index, caption);
        list->headerItem()->setTextAlignment(index, alignment | Qt::AlignVCenter);
        header->resizeSection(index++, width);
        widths.push_back(width);
    }
    WidenToCaptions(*header);
    On(list->model(), &QAbstractItemModel::headerDataChanged, [header] { WidenToCaptions(*header); });
    // The header is the context, since a list being destroyed empties its model after its header is gone.
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, header,
                     [header, widths = std::move(widths)] {
                         for (int column = 0; column < std::ssize(widths); ++column)
                             header->resizeSection(column, widths[column]);
                         WidenToCaptions(*header);
                     });
    return list;
}

void AddRow(QTreeWidget& list, std::initializer_list<std::string_view> cells)
{
    QStringList texts;
    for (const std::string_view cell : cells)
        texts << ToQString(cell);
    list.addTopLevelItem(new QTreeWidgetItem(texts));
}

void WidenToContents(QTreeWidget& list)
{
    for (int column = 0; column < list.columnCount(); ++column) {
        const int designed = list.columnWidth(column);
        list.resizeColumnToContents(column);
        list.setColumnWidth(column, std::max(designed, list.columnWidth(column)));
    }
}

} // namespace qb::maker
