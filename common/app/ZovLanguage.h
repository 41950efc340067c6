// Carries the texts of a window to and from its section of a language file.
#pragma once

#include "common/app/OpenIni.h"

class QWidget;

namespace qb::maker {

class TZovLanguage {
public:
    TZovLanguage() = default;
    TZovLanguage(const TZovLanguage&) = delete;
    TZovLanguage& operator=(const TZovLanguage&) = delete;
    ~TZovLanguage() { Close(); }

    void SetFileName(const std::string& name);
    /// A line that names nothing of this form, or has no value, is passed over. So is a missing file.
    void ApplyToForm(QWidget& form);
    /// Adds and replaces keys, and deletes none.
    void SaveForm(const QWidget& form);

private:
    void Open();
    void Close();

    std::string fileName_;
    std::string lang_;
    std::shared_ptr<OpenIni> ini_;
};

} // namespace qb::maker
