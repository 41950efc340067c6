#include "platform/windows/qt/RowModel.h"

#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtText.h"

#include <malloc.h>

namespace qb {
namespace {

constexpr QSize IconSize(16, 16);
/// Fewer rows than this let go of too little to be worth giving back at once.
constexpr int ManyRows = 10'000;

} // namespace

QString OneLine(std::string_view text)
{
    return ToQString(text).simplified();
}

const QIcon& RowIcons::Of(int image, int selectedImage)
{
    QIcon& icon = icons_[{image, selectedImage}];
    if (icon.isNull() && image >= 0) {
        icon.addPixmap(SystemIcon(image).pixmap(IconSize));
        // The view draws an icon's selected picture for a selected row.
        if (selectedImage >= 0)
            icon.addPixmap(SystemIcon(selectedImage).pixmap(IconSize), QIcon::Selected);
    }
    return icon;
}

RowModel::RowModel(const RowSource& source, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), source_(source), headers_(std::move(headers))
{}

void RowModel::Reset()
{
    const int before = rows_;
    beginResetModel();
    rows_ = source_.RowCount();
    endResetModel();
    // The allocator would keep what a long list has freed for the process's later use.
    if (before - rows_ >= ManyRows)
        malloc_trim(0);
}

void RowModel::ShowAdded()
{
    const int rows = source_.RowCount();
    if (rows < rows_)
        return Reset();
    if (rows == rows_)
        return;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::max<qsizetype>(headers_.size(), 1));
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    // The source may have changed before it has said so.
    if (!index.isValid() || index.row() >= std::min(rows_, source_.RowCount()))
        return {};
    if (role == Qt::DisplayRole)
        return OneLine(source_.Cell(index.row(), index.column()));
    if (role == Qt::DecorationRole && index.column() == 0) {
        const QIcon& icon = icons_.Of(source_.Image(index.row()), source_.SelectedImage(index.row()));
        return icon.isNull() ? QVariant() : icon;
    }
    return {};
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size())
        return headers_[section];
    return {};
}

bool RowModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 ||
        section >= headers_.size())
        return false;
    headers_[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags RowModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

} // namespace qb
