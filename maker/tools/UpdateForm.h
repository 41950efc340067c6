// The dialog that offers a newer version.
#pragma once

#include "common/app/Form.h"

#include <QPointer>

class QLabel;

namespace qb::maker {

/// The major digit followed by the minor digits.
inline constexpr int ProgramVersion = 15;

class TfrmUpdate : public TDialogForm {
public:
    explicit TfrmUpdate(QWidget* owner);

    void ShowVersions(int offered);

private:
    void btnDownClick();

    QLabel* lblInfo;
    QLabel* lblMsg;
};

inline QPointer<TfrmUpdate> frmUpdate;

} // namespace qb::maker
