#include "common/text/HtmlTags.h"

#include "common/text/Search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qb {
namespace {

constexpr auto None = std::string_view::npos;

/// Elements whose text is no markup, which ends only at their own end tag.
constexpr std::string_view TextElements[] = {"iframe", "noembed",  "noframes", "noscript", "script",
                                             "style",  "textarea", "title",    "xmp"};

/// The bytes that end the parts of a tag.
enum Stop : std::uint8_t { Blank = 1, Slash = 2, Close = 4, Equals = 8 };

constexpr auto Stops = [] {
    std::array<std::uint8_t, 256> stops{};
    for (const char blank : {' ', '\t', '\n', '\f', '\r'})
        stops[static_cast<unsigned char>(blank)] = Blank;
    stops['/'] = Slash;
    stops['>'] = Close;
    stops['='] = Equals;
    return stops;
}();

bool Is(char c, std::uint8_t stops)
{
    return (Stops[static_cast<unsigned char>(c)] & stops) != 0;
}

bool IsLetter(char c)
{
    return static_cast<unsigned char>((c | 0x20) - 'a') <= 'z' - 'a';
}

/// A place in text, which moves towards its end.
class Cursor {
public:
    Cursor(std::string_view text, std::size_t at)
        : begin_(text.data()), at_(begin_ + at), end_(begin_ + text.size())
    {}

    bool AtEnd() const { return at_ == end_; }
    char Byte() const { return *at_; }
    std::size_t Offset() const { return static_cast<std::size_t>(at_ - begin_); }
    const char* At() const { return at_; }

    void Advance() { ++at_; }
    /// Past the bytes that are one of `stops`.
    void SkipOver(std::uint8_t stops)
    {
        while (at_ != end_ && Is(*at_, stops))
            ++at_;
    }
    /// Up to the first byte that is one of `stops`.
    void SkipTo(std::uint8_t stops)
    {
        while (at_ != end_ && !Is(*at_, stops))
            ++at_;
    }
    /// Just past the next `c`, or to the end.
    bool SkipPast(char c)
    {
        const void* found = std::memchr(at_, c, static_cast<std::size_t>(end_ - at_));
        at_ = found ? static_cast<const char*>(found) + 1 : end_;
        return found != nullptr;
    }

    std::string_view From(const char* start) const { return {start, static_cast<std::size_t>(at_ - start)}; }

private:
    const char* begin_;
    const char* at_;
    const char* end_;
};

struct Attribute {
    std::string_view Name, Value;
};

/// The attribute where `text` stands, as a browser reads one while it looks for a declaration. Nothing at
/// the tag's ">", where `text` stays, and at the end of the text.
std::optional<Attribute> NextAttribute(Cursor& text)
{
    text.SkipOver(Blank | Slash);
    if (text.AtEnd() || text.Byte() == '>')
        return std::nullopt;
    // A name may start with "=".
    const char* name = text.At();
    text.Advance();
    text.SkipTo(Blank | Slash | Close | Equals);
    Attribute attribute{text.From(name), {}};
    text.SkipOver(Blank);
    if (text.AtEnd() || text.Byte() != '=')
        return attribute;
    text.Advance();
    text.SkipOver(Blank);
    if (text.AtEnd() || text.Byte() == '>')
        return attribute;
    if (const char quote = text.Byte(); quote == '"' || quote == '\'') {
        text.Advance();
        const char* value = text.At();
        if (!text.SkipPast(quote))
            return std::nullopt;
        attribute.Value = {value, static_cast<std::size_t>(text.At() - 1 - value)};
        return attribute;
    }
    const char* value = text.At();
    text.SkipTo(Blank | Close);
    attribute.Value = text.From(value);
    return attribute;
}

/// Where the end tag of a text element starts, from `from` on.
std::size_t EndOfText(std::string_view markup, std::size_t from, std::string_view name)
{
    for (std::size_t at = from; (at = markup.find("</", at)) != None; at += 2) {
        const std::size_t after = at + 2 + name.size();
        if (after <= markup.size() && SameAsciiName(markup.substr(at + 2, name.size()), name) &&
            (after == markup.size() || Is(markup[after], Blank | Slash | Close)))
            return at;
    }
    return None;
}

/// Just after the comment that starts at `at`, or npos where it runs to the end. "<!-->" and "<!--->" are
/// whole comments, and the engine's tokenizer ends one at "--!>" as well as at "-->".
std::size_t EndOfComment(std::string_view markup, std::size_t at)
{
    const std::size_t plain = markup.find("-->", at + 2);
    const std::size_t bang = markup.find("--!>", at + 4);
    if (plain == None && bang == None)
        return None;
    return plain < bang ? plain + 3 : bang + 4;
}

} // namespace

