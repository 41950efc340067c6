#include "common/text/HtmlCharset.h"

#include "common/text/HtmlTags.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

/// A browser reads this much of a page for a declaration in any case, and beyond it only the head.
constexpr std::size_t LookAhead = 1024;

/// Tags that leave a page in its head.
constexpr std::string_view HeadElements[] = {"base",   "link",   "meta",  "noscript",
                                             "object", "script", "style", "title"};

struct ByteOrderMark {
    std::string_view Bytes, Encoding;
};
constexpr ByteOrderMark ByteOrderMarks[] = {
    {"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};

/// The encoding of a label that a meta element gives. Bytes that were read as ASCII to find it cannot be in
/// UTF-16, and scripts' bytes are no declaration.
std::optional<TextDecoder> KnownEncoding(std::string_view label)
{
    std::optional<TextDecoder> decoder = TextDecoder::ForLabel(label);
    if (decoder && (decoder->Name() == "UTF-16LE" || decoder->Name() == "UTF-16BE"))
        return TextDecoder::Utf8();
    if (decoder && decoder->Name() == "x-user-defined")
        return TextDecoder::Windows1252();
    return decoder;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
}

/// The charset of a content type such as "text/html; charset=gb2312", in small letters.
std::string_view CharsetOfContentType(std::string_view content)
{
    for (std::size_t at; (at = content.find("charset")) != std::string_view::npos;) {
        content.remove_prefix(at + 7);
        SkipBlanks(content);
        if (!content.starts_with('='))
            continue;
        content.remove_prefix(1);
        SkipBlanks(content);
        if (content.starts_with('"') || content.starts_with('\'')) {
            const std::size_t end = content.find(content.front(), 1);
            return end == std::string_view::npos ? std::string_view{} : content.substr(1, end - 1);
        }
        std::size_t end = 0;
        while (end < content.size() && !IsBlank(content[end]) && content[end] != ';')
            ++end;
        return content.substr(0, end);
    }
    return {};
}

/// What a meta element declares; the first attribute of each name counts.
std::optional<TextDecoder> EncodingOfMeta(std::string_view attributes)
{
    std::optional<std::string_view> charset, httpEquiv, content;
    ForEachAttribute(attributes, [&](std::string_view name, std::string_view value) {
        for (auto [known, field] : {std::pair{"charset", &charset}, std::pair{"http-equiv", &httpEquiv},
                                    std::pair{"content", &content}}) {
            if (SameAsciiName(name, known) && !*field)
                *field = value;
        }
        return true;
    });
    if (charset)
        return KnownEncoding(*charset);
    if (httpEquiv && content && LowerAscii(Trim(*httpEquiv)) == "content-type")
        return KnownEncoding(CharsetOfContentType(LowerAscii(*content)));
    return std::nullopt;
}

} // namespace

std::optional<PageEncoding> MarkedEncoding(std::string_view page)
{
    for (const auto& [bytes, encoding] : ByteOrderMarks) {
        if (!page.starts_with(bytes))
            continue;
        return PageEncoding{*TextDecoder::ForLabel(encoding), bytes.size(), bytes.size() == 2};
    }
    return std::nullopt;
}

std::optional<PageEncoding> DeclaredEncoding(std::string_view page)
{
    if (std::ranges::any_of(ByteOrderMarks,
                            [&](const ByteOrderMark& mark) { return page.starts_with(mark.Bytes); }))
        return MarkedEncoding(page);

    // The engine looks for a declaration as if scripts were off, so a meta element in noscript counts.
    TagScanner tags(page, TagScanner::ScriptsOff);
    bool inHead = true;
    // Once the head is left, only the first bytes count, among which few pages hold a meta element.
    std::size_t possibleMeta = 0;
    while (const std::optional<HtmlTag> tag = tags.Next()) {
        if (!inHead && tag->Start >= LookAhead)
            break;
        if (!tag->End && tag->IsNamed("meta")) {
            if (std::optional<TextDecoder> declared = EncodingOfMeta(tag->Attributes))
                return PageEncoding{std::move(*declared)};
        }
        const bool opensHead = !tag->End && (tag->IsNamed("html") || tag->IsNamed("head"));
        inHead &= opensHead || std::ranges::any_of(HeadElements,
                                                   [&](std::string_view name) { return tag->IsNamed(name); });
        if (!inHead && possibleMeta < tag->Finish) {
            possibleMeta = PossibleTag(page, "meta", tag->Finish, LookAhead);
            if (possibleMeta == std::string_view::npos)
                break;
        }
    }
    return std::nullopt;
}

PageEncoding EncodingOfPage(std::string_view page)
{
    if (std::optional<PageEncoding> declared = DeclaredEncoding(page))
        return std::move(*declared);
    return {IsValidUtf8(page) ? TextDecoder::Utf8() : DetectedEncoding(page)};
}

} // namespace qb
