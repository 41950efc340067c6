#include "maker/options/OptionForm.h"

#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/app/Zov.h"
#include "common/package/Extra.h"
#include "maker/options/AboutPage.h"
#include "maker/options/AppearancePage.h"
#include "maker/options/BrandPage.h"
#include "maker/options/IconPage.h"
#include "maker/options/InputPage.h"
#include "maker/options/OwnerDrawList.h"
#include "maker/options/PermissionPages.h"
#include "platform/system/File.h"

#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

namespace qb::maker {
namespace {

constexpr int PageImages = 1004;
constexpr int PageImageSize = 18;
constexpr int PageNameLeft = 20;
constexpr int PageListWidth = 189;

constexpr char PasswordLostMessage[] =
    "The stored book password cannot be read, so it has been switched off.\r\n"
    "To protect your books, enter it again on the Security page of the options.";

/// In the language of the moment.
std::string GetViewerStrings()
{
    return JoinViewStrings(ViewStrings);
}

} // namespace

TfrmOption::TfrmOption(QWidget* owner) : TDialogForm({"frmOption", {677, 469}}, owner)
{
    frmOption = this;

    CreatePageList();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    grid->addWidget(lstOption, 0, 0);
    grid->addWidget(CreatePages(), 0, 1);
    grid->addWidget(AddBevel(this, "Th"), 1, 0, 1, 2);
    grid->addWidget(AddBitButton(this, "btnHelp", BitButton::Help, OpenHelpFile), 2, 0, Qt::AlignLeft);
    grid->addWidget(AddBitButton(this, "btnOk", BitButton::Ok, [this] { btnOkClick(); }), 2, 1,
                    Qt::AlignRight);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    LoadOptions();
    StyleForm(this);
}

TfrmOption::~TfrmOption()
{
    Guarded([this] { SaveOptions(); });
}

void TfrmOption::CreatePageList()
{
    TImageList ilIcons{PageImageSize};
    AddResourceBitmap(PageImages, ilIcons);

    lstOption = Add<OwnerDrawList>(this, "lstOption");
    lstOption->ItemHeight = 22;
    lstOption->OnDrawItem = [this, ilIcons](QPainter& painter, int index, const QRect& row) {
        painter.drawPixmap(1, row.top() + 1, ilIcons[index].pixmap(PageImageSize));
        TextOut(painter, PageNameLeft, row.top() + (row.height() - painter.fontMetrics().height()) / 2,
                lstOption->item(index)->text());
    };
    lstOption->addItems(
        {"Input", "Output", "Appearance", "Security", "Limitation", "Icon", "Brand", "About Box"});
    lstOption->setCurrentRow(0);
}

QWidget* TfrmOption::CreatePages()
{
    QFrame* pnl1 = AddPanel(this, "pnl1");
    auto* nbOption = Add<QStackedWidget>(pnl1, "nbOption");
    auto* fill = new QGridLayout(pnl1);
    fill->setContentsMargins({});
    fill->addWidget(nbOption);

    output_ = new OutputPage(nbOption);
    icon_ = new IconPage(nbOption, output_->Texts);
    brand_ = new BrandPage(nbOption, output_->Texts);
    about_ = new AboutPage(nbOption);
    pages_ = {new InputPage(nbOption),
              output_,
              new AppearancePage(nbOption),
              new SecurityPage(nbOption),
              new LimitationPage(nbOption),
              icon_,
              brand_,
              about_};
    for (OptionPage* page : pages_)
        nbOption->addWidget(page);
    connect(lstOption, &QListWidget::currentRowChanged, nbOption, &QStackedWidget::setCurrentIndex);
    return pnl1;
}

void TfrmOption::FormShow()
{
    setWindowTitle(output_->Texts.lblOption->text());

    int width = PageListWidth;
    for (int row = 0; row < lstOption->count(); ++row) {
        const int name = lstOption->fontMetrics().horizontalAdvance(lstOption->item(row)->text());
        width = std::max(width, name + 2 * PageNameLeft);
    }
    lstOption->setFixedWidth(width);
}

void TfrmOption::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Guarded([this] { RefreshQualityItems(); });
    TDialogForm::changeEvent(event);
}

void TfrmOption::RefreshQualityItems()
{
    output_->RefreshQualityItems();
}

void TfrmOption::btnOkClick()
{
    SaveOptions();
    done(mrOk);
}

ByteSpan TfrmOption::GetExtraData()
{
    const TLZExtra extra{.Url = GetURL(),
                         .Gif = ToBytes(brand_->SelectedStream()),
                         .ViewerText = GetViewerStrings(),
                         .AboutText = about_->GetAboutText()};
    extraStream_ = extra.Encode();
    return extraStream_;
}

ByteSpan TfrmOption::GetIconStream() const
{
    return icon_->SelectedStream();
}

BookOptions TfrmOption::CurrentOptions() const
{
    return CurrentSettings().Book;
}

OptionSettings TfrmOption::CurrentSettings() const
{
    OptionSettings settings;
    for (const OptionPage* page : pages_)
        page->Store(settings);
    return settings;
}

void TfrmOption::LoadOptions()
{
    const OptionSettings settings = LoadOptionSettings();
    for (OptionPage* page : pages_)
        page->Load(settings);

    // A message box must wait for the message loop: until then it would lie under the splash, untranslated.
    QTimer::singleShot(0, this, [this, passwordLost = settings.PasswordLost] {
        Guarded([&] {
            if (passwordLost)
                ShowMessageBox(AppTitle, PasswordLostMessage, BoxIcon::Warning);
            icon_->AddNamedFile();
            brand_->AddNamedFile();
        });
    });
}

void TfrmOption::SaveOptions()
{
    try {
        SaveOptionSettings(CurrentSettings());
    } catch (const FileError& error) {
        if (!std::exchange(protectionErrorShown_, true))
            ShowException(error);
    }
}

} // namespace qb::maker
