// The Brand page: the picture in the corner of a book's window, and the link behind it.
#pragma once

#include "maker/options/PicturePage.h"

namespace qb::maker {

class TGIFImg;

class BrandPage : public PicturePage {
public:
    BrandPage(QWidget* notebook, const HiddenTexts& texts);

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;

private:
    TFileDialog CreateDialog() const override;
    void AddFile(const std::string& fileName) override;
    void ShowPreview(const Candidate& candidate) override;
    void AddBrand(Bytes stream);

    TGIFImg* GIFImg;
    TBorderEdit* edtURL;
};

} // namespace qb::maker
