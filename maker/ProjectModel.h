// The project as the table that the main window's list shows. Every change to the project goes through here.
#pragma once

#include "common/app/Look.h"
#include "maker/project/Ordering.h"

#include <QAbstractTableModel>

#include <map>

namespace qb::maker {

class ProjectModel : public QAbstractTableModel {
public:
    /// An item's state image, with its file's icon beside it.
    static constexpr QSize PictureSize{34, 16};

    explicit ProjectModel(QObject* owner);

    /// A caption has been changed in place.
    std::function<void(int row, const std::string& caption)> OnEdited;

    const ProjectList& Project() const { return project_; }
    void SetStateImages(TImageList images) { stateImages_ = std::move(images); }

    void Append(std::vector<ProjectItem> items);
    void Remove(const Selection& rows);
    void Clear();
    /// The selection, like every persistent index, moves with its items.
    void Rearrange(const Order& order);
    /// For changes that leave every item in its row.
    void Edit(const std::function<void(ProjectList&)>& change);

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QVariant data(const QModelIndex& cell, int role) const override;
    bool setData(const QModelIndex& cell, const QVariant& value, int role) override;
    QVariant headerData(int column, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int column, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    QIcon PictureOf(const ProjectItem& item) const;

    ProjectList project_;
    std::array<QString, ColumnCount> captions_{"Name", "Size", "Title", "Path"};
    TImageList stateImages_;
    mutable std::map<std::pair<StateImage, int>, QIcon> pictures_;
};

} // namespace qb::maker
