#include "maker/tools/HtmTxtForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "common/text/Links.h"
#include "maker/tools/ReportList.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/ScopeExit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QProgressBar>
#include <QStatusBar>

namespace qb::maker {
namespace {

constexpr int ToolBarImages = 1009;
enum { InputColumn, OutputColumn };

constexpr FormDesign Design{"frmHtmTxt",
                            {453, 308},
                            FormPosition::DesktopCenter,
                            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint};

} // namespace

TfrmHtmTxt::TfrmHtmTxt(QWidget* owner)
    : TDialogForm(Design, owner),
      lastPath_(IniReadString("HtmTxtPath", "", "Path")),
      OpenDlg{.Purpose = TFileDialog::Kind::OpenSeveral,
              .Filter = "Html Files|*.htm; *.html; *.asp; *.aspx; *.shtml;*.php|*.*|*.*"}
{
    frmHtmTxt = this;

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 0);
    grid->setSpacing(3);
    grid->addWidget(BuildToolBar(), 0, 0);
    grid->addWidget(BuildPanel(), 0, 1);
    grid->setColumnStretch(1, 1);

    lsvFiles = AddReportList(this, "lsvFiles",
                             {{"Input", 350}, {"Output", 350}, {"Size (Bytes)", 80, Qt::AlignRight}},
                             GridLines::Off);
    lsvFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->addWidget(lsvFiles, 1, 0, 1, 2);
    BuildPopupMenu();

    StatusBar = Add<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    grid->addWidget(StatusBar, 2, 0, 1, 2);

    lblCaption = AddHiddenLabel(this, "lblCaption", "Convert HTML to Text");
    lblUnableOpen = AddHiddenLabel(this, "lblUnableOpen", "Unable to open \"%s\"");
    lblUnableCreate = AddHiddenLabel(this, "lblUnableCreate", "Unable to Create \"%s\"");

    chkBlankClick();
    SetRunning(false);
    StyleForm(this);
}

TfrmHtmTxt::~TfrmHtmTxt()
{
    IniWriteString("HtmTxtPath", lastPath_, "Path");
}

QToolBar* TfrmHtmTxt::BuildToolBar()
{
    TImageList ilMain{.Size = 32};
    AddResourceBitmap(ToolBarImages, ilMain);

    auto* tlbMain = Add<QToolBar>(this, "tlbMain");
    tlbMain->setIconSize({ilMain.Size, ilMain.Size});
    tlbMain->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnOpen = AddToolButton(tlbMain, "btnOpen", "Open", ilMain[0], [this] { btnOpenClick(); });
    btnGo = AddToolButton(tlbMain, "btnGo", "Execute", ilMain[1], [this] { btnGoClick(); });
    btnStop = AddToolButton(tlbMain, "btnStop", "Stop", ilMain[2], [this] { stopFlag_ = true; });
    return tlbMain;
}

QWidget* TfrmHtmTxt::BuildPanel()
{
    QFrame* pnl1 = AddPanel(this, "pnl1");
    chkBlank = Add<QCheckBox>(pnl1, "chkBlank", "Delete blank lines");
    chkBlank->setChecked(true);
    On(chkBlank, &QCheckBox::toggled, [this] { chkBlankClick(); });
    pbPrgBar = Add<PacedProgressBar>(pnl1, "pbPrgBar");
    pbPrgBar->setTextVisible(false);
    pbPrgBar->setFixedHeight(10);

    auto* column = new QVBoxLayout(pnl1);
    column->setContentsMargins(6, 3, 6, 5);
    column->addWidget(chkBlank);
    column->addWidget(pbPrgBar);
    return pnl1;
}

void TfrmHtmTxt::BuildPopupMenu()
{
    auto* pm = Add<QMenu>(this, "pm");
    QAction* pmDelete = AddMenuItem(pm, "pmDelete", "&Delete", [this] { pmDeleteClick(); });
    QAction* pmClearAll = AddMenuItem(pm, "pmClearAll", "Clear &All", [this] { pmClearAllClick(); });
    pm->addSeparator();
    QAction* pmRename = AddMenuItem(pm, "pmRename", "&Rename Output", [this] { pmRenameClick(); });

    const auto pmPopup = [=, this](const QPoint& at) {
        const bool selected = lsvFiles->selectionModel()->hasSelection();
        pmDelete->setEnabled(selected);
        pmRename->setEnabled(selected);
        pmClearAll->setEnabled(lsvFiles->topLevelItemCount() > 0);
        pm->popup(lsvFiles->viewport()->mapToGlobal(at));
    };
    lsvFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lsvFiles, &QWidget::customContextMenuRequested, pm, pmPopup);
}

