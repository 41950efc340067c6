#include "platform/system/Encoding.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <vector>

#include <iconv.h>

namespace qb {
namespace {

// The system's converters read into its own form of 32 bits, so that this target takes one step; what
// they let through beyond Unicode's range becomes U+FFFD when the text is made UTF-8 here.
constexpr const char* Target = "WCHAR_T";
static_assert(sizeof(wchar_t) == sizeof(char32_t));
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

/// Writes codes as UTF-8 at `out`, which has room for four bytes each; returns the end.
char* WriteCodes(const char32_t* codes, std::size_t count, char* out)
{
    for (const char32_t* end = codes + count; codes != end; ++codes) {
        const char32_t code = *codes;
        out = WriteUtf8(code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? Replacement : code, out);
    }
    return out;
}

/// Text of at most `most` bytes, written through a pointer.
template <typename Write>
std::string WrittenText(std::size_t most, Write write)
{
    std::string text(most, '\0');
    text.resize(static_cast<std::size_t>(write(text.data()) - text.data()));
    return text;
}

std::string Convert(iconv_t converter, std::string_view bytes)
{
    // From the first shift state, whatever the text before left.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    constexpr std::size_t BufferSize = 1024;
    std::string text;
    std::size_t written = 0;
    char32_t buffer[BufferSize];
    const auto append = [&](const char32_t* codes, std::size_t count) {
        text.resize(written + 4 * count);
        written = static_cast<std::size_t>(WriteCodes(codes, count, text.data() + written) - text.data());
    };
    text.reserve(bytes.size() + bytes.size() / 2);
    auto* in = const_cast<char*>(bytes.data());
    std::size_t left = bytes.size();
    const auto step = [&](char** from, std::size_t* count) {
        auto* out = reinterpret_cast<char*>(buffer);
        std::size_t room = sizeof buffer;
        const bool failed = iconv(converter, from, count, &out, &room) == static_cast<std::size_t>(-1);
        const int error = failed ? errno : 0;
        append(buffer, (sizeof buffer - room) / sizeof(char32_t));
        return error;
    };
    while (left > 0) {
        const int error = step(&in, &left);
        if (error == EILSEQ || error == EINVAL) {
            append(&Replacement, 1);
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
    text.resize(written);
    return text;
}

} // namespace

namespace {

/// What some bytes give, read alone from the first state.
struct Reading {
    int Error = 0;
    std::size_t Taken = 0;
    std::size_t Written = 0;
    char32_t First = 0;
};

Reading ReadAlone(iconv_t handle, std::string_view bytes)
{
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 4> in{};
    std::ranges::copy(bytes, in.begin());
    std::array<char32_t, 4> out{};
    char* from = in.data();
    auto* to = reinterpret_cast<char*>(out.data());
    std::size_t left = bytes.size(), room = sizeof out;
    const bool failed = iconv(handle, &from, &left, &to, &room) == static_cast<std::size_t>(-1);
    return {failed ? errno : 0, bytes.size() - left, (sizeof out - room) / sizeof(char32_t), out[0]};
}

char32_t Valid(char32_t code)
{
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? Replacement : code;
}

/// A character of one byte, read alone.
bool IsWhole(const Reading& reading)
{
    return reading.Error == 0 && reading.Taken == 1 && reading.Written == 1;
}

} // namespace

struct TextDecoder::Converter {
    /// In `Pairs`, for what is no character of two bytes, which the system's converter then reads.
    static constexpr char32_t NoPair = 0xFFFFFFFF;

    iconv_t Handle;
    /// What each byte stands for, in an encoding of one byte a character, learnt from the system's converter
    /// once: reading it one character at a time costs many times more.
    std::optional<std::array<char32_t, 256>> Bytes;
    /// In an encoding of one or two bytes a character that reads ASCII as ASCII, learnt likewise: what each
    /// byte stands for alone (`Bytes`, with NoPair for one that starts a longer character) and, at
    /// (first - 0x80) * 256 + second, what each pair that starts so stands for.
    std::vector<char32_t> Pairs;
    /// Whether ASCII reads as ASCII.
    bool ReadsAscii = false;

    explicit Converter(iconv_t handle) : Handle(handle)
    {
        LearnTables();
        ReadsAscii = Read(AsciiProbe) == AsciiProbe;
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(Handle); }

    /// Through the tables where there are some, else through the system's converter.
    std::string Read(std::string_view bytes) const
    {
        if (!Bytes)
            return Convert(Handle, bytes);
        if (!Pairs.empty())
            return ReadPairs(bytes);
        return WrittenText(bytes.size() * 3, [&](char* out) {
            for (const char byte : bytes)
                out = WriteUtf8((*Bytes)[static_cast<unsigned char>(byte)], out);
            return out;
        });
    }

private:
    void LearnTables()
    {
        std::array<char32_t, 256> bytes{};
        bool leads = false;
        for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
            const char one = static_cast<char>(byte);
            const Reading alone = ReadAlone(Handle, std::string_view(&one, 1));
            if (IsWhole(alone) || alone.Error == EILSEQ) {
                bytes[byte] = alone.Error == EILSEQ ? Replacement : Valid(alone.First);
            } else if (alone.Error == EINVAL && byte >= 0x80) {
                bytes[byte] = NoPair;
                leads = true;
            } else {
                // It changes the state, or waits for what may follow: only the system's converter reads it.
                return;
            }
        }
        if (!leads) {
            Bytes = bytes;
            return;
        }
        for (char32_t byte = 0; byte < 0x80; ++byte) {
            if (bytes[byte] != byte)
                return;
        }
        Pairs.assign(0x80 * 256, NoPair);
        for (std::size_t first = 0x80; first < bytes.size(); ++first) {
            if (bytes[first] != NoPair)
                continue;
            for (std::size_t second = 0; second < 256; ++second) {
                const std::array pair{static_cast<char>(first), static_cast<char>(second)};
                const Reading read = ReadAlone(Handle, std::string_view(pair.data(), pair.size()));
                if (read.Error == 0 && read.Taken == 2 && read.Written == 1)
                    Pairs[(first - 0x80) * 256 + second] = Valid(read.First);
            }
        }
        Bytes = bytes;
    }

    /// Through the tables as far as they reach, and the rest through the system's converter.
    std::string ReadPairs(std::string_view bytes) const
    {
        std::string text(bytes.size() * 4, '\0');
        char* out = text.data();
        std::size_t at = 0;
        while (at < bytes.size()) {
            const auto first = static_cast<unsigned char>(bytes[at]);
            if (first < 0x80) {
                *out++ = static_cast<char>(first);
                ++at;
                continue;
            }
            char32_t code = (*Bytes)[first];
            if (code == NoPair && at + 1 < bytes.size())
                code = Pairs[(first - 0x80) * 256 + static_cast<unsigned char>(bytes[at + 1])];
            if (code == NoPair)
                break;
            out = WriteUtf8(code, out);
            at += (*Bytes)[first] == NoPair ? 2 : 1;
        }
        text.resize(static_cast<std::size_t>(out - text.data()));
        if (at < bytes.size())
            text += Convert(Handle, bytes.substr(at));
        return text;
    }
};

namespace {

/// Opened once for each encoding and thread: closing the last converter of an encoding unloads the system's
/// module for it, which the next page in that encoding would load again. Nothing when there is none.
std::shared_ptr<const TextDecoder::Converter> SystemConverter(const std::string& name)
{
    thread_local std::map<std::string, std::shared_ptr<const TextDecoder::Converter>> opened;
    if (const auto found = opened.find(name); found != opened.end())
        return found->second;
    std::shared_ptr<const TextDecoder::Converter> converter;
    if (const iconv_t handle = iconv_open(Target, name.c_str()); handle != reinterpret_cast<iconv_t>(-1))
        converter = std::make_shared<const TextDecoder::Converter>(handle);
    return opened[name] = converter;
}

template <bool BigEndian>
std::string Utf16ToUtf8(std::string_view bytes)
{
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]),
                   second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(BigEndian ? first << 8 | second : second << 8 | first);
    };
    // Two bytes become at most three, and four at most four.
    return WrittenText(bytes.size() / 2 * 3 + 3, [&](char* out) {
        std::size_t at = 0;
        for (; at + 2 <= bytes.size(); at += 2) {
            const char32_t unit = unitAt(at);
            if (unit < 0x80) {
                *out++ = static_cast<char>(unit);
                continue;
            }
            if (unit >= 0xD800 && unit <= 0xDBFF && at + 4 <= bytes.size()) {
                if (const char32_t low = unitAt(at + 2); low >= 0xDC00 && low <= 0xDFFF) {
                    out = WriteUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
                    at += 2;
                    continue;
                }
            }
            out = WriteUtf8(unit >= 0xD800 && unit <= 0xDFFF ? Replacement : unit, out);
        }
        return at < bytes.size() ? WriteUtf8(Replacement, out) : out;
    });
}

} // namespace

