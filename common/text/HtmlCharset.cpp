#include "common/text/HtmlCharset.h"

#include "common/text/HtmlTags.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <vector>

namespace qb {
namespace {

/// A browser reads this much of a page for a declaration in any case, and beyond it only the head.
constexpr std::size_t LookAhead = 1024;

/// Names that browsers read as a larger encoding than the one they name, since pages use its extra
/// characters, or, for the encodings of two bytes a character, as UTF-8, since a page that declares one of
/// those in ASCII cannot be in it.
constexpr std::pair<std::string_view, std::string_view> BrowserNames[] = {
    {"windows-1252", "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 "
                     "iso88591 iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252 "
                     "x-user-defined"},
    {"GB18030", "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
    {"BIG5-HKSCS", "big5 cn-big5 csbig5 x-x-big5"},
    {"CP932", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"CP949", "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
              "windows-949"},
    {"CP1254", "csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5"},
    {"CP874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620"},
    {"UTF-8", "csunicode iso-10646-ucs-2 ucs-2 unicode unicode-1-1-utf-8 unicode11utf8 unicode20utf8 "
              "unicodefeff unicodefffe utf-16 utf-16be utf-16le utf8 x-unicode20utf8"},
};

/// Tags that leave a page in its head.
constexpr std::string_view HeadElements[] = {"base",   "link",   "meta",  "noscript",
                                             "object", "script", "style", "title"};

struct ByteOrderMark {
    std::string_view Bytes, Encoding;
};
constexpr ByteOrderMark ByteOrderMarks[] = {
    {"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};

/// The encoding that a browser reads for a label in small letters: the label itself where it names no
/// other.
std::string_view BrowserEncoding(std::string_view label)
{
    using Label = std::pair<std::string_view, std::string_view>;
    static const std::vector<Label> encodings = [] {
        std::vector<Label> byLabel;
        for (const auto& [encoding, labels] : BrowserNames) {
            for (std::string_view rest = labels; !rest.empty();)
                byLabel.emplace_back(TakeUntil(rest, " "), encoding);
        }
        std::ranges::sort(byLabel);
        return byLabel;
    }();
    const auto found = std::ranges::lower_bound(encodings, label, {}, &Label::first);
    return found != encodings.end() && found->first == label ? found->second : label;
}

/// The decoder of an encoding that the system knows, by a name that a page gave.
std::optional<TextDecoder> KnownEncoding(std::string_view label)
{
    const std::string name = LowerAscii(Trim(label));
    std::optional<TextDecoder> decoder = TextDecoder::Open(BrowserEncoding(name));
    if (decoder && !decoder->ReadsAscii())
        decoder.reset();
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
        std::optional<TextDecoder> decoder = TextDecoder::Open(encoding);
        if (!decoder)
            return std::nullopt;
        return PageEncoding{std::move(*decoder), bytes.size(), bytes.size() == 2};
    }
    return std::nullopt;
}

std::optional<PageEncoding> DeclaredEncoding(std::string_view page)
{
    if (std::ranges::any_of(ByteOrderMarks,
                            [&](const ByteOrderMark& mark) { return page.starts_with(mark.Bytes); }))
        return MarkedEncoding(page);

    TagScanner tags(page);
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

} // namespace qb
