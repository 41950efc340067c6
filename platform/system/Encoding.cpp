#include "platform/system/Encoding.h"

#include "platform/system/EncodingTable.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace qb {
namespace {

constexpr std::string_view ReplacementCharacter = "\uFFFD";
/// The detector judges by this much of a text's start, which is what browsers look at too.
constexpr std::size_t DetectedBytes = 1 << 16;

/// Where the detector finds these, the engine finds the encoding that the text is most often in: Chinese as
/// GBK, and Hebrew in the Windows code page, whose superset ISO-8859-8 nearly is.
constexpr std::pair<std::string_view, std::string_view> EngineReadingOfDetected[] = {
    {"GB18030", "gbk"},
    {"ISO-8859-8", "windows-1255"},
    {"ISO-8859-8-I", "windows-1255"},
};

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterHandle = std::unique_ptr<UConverter, CloseConverter>;

/// Where the converter meets a sequence that the encoding does not define, U+FFFD for it and its ASCII bytes
/// read again, since they cannot have been meant as part of it; what the text's end cuts short is one
/// character.
void SubstituteAndRereadAscii(const void*, UConverterToUnicodeArgs* args, const char* units,
                              std::int32_t length, UConverterCallbackReason reason, UErrorCode* error)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    std::array<UChar, 8> characters{0xFFFD};
    std::size_t count = 1;
    const bool cut = args->flush && args->source == args->sourceLimit;
    for (std::int32_t unit = 1; !cut && unit < length && count < characters.size(); ++unit) {
        if (static_cast<unsigned char>(units[unit]) < 0x80)
            characters[count++] = static_cast<UChar>(units[unit]);
    }
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, characters.data(), static_cast<std::int32_t>(count), 0, error);
}

ConverterHandle OpenConverter(const char* name)
{
    UErrorCode error = U_ZERO_ERROR;
    ConverterHandle converter(ucnv_open(name, &error));
    if (U_FAILURE(error))
        throw std::logic_error(std::string("The system has no converter ") + name);
    return converter;
}

/// A converter that reads `entry` as the engine does.
ConverterHandle OpenReader(const EncodingEntry& entry)
{
    ConverterHandle converter = OpenConverter(entry.Converter);
    // Otherwise the converter's own substitution, which is the engine's: U+FFFD, or U+001A for a broken
    // byte in some encodings.
    if (entry.RereadsAscii) {
        UErrorCode error = U_ZERO_ERROR;
        ucnv_setToUCallBack(converter.get(), SubstituteAndRereadAscii, nullptr, nullptr, nullptr, &error);
    }
    return converter;
}

/// What a converter has read and not yet written: the first half of a surrogate pair, whose second half is
/// read next.
struct Between {
    UChar Lead = 0;
};

/// Appends `bytes` read by `from` to `text`. With `flush` the text ends there.
void Convert(UConverter& from, Between& between, std::string_view bytes, bool flush, std::string& text)
{
    // Reading into UTF-16 and writing that as UTF-8 is faster than the converters' own way between two of
    // them.
    constexpr std::size_t Room = 4096;
    std::array<UChar, Room + 1> characters;
    const char* source = bytes.data();
    const char* const end = source + bytes.size();
    while (true) {
        UChar* target = characters.data();
        if (between.Lead != 0)
            *target++ = std::exchange(between.Lead, 0);
        UErrorCode error = U_ZERO_ERROR;
        ucnv_toUnicode(&from, &target, characters.data() + characters.size(), &source, end, nullptr, flush,
                       &error);
        auto count = static_cast<std::int32_t>(target - characters.data());
        const bool last = flush && source == end && error != U_BUFFER_OVERFLOW_ERROR;
        if (count > 0 && U16_IS_LEAD(characters[count - 1]) && !last)
            between.Lead = characters[--count];
        const std::size_t written = text.size();
        text.resize(written + 3 * static_cast<std::size_t>(count));
        std::int32_t length = 0;
        UErrorCode writing = U_ZERO_ERROR;
        u_strToUTF8WithSub(text.data() + written, static_cast<std::int32_t>(text.size() - written), &length,
                           characters.data(), count, 0xFFFD, nullptr, &writing);
        text.resize(written + static_cast<std::size_t>(U_SUCCESS(writing) ? length : 0));
        if (error == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(error)) {
            // Not met with the converters above, whose errors become characters; the rest is not read.
            text += ReplacementCharacter;
        }
        return;
    }
}

