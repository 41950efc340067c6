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

/// The text of the title element as it stands in the file, shortened when long. A missing file is no HTML
/// page; one that cannot be read is a FileError.
HtmlTitle GetHtmlTitle(const std::string& fileName);

} // namespace qb
