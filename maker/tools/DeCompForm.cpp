#include "maker/tools/DeCompForm.h"

#include "common/app/BorderEdit.h"
#include "common/app/Components.h"
#include "common/app/Decoder.h"
#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/ScopeExit.h"

#include <QBoxLayout>

namespace qb::maker {
namespace {

/// An edit that only shows a path, above it its label, and beside it the button that it doubles as.
TBorderEdit* AddPathChooser(QWidget* panel, QLabel* label, const char* editName, const char* buttonName,
                            const Handler& browse)
{
    auto* edit = Add<TBorderEdit>(panel, editName);
    edit->setReadOnly(true);
    edit->OnClick = browse;

    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(AddButton(panel, buttonName, "Browse", browse));
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->addWidget(label);
    column->addLayout(row);
    return edit;
}

} // namespace

TfrmDeComp::TfrmDeComp(QWidget* owner)
    : TDialogForm({"frmDeComp", {368, 156}}, owner),
      decompileFile_(IniReadString("DecompileFile", "", "Path")),
      decompileDir_(IniReadString("DecompileDir", "", "Path"))
{
    frmDeComp = this;

    pnl1 = AddPanel(this, "pnl1");
    pnl1->setLayout(new QVBoxLayout);
    edtFile = AddPathChooser(pnl1, AddLabel(pnl1, "lblSrc", "Source File:"), "edtFile", "btnFile",
                             [this] { btnFileClick(); });
    edtFolder = AddPathChooser(pnl1, AddLabel(pnl1, "lblDest", "Destination Folder:"), "edtFolder",
                               "btnFolder", [this] { btnFolderClick(); });
    btnOk = AddButton(this, "btnOk", "Ok", [this] { btnOkClick(); });
    btnOk->setDefault(true);
    btnCancel = AddButton(this, "btnCancel", "Cancel", [this] { reject(); });

    lblQbkFile = AddHiddenLabel(pnl1, "lblQbkFile", "QBK format file");
    lblExecutable = AddHiddenLabel(pnl1, "lblExecutable", "Executable file");
    lblCaption = AddHiddenLabel(this, "lblCaption", "DeCompile");
    lblDecount = AddHiddenLabel(this, "lblDecount", "%d files was extracted!");
    lblCantDec = AddHiddenLabel(this, "lblCantDec", "This file can''t be decomplied!");
    lblNeedFile = AddHiddenLabel(this, "lblNeedFile", "You must specify the file to decomplie.");
    lblNeedFolder =
        AddHiddenLabel(this, "lblNeedFolder", "You must specify the folder to decomplie files into.");

    auto* grid = new QGridLayout(this);
    grid->addWidget(pnl1, 0, 0, 1, 3);
    grid->addWidget(btnOk, 1, 1);
    grid->addWidget(btnCancel, 1, 2);
    grid->setColumnStretch(0, 1);
    StyleForm(this);
}

TfrmDeComp::~TfrmDeComp()
{
    IniWriteString("DecompileFile", decompileFile_, "Path");
    IniWriteString("DecompileDir", decompileDir_, "Path");
}

void TfrmDeComp::reject()
{
    if (btnCancel->isEnabled())
        TDialogForm::reject();
}

void TfrmDeComp::FormShow()
{
    setWindowTitle(lblCaption->text());
}

void TfrmDeComp::btnFileClick()
{
    dlgOpen.InitialDir = FolderOf(decompileFile_);
    dlgOpen.Filter = Format("*.*|*.qbk;*.exe|%s(*.exe)|*.exe|%s(*.qbk)|*.qbk", CaptionOf(lblExecutable),
                            CaptionOf(lblQbkFile));
    if (!dlgOpen.Execute(this))
        return;
    edtFile->setText(ToQString(dlgOpen.FileName));
    decompileFile_ = FolderOf(dlgOpen.FileName);
}

void TfrmDeComp::btnFolderClick()
{
    DlgOpenDir.SetPath(decompileDir_);
    DlgOpenDir.Title = ViewStrings[vsSelectOutputFolder];
    if (!DlgOpenDir.Execute())
        return;
    edtFolder->setText(ToQString(WithTrailingSlash(DlgOpenDir.Path())));
    decompileDir_ = DlgOpenDir.Path();
}

void TfrmDeComp::btnOkClick()
{
    SetWorking(true);
    const ScopeExit finish([this] {
        SetWorking(false);
        done(mrOk);
    });
    Decompile(Trim(FromQString(edtFile->text())), Trim(FromQString(edtFolder->text())));
}

void TfrmDeComp::Decompile(const std::string& file, const std::string& folder)
{
    if (!FileExists(file))
        return ShowMessageBox(AppTitle, CaptionOf(lblNeedFile), BoxIcon::Information);
    if (!FolderExists(folder))
        return ShowMessageBox(AppTitle, CaptionOf(lblNeedFolder), BoxIcon::Information);

    TDecoder decoder;
    decoder.FileName = file;
    if (!decoder.Open())
        return;
    if (decoder.Header().Flags.Has(BookFlag::DisableDeCompile))
        return ShowMessageBox(AppTitle, CaptionOf(lblCantDec), BoxIcon::Error);

    const int written = decoder.ExtractAll(folder);
    if (!Terminated())
        ShowMessageBox(AppTitle, Format(CaptionOf(lblDecount), written), BoxIcon::Information);
}

// The extraction processes messages, and must not be started again or lose its window meanwhile.
void TfrmDeComp::SetWorking(bool working)
{
    for (QWidget* control : std::initializer_list<QWidget*>{pnl1, btnOk, btnCancel})
        control->setDisabled(working);
}

} // namespace qb::maker
