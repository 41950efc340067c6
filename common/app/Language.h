// Switching the maker's language: the texts of its windows and its two text tables.
#pragma once

#include "common/app/ZovIni.h"
#include "common/app/ZovLanguage.h"

namespace qb::maker {

// Between two operations they hold no file.
extern TZovLanguage Language;
extern TZovIni LanguageIni;

/// Applies a language file to the tables and to those translated forms that exist, sends each of them
/// QEvent::LanguageChange, and saves the result as the default language. A missing file changes nothing.
void ApplyLanguage(const std::string& fileName);
/// Writes the texts now in use into DefaultLanguageFile.
void SaveLanguageStrings();

} // namespace qb::maker
