// The side pane's content list: a flat tree of the book's pages, or of all its files.
#pragma once

#include "common/package/ContentLists.h"
#include "platform/windows/qt/RowModel.h"

#include <QWidget>

#include <memory>

class QTreeView;

namespace qb::maker {

class TDecoder;
class TMyWebBrowser;

/// The tree shows the lists as they stand, asking only for the rows in view.
class ContentPage : public QWidget, private RowSource {
public:
    ContentPage(QWidget* parent, TMyWebBrowser& web);

    /// Its entries are listed in the mode that was chosen last; null lists none.
    void SetBook(std::shared_ptr<const TDecoder> book);
    /// Follows the browser, and so does not navigate. A name that is not listed changes nothing.
    void SelectContentNode(std::string_view name);

private:
    void CreatePopup();
    void ChooseMode(bool allFiles);
    void FillContentList();
    void tvContentChange();

    int RowCount() const override;
    std::string_view Cell(int row, int column) const override;
    int Image(int row) const override;
    int SelectedImage(int row) const override;

    TMyWebBrowser& web_;
    QTreeView* tvContent;
    RowModel* nodes_;

    /// The lists read the names and titles from the book.
    std::shared_ptr<const TDecoder> book_;
    ContentLists lists_;
    bool allFilesMode_ = false;
    bool following_ = false;
};

} // namespace qb::maker
