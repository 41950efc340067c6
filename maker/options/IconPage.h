// The Icon page: the picture that an executable book gets in place of the viewer's own.
#pragma once

#include "maker/options/PicturePage.h"

namespace qb::maker {

class IconPage : public PicturePage {
public:
    IconPage(QWidget* notebook, const HiddenTexts& texts);

private:
    TFileDialog CreateDialog() const override;
    void AddFile(const std::string& fileName) override;
    void ShowPreview(const Candidate& candidate) override;
    void AddIcon(Bytes stream);

    QLabel* imgIcon;
};

} // namespace qb::maker
