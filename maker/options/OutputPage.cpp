#include "maker/options/OutputPage.h"

#include <QComboBox>
#include <QRadioButton>

namespace qb::maker {

OutputPage::OutputPage(QWidget* notebook)
    : OptionPage(notebook, "pnlOutput"),
      Texts{
          AddHiddenLabel(this, "lblOption", "Option"),
          AddHiddenLabel(this, "lblWidthText", "Width"),
          AddHiddenLabel(this, "lblHeightText", "Height"),
          AddHiddenLabel(this, "lblNoIcon", "\"%s\" \r\ndoesn't contain an icon of 32x32 Pixels!"),
          AddHiddenLabel(this, "lblErrIcon", "\"%s\"\r\n is an Invalid icon file!"),
      },
      rbTypeExe(Add<QRadioButton>(this, "rbTypeExe", "Executable file with integrated browser(*.exe).")),
      rbTypeQbk(Add<QRadioButton>(this, "rbTypeQbk", "Compressed Package(*.qbk).")),
      cbbQuarlity(Add<QComboBox>(this, "cbbQuarlity")),
      lblQuarlity(AddParagraph(this, "lblQuarlity", "")),
      lblLevel(AddHiddenLabel(this, "lblLevel",
                              "No Compression\r\nLow Compression\r\nNormal Compression\r\nHigh Compression")),
      qualityHints_{
          AddHiddenLabel(this, "lblQuality0", "None compression, but best speed!"),
          AddHiddenLabel(this, "lblQuality1", "Lower compression, but better speed!"),
          AddHiddenLabel(this, "lblQuality2", "Normal compression, but normal speed!"),
          AddHiddenLabel(this, "lblQuality3", "Maximum compression, but lower speed!"),
      }
{
    cbbQuarlity->addItems({"No Compression", "Low Quarlity", "Normal Quarlity", "High  Quarlity"});
    cbbQuarlity->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    On(cbbQuarlity, &QComboBox::currentIndexChanged,
       [this] { ShowQualityHint(cbbQuarlity->currentIndex()); });

    AddTitle("lblOutput", "Output file");
    AddText("lblOuttype", "Please choose the type for output file.");
    AddRow({rbTypeExe}, Indent);
    AddRow({rbTypeQbk}, Indent);
    AddGap();
    AddText("lblCompQuarlity", "Please select compression quality.");
    AddRow({cbbQuarlity}, Indent);
    AddRow({lblQuarlity}, Indent, lblQuarlity);
    column_->addStretch(1);
}

void OutputPage::Load(const OptionSettings& settings)
{
    (settings.Book.OutputType ? rbTypeExe : rbTypeQbk)->setChecked(true);
    cbbQuarlity->setCurrentIndex(settings.Book.CompressLevel);
    ShowQualityHint(settings.Book.CompressLevel);
}

void OutputPage::Store(OptionSettings& settings) const
{
    settings.Book.OutputType = rbTypeExe->isChecked();
    settings.Book.CompressLevel = cbbQuarlity->currentIndex();
}

void OutputPage::RefreshQualityItems()
{
    const std::string text = CaptionOf(lblLevel);
    if (const auto names = SplitLines(text); names.size() == CompressLevelCount) {
        for (int level = 0; level < CompressLevelCount; ++level)
            cbbQuarlity->setItemText(level, ToQString(names[level]));
    }
    // A language file holds the description of whichever level was chosen when it was written.
    ShowQualityHint(cbbQuarlity->currentIndex());
}

void OutputPage::ShowQualityHint(int level)
{
    if (level >= 0 && level < CompressLevelCount)
        lblQuarlity->setText(qualityHints_[level]->text());
}

} // namespace qb::maker
