#include "maker/options/BrandPage.h"

#include "common/app/BorderEdit.h"
#include "maker/options/BrandFile.h"
#include "maker/options/GIFImg.h"

namespace qb::maker {

BrandPage::BrandPage(QWidget* notebook, const HiddenTexts& texts)
    : PicturePage(notebook,
                  {.Panel = "pnlBrand",
                   .Edit = "edtBrand",
                   .Button = "btnBrand",
                   .ListLabel = "lblBrandlist",
                   .ListCaption = "Brand list",
                   .List = "lstBrand",
                   .PreviewGroup = "grpBrdPrev",
                   .ItemHeight = 29,
                   .Setting = &OptionSettings::Brand},
                  texts),
      GIFImg(Add<TGIFImg>(this, "GIFImg"))
{
    AddTitle("lblBrand", "Brand");
    AddText("lblbrandText",
            "With this option, You can specify your company's Brand at the right corner of the "
            "output file's window. Note: This brand must be 40 x 25 pixels GIF file.");
    AddFileRow();
    edtURL = Add<TBorderEdit>(this, "edtURL");
    AddRow({AddLabel(this, "lblURL", "URL:"), edtURL}, 0, edtURL);
    AddListAndPreview(GIFImg);

    for (const int resource : BuiltInBrands)
        AddBrand(LoadResourceBrand(resource));
    SelectFirst();
}

TFileDialog BrandPage::CreateDialog() const
{
    return {.Filter = "Graphics InterChange Format (*.gif)|*.gif"};
}

void BrandPage::AddFile(const std::string& fileName)
{
    if (auto stream = LoadBrandFile(fileName))
        AddBrand(std::move(*stream));
}

void BrandPage::AddBrand(Bytes stream)
{
    if (!IsGifStream(stream))
        return;
    TGIFImg still;
    still.LoadFromStream(stream);
    AddCandidate({QPixmap::fromImage(still.GetBitmap()), std::move(stream)});
}

void BrandPage::ShowPreview(const Candidate& candidate)
{
    GIFImg->LoadFromStream(candidate.Stream);
    GIFImg->SetAnimate(true);
}

void BrandPage::Load(const OptionSettings& settings)
{
    PicturePage::Load(settings);
    edtURL->setText(ToQString(settings.Book.URL));
}

void BrandPage::Store(OptionSettings& settings) const
{
    PicturePage::Store(settings);
    settings.Book.URL = FromQString(edtURL->text());
}

} // namespace qb::maker
