#include "common/text/HtmlPage.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlTags.h"
#include "common/text/PageText.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::size_t LongestTitle = 100;
constexpr std::size_t KeptOfLongTitle = 98;
/// Of a page in UTF-16, which is made UTF-8 to be read, this much is read first: the title mostly stands in
/// it. An even number of bytes.
constexpr std::size_t WideStart = 4096;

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
    // A bracket that is the file's last byte counts as none.
    const std::size_t close = !tag || tag->Finish >= markup.size()
                                  ? std::string_view::npos
                                  : markup.substr(0, markup.size() - 1).find('<', tag->Finish);
    if (close == std::string_view::npos)
        return whole ? std::optional<std::string>("") : std::nullopt;

    const std::string text = reader.Text(markup.substr(tag->Finish, close - tag->Finish));
    std::string title = Trim(CollapseBlanks(DecodeCharacterReferences(text), false));
    // No text has more characters than bytes.
    if (title.size() > LongestTitle && CharacterCount(title) > LongestTitle)
        title = std::string(FirstCharacters(title, KeptOfLongTitle)) + "...";
    return title;
}

} // namespace

std::string TitleOfPage(std::string_view page)
{
    if (page.size() > WideStart) {
        if (const std::optional<PageEncoding> encoding = MarkedEncoding(page); encoding && encoding->Wide) {
            if (std::optional<std::string> title = TitleIn(page.substr(0, WideStart), false))
                return std::move(*title);
        }
    }
    return *TitleIn(page, true);
}

bool HasHtmlExtension(std::string_view fileName)
{
    return std::ranges::count(HtmlExtensions, LowerAscii(ExtensionOf(fileName))) > 0;
}

HtmlTitle GetHtmlTitle(const std::string& fileName)
{
    if (!HasHtmlExtension(fileName) || !FileExists(fileName))
        return {};
    return {true, TitleOfPage(AsText(ReadFile(fileName)))};
}

} // namespace qb
