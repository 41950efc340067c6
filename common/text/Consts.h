// The product's names, and the maker's two tables of texts, whose entries language files replace.
#pragma once

#include "common/text/ViewText.h"

namespace qb {

inline constexpr char BuiltInHomeAddress[] = "http://quillbinder.example/";
inline constexpr char ViewerTitle[] = "Quillbinder V1.5 Viewer";

/// A window's caption while it shows a page, which may have no title.
inline std::string CaptionForPage(const std::string& program, const std::string& title)
{
    return title.empty() ? program : program + "  --  " + title;
}

} // namespace qb

namespace qb::maker {

inline constexpr char AppTitle[] = "Quillbinder V1.5";

/// Replaced by the registry's value and by the update information.
extern std::string HomeAddress;

/// Places in Strings. 3 and 4 are shown nowhere, but keep their keys in language files.
enum MakerText {
    msNotABook,
    msBookCorrupt,
    msPageCorrupt,
    msPasswordRequired = 5,
    msUpdateError,
    msLatestVersion,
    MakerTextCount
};

extern std::array<std::string, MakerTextCount> Strings;
/// Written into every book.
extern ViewStringTable ViewStrings;

} // namespace qb::maker
