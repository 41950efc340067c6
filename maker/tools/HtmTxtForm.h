// The tool that converts a batch of HTML files into text files.
#pragma once

#include "common/app/FileDialog.h"
#include "common/app/Form.h"
#include "common/text/HtmlText.h"
#include "platform/windows/qt/Paced.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qb::maker {

class TfrmHtmTxt : public TDialogForm {
public:
    explicit TfrmHtmTxt(QWidget* owner);
    /// Saves the folder of the files added last.
    ~TfrmHtmTxt() override;

    /// Closing the window stops a run.
    void reject() override;

protected:
    void FormShow() override;

private:
    QToolBar* BuildToolBar();
    QWidget* BuildPanel();
    void BuildPopupMenu();

    void chkBlankClick();
    void btnOpenClick();
    void btnGoClick();
    void pmDeleteClick();
    void pmClearAllClick();
    void pmRenameClick();

    void ConvertRow(const QTreeWidgetItem& row);
    void SetRunning(bool running);
    void UpdateGoButton();

    THtmlText converter_;
    std::string lastPath_; // the folder of the files added last
    bool running_ = false;
    bool stopFlag_ = false;

    TFileDialog OpenDlg;
    QToolButton* btnOpen;
    QToolButton* btnGo;
    QToolButton* btnStop;
    QCheckBox* chkBlank;
    PacedProgressBar* pbPrgBar;
    QTreeWidget* lsvFiles;
    QStatusBar* StatusBar;
    QLabel* lblCaption;
    QLabel* lblUnableOpen;
    QLabel* lblUnableCreate;
};

inline QPointer<TfrmHtmTxt> frmHtmTxt;

} // namespace qb::maker