std::optional<TextDecoder> TextDecoder::Open(std::string_view encoding)
{
    if (!IsPlainName(encoding))
        return std::nullopt;
    const std::string name = LowerAscii(encoding);
    constexpr std::pair<std::string_view, Kind> OwnKinds[] = {
        {"utf-8", Kind::Utf8},         {"utf8", Kind::Utf8},        {"windows-1252", Kind::Windows1252},
        {"cp1252", Kind::Windows1252}, {"utf-16le", Kind::Utf16LE}, {"utf-16be", Kind::Utf16BE}};
    for (const auto& [own, kind] : OwnKinds) {
        if (name == own)
            return TextDecoder(kind, nullptr);
    }
    std::shared_ptr<const Converter> converter = SystemConverter(name);
    if (!converter)
        return std::nullopt;
    return TextDecoder(Kind::System, std::move(converter));
}

bool TextDecoder::ReadsAscii() const
{
    switch (kind_) {
    case Kind::Utf8:
    case Kind::Windows1252:
        return true;
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        return false;
    case Kind::System:
        break;
    }
    return converter_->ReadsAscii;
}

std::string TextDecoder::Decode(std::string_view bytes) const
{
    switch (kind_) {
    case Kind::Utf8:
        return RepairedUtf8(bytes);
    case Kind::Windows1252:
        return Windows1252ToUtf8(bytes);
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        return kind_ == Kind::Utf16BE ? Utf16ToUtf8<true>(bytes) : Utf16ToUtf8<false>(bytes);
    case Kind::System:
        break;
    }
    return converter_->Read(bytes);
}

} // namespace qb
