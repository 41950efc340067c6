#include "platform/system/TextKey.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace qb {
namespace {

/// Pieces are cut small enough for ICU's 32-bit lengths.
constexpr std::size_t PieceSize = std::size_t{1} << 16;
/// Text with no place to cut it, which no page of words holds, is keyed when there is this much of it.
constexpr std::size_t MostHeld = std::size_t{1} << 20;

void Check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode: ") + u_errorName(status));
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

icu::StringPiece Piece(std::string_view text)
{
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

const icu::Normalizer2& Composition()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = icu::Normalizer2::getNFCInstance(status);
    Check(status);
    return *form;
}

const icu::Normalizer2& Decomposition()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = icu::Normalizer2::getNFDInstance(status);
    Check(status);
    return *form;
}

std::string Normalized(const icu::Normalizer2& form, std::string_view text)
{
    std::string normal;
    normal.reserve(text.size());
    icu::StringByteSink<std::string> sink(&normal);
    UErrorCode status = U_ZERO_ERROR;
    form.normalizeUTF8(0, Piece(text), sink, nullptr, status);
    Check(status);
    return normal;
}

std::string Folded(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    icu::StringByteSink<std::string> sink(&folded);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, Piece(text), sink, nullptr, status);
    Check(status);
    return folded;
}

/// Whether the text's key is the text itself: it is composed already, and without regard to case none of
/// its characters folds. So it is for most text of most scripts, which need not be copied three times.
bool IsOwnKey(std::string_view text, bool caseless)
{
    UErrorCode status = U_ZERO_ERROR;
    if (!Composition().isNormalizedUTF8(Piece(text), status) || U_FAILURE(status))
        return false;
    if (!caseless)
        return true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 code = 0;
        U8_NEXT(bytes, at, length, code);
        if (code >= 'A' && (code < 0 || u_hasBinaryProperty(code, UCHAR_CHANGES_WHEN_CASEFOLDED)))
            return false;
    }
    return true;
}

/// Whether the key of what stands before `code` cannot depend on what follows, nor the key of what follows
/// on what stands before: it joins nothing before it in either form, and keeps its case.
bool StartsApart(UChar32 code)
{
    return Decomposition().hasBoundaryBefore(code) && Composition().hasBoundaryBefore(code) &&
           !u_hasBinaryProperty(code, UCHAR_CHANGES_WHEN_CASEFOLDED);
}

/// The last place before which `text` may be cut, or 0. Every ASCII character is such a place, and text
/// without one mostly holds syllables or ideographs, which are others.
std::size_t LastCut(std::string_view text)
{
    for (std::size_t at = text.size(); at > 0; --at) {
        if (IsAscii(text[at - 1]))
            return at - 1;
        if (text.size() - at > 256)
            break;
    }
    // Some scripts go on for long without ASCII.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (auto at = static_cast<std::int32_t>(text.size()); at > 0;) {
        UChar32 code = 0;
        U8_PREV(bytes, 0, at, code);
        if (code >= 0 && StartsApart(code))
            return static_cast<std::size_t>(at);
        if (text.size() - static_cast<std::size_t>(at) > 4096)
            break;
    }
    return text.size() > MostHeld ? text.size() : 0;
}

} // namespace

void TextKeyWriter::Write(std::string_view text, std::string& key)
{
    while (text.size() > PieceSize) {
        std::size_t end = PieceSize;
        while (end > 0 && IsContinuation(text[end]))
            --end;
        Write(text.substr(0, end), key);
        text.remove_prefix(end);
    }
    held_ += text;
    const std::size_t cut = LastCut(held_);
    if (cut == 0)
        return;
    WriteWhole(std::string_view(held_).substr(0, cut), key);
    held_.erase(0, cut);
}

void TextKeyWriter::Finish(std::string& key)
{
    WriteWhole(held_, key);
    held_.clear();
}

void TextKeyWriter::WriteWhole(std::string_view text, std::string& key) const
{
    while (!text.empty()) {
        // ASCII before the next other character is its own key, but for a letter that an accent may join.
        const std::size_t other =
            static_cast<std::size_t>(std::ranges::find_if_not(text, IsAscii) - text.begin());
        const std::size_t plain = other == text.size() ? other : other > 0 ? other - 1 : 0;
        const std::size_t start = key.size();
        key.append(text.substr(0, plain));
        if (caseless_)
            std::for_each(key.begin() + static_cast<std::ptrdiff_t>(start), key.end(),
                          [](char& c) { c = LowerAscii(c); });
        text.remove_prefix(plain);
        if (text.empty())
            break;

        const std::size_t end =
            static_cast<std::size_t>(std::find_if(text.begin() + 1, text.end(), IsAscii) - text.begin());
        const std::string_view rest = text.substr(0, end);
        if (IsOwnKey(rest, caseless_))
            key.append(rest);
        else if (caseless_)
            key.append(Normalized(Composition(), Folded(Normalized(Decomposition(), rest))));
        else
            key.append(Normalized(Composition(), rest));
        text.remove_prefix(end);
    }
}

std::string TextKey(std::string_view text, bool caseless)
{
    std::string key;
    key.reserve(text.size());
    TextKeyWriter writer(caseless);
    writer.Write(text, key);
    writer.Finish(key);
    return key;
}

bool IsCharacterBoundary(std::string_view text, std::size_t at)
{
    if (at == 0 || at >= text.size())
        return true;
    if (IsContinuation(text[at]))
        return false;
    // Only the neighbourhood counts, and a page would be read from its start.
    constexpr std::size_t Context = 64;
    std::size_t from = at > Context ? at - Context : 0;
    while (from > 0 && IsContinuation(text[from]))
        --from;
    std::size_t to = std::min(text.size(), at + Context);
    while (to < text.size() && IsContinuation(text[to]))
        ++to;

    struct Close {
        void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
    };
    thread_local const std::unique_ptr<UBreakIterator, Close> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, Close> opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        Check(status);
        return opened;
    }();
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data() + from, static_cast<std::int64_t>(to - from), &status);
    ubrk_setUText(breaks.get(), &utext, &status);
    Check(status);
    const bool boundary = ubrk_isBoundary(breaks.get(), static_cast<std::int32_t>(at - from)) != 0;
    utext_close(&utext);
    return boundary;
}

std::size_t BlankAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead <= ' ' ? 1 : 0;
    // Only these lead bytes start any of Unicode's other spaces.
    if (lead != 0xC2 && lead != 0xE1 && lead != 0xE2 && lead != 0xE3)
        return 0;
    const std::string_view character = text.substr(at, 4);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t length = 0;
    UChar32 code = 0;
    U8_NEXT(bytes, length, static_cast<std::int32_t>(character.size()), code);
    return code >= 0 && u_isUWhiteSpace(code) ? static_cast<std::size_t>(length) : 0;
}

} // namespace qb
