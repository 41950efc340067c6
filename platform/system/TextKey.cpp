#include "platform/system/TextKey.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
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

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

std::int32_t Length(std::string_view text)
{
    return static_cast<std::int32_t>(text.size());
}

icu::StringPiece Piece(std::string_view text)
{
    return {text.data(), Length(text)};
}

/// The start of the last character of a text, which is not empty.
std::size_t LastCharacter(std::string_view text)
{
    std::size_t at = text.size() - 1;
    while (at > 0 && IsContinuation(text[at]))
        --at;
    return at;
}

/// The length of the text without a character that it ends in the middle of.
std::size_t WholeCharacters(std::string_view text)
{
    if (text.empty())
        return 0;
    const std::size_t last = LastCharacter(text);
    const auto lead = static_cast<unsigned char>(text[last]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.size() - last < length ? last : text.size();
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

std::unique_ptr<icu::UnicodeSet> FrozenSet(const std::string& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    auto set = std::make_unique<icu::UnicodeSet>(icu::UnicodeString::fromUTF8(pattern), status);
    Check(status);
    set->freeze();
    return set;
}

/// Characters beyond ASCII are settled when they are their own key wherever they stand: composed, joining
/// nothing before them, no blank, and without regard to case not folding either.
struct Characters {
    /// The settled ones and the ASCII that is its own key, but for runs of spaces: the most of most text,
    /// copied as it stands.
    std::unique_ptr<icu::UnicodeSet> Plain;
    /// The settled ones and ASCII, before which a text may be cut.
    std::unique_ptr<icu::UnicodeSet> CutBefore;
    /// Those and the blanks, which end a run of characters that ICU keys.
    std::unique_ptr<icu::UnicodeSet> Boundary;
};

const Characters& CharactersOf(bool caseless)
{
    const auto make = [](const std::string& settled, const std::string& plainAscii) {
        const std::string ascii = "[\\u0000-\\u007F]";
        return Characters{FrozenSet("[[" + settled + "-" + ascii + "]" + plainAscii + "]"),
                          FrozenSet("[" + settled + ascii + "]"),
                          FrozenSet("[" + settled + ascii + "[:White_Space:]]")};
    };
    const std::string composed = "[:NFC_Quick_Check=Yes:]&[:Canonical_Combining_Class=0:]&[:^White_Space:]";
    static const Characters cased = make("[" + composed + "]", "[\\u0020-\\u007F]");
    static const Characters folded =
        make("[" + composed + "&[:^Changes_When_Casefolded:]]", "[[\\u0020-\\u007F]-[A-Z]]");
    return caseless ? folded : cased;
}

/// The one character that case folding needs decomposed first, and those that decompose to it.
const icu::UnicodeSet& FoldedOnlyDecomposed()
{
    static const auto set = [] {
        constexpr UChar32 Ypogegrammeni = 0x0345;
        auto characters = std::make_unique<icu::UnicodeSet>(Ypogegrammeni, Ypogegrammeni);
        const auto decomposed = FrozenSet("[:NFD_Quick_Check=No:]");
        icu::UnicodeString decomposition;
        for (std::int32_t range = 0; range < decomposed->getRangeCount(); ++range) {
            for (UChar32 code = decomposed->getRangeStart(range); code <= decomposed->getRangeEnd(range);
                 ++code) {
                if (Decomposition().getDecomposition(code, decomposition) &&
                    decomposition.indexOf(Ypogegrammeni) >= 0)
                    characters->add(code);
            }
        }
        characters->freeze();
        return characters;
    }();
    return *set;
}

/// The characters that fold to one settled character in any text, as they do alone: the capitals of most
/// scripts. They are folded a character at a time, which costs far less than a call to fold a text.
const icu::UnicodeSet& SimplyFolded()
{
    static const auto set = [] {
        auto characters = std::make_unique<icu::UnicodeSet>();
        const auto folding = FrozenSet("[[:Changes_When_Casefolded:]&[:NFC_Quick_Check=Yes:]&"
                                       "[:Canonical_Combining_Class=0:]]");
        const icu::UnicodeSet& settled = *CharactersOf(true).CutBefore;
        for (std::int32_t range = 0; range < folding->getRangeCount(); ++range) {
            for (UChar32 code = folding->getRangeStart(range); code <= folding->getRangeEnd(range); ++code) {
                const UChar32 simple = u_foldCase(code, U_FOLD_CASE_DEFAULT);
                icu::UnicodeString full(code);
                full.foldCase(U_FOLD_CASE_DEFAULT);
                if (simple != code && full == icu::UnicodeString(simple) && settled.contains(simple) &&
                    !FoldedOnlyDecomposed().contains(code))
                    characters->add(code);
            }
        }
        characters->freeze();
        return characters;
    }();
    return *set;
}

/// For each character, the others whose key, decomposed, holds it. Any other character is its own key,
/// decomposed.
const std::unordered_map<char32_t, std::vector<char32_t>>& SourcesOf(bool caseless)
{
    const auto make = [](bool caseless) {
        const auto candidates = FrozenSet(caseless ? "[[:NFD_Quick_Check=No:][:Changes_When_Casefolded:]]"
                                                   : "[:NFD_Quick_Check=No:]");
        std::unordered_map<char32_t, std::vector<char32_t>> sources;
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString expansion, folded;
        for (std::int32_t range = 0; range < candidates->getRangeCount(); ++range) {
            for (UChar32 code = candidates->getRangeStart(range); code <= candidates->getRangeEnd(range);
                 ++code) {
                Decomposition().normalize(icu::UnicodeString(code), expansion, status);
                if (caseless) {
                    folded = expansion;
                    Decomposition().normalize(folded.foldCase(U_FOLD_CASE_DEFAULT), expansion, status);
                }
                Check(status);
                for (std::int32_t at = 0; at < expansion.length(); at = expansion.moveIndex32(at, 1)) {
                    std::vector<char32_t>& of = sources[static_cast<char32_t>(expansion.char32At(at))];
                    if (code != expansion.char32At(at) &&
                        (of.empty() || of.back() != static_cast<char32_t>(code)))
                        of.push_back(static_cast<char32_t>(code));
                }
            }
        }
        return sources;
    };
    static const auto folding = make(true), keeping = make(false);
    return caseless ? folding : keeping;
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
    // What was held back goes with the start of the text, up to the first place to cut it; the rest of the
    // text is keyed where it stands.
    const std::size_t first = held_.empty() ? 0 : FirstCut(text);
    if (first == text.size()) {
        held_ += text;
        if (held_.size() > MostHeld)
            Finish(key);
        return;
    }
    held_ += text.substr(0, first);
    WriteWhole(held_, key);
    held_.clear();
    text.remove_prefix(first);
    const std::size_t cut = LastCut(text);
    WriteWhole(text.substr(0, cut), key);
    held_.assign(text.substr(cut));
}

std::size_t TextKeyWriter::FirstCut(std::string_view text) const
{
    // Not inside the character that what was held back ends in.
    const auto start =
        static_cast<std::size_t>(std::ranges::find_if_not(text, IsContinuation) - text.begin());
    const std::string_view rest = text.substr(start);
    return start + static_cast<std::size_t>(CharactersOf(caseless_).CutBefore->spanUTF8(
                       rest.data(), Length(rest), USET_SPAN_NOT_CONTAINED));
}

std::size_t TextKeyWriter::LastCut(std::string_view text) const
{
    const std::size_t whole = WholeCharacters(text);
    const auto after = static_cast<std::size_t>(CharactersOf(caseless_).CutBefore->spanBackUTF8(
        text.data(), Length(text.substr(0, whole)), USET_SPAN_NOT_CONTAINED));
    return after > 0 ? LastCharacter(text.substr(0, after)) : 0;
}

void TextKeyWriter::Finish(std::string& key)
{
    WriteWhole(held_, key);
    held_.clear();
}

void TextKeyWriter::WriteWhole(std::string_view text, std::string& key)
{
    const Characters& characters = CharactersOf(caseless_);
    const std::size_t start = key.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (const auto plain = static_cast<std::size_t>(
                characters.Plain->spanUTF8(rest.data(), Length(rest), USET_SPAN_CONTAINED));
            plain > 0) {
            AppendPlain(rest.substr(0, plain), key);
            at += plain;
            continue;
        }
        if (const char c = rest.front(); IsAscii(c)) {
            // A capital, or a blank other than the space.
            if (static_cast<unsigned char>(c) > ' ')
                key += LowerAscii(c);
            else if (!inBlank_)
                key += ' ';
            inBlank_ = static_cast<unsigned char>(c) <= ' ';
            ++at;
            continue;
        }
        if (const auto simple = caseless_ ? static_cast<std::size_t>(SimplyFolded().spanUTF8(
                                                rest.data(), Length(rest), USET_SPAN_CONTAINED))
                                          : 0;
            simple > 0) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(rest.data());
            for (std::int32_t next = 0; next < static_cast<std::int32_t>(simple);) {
                UChar32 code = 0;
                U8_NEXT(bytes, next, Length(rest), code);
                AppendUtf8(key, static_cast<char32_t>(u_foldCase(code, U_FOLD_CASE_DEFAULT)));
            }
            inBlank_ = false;
            at += simple;
            continue;
        }
        if (const std::size_t blank = BlankAt(rest, 0); blank > 0) {
            if (!inBlank_)
                key += ' ';
            inBlank_ = true;
            at += blank;
            continue;
        }
        const auto others = static_cast<std::size_t>(
            characters.Boundary->spanUTF8(rest.data(), Length(rest), USET_SPAN_NOT_CONTAINED));
        // An accent among them may join the character before them.
        const std::size_t joined = key.size() > start && !inBlank_ ? LastCharacter(key) : key.size();
        joined_.assign(key, joined).append(rest.substr(0, others));
        key.resize(joined);
        AppendCollapsed(KeyOf(joined_), key);
        at += others;
    }
}

