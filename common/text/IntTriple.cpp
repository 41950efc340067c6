#include "common/text/IntTriple.h"

#include "platform/system/Text.h"

namespace qb {

std::string IntTripleToText(const IntTriple& numbers)
{
    std::string text;
    for (const std::int32_t number : numbers)
        text += std::to_string(number) + ';';
    return text;
}

std::optional<IntTriple> TextToIntTriple(std::string_view text, std::optional<std::int32_t> forBadField)
{
    text.remove_prefix(text.find('=') + 1);

    IntTriple numbers{-1, -1, -1};
    for (std::int32_t& number : numbers) {
        if (text.find(';') == std::string_view::npos)
            break;
        const auto parsed = ParseInteger(TakeUntil(text, ";"));
        if (!parsed && !forBadField)
            return std::nullopt;
        number = parsed ? *parsed : *forBadField;
    }
    return numbers;
}

} // namespace qb
