// Turns an HTML page into plain text, for the full-text search and the HTML-to-text tool.
#pragma once

#include <string>

namespace qb {

class THtmlText {
public:
    enum Result { Converted = 0, CannotOpen = -1, CannotCreate = -2 };

    bool DeleteBlankLines = true;

    std::string Convert(std::string_view page) const;
    /// A target that is the source cannot be created. An error while reading or writing is a FileError, and
    /// leaves an older target as it was.
    Result ConvertFile(const std::string& source, const std::string& target) const;

    /// Only "&nbsp;", "&gt;", "&lt;" and "&quot;", in any letter case.
    static std::string DecodeEntities(std::string_view text);
};

} // namespace qb