void TextKeyWriter::AppendPlain(std::string_view text, std::string& key)
{
    if ((inBlank_ && text.front() == ' ') || text.find("  ") != std::string_view::npos) {
        for (const char c : text) {
            if (c != ' ' || !inBlank_)
                key += c;
            inBlank_ = c == ' ';
        }
        return;
    }
    key.append(text);
    inBlank_ = text.back() == ' ';
}

std::string_view TextKeyWriter::KeyOf(std::string_view text)
{
    const auto normalize = [&](const icu::Normalizer2& form, std::string_view from, std::string& to) {
        to.clear();
        icu::StringByteSink<std::string> sink(&to);
        UErrorCode status = U_ZERO_ERROR;
        form.normalizeUTF8(0, Piece(from), sink, nullptr, status);
        Check(status);
        return std::string_view(to);
    };
    if (!caseless_)
        return normalize(Composition(), text, scratch_[0]);
    // Folding commutes with decomposition but for one character.
    if (FoldedOnlyDecomposed().spanUTF8(text.data(), Length(text), USET_SPAN_NOT_CONTAINED) != Length(text))
        text = normalize(Decomposition(), text, scratch_[1]);
    scratch_[0].clear();
    icu::StringByteSink<std::string> sink(&scratch_[0]);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, Piece(text), sink, nullptr, status);
    Check(status);
    return normalize(Composition(), scratch_[0], scratch_[1]);
}

