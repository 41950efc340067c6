// The Input page: which files of a folder the scan takes.
#pragma once

#include "maker/options/OptionPage.h"

namespace qb::maker {

class FilterGroup;

class InputPage : public OptionPage {
public:
    explicit InputPage(QWidget* notebook);

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;

private:
    FilterGroup* grpInput;
    FilterGroup* grpExFilter;
    QCheckBox* chkSubFolder;
};

} // namespace qb::maker
