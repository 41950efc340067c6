// What the page-password and the title dialog share: a text over an edit, with OK and Cancel below.
#pragma once

#include "common/app/BorderEdit.h"
#include "common/app/Form.h"

namespace qb::maker {

struct PromptDesign {
    const char* Panel;
    const char* Label;
    const char* Text;
    const char* Edit;
    bool CancelFirst = false;
};

class TPromptForm : public TDialogForm {
protected:
    TPromptForm(const FormDesign& form, const PromptDesign& prompt, QWidget* owner);

    /// The edit gets the keyboard, with its last text selected.
    void FormShow() override;
    TBorderEdit& Edit() const { return *edit_; }

private:
    TBorderEdit* edit_;
};

} // namespace qb::maker
