#include "platform/web/ByteRanges.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace qb {
namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t";
    const auto start = text.find_first_not_of(Blanks);
    return start == std::string_view::npos ? std::string_view()
                                           : text.substr(start, text.find_last_not_of(Blanks) - start + 1);
}

/// Decimal digits, after a "+" if any; none for anything else or past the engine's 64-bit positions.
std::optional<std::uint64_t> Position(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end ||
        value > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return value;
}

/// A range has no byte in the file.
constexpr ByteRange Outside{1, 0};

/// One range, "first-last", "first-" or "-length", cut to the file, or Outside; none when it is no range.
std::optional<ByteRange> RangeIn(std::string_view item, std::uint64_t size)
{
    const auto dash = item.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view first = Trimmed(item.substr(0, dash));
    const std::string_view last = Trimmed(item.substr(dash + 1));
    if (first.empty()) {
        const auto length = Position(last);
        if (!length)
            return std::nullopt;
        return *length == 0 || size == 0 ? Outside : ByteRange{size - std::min(size, *length), size - 1};
    }
    const auto from = Position(first);
    const auto to = last.empty() ? std::optional(size - 1) : Position(last);
    if (!from || !to || (!last.empty() && *to < *from))
        return std::nullopt;
    return *from < size ? ByteRange{*from, std::min(*to, size - 1)} : Outside;
}

} // namespace

RangeAnswer AnswerToRange(std::string_view header, std::uint64_t size)
{
    const auto equals = header.find('=');
    if (equals == std::string_view::npos || LowerAscii(Trimmed(header.substr(0, equals))) != "bytes")
        return {};

    int ranges = 0;
    std::optional<ByteRange> inside;
    std::string_view rest = header.substr(equals + 1);
    while (true) {
        const auto comma = rest.find(',');
        // Empty elements of a list count for nothing.
        if (const std::string_view item = Trimmed(rest.substr(0, comma)); !item.empty()) {
            const auto range = RangeIn(item, size);
            if (!range)
                return {};
            ++ranges;
            if (*range != Outside)
                inside = range;
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (ranges == 0)
        return {};
    if (!inside)
        return {.Served = RangeAnswer::NoPart};
    return ranges == 1 ? RangeAnswer{.Served = RangeAnswer::OnePart, .Part = *inside} : RangeAnswer{};
}

} // namespace qb
