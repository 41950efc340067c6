// DeCompile: writes every file of a book into a folder.
#pragma once

#include "common/app/FileDialog.h"
#include "common/app/Form.h"
#include "common/app/OpenDirDialog.h"

#include <QPointer>

class QLabel;

namespace qb::maker {

class TBorderEdit;

class TfrmDeComp : public TDialogForm {
public:
    explicit TfrmDeComp(QWidget* owner);
    /// Saves the two remembered folders.
    ~TfrmDeComp() override;

    void reject() override;

protected:
    void FormShow() override;

private:
    void btnFileClick();
    void btnFolderClick();
    void btnOkClick();
    void Decompile(const std::string& file, const std::string& folder);
    void SetWorking(bool working);

    std::string decompileFile_; // the folder of the last book
    std::string decompileDir_;

    TFileDialog dlgOpen;
    TOpenDirDialog DlgOpenDir;
    QWidget* pnl1;
    TBorderEdit* edtFile;
    TBorderEdit* edtFolder;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QLabel* lblQbkFile;
    QLabel* lblExecutable;
    QLabel* lblCaption;
    QLabel* lblDecount;
    QLabel* lblCantDec;
    QLabel* lblNeedFile;
    QLabel* lblNeedFolder;
};

inline QPointer<TfrmDeComp> frmDeComp;

} // namespace qb::maker
