// The maker's own about box. Language files leave it alone.
#pragma once

#include "common/app/Form.h"

#include <QPointer>

namespace qb::maker {

class TfrmAbout : public TDialogForm {
public:
    /// The link is the home address as it is now.
    explicit TfrmAbout(QWidget* owner);
};

inline QPointer<TfrmAbout> frmAbout;

} // namespace qb::maker
