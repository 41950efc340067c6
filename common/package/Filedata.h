// One file of a project, as the author has set it up for the book.
#pragma once

#include <string>

namespace qb {

struct TLZFiledata {
    std::string Password; // counts only while Limited
    std::string Name;     // relative to the project folder, with "/" as separator
    std::string Title;
    std::string FileName; // full path on disk
    bool IsHome = false;
    bool Limited = false;
    bool IsHtml = false;
};

} // namespace qb
