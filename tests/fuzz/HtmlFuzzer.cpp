// Feeds any bytes to the HTML converter and to the reading of a page's title.
#include "common/text/HtmlPage.h"
#include "common/text/HtmlText.h"
#include "platform/system/Bytes.h"
#include "platform/system/Text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page = qb::AsText({data, size});
    qb::THtmlText{.DeleteBlankLines = true}.Convert(page);
    // Only line compaction may add anything.
    if (qb::THtmlText{.DeleteBlankLines = false}.Convert(page).size() > size)
        std::abort();
    // A title is always shown as it is stored.
    const std::string title = qb::TitleOfPage(page);
    if (!qb::IsValidUtf8(title) || qb::CharacterCount(title) > 101)
        std::abort();
    return 0;
}
