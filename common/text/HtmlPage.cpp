#include "common/text/HtmlPage.h"

#include "common/text/Search.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::size_t LongestTitle = 100;
constexpr std::size_t KeptOfLongTitle = 98;

std::string TitleOf(std::string_view page)
{
    const std::ptrdiff_t tag = SearchBuffer(page, "<title", false);
    if (tag < 0)
        return {};

    // A bracket that is the file's last byte counts as none.
    page.remove_suffix(1);
    const std::size_t open = page.find('>', static_cast<std::size_t>(tag));
    const std::size_t close = page.find('<', open);
    if (close == std::string_view::npos)
        return {};

    std::string title = Trim(page.substr(open + 1, close - open - 1));
    if (CharacterCount(title) > LongestTitle)
        title = std::string(FirstCharacters(title, KeptOfLongTitle)) + "...";
    return title;
}

} // namespace

bool HasHtmlExtension(std::string_view fileName)
{
    return std::ranges::count(HtmlExtensions, LowerAscii(ExtensionOf(fileName))) > 0;
}

HtmlTitle GetHtmlTitle(const std::string& fileName)
{
    if (!HasHtmlExtension(fileName) || !FileExists(fileName))
        return {};
    return {true, TitleOf(AsText(ReadFile(fileName)))};
}

} // namespace qb
