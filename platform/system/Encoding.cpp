#include "platform/system/Encoding.h"

#include "platform/system/ScopeExit.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

namespace qb {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";
/// "+-" is how one encoding of Unicode writes a plus.
constexpr std::string_view AsciiProbe = "+-<meta charset=\"x\">&#;";

bool IsPlainName(std::string_view name)
{
    // Anything else would ask the converter for more than an encoding, as "//" does.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.' || c == ':';
    });
}

std::string Convert(iconv_t converter, std::string_view bytes)
{
    std::string text;
    char buffer[4096];
    auto* in = const_cast<char*>(bytes.data());
    std::size_t left = bytes.size();
    const auto step = [&](char** from, std::size_t* count) {
        char* out = buffer;
        std::size_t room = sizeof buffer;
        const bool failed = iconv(converter, from, count, &out, &room) == static_cast<std::size_t>(-1);
        const int error = failed ? errno : 0;
        text.append(buffer, static_cast<std::size_t>(out - buffer));
        return error;
    };
    while (left > 0) {
        const int error = step(&in, &left);
        if (error == EILSEQ || error == EINVAL) {
            text += Replacement;
            // An incomplete character at the very end takes the rest with it.
            const std::size_t skipped = error == EILSEQ ? 1 : left;
            in += skipped;
            left -= skipped;
        } else if (error != 0 && error != E2BIG) {
            break;
        }
    }
    // Back to the first shift state, which may have to be written.
    while (step(nullptr, nullptr) == E2BIG) {
    }
    return text;
}

} // namespace

std::optional<std::string> DecodeText(std::string_view bytes, std::string_view encoding)
{
    if (!IsPlainName(encoding))
        return std::nullopt;
    const iconv_t converter = iconv_open("UTF-8", std::string(encoding).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    const ScopeExit close([&] { iconv_close(converter); });

    if (Convert(converter, AsciiProbe) != AsciiProbe)
        return std::nullopt;
    return Convert(converter, bytes);
}

} // namespace qb
