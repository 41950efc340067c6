#include "common/text/HtmlCharset.h"

#include "platform/system/Encoding.h"
#include "platform/system/Text.h"

#include <optional>

namespace qb {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Windows = "CP1252";

/// Names that browsers read as a larger encoding than the one they name, since pages use its extra
/// characters, or, for the encodings of two bytes a character, as UTF-8, since a page that declares one of
/// those in ASCII cannot be in it.
constexpr std::pair<std::string_view, std::string_view> BrowserNames[] = {
    {Windows, "ansi_x3.4-1968 ascii cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 "
              "iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii x-cp1252"},
    {"GB18030", "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
    {"BIG5-HKSCS", "big5 cn-big5 csbig5 x-x-big5"},
    {"CP932", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"CP949", "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
              "windows-949"},
    {"CP1254", "csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5"},
    {"CP874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620"},
    {"UTF-8", "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff unicodefffe utf-16 utf-16be utf-16le"},
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
}

/// The name of an encoding that the system knows, by a name that a page gave.
std::optional<std::string> KnownEncoding(std::string_view label)
{
    std::string name = LowerAscii(Trim(label));
    for (const auto& [encoding, names] : BrowserNames) {
        for (std::string_view rest = names; !rest.empty();) {
            if (TakeUntil(rest, " ") == name)
                name = encoding;
        }
    }
    if (name.empty() || !DecodeText("", name))
        return std::nullopt;
    return name;
}

/// A quoted value runs to its closing quote, and has none without one; another runs to a blank or `stop`.
std::optional<std::string_view> TakeValue(std::string_view& rest, std::string_view stop)
{
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        const std::size_t end = rest.find(rest.front(), 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view value = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);
        return value;
    }
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]) && stop.find(rest[end]) == std::string_view::npos)
        ++end;
    const std::string_view value = rest.substr(0, end);
    rest.remove_prefix(end);
    return value;
}

/// The charset of a content type such as "text/html; charset=gb2312".
std::string_view CharsetOfContentType(std::string_view content)
{
    for (std::size_t at; (at = content.find("charset")) != std::string_view::npos;) {
        content.remove_prefix(at + 7);
        SkipBlanks(content);
        if (!content.starts_with('='))
            continue;
        content.remove_prefix(1);
        SkipBlanks(content);
        return TakeValue(content, ";").value_or("");
    }
    return {};
}

struct MetaElement {
    std::optional<std::string_view> Charset, HttpEquiv, Content;
};

/// The attributes of a tag, from just after its name to its ">"; the first of each name counts.
MetaElement ReadMeta(std::string_view& rest)
{
    MetaElement meta;
    while (true) {
        while (!rest.empty() && (IsBlank(rest.front()) || rest.front() == '/'))
            rest.remove_prefix(1);
        if (rest.empty() || rest.front() == '>')
            return meta;
        std::size_t end = 1;
        while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '=' && rest[end] != '/' &&
               rest[end] != '>')
            ++end;
        const std::string_view name = rest.substr(0, end);
        rest.remove_prefix(end);
        SkipBlanks(rest);
        std::string_view value;
        if (rest.starts_with('=')) {
            rest.remove_prefix(1);
            SkipBlanks(rest);
            value = TakeValue(rest, ">").value_or(rest);
        }
        for (auto [known, field] :
             {std::pair{"charset", &meta.Charset}, std::pair{"http-equiv", &meta.HttpEquiv},
              std::pair{"content", &meta.Content}}) {
            if (name == known && !*field)
                *field = value;
        }
    }
}

/// As a browser looks ahead for it: meta elements outside comments, the first known encoding.
std::optional<std::string> DeclaredEncoding(std::string_view head)
{
    if (head.starts_with(Utf8Mark))
        return "UTF-8";
    const std::string lower = LowerAscii(head);
    std::string_view rest = lower;
    for (std::size_t at; (at = rest.find('<')) != std::string_view::npos;) {
        rest.remove_prefix(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = rest.find("-->", 2);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 3);
            continue;
        }
        rest.remove_prefix(1);
        if (!rest.starts_with("meta") || rest.size() < 5 || !(IsBlank(rest[4]) || rest[4] == '/'))
            continue;
        rest.remove_prefix(4);
        const MetaElement meta = ReadMeta(rest);
        std::string_view label = meta.Charset.value_or("");
        if (!meta.Charset && meta.HttpEquiv && Trim(*meta.HttpEquiv) == "content-type" && meta.Content)
            label = CharsetOfContentType(*meta.Content);
        if (auto encoding = KnownEncoding(label))
            return encoding;
    }
    return std::nullopt;
}

} // namespace

std::string PageTextToUtf8(std::string_view head, std::string_view bytes)
{
    const std::optional<std::string> declared = DeclaredEncoding(head);
    if (!declared && IsValidUtf8(bytes))
        return std::string(bytes);
    // Without the system's tables, the bytes are shown the way all other text is.
    return DecodeText(bytes, declared.value_or(std::string(Windows))).value_or(ToDisplayText(bytes));
}

} // namespace qb