/// The thread's converters, reset for each text: opening one costs more than reading a title.
struct ThreadConverters {
    std::map<const EncodingEntry*, ConverterHandle> Readers;

    UConverter& ReaderOf(const EncodingEntry& entry)
    {
        ConverterHandle& reader = Readers[&entry];
        if (!reader)
            reader = OpenReader(entry);
        ucnv_resetToUnicode(reader.get());
        return *reader;
    }
};

ThreadConverters& Converters()
{
    thread_local ThreadConverters converters;
    return converters;
}

void AppendUserDefined(std::string_view bytes, std::string& text)
{
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        AppendUtf8(text, code < 0x80 ? code : 0xF700 + code);
    }
}

/// The first place from `at` on where a character of valid UTF-8 starts.
std::size_t CharacterStart(std::string_view text, std::size_t at)
{
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

/// A label, as a page writes it, in small letters and without blanks around it.
std::string CleanLabel(std::string_view label)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; };
    while (!label.empty() && isBlank(label.front()))
        label.remove_prefix(1);
    while (!label.empty() && isBlank(label.back()))
        label.remove_suffix(1);
    return LowerAscii(label);
}

} // namespace

std::optional<TextDecoder> TextDecoder::ForLabel(std::string_view label)
{
    if (const EncodingEntry* entry = EncodingOfLabel(CleanLabel(label)))
        return TextDecoder(*entry);
    return std::nullopt;
}

TextDecoder TextDecoder::Utf8()
{
    static const EncodingEntry& entry = *EncodingOfLabel("utf-8");
    return TextDecoder(entry);
}

TextDecoder TextDecoder::Windows1252()
{
    static const EncodingEntry& entry = *EncodingOfLabel("windows-1252");
    return TextDecoder(entry);
}

std::string_view TextDecoder::Name() const
{
    return entry_->Name;
}

bool TextDecoder::ReadsAscii() const
{
    return entry_->ReadsAscii;
}

std::string TextDecoder::Decode(std::string_view bytes) const
{
    std::string text;
    switch (entry_->Read) {
    case Reading::Utf8:
        if (IsValidUtf8(bytes))
            return std::string(bytes);
        break;
    case Reading::Replacement:
        return bytes.empty() ? std::string() : std::string(ReplacementCharacter);
    case Reading::UserDefined:
        AppendUserDefined(bytes, text);
        return text;
    case Reading::Converter:
        break;
    }
    ThreadConverters& converters = Converters();
    Between between;
    text.reserve(bytes.size());
    Convert(converters.ReaderOf(*entry_), between, bytes, true, text);
    // A text of many characters of more bytes than they had grows by doubling; the rest is let go.
    if (text.capacity() > text.size() + text.size() / 8 + 64)
        text.shrink_to_fit();
    return text;
}

void TextDecoder::DecodeInPieces(std::string_view bytes,
                                 const std::function<void(std::string_view text)>& piece,
                                 std::size_t pieceSize) const
{
    pieceSize = std::max<std::size_t>(pieceSize, 4);
    if (entry_->Read == Reading::Utf8 && IsValidUtf8(bytes)) {
        // The text as it stands, cut only between characters.
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = CharacterStart(bytes, std::min(bytes.size(), at + pieceSize));
            piece(bytes.substr(at, end - at));
            at = end;
        }
        return;
    }
    StreamDecoder decoder(*this);
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        text.clear();
        decoder.Decode(bytes.substr(at, pieceSize), text);
        if (!text.empty())
            piece(text);
    }
    text.clear();
    decoder.Finish(text);
    if (!text.empty())
        piece(text);
}