std::optional<HtmlTag> TagScanner::Next()
{
    while (at_ != None && (at_ = markup_.find('<', at_)) != None) {
        const std::string_view rest = markup_.substr(at_);
        const char second = rest.size() > 1 ? rest[1] : '\0';
        if (second == '!' && rest.starts_with("<!--")) {
            at_ = EndOfComment(markup_, at_);
            continue;
        }
        const bool end = second == '/';
        const std::size_t nameStart = at_ + (end ? 2 : 1);
        if (nameStart >= markup_.size())
            break;
        if (!IsLetter(markup_[nameStart])) {
            // "<!", "</" and "<?" start a declaration or the like, which runs to the next ">".
            if (second != '!' && second != '/' && second != '?') {
                ++at_;
                continue;
            }
            const std::size_t close = markup_.find('>', at_ + 2);
            at_ = close == None ? None : close + 1;
            continue;
        }

        Cursor text(markup_, nameStart + 1);
        text.SkipTo(Blank | Slash | Close);
        const std::size_t nameEnd = text.Offset();
        while (NextAttribute(text)) {
        }
        if (text.AtEnd())
            break;
        const std::size_t close = text.Offset();
        HtmlTag tag{.Name = markup_.substr(nameStart, nameEnd - nameStart),
                    .End = end,
                    .Attributes = markup_.substr(nameEnd, close - nameEnd),
                    .Start = at_,
                    .Finish = close + 1};
        at_ = tag.Finish;
        if (!end && tag.IsNamed("plaintext")) {
            at_ = None;
        } else if (!end && (scripting_ == ScriptsOn || !tag.IsNamed("noscript"))) {
            if (const auto* text =
                    std::ranges::find_if(TextElements, [&](auto name) { return tag.IsNamed(name); });
                text != std::end(TextElements))
                at_ = tag.TextEnd = EndOfText(markup_, at_, *text);
        }
        return tag;
    }
    at_ = None;
    return std::nullopt;
}

std::size_t PossibleTag(std::string_view markup, std::string_view name, std::size_t from, std::size_t until)
{
    // "<" and the name, which is short.
    std::array<char, 16> start{'<'};
    if (name.size() >= start.size())
        return from < std::min(until, markup.size()) ? from : None;
    std::ranges::copy(name, start.begin() + 1);
    const std::string_view pattern(start.data(), name.size() + 1);

    const std::size_t end = std::min(until, markup.size());
    while (from < end) {
        // A tag that starts before `until` may go on beyond it.
        const std::ptrdiff_t found =
            SearchBuffer(markup.substr(from, end - from + pattern.size() - 1), pattern, false);
        if (found < 0)
            return None;
        const std::size_t at = from + static_cast<std::size_t>(found);
        const std::size_t after = at + pattern.size();
        if (after < markup.size() && Is(markup[after], Blank | Slash | Close))
            return at;
        from = at + 1;
    }
    return None;
}

void ForEachAttribute(std::string_view attributes,
                      const std::function<bool(std::string_view name, std::string_view value)>& visit)
{
    Cursor text(attributes, 0);
    while (const std::optional<Attribute> attribute = NextAttribute(text)) {
        if (!visit(attribute->Name, attribute->Value))
            return;
    }
}

} // namespace qb
