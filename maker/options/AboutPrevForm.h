// Shows an about text as the finished book will show it.
#pragma once

#include "common/app/Form.h"

class QLabel;

namespace qb::maker {

class TfrmAPrev : public TDialogForm {
public:
    explicit TfrmAPrev(QWidget* owner);

    /// The title, the link and three lines of information, joined by CR LF.
    void SetAboutText(std::string_view text);

private:
    QLabel* lblTitle;
    QLabel* lblInfo;
    QLabel* lblURL;
};

} // namespace qb::maker
