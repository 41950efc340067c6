#include "platform/system/Encoding.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <bit>
#include <cerrno>

#include <iconv.h>

namespace qb {
namespace {

// The system's reader of UTF-8 lets numbers beyond Unicode's range through, and its writer of UTF-8 writes
// them; its writer of UTF-32 refuses them. So the text is made UTF-8 here.
constexpr const char* Target = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
constexpr char32_t Replacement = 0xFFFD;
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
    // From the first shift state, whatever the text before left.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    std::u32string codes;
    codes.reserve(bytes.size());
    char32_t buffer[1024];
    auto* in = const_cast<char*>(bytes.data());
    std::size_t left = bytes.size();
    const auto step = [&](char** from, std::size_t* count) {
        auto* out = reinterpret_cast<char*>(buffer);
        std::size_t room = sizeof buffer;
        const bool failed = iconv(converter, from, count, &out, &room) == static_cast<std::size_t>(-1);
        const int error = failed ? errno : 0;
        codes.append(buffer, (sizeof buffer - room) / sizeof(char32_t));
        return error;
    };
    while (left > 0) {
        const int error = step(&in, &left);
        if (error == EILSEQ || error == EINVAL) {
            codes += Replacement;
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

    std::string text;
    text.reserve(codes.size());
    for (const char32_t code : codes)
        AppendUtf8(text, code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? Replacement : code);
    return text;
}

} // namespace

void TextDecoder::Closer::operator()(void* converter) const
{
    iconv_close(static_cast<iconv_t>(converter));
}

std::optional<TextDecoder> TextDecoder::Open(std::string_view encoding)
{
    if (!IsPlainName(encoding))
        return std::nullopt;
    const std::string name = LowerAscii(encoding);
    if (name == "utf-8" || name == "utf8")
        return TextDecoder(Kind::Utf8, nullptr);
    if (name == "windows-1252" || name == "cp1252")
        return TextDecoder(Kind::Windows1252, nullptr);
    const iconv_t converter = iconv_open(Target, name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    return TextDecoder(Kind::System, converter);
}

bool TextDecoder::ReadsAscii() const
{
    return Decode(AsciiProbe) == AsciiProbe;
}

std::string TextDecoder::Decode(std::string_view bytes) const
{
    switch (kind_) {
    case Kind::Utf8:
        return RepairedUtf8(bytes);
    case Kind::Windows1252:
        return Windows1252ToUtf8(bytes);
    case Kind::System:
        break;
    }
    return Convert(static_cast<iconv_t>(converter_.get()), bytes);
}

} // namespace qb
