// The About Box page: the five lines of a book's about box. They are not a setting.
#pragma once

#include "maker/options/OptionPage.h"

class QPlainTextEdit;

namespace qb::maker {

class AboutPage : public OptionPage {
public:
    explicit AboutPage(QWidget* notebook);

    /// In the order in which a book stores the lines.
    std::string GetAboutText() const;

private:
    void btnaPrevClick();

    QPlainTextEdit* mmoAInfo;
};

} // namespace qb::maker
