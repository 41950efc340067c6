// The side pane's full-text search over the HTML pages of the book.
#pragma once

#include "maker/browser/ResultRows.h"
#include "platform/windows/qt/Paced.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace qb::maker {

class TDecoder;
class TMyWebBrowser;

class SearchPage : public QWidget {
public:
    SearchPage(QWidget* parent, TMyWebBrowser& web);

    /// Null while there is no book that may be searched. The last results stay.
    void SetBook(std::shared_ptr<TDecoder> book);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateTopPanel();
    /// Over the rows found.
    void CreateResultList();
    void RenewResultList();
    void FitColumns();

    void btnFindAllClick();
    void AddSearchResult(std::string_view name, std::string_view title, int index);
    void ShowFoundRows();
    void lsvResultSelectItem();

    TMyWebBrowser& web_;
    std::shared_ptr<TDecoder> book_;

    QLineEdit* edtTest = nullptr;
    QPushButton* btnFindAll = nullptr;
    QLabel* lblFound = nullptr;
    QLabel* lblFountText = nullptr;
    QTreeView* lsvResult = nullptr;
    QCheckBox* chkSensitive = nullptr;
    ResultRows found_;
    RowModel* foundRows_ = nullptr;
    /// Shows the rows found that the list does not show yet.
    PacedUpdate showFound_;
};

} // namespace qb::maker