void TfrmHtmTxt::reject()
{
    stopFlag_ = true;
    TDialogForm::reject();
}

void TfrmHtmTxt::FormShow()
{
    setWindowTitle(lblCaption->text());
    pmClearAllClick();
}

void TfrmHtmTxt::chkBlankClick()
{
    converter_.DeleteBlankLines = chkBlank->isChecked();
}

void TfrmHtmTxt::btnOpenClick()
{
    OpenDlg.InitialDir = FolderOf(lastPath_);
    if (!OpenDlg.Execute(this))
        return;

    const BusyCursor busy;
    lastPath_ = FolderOf(OpenDlg.FileName);
    for (const std::string& file : OpenDlg.Files)
        AddRow(*lsvFiles, {file, WithExtension(file, ".txt"), std::to_string(FileSizeOf(file))});
    WidenToContents(*lsvFiles);
    UpdateGoButton();
    StatusBar->showMessage(ToQString(lastPath_));
}

void TfrmHtmTxt::pmDeleteClick()
{
    qDeleteAll(lsvFiles->selectedItems());
    UpdateGoButton();
}

void TfrmHtmTxt::pmClearAllClick()
{
    lsvFiles->clear();
    UpdateGoButton();
}

void TfrmHtmTxt::pmRenameClick()
{
    QTreeWidgetItem* row = *QTreeWidgetItemIterator(lsvFiles, QTreeWidgetItemIterator::Selected);
    if (!row)
        return;
    const std::string output = FromQString(row->text(OutputColumn));
    TFileDialog dialog{.Purpose = TFileDialog::Kind::Save,
                       .InitialDir = FolderOf(output),
                       .Filter = "*.txt|*.txt",
                       .FileName = FileNameOf(output)};
    if (dialog.Execute(this))
        row->setText(OutputColumn, ToQString(WithExtension(dialog.FileName, ".txt")));
}

void TfrmHtmTxt::btnGoClick()
{
    const BusyCursor busy(Qt::BusyCursor);
    SetRunning(true);
    const ScopeExit idle([this] { SetRunning(false); });
    stopFlag_ = false;
    pbPrgBar->setMaximum(lsvFiles->topLevelItemCount());

    for (int position = 0;; ++position) {
        ProcessMessages();
        if (Terminated())
            return;
        // Looked up only now: rows may have been deleted meanwhile.
        const QTreeWidgetItem* row = lsvFiles->topLevelItem(position);
        if (stopFlag_ || !row)
            break;
        ConvertRow(*row);
        pbPrgBar->SetPosition(position + 1);
    }
    ShowMessageBox(AppTitle, "Mission complete!", BoxIcon::Information);
    OpenPath(lastPath_);
}

void TfrmHtmTxt::ConvertRow(const QTreeWidgetItem& row)
{
    const std::string input = FromQString(row.text(InputColumn));
    const std::string output = FromQString(row.text(OutputColumn));
    const THtmlText::Result result = converter_.ConvertFile(input, output);
    if (result == THtmlText::CannotOpen)
        ShowMessageBox(AppTitle, Format(CaptionOf(lblUnableOpen), input), BoxIcon::Error);
    else if (result == THtmlText::CannotCreate)
        ShowMessageBox(AppTitle, Format(CaptionOf(lblUnableCreate), output), BoxIcon::Error);
}

void TfrmHtmTxt::SetRunning(bool running)
{
    running_ = running;
    btnOpen->setEnabled(!running);
    btnStop->setEnabled(running);
    pbPrgBar->SetPosition(0);
    UpdateGoButton();
}

void TfrmHtmTxt::UpdateGoButton()
{
    btnGo->setEnabled(!running_ && lsvFiles->topLevelItemCount() > 0);
}

} // namespace qb::maker