struct StreamDecoder::State {
    /// The converter writes U+001A for some broken characters that a text's end cuts short, but U+FFFD
    /// where it holds them from before: the last bytes wait for the end, and are read as a whole text's.
    static constexpr std::size_t HeldBytes = 4;

    const EncodingEntry& Entry;
    ConverterHandle Reader;
    Between Pending;
    std::string Held;
    /// Whether a text in the replacement encoding has been given its one character.
    bool Replaced = false;

    explicit State(const EncodingEntry& entry) : Entry(entry)
    {
        if (entry.Read == Reading::Converter || entry.Read == Reading::Utf8) {
            Reader = OpenReader(entry);
        }
    }
};

StreamDecoder::StreamDecoder(TextDecoder encoding) : state_(std::make_unique<State>(*encoding.entry_)) {}
StreamDecoder::StreamDecoder(StreamDecoder&&) noexcept = default;
StreamDecoder& StreamDecoder::operator=(StreamDecoder&&) noexcept = default;
StreamDecoder::~StreamDecoder() = default;

void StreamDecoder::Decode(std::string_view bytes, std::string& text)
{
    State& state = *state_;
    switch (state.Entry.Read) {
    case Reading::Replacement:
        if (!bytes.empty() && !state.Replaced)
            text += ReplacementCharacter;
        state.Replaced |= !bytes.empty();
        return;
    case Reading::UserDefined:
        AppendUserDefined(bytes, text);
        return;
    case Reading::Utf8:
        // Most pieces are whole characters of valid UTF-8, which need no converting.
        if (state.Held.empty() && ucnv_toUCountPending(state.Reader.get(), nullptr) == 0 &&
            state.Pending.Lead == 0 && IsValidUtf8(bytes)) {
            text += bytes;
            return;
        }
        break;
    case Reading::Converter:
        break;
    }
    const auto convert = [&](std::string_view some) {
        Convert(*state.Reader, state.Pending, some, false, text);
    };
    if (bytes.size() >= State::HeldBytes) {
        convert(state.Held);
        convert(bytes.substr(0, bytes.size() - State::HeldBytes));
        state.Held = bytes.substr(bytes.size() - State::HeldBytes);
    } else if (state.Held.size() + bytes.size() > State::HeldBytes) {
        const std::string joined = state.Held + std::string(bytes);
        convert(std::string_view(joined).substr(0, joined.size() - State::HeldBytes));
        state.Held = joined.substr(joined.size() - State::HeldBytes);
    } else {
        state.Held += bytes;
    }
}

void StreamDecoder::Finish(std::string& text)
{
    State& state = *state_;
    if (state.Reader) {
        Convert(*state.Reader, state.Pending, state.Held, true, text);
        state.Held.clear();
        ucnv_resetToUnicode(state.Reader.get());
        state.Pending = {};
    }
    state.Replaced = false;
}

TextDecoder DetectedEncoding(std::string_view bytes)
{
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&error),
                                                                              ucsdet_close);
    if (U_FAILURE(error))
        return TextDecoder::Windows1252();
    // Markup is the same in every encoding, and would only blur the judgement.
    ucsdet_enableInputFilter(detector.get(), true);
    const std::string_view start = bytes.substr(0, DetectedBytes);
    ucsdet_setText(detector.get(), start.data(), static_cast<std::int32_t>(start.size()), &error);
    std::int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &error);
    for (std::int32_t match = 0; U_SUCCESS(error) && match < count; ++match) {
        const char* found = ucsdet_getName(matches[match], &error);
        if (U_FAILURE(error) || !found)
            break;
        std::string_view name = found;
        for (const auto& [detected, read] : EngineReadingOfDetected) {
            if (name == detected)
                name = read;
        }
        const std::optional<TextDecoder> encoding = TextDecoder::ForLabel(name);
        if (encoding && encoding->ReadsAscii() && *encoding != TextDecoder::Utf8())
            return *encoding;
    }
    return TextDecoder::Windows1252();
}

} // namespace qb
