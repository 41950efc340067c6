// The Appearance page: the size of an executable book's window, and its bars.
#pragma once

#include "maker/options/OptionPage.h"

class QButtonGroup;

namespace qb::maker {

class TSpinEdit;

class AppearancePage : public OptionPage {
public:
    explicit AppearancePage(QWidget* notebook);

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;

private:
    QAbstractButton* AddMode(const char* name, const char* caption, TWindowInfo::Style style);
    TSpinEdit* CreateSizeEdit(const char* name);

    QButtonGroup* modes_; // a button's id is its window style
    TSpinEdit* seWidth;
    TSpinEdit* seHeight;
    QCheckBox* chkFix;
};

} // namespace qb::maker
