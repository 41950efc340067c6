// Character references in the text of a page, decoded as browsers decode them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qb {

struct NamedReference {
    std::string_view Name;
    /// UTF-8, of one character or two.
    std::string_view Text;
    bool SemicolonOptional;
};

/// Every name of HTML, sorted.
std::span<const NamedReference> NamedReferences();

/// Decimal, hexadecimal and named references in UTF-8 text, in the way of text between tags: a reference
/// that is not one stays as it stands.
std::string DecodeCharacterReferences(std::string_view text);

/// DecodeCharacterReferences over a text that comes a piece at a time: a reference that may go on in the
/// next piece waits for it.
class ReferenceDecoder {
public:
    void Write(std::string_view text, std::string& decoded);
    /// The end of the text.
    void Finish(std::string& decoded);

private:
    std::string held_;
    std::string joined_;
};

} // namespace qb
