#include "common/text/HtmlStrip.h"

#include "common/text/Search.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

/// The size of the text when there is no marker.
std::size_t Find(std::string_view text, std::string_view marker)
{
    // Tags are the bulk of a page, and their markers are one byte.
    if (marker.size() == 1)
        return std::min(text.find(marker.front()), text.size());
    const std::ptrdiff_t at = SearchBuffer(text, marker, true);
    return at < 0 ? text.size() : static_cast<std::size_t>(at);
}

} // namespace

std::string StripBlocks(std::string text, std::string_view startMarker, std::string_view endMarker, char stop)
{
    if (startMarker.empty() || endMarker.empty())
        return {};

    // What is kept moves to the front of the same buffer.
    std::size_t kept = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t start = Find(rest, startMarker);
        std::char_traits<char>::move(&text[kept], rest.data(), start);
        kept += start;
        rest.remove_prefix(start);

        std::size_t last = Find(rest, endMarker) + endMarker.size() - 1;
        while (last < rest.size() && rest[last] != stop)
            ++last;
        rest.remove_prefix(std::min(last + 1, rest.size()));
    }
    text.resize(kept);
    return text;
}

std::string StripScripts(std::string text)
{
    return StripBlocks(std::move(text), "<script", "</script", '>');
}

std::string StripStyles(std::string text)
{
    return StripBlocks(std::move(text), "<style", "</style", '>');
}

std::string StripTitle(std::string text)
{
    return StripBlocks(std::move(text), "<title", "</title", '>');
}

std::string StripXml(std::string text)
{
    return StripBlocks(std::move(text), "<xml", "</xml", '>');
}

std::string StripComments(std::string text)
{
    return StripBlocks(std::move(text), "<!--", "-->", '>');
}

std::string StripTags(std::string text)
{
    return StripBlocks(std::move(text), "<", ">", '>');
}

std::string StripMarkup(std::string text)
{
    for (const auto strip : {StripScripts, StripStyles, StripTitle, StripXml, StripComments, StripTags})
        text = strip(std::move(text));
    return text;
}

std::string CompactLines(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Blank lines go anyway, so CR and LF can each end a line, and looking for one byte at a time is fast.
    for (text = text.substr(0, text.find('\0')); !text.empty();) {
        for (std::string_view lines = TakeUntil(text, "\n"); !lines.empty();) {
            const std::string_view line = TakeUntil(lines, "\r");
            if (std::ranges::any_of(line, [](unsigned char c) { return c > ' '; }))
                compact.append(line).append("\r\n");
        }
    }
    return compact;
}

} // namespace qb
