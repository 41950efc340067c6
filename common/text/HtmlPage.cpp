#include "common/text/HtmlPage.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlTags.h"
#include "common/text/PageText.h"
#include "common/text/Search.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::size_t LongestTitle = 100;
constexpr std::size_t KeptOfLongTitle = 98;
/// Of a page in UTF-16, which is made UTF-8 to be read, this much beyond where its title may start is read
/// first. An even number of bytes.
constexpr std::size_t WideStart = 4096;

/// Where a title tag may start in a page in UTF-16: where "<title" is written, in either letter case, in the
/// byte order of the page's mark. npos where it is written nowhere.
std::size_t PossibleWideTitle(std::string_view page)
{
    using namespace std::string_view_literals;
    const std::string_view tag =
        page.starts_with("\xFE\xFF") ? "\0<\0t\0i\0t\0l\0e"sv : "<\0t\0i\0t\0l\0e\0"sv;
    for (std::size_t from = 0; from < page.size();) {
        const std::ptrdiff_t found = SearchBuffer(page.substr(from), tag, false);
        if (found < 0)
            return std::string_view::npos;
        const std::size_t at = from + static_cast<std::size_t>(found);
        // A character's two bytes start at an even place.
        if (at % 2 == 0)
            return at;
        from = at + 1;
    }
    return std::string_view::npos;
}

/// The title in `page`, or in its start: nothing where the start does not hold it whole.
std::optional<std::string> TitleIn(std::string_view page, bool whole)
{
    const PageReader reader(page);
    const std::string_view markup = reader.Markup();
    // Most pages without a title hold nothing like one.
    std::optional<HtmlTag> tag;
    if (PossibleTag(markup, "title") != std::string_view::npos) {
        TagScanner tags(markup);
        while ((tag = tags.Next()) && (tag->End || !tag->IsNamed("title"))) {
        }
    }
    // The title's text ends at its end tag, as the engine's tokenizer reads it, and not at a "<" before.
    const std::size_t close = tag ? tag->TextEnd : std::string_view::npos;
    if (close == std::string_view::npos)
        return whole ? std::optional<std::string>("") : std::nullopt;

    const std::string text = reader.Text(markup.substr(tag->Finish, close - tag->Finish));
    std::string title = Trim(CollapseBlanks(DecodeCharacterReferences(text)));
    // No text has more characters than bytes.
    if (title.size() > LongestTitle && CharacterCount(title) > LongestTitle)
        title = std::string(FirstCharacters(title, KeptOfLongTitle)) + "...";
    return title;
}

} // namespace

std::string TitleOfPage(std::string_view page)
{
    if (const std::optional<PageEncoding> encoding = MarkedEncoding(page); encoding && encoding->Wide) {
        const std::size_t possible = PossibleWideTitle(page);
        if (possible == std::string_view::npos)
            return {};
        if (possible + WideStart < page.size()) {
            if (std::optional<std::string> title = TitleIn(page.substr(0, possible + WideStart), false))
                return std::move(*title);
        }
    }
    return *TitleIn(page, true);
}

bool HasHtmlExtension(std::string_view fileName)
{
    // A book's content lists ask this of every entry as the book opens, so the extension is not copied. None
    // holds a separator past its dot, so a name that ends with one has it as its extension.
    const auto sameLetter = [](char a, char b) { return LowerAscii(a) == LowerAscii(b); };
    return std::ranges::any_of(HtmlExtensions, [&](std::string_view extension) {
        return fileName.size() >= extension.size() &&
               std::ranges::equal(fileName.substr(fileName.size() - extension.size()), extension, sameLetter);
    });
}

HtmlTitle GetHtmlTitle(const std::string& fileName)
{
    if (!HasHtmlExtension(fileName) || !FileExists(fileName))
        return {};
    return {true, TitleOfPage(AsText(ReadFile(fileName)))};
}

} // namespace qb
