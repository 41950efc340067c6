#include "common/text/TextSearch.h"

#include "common/text/PageText.h"
#include "platform/system/TextKey.h"

#include <algorithm>
#include <cstring>

namespace qb {
namespace {

/// What a character boundary is judged by on either side of a place; IsCharacterBoundary looks no further.
constexpr std::size_t Context = 64;
/// Of a text that is searched whole, keyed at a time.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

/// The search through one text, fed a piece at a time. It keeps the text's key only from where the word may
/// still start, and a little before it for the boundaries of characters.
class TextSearch::Matching {
public:
    explicit Matching(const TextSearch& search)
        : key_(search.key_), startsCharacter_(search.startsCharacter_), keys_(!search.matchCase_)
    {}

    /// Whether the word is found in the text so far.
    bool Write(std::string_view text)
    {
        keys_.Write(text, window_);
        return Look(false);
    }

    /// Whether the word is found in the whole text.
    bool Finish()
    {
        keys_.Finish(window_);
        return Look(true);
    }

private:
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

    const std::string& key_;
    bool startsCharacter_;
    TextKeyWriter keys_;
    std::string window_;
    std::size_t from_ = 0;
};

TextSearch::TextSearch(std::string_view word, bool matchCase)
    : matchCase_(matchCase),
      key_(TextKey(word, !matchCase)),
      startsCharacter_(IsCharacterBoundary("a" + key_.substr(0, Context), 1))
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
