#include "maker/options/PicturePage.h"

#include "common/app/BorderEdit.h"
#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "maker/options/OwnerDrawList.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"

#include <QPainter>

namespace qb::maker {
namespace {

constexpr int OpenGlyph = 1003;
constexpr int ListWidth = 217;

} // namespace

PicturePage::PicturePage(QWidget* notebook, const Design& design, const HiddenTexts& texts)
    : OptionPage(notebook, design.Panel), texts_(texts), design_(design)
{}

void PicturePage::AddFileRow()
{
    edit_ = Add<TBorderEdit>(this, design_.Edit);
    edit_->setReadOnly(true);
    edit_->OnClick = [this] { OpenClick(); };

    TImageList glyphs;
    AddResourceBitmap(OpenGlyph, glyphs);
    QPushButton* button = AddButton(this, design_.Button, "Open", edit_->OnClick);
    button->setIcon(glyphs[0]);
    AddRow({edit_, button}, 0, edit_);
}

void PicturePage::AddListAndPreview(QWidget* preview)
{
    list_ = Add<OwnerDrawList>(this, design_.List);
    list_->setFixedWidth(ListWidth);
    list_->ItemHeight = design_.ItemHeight;
    list_->TextLines = 2;
    list_->OnDrawItem = std::bind_front(&PicturePage::DrawItem, this);
    On(list_, &QListWidget::currentRowChanged, [this] { ShowPreview(Selected()); });

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(AddLabel(this, design_.ListLabel, design_.ListCaption));
    listColumn->addWidget(list_, 1);

    QGroupBox* group = AddGroup(this, design_.PreviewGroup, "Preview");
    // A large picture is cut off, rather than make the window grow.
    group->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    (new QGridLayout(group))->addWidget(preview, 0, 0, Qt::AlignCenter);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    listColumn->setSpacing(column_->spacing());
    row->addLayout(listColumn);
    row->addWidget(group, 1);
    AddGap();
    column_->addLayout(row, 1);
}

void PicturePage::AddCandidate(Candidate candidate)
{
    candidates_.push_back(std::move(candidate));
    list_->addItem('#' + QString::number(candidates_.size()));
}

void PicturePage::SelectFirst()
{
    list_->setCurrentRow(0);
}

const PicturePage::Candidate& PicturePage::Selected() const
{
    return candidates_.at(std::max(list_->currentRow(), 0));
}

std::string PicturePage::FileName() const
{
    return Trim(FromQString(edit_->text()));
}

void PicturePage::AddNamedFile()
{
    try {
        AddFile(FileName());
    } catch (const std::runtime_error& error) {
        ShowException(error);
    }
}

void PicturePage::OpenClick()
{
    TFileDialog dialog = CreateDialog();
    const std::string shownFolder = FolderOf(FileName());
    dialog.InitialDir = FolderExists(shownFolder) ? shownFolder : FolderOf(folder_);
    if (!dialog.Execute(window()))
        return;

    folder_ = FolderOf(dialog.FileName);
    edit_->setText(ToQString(dialog.FileName));
    AddNamedFile();
}

void PicturePage::DrawItem(QPainter& painter, int index, const QRect& row) const
{
    const QPixmap& picture = candidates_.at(index).Picture;
    const int x = picture.width() + 4;
    const int y = row.top() + 2;
    painter.drawPixmap(2, y, picture);
    TextOut(painter, x, y, texts_.lblWidthText->text() + "= " + QString::number(picture.width()));
    TextOut(painter, x, y + painter.fontMetrics().height(),
            texts_.lblHeightText->text() + "= " + QString::number(picture.height()));
}

void PicturePage::Load(const OptionSettings& settings)
{
    const RememberedFile& file = settings.*design_.Setting;
    edit_->setText(ToQString(file.Name));
    folder_ = file.Path;
}

void PicturePage::Store(OptionSettings& settings) const
{
    settings.*design_.Setting = {FromQString(edit_->text()), folder_};
}

} // namespace qb::maker
