#include "maker/browser/ContentPage.h"

#include "common/app/Components.h"
#include "common/app/Decoder.h"
#include "common/app/Messages.h"
#include "common/protocol/Address.h"
#include "maker/browser/Hourglass.h"
#include "maker/browser/RadioItems.h"
#include "platform/windows/SystemIcons.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTreeView>
#include <QVBoxLayout>

namespace qb::maker {
namespace {

constexpr QSize ImageSize(16, 16);

/// The right button is for the popup alone: selecting with it would leave the page.
class ContentTree : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::RightButton)
            QTreeView::mousePressEvent(event);
    }
};

} // namespace

ContentPage::ContentPage(QWidget* parent, TMyWebBrowser& web)
    : QWidget(parent),
      web_(web),
      tvContent(Add<ContentTree>(this, "tvContent")),
      nodes_(new RowModel(*this, {}, this))
{
    setObjectName("pnlList");

    tvContent->setModel(nodes_);
    tvContent->setHeaderHidden(true);
    tvContent->setRootIsDecorated(false);
    tvContent->setIndentation(19);
    tvContent->setUniformRowHeights(true);
    tvContent->setIconSize(ImageSize);
    tvContent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvContent->viewport()->setCursor(Qt::PointingHandCursor);
    On(tvContent->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { tvContentChange(); });
    CreatePopup();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(tvContent);
}

void ContentPage::CreatePopup()
{
    auto* pmContent = Add<QMenu>(this, "pmContent");
    AddMenuItem(pmContent, "pmHTML", "HTML Files", [this] { ChooseMode(false); });
    AddMenuItem(pmContent, "pmAllFile", "&All Files", [this] { ChooseMode(true); });
    MakeRadioItems(*pmContent, 0);

    tvContent->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvContent, &QWidget::customContextMenuRequested, pmContent,
            [this, pmContent](QPoint at) { pmContent->popup(tvContent->viewport()->mapToGlobal(at)); });
}

void ContentPage::SetBook(std::shared_ptr<const TDecoder> book)
{
    lists_ = book ? ContentLists(book->Items()) : ContentLists();
    book_ = std::move(book);
    FillContentList();
}

void ContentPage::ChooseMode(bool allFiles)
{
    if (std::exchange(allFilesMode_, allFiles) != allFiles)
        FillContentList();
}

void ContentPage::FillContentList()
{
    const BusyCursor hourglass;
    nodes_->Reset();
    // Long titles can be scrolled into view rather than being cut.
    tvContent->resizeColumnToContents(0);
}

int ContentPage::RowCount() const
{
    return static_cast<int>(lists_.Count(allFilesMode_));
}

std::string_view ContentPage::Cell(int row, int /*column*/) const
{
    return lists_.Caption(allFilesMode_, static_cast<std::size_t>(row));
}

int ContentPage::Image(int row) const
{
    return ShellIconIndex(lists_.Name(allFilesMode_, static_cast<std::size_t>(row)));
}

int ContentPage::SelectedImage(int /*row*/) const
{
    return OpenFolderIconIndex;
}

void ContentPage::SelectContentNode(std::string_view name)
{
    const QScopedValueRollback following(following_, true);
    if (const int row = lists_.IndexOf(allFilesMode_, name); row >= 0)
        tvContent->setCurrentIndex(nodes_->index(row, 0));
}

void ContentPage::tvContentChange()
{
    const QModelIndexList selected = tvContent->selectionModel()->selectedIndexes();
    if (!following_ && !selected.isEmpty() && !web_.Busy())
        NavigateWithHourglass(web_, AddressOfEntry(lists_.Name(allFilesMode_, selected.front().row())));
}

} // namespace qb::maker
