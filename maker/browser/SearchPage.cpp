#include "maker/browser/SearchPage.h"

#include "common/app/Components.h"
#include "common/app/Decoder.h"
#include "common/protocol/Address.h"
#include "common/text/Format.h"
#include "maker/browser/Hourglass.h"
#include "platform/system/ScopeExit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTreeView>

namespace qb::maker {
namespace {

constexpr struct {
    const char* Caption;
    int Width;
} Columns[] = {{"No.", 40}, {"File Name", 80}, {"Title", 100}};

/// Every addition to the list lays out all its rows and repaints the window, which beside a web view costs
/// milliseconds. So rows found join the list a few times a second rather than one by one.
constexpr std::chrono::milliseconds ShowFoundEvery{200};
constexpr int Margin = 4;
/// A view keeps its table of rows as long as the longest list it has shown: past this many, a new one takes
/// its place when the list is cleared.
constexpr int ManyRows = 10'000;

QStringList ColumnCaptions()
{
    QStringList captions;
    for (const auto& column : Columns)
        captions << column.Caption;
    return captions;
}

} // namespace

SearchPage::SearchPage(QWidget* parent, TMyWebBrowser& web)
    : QWidget(parent), web_(web), showFound_([this] { ShowFoundRows(); }, ShowFoundEvery)
{
    setObjectName("pnlFind");
    QWidget* pnlFindTop = CreateTopPanel();
    // The captions stay with the rows, whichever view shows them.
    foundRows_ = new RowModel(found_, ColumnCaptions(), this);
    CreateResultList();
    chkSensitive = Add<QCheckBox>(this, "chkSensitive", "Case Sensitive");
    lblFountText = AddHiddenLabel(this, "lblFountText", "Found: ");
    setFocusProxy(edtTest);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, 0, 0, Margin);
    column->setSpacing(Margin);
    column->addWidget(pnlFindTop);
    column->addWidget(lsvResult, 1);
    column->addWidget(chkSensitive);
}

QWidget* SearchPage::CreateTopPanel()
{
    auto* panel = Add<QWidget>(this, "pnlFindTop");
    panel->setMinimumHeight(71);
    QLabel* lblFindWhat = AddLabel(panel, "lblFindWhat", "Find What:");
    edtTest = Add<QLineEdit>(panel, "edtTest");
    btnFindAll = AddButton(panel, "btnFindAll", "&Find", [this] { btnFindAllClick(); });
    lblFound = AddLabel(panel, "lblFound");
    connect(edtTest, &QLineEdit::returnPressed, btnFindAll, &QPushButton::click);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, Margin, 0, 0);
    grid->setSpacing(Margin);
    grid->addWidget(lblFindWhat, 0, 0, 1, 2);
    grid->addWidget(edtTest, 1, 0, 1, 2);
    grid->addWidget(lblFound, 2, 0);
    grid->addWidget(btnFindAll, 2, 1);
    grid->setColumnStretch(0, 1);
    return panel;
}

void SearchPage::CreateResultList()
{
    lsvResult = Add<QTreeView>(this, "lsvResult");
    lsvResult->setModel(foundRows_);
    lsvResult->setRootIsDecorated(false);
    lsvResult->setUniformRowHeights(true);
    lsvResult->setAllColumnsShowFocus(true);
    lsvResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvResult->header()->setStretchLastSection(true);
    FitColumns();
    On(lsvResult->selectionModel(), &QItemSelectionModel::selectionChanged,
       [this] { lsvResultSelectItem(); });
}

void SearchPage::RenewResultList()
{
    const std::unique_ptr<QTreeView> old(lsvResult);
    CreateResultList();
    // The layout hands back the old widget's item, which is the caller's.
    delete layout()->replaceWidget(old.get(), lsvResult);
    lsvResult->setVisible(!old->isHidden());
}

void SearchPage::FitColumns()
{
    for (int i = 0; i < std::ssize(Columns); ++i) {
        lsvResult->resizeColumnToContents(i);
        lsvResult->setColumnWidth(i, std::max(lsvResult->columnWidth(i), Columns[i].Width));
    }
}

void SearchPage::showEvent(QShowEvent* /*event*/)
{
    // Qt would give a shared access key to its owners in turn. The button can do without: Enter presses it.
    for (const QAction* menu : window()->findChild<QMenuBar*>()->actions())
        if (QKeySequence::mnemonic(menu->text()) == btnFindAll->shortcut())
            btnFindAll->setShortcut({});
}

void SearchPage::SetBook(std::shared_ptr<TDecoder> book)
{
    book_ = std::move(book);
}

void SearchPage::btnFindAllClick()
{
    // Any command may run during the search, so it holds on to the reader even if the window lets go.
    const std::shared_ptr<TDecoder> book = book_;
    if (!book)
        return;
    btnFindAll->setEnabled(false);
    const ScopeExit idle([this] { btnFindAll->setEnabled(book_ != nullptr); });

    const bool many = found_.RowCount() >= ManyRows;
    found_.Clear();
    foundRows_->Reset();
    if (many)
        RenewResultList();
    {
        const ScopeExit shown([this] { ShowFoundRows(); });
        book->Search(Trim(FromQString(edtTest->text())), chkSensitive->isChecked(),
                     [this](TDecoder&, std::string_view name, std::string_view title, int index) {
                         AddSearchResult(name, title, index);
                     });
    }
    lblFound->setText(ToQString(Format(CaptionOf(lblFountText), foundRows_->rowCount())));
    FitColumns();
}

void SearchPage::AddSearchResult(std::string_view name, std::string_view title, int index)
{
    found_.Add(index, name, title);
    showFound_.Request();
}

void SearchPage::ShowFoundRows()
{
    foundRows_->ShowAdded();
}

void SearchPage::lsvResultSelectItem()
{
    const QModelIndexList selected = lsvResult->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        NavigateWithHourglass(web_, AddressOfEntry(found_.Name(selected.front().row())));
}

} // namespace qb::maker
