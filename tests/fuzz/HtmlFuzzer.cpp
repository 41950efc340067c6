// Feeds any bytes to the HTML converter.
#include "common/text/HtmlText.h"
#include "platform/system/Bytes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page = qb::AsText({data, size});
    qb::THtmlText{.DeleteBlankLines = true}.Convert(page);
    // Only line compaction may add anything.
    if (qb::THtmlText{.DeleteBlankLines = false}.Convert(page).size() > size)
        std::abort();
    return 0;
}
