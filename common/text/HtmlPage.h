// What makes a file an HTML page, and what its title is.
#pragma once

#include <string>

namespace qb {

inline constexpr std::string_view HtmlExtensions[] = {".htm", ".html", ".shtml", ".asp", ".aspx", ".php"};

/// Without regard to letter case.
bool HasHtmlExtension(std::string_view fileName);

struct HtmlTitle {
    bool IsHtml = false;
    std::string Title;
};

/// The text of the first title element as a browser shows it, in UTF-8 and shortened when long: its
/// characters read in the page's encoding, its character references decoded, its blanks collapsed.
std::string TitleOfPage(std::string_view page);

/// The title of the page in a file. A missing file is no HTML page; one that cannot be read is a FileError.
HtmlTitle GetHtmlTitle(const std::string& fileName);

} // namespace qb
