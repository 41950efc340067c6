#include "platform/system/Text.h"

#include <algorithm>
#include <charconv>

namespace qb {

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

std::string Trim(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

void TrimLeadingChar(std::string& text, char c)
{
    text.erase(0, text.find_first_not_of(c));
}

void TrimTrailingChar(std::string& text, char c)
{
    text.erase(text.find_last_not_of(c) + 1);
}

void TrimChar(std::string& text, char c)
{
    TrimTrailingChar(text, c);
    TrimLeadingChar(text, c);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
        text.remove_prefix(lines.emplace_back(text.begin(), end).size());
        text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    }
    return lines;
}

std::string_view TakeUntil(std::string_view& rest, std::string_view separator)
{
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), taken.size() + separator.size()));
    return taken;
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);

    std::int32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace qb
