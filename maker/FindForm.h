// The dialog that looks for a file name in the project list. It stays open beside the main window.
#pragma once

#include "common/app/Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace qb::maker {

class ProjectView;

class TfrmFind : public TDialogForm {
public:
    explicit TfrmFind(QWidget* owner);

    /// The list to search.
    ProjectView* ListView = nullptr;

private:
    void FormShow() override;
    void btnFindClick();
    void btnNextClick();
    /// Selects the first match from this row on, or says that there is none.
    bool FindFrom(int start);

    QLineEdit* edtPageName;
    QPushButton* btnNext;
    QCheckBox* chkPart;
    QLabel* lblNotFind;
    QLabel* lblCaption;
    std::string findText_;
};

inline QPointer<TfrmFind> frmFind;

} // namespace qb::maker
