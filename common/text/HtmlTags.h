// The tags of a page as a browser's tokenizer meets them, for what the start of a page declares.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace qb {

struct HtmlTag {
    /// As written; compare it with `IsNamed`.
    std::string_view Name;
    bool End = false;
    /// From just after the name to the closing ">".
    std::string_view Attributes;
    /// Offsets in the markup: of the "<", and just after the ">".
    std::size_t Start = 0, Finish = 0;

    /// `name` in small letters.
    bool IsNamed(std::string_view name) const;
};

/// Whether `written` is `name`, which is in small letters, in any letter case of A to Z.
bool SameAsciiName(std::string_view written, std::string_view name);

inline bool HtmlTag::IsNamed(std::string_view name) const
{
    // Most tags are told apart by their length.
    return Name.size() == name.size() && SameAsciiName(Name, name);
}

/// Calls `visit` with each tag, in order, until it returns false. Comments, declarations and the text of
/// elements that hold none, such as scripts, are passed over, and so is everything inside a tag: text that
/// only looks like a tag is none. A tag that the markup ends inside of is none either.
void ForEachTag(std::string_view markup, const std::function<bool(const HtmlTag&)>& visit);

/// Calls `visit` with each attribute of a tag, by name and value as written, until it returns false.
void ForEachAttribute(std::string_view attributes,
                      const std::function<bool(std::string_view name, std::string_view value)>& visit);

} // namespace qb
