// The tags of a page as a browser's tokenizer meets them, for what the start of a page declares.
#pragma once

#include "platform/system/Text.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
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
    /// Of an element whose text is no markup, such as a title: where its end tag starts, or npos where it
    /// has none.
    std::size_t TextEnd = std::string_view::npos;

    /// `name` in small letters.
    bool IsNamed(std::string_view name) const;
};

/// Whether `written` is `name`, which is in small letters, in any letter case of A to Z.
inline bool SameAsciiName(std::string_view written, std::string_view name)
{
    return std::ranges::equal(written, name, [](char a, char b) { return LowerAscii(a) == b; });
}

inline bool HtmlTag::IsNamed(std::string_view name) const
{
    // Most tags are told apart by their length.
    return Name.size() == name.size() && SameAsciiName(Name, name);
}

/// The tags of markup in order. Comments, declarations and the text of elements that hold none, such as
/// scripts, are passed over, and so is everything inside a tag: text that only looks like a tag is none. A
/// tag that the markup ends inside of is none either, and none follows a plaintext tag.
class TagScanner {
public:
    /// A page is shown with scripts on, where noscript holds text; the engine looks for a declaration of
    /// the encoding with them off, where it holds tags.
    enum Scripting { ScriptsOn, ScriptsOff };

    explicit TagScanner(std::string_view markup, Scripting scripting = ScriptsOn)
        : markup_(markup), scripting_(scripting)
    {}

    /// None at the end.
    std::optional<HtmlTag> Next();

private:
    std::string_view markup_;
    Scripting scripting_;
    /// Where the next tag is looked for; npos at the end.
    std::size_t at_ = 0;
};

/// Where a start tag named `name`, in small letters, may begin in `markup`, from `from` on and before
/// `until`: text that reads as such a tag, which may yet stand inside a comment, a value or a script. npos
/// where none does, so that a TagScanner meets no such tag there.
std::size_t PossibleTag(std::string_view markup, std::string_view name, std::size_t from = 0,
                        std::size_t until = std::string_view::npos);

/// Calls `visit` with each attribute of a tag, by name and value as written, until it returns false.
void ForEachAttribute(std::string_view attributes,
                      const std::function<bool(std::string_view name, std::string_view value)>& visit);

} // namespace qb
