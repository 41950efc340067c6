#include "common/package/BookOptions.h"

#include "platform/system/Text.h"

namespace qb::maker {
namespace {

std::string AsLines(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\r\n";
    return text;
}

} // namespace

std::string BookOptionSet::GetIncludeFilters() const
{
    return AsLines(CurrentOptions().IncludeFilters);
}

std::string BookOptionSet::GetExcludeFilters() const
{
    return AsLines(CurrentOptions().ExcludeFilters);
}

std::string BookOptionSet::GetPassword() const
{
    const BookOptions options = CurrentOptions();
    return options.Switches.Has(BookFlag::PasswordProtect) ? Trim(options.Password) : std::string();
}

BookFlags BookOptionSet::GetOptionFlags() const
{
    BookFlags flags = CurrentOptions().Switches;
    if (flags.Has(BookFlag::DisableContent))
        flags.Set(BookFlag::ShowContent, false);
    return flags;
}

TWindowInfo BookOptionSet::GetWindowInfo() const
{
    const BookOptions options = CurrentOptions();
    return {static_cast<std::uint8_t>(options.WndStyle), options.FixWindow,
            static_cast<std::uint16_t>(options.WndWidth), static_cast<std::uint16_t>(options.WndHeight)};
}

std::string BookOptionSet::GetURL() const
{
    return Trim(CurrentOptions().URL);
}

} // namespace qb::maker
