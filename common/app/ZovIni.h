// Numbered lists in a language or settings file: the two text tables, and the recent folders.
#pragma once

#include "common/app/OpenIni.h"

namespace qb::maker {

class TZovIni {
public:
    /// Texts have their line breaks escaped. Paths stay as they are, since a name may hold a backslash.
    enum class Values { Texts, Paths };

    explicit TZovIni(Values values = Values::Texts) : values_(values) {}
    TZovIni(const TZovIni&) = delete;
    TZovIni& operator=(const TZovIni&) = delete;
    ~TZovIni() { Close(); }

    /// Takes effect with the next opening.
    std::string FileName;

    /// Under the prefix and a number that counts from 0 after each Close.
    void WriteNext(const std::string& section, const std::string& keyPrefix, const std::string& text);
    /// Empty when the key or the file is missing.
    std::string ReadIndexed(const std::string& section, const std::string& keyPrefix, int index);
    /// Only in a file that is open.
    void EraseSection(const std::string& section);
    /// Stamps a file that is open, and lets it go.
    void Close();

private:
    OpenIni& Opened();

    Values values_;
    std::shared_ptr<OpenIni> ini_;
    int counter_ = 0;
    std::string lang_;
};

/// The value as it stands; empty when it is missing.
std::string ReadIniValue(const std::string& fileName, std::string_view section, std::string_view key);

} // namespace qb::maker
