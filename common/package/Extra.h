// The extra block, the tail of the directory: what the viewer shows besides the pages.
#pragma once

#include "common/text/ViewText.h"
#include "platform/system/Bytes.h"

namespace qb {

/// On disk a head of 64 bytes gives the four lengths: `UrlLen`, `GifSize`, `ViewStringsLen` and `AboutLen`.
struct TLZExtra {
    std::string Url; // the brand link
    Bytes Gif;       // the brand picture
    std::string ViewerText;
    std::string AboutText;

    /// Throws TooLargeForBook.
    Bytes Encode() const;
    /// A part that runs past the end of the block is absent, and so are those after it.
    static TLZExtra Decode(ByteSpan block);
};

std::string JoinViewStrings(const ViewStringTable& texts);
/// Texts that are missing stay empty.
ViewStringTable SplitViewStrings(std::string_view joined);

struct AboutLines {
    std::string Title;
    std::string Link;
    std::string Body; // with its line breaks
};

AboutLines SplitAboutText(std::string_view text);

} // namespace qb
