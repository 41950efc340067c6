#include "maker/ProjectModel.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtText.h"

#include <QPainter>

namespace qb::maker {
namespace {

QString TextOf(const ProjectItem& item, int column)
{
    switch (column) {
    case NameColumn:
        return ToQString(item.Caption());
    case SizeColumn:
        return QString::number(item.Size);
    case TitleColumn:
        // A title may run over several lines of its page.
        return ToQString(item.Entry.Title).simplified();
    default:
        return ToQString(item.Entry.FileName);
    }
}

QVariant AlignmentOf(int column)
{
    return (Qt::AlignVCenter | (column == SizeColumn ? Qt::AlignRight : Qt::AlignLeft)).toInt();
}

} // namespace

ProjectModel::ProjectModel(QObject* owner) : QAbstractTableModel(owner) {}

void ProjectModel::Append(std::vector<ProjectItem> items)
{
    if (items.empty())
        return;
    beginInsertRows({}, project_.ItemCount(), project_.ItemCount() + static_cast<int>(items.size()) - 1);
    for (ProjectItem& item : items)
        project_.Add(std::move(item));
    endInsertRows();
}

void ProjectModel::Remove(const Selection& rows)
{
    // A block of neighbours at a time, and from the end, so that the remaining rows keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend();) {
        const int last = *row;
        int first = last;
        while (++row != rows.rend() && *row == first - 1)
            --first;
        beginRemoveRows({}, first, last);
        project_.Remove(first, last - first + 1);
        endRemoveRows();
    }
}

void ProjectModel::Clear()
{
    beginResetModel();
    project_.Clear();
    endResetModel();
}

void ProjectModel::Rearrange(const Order& order)
{
    std::vector<int> newRowOf(order.size());
    for (int row = 0; row < std::ssize(order); ++row)
        newRowOf[order[row]] = row;

    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);
    project_.Rearrange(order);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& cell : before)
        after << index(newRowOf[cell.row()], cell.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, VerticalSortHint);
}

void ProjectModel::Edit(const std::function<void(ProjectList&)>& change)
{
    change(project_);
    if (project_.ItemCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(project_.ItemCount() - 1, ColumnCount - 1));
}

int ProjectModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : project_.ItemCount();
}

int ProjectModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags ProjectModel::flags(const QModelIndex& cell) const
{
    const Qt::ItemFlags flags =
        QAbstractTableModel::flags(cell) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return cell.column() == NameColumn ? flags | Qt::ItemIsEditable : flags;
}

QVariant ProjectModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return TextOf(project_[cell.row()], cell.column());
    if (role == Qt::DecorationRole && cell.column() == NameColumn)
        return PictureOf(project_[cell.row()]);
    return role == Qt::TextAlignmentRole ? AlignmentOf(cell.column()) : QVariant();
}

bool ProjectModel::setData(const QModelIndex& cell, const QVariant& value, int role)
{
    // Compared as shown: a name that is not UTF-8 would come back from the editor as other bytes.
    if (role != Qt::EditRole || !flags(cell).testFlag(Qt::ItemIsEditable) || value == data(cell, role))
        return false;
    Guarded([&] { OnEdited(cell.row(), FromQString(value.toString())); });
    return value == data(cell, role);
}

QVariant ProjectModel::headerData(int column, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || column < 0 || column >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return captions_[column];
    return role == Qt::TextAlignmentRole ? AlignmentOf(column) : QVariant();
}

bool ProjectModel::setHeaderData(int column, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || column < 0 || column >= ColumnCount ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    captions_[column] = value.toString();
    Q_EMIT headerDataChanged(orientation, column, column);
    return true;
}

QIcon ProjectModel::PictureOf(const ProjectItem& item) const
{
    QIcon& picture = pictures_[{item.State, item.ImageIndex}];
    if (picture.isNull()) {
        const int side = PictureSize.height();
        QPixmap both(PictureSize * qApp->devicePixelRatio());
        both.setDevicePixelRatio(qApp->devicePixelRatio());
        both.fill(Qt::transparent);
        QPainter painter(&both);
        stateImages_[static_cast<int>(item.State)].paint(&painter, 0, 0, side, side);
        SystemIcon(item.ImageIndex).paint(&painter, PictureSize.width() - side, 0, side, side);
        painter.end();
        picture.addPixmap(both);
        picture.addPixmap(both, QIcon::Selected); // or the style would tint the marks
    }
    return picture;
}

} // namespace qb::maker
