#include "maker/options/IconPage.h"

#include "common/app/Messages.h"
#include "common/text/Format.h"
#include "maker/options/IconFile.h"
#include "platform/system/File.h"
#include "platform/windows/qt/QtImages.h"

#include <QFileDialog>

namespace qb::maker {
namespace {

constexpr QSize IconSize(32, 32);

/// Null for anything but a readable icon file.
QPixmap PictureOfIconFile(const std::string& path)
{
    // A file that is merely marked should not hold the dialog up.
    constexpr std::uint64_t LargestFile = 4 << 20;
    try {
        return FileSizeOf(path) > LargestFile ? QPixmap() : IconFromFile(ReadFile(path)).pixmap(IconSize);
    } catch (const FileError&) {
        return {};
    }
}

/// Puts a picture of the marked file beside the dialog's list.
void AddPicturePreview(QFileDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new QLabel(&dialog);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedWidth(3 * IconSize.width());
    grid->addWidget(preview, 1, grid->columnCount());
    // Wider by the picture, so that the list keeps the room it had.
    dialog.resize(dialog.width() + preview->width() + grid->horizontalSpacing(), dialog.height());

    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        preview->setPixmap(PictureOfIconFile(FromQString(path)));
    });
}

} // namespace

IconPage::IconPage(QWidget* notebook, const HiddenTexts& texts)
    : PicturePage(notebook,
                  {.Panel = "pnlIcon",
                   .Edit = "edtIcon",
                   .Button = "btnIcon",
                   .ListLabel = "lblIconList",
                   .ListCaption = "Icon List",
                   .List = "lstIcon",
                   .PreviewGroup = "grpIconPrev",
                   .ItemHeight = 36,
                   .Setting = &OptionSettings::Icon},
                  texts),
      imgIcon(AddLabel(this, "imgIcon"))
{
    AddTitle("lblIcon", "Icon");
    AddText("lblIconText", "With this option, You can change the icon of the output file to your favorite. "
                           "Note: The system surpport icons of 32 x 32 pixels and 256 colors.");
    AddFileRow();
    AddListAndPreview(imgIcon);

    AddIcon(LoadDefaultIcon());
    SelectFirst();
}

TFileDialog IconPage::CreateDialog() const
{
    return {.Filter = "Icons(*.ico)|*.ico", .OnPrepare = AddPicturePreview};
}

void IconPage::AddFile(const std::string& fileName)
{
    try {
        if (auto stream = ExtractIcon32(fileName))
            AddIcon(std::move(*stream));
    } catch (const IconRefused& refusal) {
        const bool invalid = refusal.Why == IconRefused::Reason::InvalidFile;
        const std::string pattern = CaptionOf(invalid ? texts_.lblErrIcon : texts_.lblNoIcon);
        ShowMessageBox(AppTitle, Format(pattern, fileName), BoxIcon::Warning);
    }
}

void IconPage::AddIcon(Bytes stream)
{
    const QPixmap picture = IconFromFile(stream).pixmap(IconSize, 1.0);
    if (picture.isNull())
        throw std::runtime_error("Icon image is not valid");
    AddCandidate({picture, std::move(stream)});
}

void IconPage::ShowPreview(const Candidate& candidate)
{
    imgIcon->setPixmap(candidate.Picture);
}

} // namespace qb::maker
