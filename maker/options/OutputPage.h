// The Output page: the kind of book and its compression. It also carries the window's hidden labels.
#pragma once

#include "maker/options/OptionPage.h"

class QComboBox;
class QRadioButton;

namespace qb::maker {

/// The hidden labels whose texts are shown elsewhere in the window.
struct HiddenTexts {
    const QLabel* lblOption;
    const QLabel* lblWidthText;
    const QLabel* lblHeightText;
    const QLabel* lblNoIcon;
    const QLabel* lblErrIcon;
};

class OutputPage : public OptionPage {
public:
    explicit OutputPage(QWidget* notebook);

    const HiddenTexts Texts;

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;
    void RefreshQualityItems();

private:
    void ShowQualityHint(int level);

    QRadioButton* rbTypeExe;
    QRadioButton* rbTypeQbk;
    QComboBox* cbbQuarlity;
    QLabel* lblQuarlity;
    QLabel* lblLevel;
    std::array<QLabel*, CompressLevelCount> qualityHints_;
};

} // namespace qb::maker
