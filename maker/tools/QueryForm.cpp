#include "maker/tools/QueryForm.h"

#include "common/app/Components.h"
#include "common/app/Decoder.h"
#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/text/Consts.h"
#include "maker/tools/ReportList.h"
#include "platform/system/Path.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

namespace qb::maker {
namespace {

constexpr int InformationImages = 1008;
enum { InfoImage = 1, ContentImage, PasswordImage };

std::string YesOrNo(bool yes)
{
    return yes ? "Yes" : "No";
}

template <std::uint32_t TLZHeader::*Field>
std::string Number(const TDecoder& book)
{
    return std::to_string(book.Header().*Field);
}

template <BookFlag Ban>
std::string Allows(const TDecoder& book)
{
    return YesOrNo(!book.Header().Flags.Has(Ban));
}

std::string CreatedTime(const TDecoder& book)
{
    constexpr double Year10000 = 2'958'466;
    constexpr double MillisecondsPerDay = 86'400'000;
    const TDateTime days = book.Header().CreateTime;
    if (std::isnan(days) || std::abs(days) >= Year10000)
        return {};

    // In UTC only so that no clock change shifts the sum. The fraction counts forward, also before 1899.
    const QDateTime created = QDate(1899, 12, 30)
                                  .addDays(static_cast<qint64>(days))
                                  .startOfDay(Qt::UTC)
                                  .addMSecs(std::llround(std::abs(std::fmod(days, 1)) * MillisecondsPerDay));
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (created.time() != QTime(0, 0)) {
        // Qt's long format names the time zone, which a book does not record.
        static const QRegularExpression zone(R"([(\[]?\bt+\b[)\]]?)");
        format += ' ' + locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    }
    return FromQString(locale.toString(created, format));
}

std::string Ratio(const TDecoder& book)
{
    const TLZHeader& header = book.Header();
    const double percent = header.OriginalSize == 0 ? 0 : 100.0 * header.PackageSize / header.OriginalSize;
    return FromQString(QString::number(percent, 'f', 2).replace('.', QLocale().decimalPoint())) + '%';
}

/// A package records the size of the viewer too, although it holds none.
std::string SfxSize(const TDecoder& book)
{
    return std::to_string(SameText(ExtensionOf(book.FileName), ".exe") ? book.Header().SfxSize : 0);
}

struct InformationRow {
    const char* Label;
    const char* Caption;
    std::string (*Value)(const TDecoder&);
};

constexpr InformationRow InformationRows[] = {
    {"lbl1", "Name", [](const TDecoder& book) { return book.FileName; }},
    {"lbl2", "Version", [](const TDecoder& book) { return 'V' + std::to_string(book.Header().Version); }},
    {"lbl3", "Created Time", CreatedTime},
    {"lbl5", "File Count", Number<&TLZHeader::FileCount>},
    {"lbl6", "Original Size", Number<&TLZHeader::OriginalSize>},
    {"lbl7", "Compressed Size", Number<&TLZHeader::PackageSize>},
    {"lbl8", "Ratio", Ratio},
    {"lbl9", "SFX Size", SfxSize},
    {"lbl10", "Password", [](const TDecoder& book) { return YesOrNo(book.PasswordProtected()); }},
    {"lbl13", "Allow Copy", Allows<BookFlag::DisableCopy>},
    {"lbl14", "Allow Search", Allows<BookFlag::DisableSearch>},
    {"lbl15", "Allow Print", Allows<BookFlag::DisablePrint>},
    {"lbl16", "Allow Print Preview", Allows<BookFlag::DisablePrintPreview>},
    {"lbl17", "Allow Page Setup", Allows<BookFlag::DisablePageSetup>},
    {"lbl18", "Allow Select", Allows<BookFlag::DisableSelect>},
    {"lbl19", "Allow New Window", Allows<BookFlag::DisablePopWnd>},
    {"lbl20", "Allow IE Popup Menu", Allows<BookFlag::DisablePopMenu>},
    {"lbl21", "Allow Font Size", Allows<BookFlag::DisableFont>},
    {"lbl22", "Allow Content List", Allows<BookFlag::DisableContent>},
    {"lbl23", "Allow Save as", Allows<BookFlag::DisableSave>},
    {"lbl24", "Allow Bookmark", Allows<BookFlag::DisableBookMark>},
    {"lbl25", "Allow Display Information", Allows<BookFlag::DisableQuery>},
    {"lbl26", "Allow DeCompile", Allows<BookFlag::DisableDeCompile>},
};

QTreeWidget* AddListPage(QTabWidget* pages, const char* pageName, const QString& caption, const QIcon& image,
                         const char* listName, std::initializer_list<ReportColumn> columns)
{
    auto* page = Add<QWidget>(pages, pageName);
    pages->addTab(page, image, caption);
    QTreeWidget* list = AddReportList(page, listName, columns, GridLines::On);
    // Columns grow with their texts, and the window with them, as long as the screen has room.
    const auto showEveryColumn = [list] {
        const int width =
            list->header()->length() + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
        list->setMinimumWidth(std::min(width, list->screen()->availableGeometry().width() * 3 / 4));
    };
    showEveryColumn();
    On(list->model(), &QAbstractItemModel::headerDataChanged, showEveryColumn);
    On(list->header(), &QHeaderView::sectionResized, showEveryColumn);

    auto* filling = new QVBoxLayout(page);
    filling->setContentsMargins({});
    filling->addWidget(list);
    return list;
}

} // namespace

TfrmQuery::TfrmQuery(QWidget* owner) : TDialogForm({"frmQuery", {424, 385}, FormPosition::OwnerCenter}, owner)
{
    frmQuery = this;
    TImageList ilInfo;
    AddResourceBitmap(InformationImages, ilInfo);

    auto* pgc1 = Add<QTabWidget>(this, "pgc1");
    lsvInfo = AddListPage(pgc1, "tsInfo", "Information", ilInfo[InfoImage], "lsvInfo",
                          {{"Name", 198}, {"Value", 197, Qt::AlignRight}});
    lsvFile = AddListPage(pgc1, "tsContent", "Content", ilInfo[ContentImage], "lsvFile",
                          {{"File", 155},
                           {"Original Size", 80, Qt::AlignRight},
                           {"Compressed Size", 100, Qt::AlignRight},
                           {"", 60}});
    lsvFile->headerItem()->setIcon(3, ilInfo[PasswordImage]);
    QPushButton* btnOk = AddButton(this, "btnOk", "Ok", [this] { done(mrOk); });
    btnOk->setDefault(true);

    lblCantQry = AddHiddenLabel(this, "lblCantQry", "The information of this file can't be displayed!");
    for (const InformationRow& row : InformationRows)
        AddHiddenLabel(this, row.Label, row.Caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 6);
    column->addWidget(pgc1);
    column->addWidget(btnOk, 0, Qt::AlignRight);
    StyleForm(this);
}

void TfrmQuery::SetInfoFile(const std::string& fileName)
{
    if (!FileExists(fileName))
        return;
    fileName_ = fileName;
    setWindowTitle(ToQString(FileNameOf(fileName)));
}

void TfrmQuery::LoadInformation()
{
    lsvInfo->clear();
    lsvFile->clear();

    TDecoder decoder;
    decoder.FileName = fileName_;
    if (!decoder.Open())
        return;
    if (decoder.Header().Flags.Has(BookFlag::DisableQuery))
        ShowMessageBox(AppTitle, CaptionOf(lblCantQry), BoxIcon::Error);
    else
        FillInformation(decoder);
}

void TfrmQuery::FillInformation(const TDecoder& book)
{
    for (const InformationRow& row : InformationRows)
        AddRow(*lsvInfo, {CaptionOf(findChild<QLabel*>(row.Label)), row.Value(book)});
    for (const TLZItem& item : book.Items())
        AddRow(*lsvFile, {item.Name, std::to_string(item.OriginalSize), std::to_string(item.StoredSize),
                          YesOrNo(item.Flags.Has(EntryFlag::PagePassword))});
    WidenToContents(*lsvInfo);
    WidenToContents(*lsvFile);
}

} // namespace qb::maker
