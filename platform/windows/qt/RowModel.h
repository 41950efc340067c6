// Rows that their owner keeps, for a Qt view that asks only for the rows it shows: a long list then costs the
// view nothing a row, and the owner stores each row's texts once, as it holds them anyway.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include <map>
#include <string_view>

namespace qb {

/// What the rows hold. A cell may span several lines; it is shown on one.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual int RowCount() const = 0;
    virtual std::string_view Cell(int row, int column) const = 0;
    /// Indexes of the system's icon list for the row's first cell, or -1 for none.
    virtual int Image(int /*row*/) const { return -1; }
    virtual int SelectedImage(int row) const { return Image(row); }
};

/// A text on one line, as a row shows it: runs of blanks and line breaks become one blank.
QString OneLine(std::string_view text);

/// The icon of a pair of system images, the second shown while its row is selected; made once a pair.
class RowIcons {
public:
    const QIcon& Of(int image, int selectedImage);

private:
    std::map<std::pair<int, int>, QIcon> icons_;
};

class RowModel : public QAbstractTableModel {
public:
    /// `source` outlives the model.
    RowModel(const RowSource& source, QStringList headers, QObject* parent);

    /// After the source has changed its rows.
    void Reset();
    /// After the source has added rows at its end; the views then lay out only those.
    void ShowAdded();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Language files change the captions.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const RowSource& source_;
    QStringList headers_;
    int rows_ = 0; // those the views know of
    mutable RowIcons icons_;
};

} // namespace qb
