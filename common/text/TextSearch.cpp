#include "common/text/TextSearch.h"

#include "common/text/PageText.h"
#include "platform/system/TextKey.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace qb {
namespace {

/// What a character boundary is judged by on either side of a place; IsCharacterBoundary looks no further.
constexpr std::size_t Context = 64;
/// Of a text that is searched whole, keyed at a time.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

/// The most characters that compose into one, as the four of "ᾂ" do.
constexpr std::size_t MostComposed = 4;

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Whether a character that starts at `at` is one of the blanks that a key makes one space of: most are
/// told by their first byte alone.
inline bool IsBlank(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead <= ' ';
    if (lead != 0xC2 && (lead < 0xE1 || lead > 0xE3))
        return false;
    return MayStartBlank(text.substr(at, 2)) && BlankAt(text, at) > 0;
}

/// The place after the first `count` characters of the text that are no blanks, and how many it lacks.
std::pair<std::size_t, std::size_t> AfterCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    while (at < text.size() && count > 0) {
        if (!IsContinuation(text[at]) && !IsBlank(text, at))
            --count;
        ++at;
    }
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return {at, count};
}

/// The start of the last `count` characters of the text that are no blanks, if it has so many.
std::optional<std::size_t> StartOfLast(std::string_view text, std::size_t count)
{
    for (std::size_t at = text.size(); at > 0;) {
        --at;
        if (IsContinuation(text[at]) || IsBlank(text, at))
            continue;
        if (--count == 0)
            return at;
    }
    return std::nullopt;
}

} // namespace

/// The search through one text, fed a piece at a time. It keeps the text's key only from where the word may
/// still start, and a little before it for the boundaries of characters.
///
/// Only the text within reach of a source of the word's key is keyed: any match holds a character that comes
/// from one, and spans no more than the word's reach on either side of it. Of the rest, which is most of
/// a page in another script, the key is never made: the text is passed over between places where it may be
/// cut, and the key starts again after it.
class TextSearch::Matching {
public:
    explicit Matching(const TextSearch& search)
        : key_(search.key_),
          startsCharacter_(search.startsCharacter_),
          sources_(search.sources_),
          reach_(search.reach_),
          caseless_(!search.matchCase_),
          keys_(caseless_)
    {}

    /// Whether the word is found in the text so far.
    bool Write(std::string_view text)
    {
        if (!sources_.Any())
            return Key(text);
        while (!text.empty()) {
            if (keyLeft_ > 0 || seekingCut_) {
                const std::size_t end = InReach(text);
                if (Key(text.substr(0, end)))
                    return true;
                text.remove_prefix(end);
                continue;
            }
            const std::size_t source = sources_.Find(text);
            if (Defer(text.substr(0, source)))
                return true;
            text.remove_prefix(source);
            if (text.empty())
                break;
            // The text before the source, as far back as the word reaches.
            if (dropped_ && Restart())
                return true;
            dropped_ = false;
            const bool found = Key(deferred_);
            deferred_.clear();
            if (found)
                return true;
            keyLeft_ = reach_;
        }
        return false;
    }

    /// Whether the word is found in the whole text.
    bool Finish()
    {
        // What was deferred is beyond the reach of any source.
        keys_.Finish(window_);
        return Look(true);
    }

private:
    bool Key(std::string_view text)
    {
        keys_.Write(text, window_);
        return Look(false);
    }

    /// The length of the start of the text that is within reach of a source, up to a place to cut it.
    std::size_t InReach(std::string_view text)
    {
        std::size_t at = 0;
        for (;;) {
            while (keyLeft_ > 0 && at < text.size()) {
                // Fewer bytes than the characters left hold fewer characters: the last source among
                // them is reached from first.
                const std::string_view next = text.substr(at, keyLeft_);
                if (const std::size_t source = sources_.FindLast(next); source < next.size()) {
                    keyLeft_ = reach_;
                    at += source + 1;
                    continue;
                }
                const auto [after, left] = AfterCharacters(next, keyLeft_);
                at += after;
                keyLeft_ = left;
            }
            if (keyLeft_ > 0)
                return text.size();
            // A source before the place to cut is reached from too.
            const std::size_t cut = at + keys_.FirstCut(text.substr(at));
            const std::size_t source = at + sources_.Find(text.substr(at, cut - at));
            if (source == cut) {
                seekingCut_ = cut == text.size();
                return cut;
            }
            keyLeft_ = reach_;
            at = source + 1;
        }
    }

