#include "common/text/HtmlPage.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/Search.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::size_t LongestTitle = 100;
constexpr std::size_t KeptOfLongTitle = 98;

/// Each run of blanks and control characters as one blank.
std::string CollapseBlanks(std::string_view text)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    for (const char c : text) {
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        if (!blank)
            collapsed += c;
        else if (!collapsed.ends_with(' '))
            collapsed += ' ';
    }
    return collapsed;
}

} // namespace

std::string TitleOfPage(std::string_view page)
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

    const std::string text = PageTextToUtf8(page.substr(0, static_cast<std::size_t>(tag)),
                                            page.substr(open + 1, close - open - 1));
    std::string title = Trim(CollapseBlanks(DecodeCharacterReferences(text)));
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
