#include "common/text/Format.h"

#include "platform/system/Text.h"

namespace qb {

std::string FormatValues(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string text;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        const char kind = pattern.size() > 1 && pattern[0] == '%' ? LowerAscii(pattern[1]) : '\0';
        if ((kind == 's' || kind == 'd') && value != values.end()) {
            text += *value++;
            pattern.remove_prefix(2);
        } else {
            text += pattern[0];
            pattern.remove_prefix(kind == '%' ? 2 : 1);
        }
    }
    return text;
}

} // namespace qb
