// The dialog that asks for the password of the selected pages. It offers the last one typed.
#pragma once

#include "maker/PromptForm.h"

#include <QLabel>
#include <QPointer>

namespace qb::maker {

class TfrmEncrypt : public TPromptForm {
public:
    explicit TfrmEncrypt(QWidget* owner);

    /// Trimmed as the readers' prompts trim what is typed, or the page could never be opened.
    std::string GetPassword() const;
    bool HasPassword() const { return !GetPassword().empty(); }

private:
    void FormShow() override;

    QLabel* lblPageLimitation;
};

inline QPointer<TfrmEncrypt> frmEncrypt;

} // namespace qb::maker
