// Fills message patterns. They come from books and language files, so they never reach printf.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>

namespace qb {

/// Puts the values in place of "%s" and "%d", in order and whatever the letter; "%%" is a percent sign.
/// Spare values are dropped, and spare or unknown placeholders stay as they are.
std::string FormatValues(std::string_view pattern, std::initializer_list<std::string> values);

template <typename... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    const auto asText = []<typename Value>(const Value& value) {
        if constexpr (std::integral<Value>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    return FormatValues(pattern, {asText(values)...});
}

} // namespace qb
