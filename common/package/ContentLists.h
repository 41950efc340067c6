// What a content tree lists: a book's HTML pages by title, or all its files by name.
#pragma once

#include "common/package/Directory.h"

namespace qb {

/// In directory order. Pages are told by their extension. The lists hold only the places of the pages in the
/// book's directory, and read names and titles from it: a book of many pages holds each text once.
class ContentLists {
public:
    ContentLists() = default;
    /// `items` outlives the lists.
    explicit ContentLists(const TLZList& items);

    std::size_t Count(bool allFiles) const;
    std::string_view Name(bool allFiles, std::size_t index) const { return Entry(allFiles, index).Name; }
    /// The text of a node: a page without a title is listed under its name.
    std::string_view Caption(bool allFiles, std::size_t index) const;
    /// The place of an entry's exact name in the list, or -1.
    int IndexOf(bool allFiles, std::string_view name) const;

private:
    const TLZItem& Entry(bool allFiles, std::size_t index) const;

    const TLZList* items_ = nullptr;
    std::vector<std::uint32_t> pages_; // directory indexes of the HTML pages
};

} // namespace qb
