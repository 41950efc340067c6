// The Security and Limitation pages: who may open a book, and what its reader may do with it.
#pragma once

#include "maker/options/OptionPage.h"

class QLineEdit;

namespace qb::maker {

class SecurityPage : public OptionPage {
public:
    explicit SecurityPage(QWidget* notebook);

    void Load(const OptionSettings& settings) override;
    void Store(OptionSettings& settings) const override;

private:
    QLineEdit* edtPass;
};

class LimitationPage : public OptionPage {
public:
    explicit LimitationPage(QWidget* notebook);
};

} // namespace qb::maker
