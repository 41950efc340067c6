// What a content tree lists: a book's HTML pages by title, or all its files by name.
#pragma once

#include "common/package/Directory.h"

namespace qb {

/// In directory order. Pages are told by their extension.
struct ContentLists {
    std::vector<std::string> AllNames;
    std::vector<std::string> HtmlNames;
    std::vector<std::string> HtmlTitles; // index for index with HtmlNames

    ContentLists() = default;
    explicit ContentLists(const TLZList& items);

    const std::vector<std::string>& Names(bool allFiles) const { return allFiles ? AllNames : HtmlNames; }
    /// The text of a node: a page without a title is listed under its name.
    const std::string& Caption(bool allFiles, std::size_t index) const;
    /// The place of an entry's exact name in Names, or -1.
    int IndexOf(bool allFiles, std::string_view name) const;
};

} // namespace qb