void TextKeyWriter::AppendCollapsed(std::string_view text, std::string& key)
{
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t blank = BlankAt(text, at); blank > 0) {
            if (!inBlank_)
                key += ' ';
            inBlank_ = true;
            at += blank;
            continue;
        }
        std::size_t next = at + 1;
        while (next < text.size() && IsContinuation(text[next]))
            ++next;
        key.append(text.substr(at, next - at));
        inBlank_ = false;
        at = next;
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

CharacterSources::CharacterSources(std::string_view key, bool caseless)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed =
        Decomposition().normalize(icu::UnicodeString::fromUTF8(Piece(key)), status);
    Check(status);
    const auto isBlank = [](UChar32 code) { return code <= ' ' || u_isUWhiteSpace(code); };
    UChar32 chosen = U_SENTINEL, lastOther = U_SENTINEL;
    for (std::int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        const UChar32 code = decomposed.char32At(at);
        if (isBlank(code))
            continue;
        (u_getCombiningClass(code) == 0 ? chosen : lastOther) = code;
    }
    if (chosen == U_SENTINEL)
        chosen = lastOther;
    if (chosen == U_SENTINEL)
        return;

    characters_.push_back(static_cast<char32_t>(chosen));
    const auto& sources = SourcesOf(caseless);
    if (const auto found = sources.find(static_cast<char32_t>(chosen)); found != sources.end())
        characters_.insert(characters_.end(), found->second.begin(), found->second.end());
    std::ranges::sort(characters_);
    characters_.erase(std::ranges::unique(characters_).begin(), characters_.end());
    for (const char32_t code : characters_) {
        std::string bytes;
        AppendUtf8(bytes, code);
        leads_[static_cast<unsigned char>(bytes.front())] = true;
    }
    for (int lead = 0; lead < 256; ++lead) {
        if (leads_[static_cast<std::size_t>(lead)])
            leadBytes_.push_back(static_cast<char>(lead));
    }
}

std::size_t CharacterSources::Find(std::string_view text) const
{
    const auto byByte = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at) {
            if (leads_[static_cast<unsigned char>(text[at])] && IsSource(text, at))
                return at;
        }
        return to;
    };
    if (leadBytes_.size() > MostLeadBytes)
        return byByte(0, text.size());
    for (std::size_t at = 0; at < text.size();) {
        // memchr passes over many bytes at a time, and most text has none of these.
        std::size_t first = text.size();
        for (const char lead : leadBytes_) {
            if (const void* found = std::memchr(text.data() + at, lead, first - at))
                first = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        }
        if (first == text.size() || IsSource(text, first))
            return first;
        // The byte starts other characters too, which text of their script is full of.
        const std::size_t to = std::min(text.size(), first + 1 + ByByte);
        if (const std::size_t found = byByte(first + 1, to); found < to)
            return found;
        at = to;
    }
    return text.size();
}

std::size_t CharacterSources::FindLast(std::string_view text) const
{
    for (std::size_t at = text.size(); at > 0;) {
        --at;
        if (leads_[static_cast<unsigned char>(text[at])] && IsSource(text, at))
            return at;
    }
    return text.size();
}

bool CharacterSources::IsSource(std::string_view text, std::size_t at) const
{
    const std::string_view character = text.substr(at, 4);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t length = 0;
    UChar32 code = 0;
    U8_NEXT(bytes, length, Length(character), code);
    if (code < 0)
        return at + static_cast<std::size_t>(length) == text.size();
    return std::ranges::binary_search(characters_, static_cast<char32_t>(code));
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
    if (!MayStartBlank(text.substr(at, 2)))
        return 0;
    const std::string_view character = text.substr(at, 4);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t length = 0;
    UChar32 code = 0;
    U8_NEXT(bytes, length, static_cast<std::int32_t>(character.size()), code);
    return code >= 0 && u_isUWhiteSpace(code) ? static_cast<std::size_t>(length) : 0;
}

} // namespace qb
