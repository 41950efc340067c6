#include "common/text/Search.h"

#include "platform/system/Text.h"

#include <cstring>

namespace qb {

std::ptrdiff_t SearchBuffer(std::string_view buffer, std::string_view pattern, bool matchCase)
{
    if (pattern.empty())
        return 0;
    if (buffer.size() < pattern.size())
        return -1;
    if (!matchCase)
        return SearchBuffer(LowerAscii(buffer), LowerAscii(pattern), true);

    // Unlike string_view::find, memmem does not stop at every first byte, and in HTML that is often "<".
    const void* found = memmem(buffer.data(), buffer.size(), pattern.data(), pattern.size());
    return found ? static_cast<const char*>(found) - buffer.data() : -1;
}

} // namespace qb