    /// Keeps of text with no source only what the word may reach from a source after it, from a place to
    /// cut it: whether the word is found, where the text is keyed after all.
    bool Defer(std::string_view text)
    {
        if (const auto from = StartOfLast(text, reach_)) {
            if (const std::size_t cut = keys_.LastCut(text.substr(0, *from)); cut > 0) {
                deferred_.assign(text.substr(cut));
                dropped_ = true;
                return false;
            }
        }
        deferred_ += text;
        if (deferred_.size() < MostDeferred)
            return false;
        if (const auto from = StartOfLast(deferred_, reach_)) {
            if (const std::size_t cut = keys_.LastCut(std::string_view(deferred_).substr(0, *from));
                cut > 0) {
                deferred_.erase(0, cut);
                dropped_ = true;
                return false;
            }
        }
        // Text with nowhere to cut it, which no page of words holds, is keyed after all.
        const bool found = (dropped_ && Restart()) || Key(deferred_);
        dropped_ = false;
        deferred_.clear();
        return found;
    }

    /// Ends the key before text that was passed over: whether the word is found in it.
    bool Restart()
    {
        keys_.Finish(window_);
        const bool found = Look(false);
        keys_ = TextKeyWriter(caseless_);
        window_.clear();
        from_ = 0;
        return found;
    }

    bool Look(bool last)
    {
        // glibc's memmem is linear in the text whatever the word: two-way for long words.
        while (from_ + key_.size() <= window_.size()) {
            const void* found =
                memmem(window_.data() + from_, window_.size() - from_, key_.data(), key_.size());
            if (!found)
                break;
            const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - window_.data());
            const std::size_t end = at + key_.size();
            if (!last && end + Context > window_.size()) {
                // What follows may still join its last character.
                from_ = at;
                Trim();
                return false;
            }
            if ((!startsCharacter_ || IsCharacterBoundary(window_, at)) && IsCharacterBoundary(window_, end))
                return true;
            from_ = at + 1;
        }
        if (window_.size() + 1 > key_.size())
            from_ = std::max(from_, window_.size() + 1 - key_.size());
        Trim();
        return false;
    }

    /// Drops what is before the place from which the word is still looked for, and its context.
    void Trim()
    {
        std::size_t drop = from_ > Context ? from_ - Context : 0;
        while (drop > 0 && IsContinuation(window_[drop]))
            --drop;
        window_.erase(0, drop);
        from_ -= drop;
    }

    /// Of deferred text, which is cut or keyed after all.
    static constexpr std::size_t MostDeferred = std::size_t{1} << 20;

    const std::string& key_;
    bool startsCharacter_;
    const CharacterSources& sources_;
    std::size_t reach_;
    bool caseless_;
    TextKeyWriter keys_;
    std::string window_;
    std::size_t from_ = 0;
    /// How many characters that are no blanks are still keyed, after the last source.
    std::size_t keyLeft_ = 0;
    /// Whether they were, and the place to cut the text is still to come.
    bool seekingCut_ = false;
    /// Text with no source after those, kept as far back as the word reaches from a place to cut it.
    std::string deferred_;
    /// Whether text before it was passed over.
    bool dropped_ = false;
};

TextSearch::TextSearch(std::string_view word, bool matchCase)
    : matchCase_(matchCase),
      key_(TextKey(word, !matchCase)),
      startsCharacter_(IsCharacterBoundary("a" + key_.substr(0, Context), 1)),
      sources_(key_, !matchCase),
      reach_(MostComposed * (key_.size() + 2 * Context))
{}

bool TextSearch::Finds(std::string_view page) const
{
    if (key_.empty())
        return true;
    Matching matching(*this);
    bool found = false;
    ReadTextOfPage(page, [&](std::string_view piece) { return !(found = matching.Write(piece)); });
    return found || matching.Finish();
}

bool TextSearch::FindsInText(std::string_view text) const
{
    if (key_.empty())
        return true;
    Matching matching(*this);
    while (text.size() > PieceSize) {
        std::size_t end = PieceSize;
        while (end > 0 && IsContinuation(text[end]))
            --end;
        if (matching.Write(text.substr(0, end)))
            return true;
        text.remove_prefix(end);
    }
    return matching.Write(text) || matching.Finish();
}

} // namespace qb
