// The bar that is shown while the reader extracts or searches a book.
#pragma once

#include "common/app/Form.h"
#include "platform/windows/qt/Paced.h"

#include <QEvent>
#include <QPointer>

class QLabel;

namespace qb::maker {

/// Sent to the window, it advances the bar by one.
inline constexpr auto UM_STEP = static_cast<QEvent::Type>(QEvent::User + 1);

class TfrmNext : public TDialogForm {
public:
    explicit TfrmNext(QWidget* owner);

    void SetMax(int count);
    void SetItemName(std::string_view name);
    /// It stays until the work is done.
    void reject() override {}

protected:
    bool event(QEvent* event) override;

private:
    void Step();

    PacedTitle itemName_{*this};

    PacedProgressBar* pbProg;
    QLabel* lblNext;
};

inline QPointer<TfrmNext> frmNext;

} // namespace qb::maker
