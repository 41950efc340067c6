#include "common/text/HtmlPage.h"

#include "common/text/CharacterReferences.h"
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

} // namespace

std::string TitleOfPage(std::string_view page)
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
    if (!tag || tag->Finish >= markup.size())
        return {};
    const std::size_t close = markup.substr(0, markup.size() - 1).find('<', tag->Finish);
    if (close == std::string_view::npos)
        return {};

    const std::string text = reader.Text(markup.substr(tag->Finish, close - tag->Finish));
    std::string title = Trim(CollapseBlanks(DecodeCharacterReferences(text), false));
    if (CharacterCount(title) > LongestTitle)
        title = std::string(FirstCharacters(title, KeptOfLongTitle)) + "...";
    return title;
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
