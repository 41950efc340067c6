// Folders to make books of, and a look into the books that come of them.
#pragma once

#include "tests/package/RecordingReader.h"

namespace qb::test {

/// Four pages and a text file. The home page's title is "Home".
FileTree SmallSite();

/// Fills a folder with an index page and 10 to the power of `levels` copies of `page`, through a few dozen
/// links. Returns the folder.
std::string WriteLargeSite(const std::string& folder, int levels, std::string_view page = "page");

struct OpenedBook : RecordingReader {
    explicit OpenedBook(const std::string& path, std::vector<std::string> passwords = {});

    /// In the order of the directory.
    std::vector<std::string> Names() const;
    /// The pages that can be read.
    FileTree Pages();
};

bool HasTemporaryPackage(const std::string& programFolder);

} // namespace qb::test
