#include "common/text/HtmlTags.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <optional>

namespace qb {
namespace {

constexpr auto None = std::string_view::npos;

/// Elements whose text is no markup, which ends only at their own end tag.
constexpr std::string_view TextElements[] = {"iframe", "noembed",  "noframes", "noscript", "script",
                                             "style",  "textarea", "title",    "xmp"};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool IsLetter(char c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

void SkipBlanks(std::string_view text, std::size_t& at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
}

struct Attribute {
    std::string_view Name, Value;
};

/// The attribute at `at`, as a browser reads one while it looks for a declaration. Nothing at the tag's ">",
/// where `at` stays, and at the end of the text, where it goes.
std::optional<Attribute> NextAttribute(std::string_view text, std::size_t& at)
{
    while (at < text.size() && (IsBlank(text[at]) || text[at] == '/'))
        ++at;
    if (at >= text.size() || text[at] == '>')
        return std::nullopt;
    // A name may start with "=".
    const std::size_t nameStart = at++;
    while (at < text.size() && !IsBlank(text[at]) && text[at] != '/' && text[at] != '>' && text[at] != '=')
        ++at;
    Attribute attribute{text.substr(nameStart, at - nameStart), {}};
    SkipBlanks(text, at);
    if (at >= text.size() || text[at] != '=')
        return attribute;
    ++at;
    SkipBlanks(text, at);
    if (at >= text.size() || text[at] == '>')
        return attribute;
    if (text[at] == '"' || text[at] == '\'') {
        const std::size_t close = text.find(text[at], at + 1);
        if (close == None) {
            at = text.size();
            return std::nullopt;
        }
        attribute.Value = text.substr(at + 1, close - at - 1);
        at = close + 1;
        return attribute;
    }
    const std::size_t valueStart = at;
    while (at < text.size() && !IsBlank(text[at]) && text[at] != '>')
        ++at;
    attribute.Value = text.substr(valueStart, at - valueStart);
    return attribute;
}

/// Where the end tag of a text element starts, from `from` on.
std::size_t EndOfText(std::string_view markup, std::size_t from, std::string_view name)
{
    for (std::size_t at = from; (at = markup.find("</", at)) != None; at += 2) {
        const std::size_t after = at + 2 + name.size();
        if (after <= markup.size() && SameAsciiName(markup.substr(at + 2, name.size()), name) &&
            (after == markup.size() || IsBlank(markup[after]) || markup[after] == '/' ||
             markup[after] == '>'))
            return at;
    }
    return None;
}

} // namespace

bool SameAsciiName(std::string_view written, std::string_view name)
{
    return std::ranges::equal(written, name, [](char a, char b) { return LowerAscii(a) == b; });
}

void ForEachTag(std::string_view markup, const std::function<bool(const HtmlTag&)>& visit)
{
    for (std::size_t at = 0; (at = markup.find('<', at)) != None;) {
        const std::string_view rest = markup.substr(at);
        const char second = rest.size() > 1 ? rest[1] : '\0';
        if (second == '!' && rest.starts_with("<!--")) {
            // "<!-->" is a whole comment.
            const std::size_t end = markup.find("-->", at + 2);
            if (end == None)
                return;
            at = end + 3;
            continue;
        }
        const bool end = second == '/';
        const std::size_t nameStart = at + (end ? 2 : 1);
        if (nameStart >= markup.size())
            return;
        if (!IsLetter(markup[nameStart])) {
            // "<!", "</" and "<?" start a declaration or the like, which runs to the next ">".
            if (second != '!' && second != '/' && second != '?') {
                ++at;
                continue;
            }
            const std::size_t close = markup.find('>', at + 2);
            if (close == None)
                return;
            at = close + 1;
            continue;
        }

        std::size_t cursor = nameStart + 1;
        while (cursor < markup.size() && !IsBlank(markup[cursor]) && markup[cursor] != '/' &&
               markup[cursor] != '>')
            ++cursor;
        const std::size_t nameEnd = cursor;
        while (NextAttribute(markup, cursor)) {
        }
        if (cursor >= markup.size())
            return;
        const HtmlTag tag{.Name = markup.substr(nameStart, nameEnd - nameStart),
                          .End = end,
                          .Attributes = markup.substr(nameEnd, cursor - nameEnd),
                          .Start = at,
                          .Finish = cursor + 1};
        if (!visit(tag))
            return;
        at = tag.Finish;
        if (end)
            continue;
        if (const auto* text =
                std::ranges::find_if(TextElements, [&](auto name) { return tag.IsNamed(name); });
            text != std::end(TextElements)) {
            at = EndOfText(markup, at, *text);
            if (at == None)
                return;
        }
    }
}

void ForEachAttribute(std::string_view attributes,
                      const std::function<bool(std::string_view name, std::string_view value)>& visit)
{
    std::size_t at = 0;
    while (const std::optional<Attribute> attribute = NextAttribute(attributes, at)) {
        if (!visit(attribute->Name, attribute->Value))
            return;
    }
}

} // namespace qb
