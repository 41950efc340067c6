// The dialog that edits the title of a page. Its caption is one of the main window's texts.
#pragma once

#include "maker/PromptForm.h"

#include <QPointer>

namespace qb::maker {

class TfrmTitle : public TPromptForm {
public:
    explicit TfrmTitle(QWidget* owner);

    void SetTitleText(const std::string& title);
    /// Trimmed. A title that was left alone keeps its bytes, whatever its page's encoding.
    std::string GetTitleText() const;

private:
    std::string offered_;
};

inline QPointer<TfrmTitle> frmTitle;

} // namespace qb::maker
