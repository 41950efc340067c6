#include "common/text/PageText.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlStrip.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

} // namespace

PageReader::PageReader(std::string_view page) : markup_(page)
{
    PageEncoding encoding = EncodingOfPage(page);
    markup_.remove_prefix(encoding.MarkSize);
    if (encoding.Decoder.ReadsAscii()) {
        decoder_ = encoding.Decoder;
        return;
    }
    converted_ = encoding.Decoder.Decode(markup_);
    markup_ = converted_;
}

std::string PageReader::Text(std::string_view bytes) const
{
    // Most titles, and many pages, are ASCII, which reads the same in every encoding here.
    if (!decoder_ || std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(bytes);
    return decoder_->Decode(bytes);
}

void PageReader::TextInPieces(std::string_view bytes,
                              const std::function<void(std::string_view text)>& piece) const
{
    if (decoder_)
        decoder_->DecodeInPieces(bytes, piece);
    else
        TextDecoder::Utf8().DecodeInPieces(bytes, piece);
}

std::string CollapseBlanks(std::string_view text, bool noBreak)
{
    // The length of the blank at `at`, or 0.
    const auto blankAt = [&](std::size_t at) -> std::size_t {
        if (static_cast<unsigned char>(text[at]) <= ' ')
            return 1;
        return noBreak && text.substr(at).starts_with(NoBreakSpace) ? NoBreakSpace.size() : 0;
    };
    std::string collapsed(text.size(), '\0');
    char* out = collapsed.data();
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = blankAt(at); length > 0) {
            *out++ = ' ';
            for (at += length; at < text.size() && blankAt(at) > 0;)
                at += blankAt(at);
        } else {
            *out++ = text[at++];
        }
    }
    collapsed.resize(static_cast<std::size_t>(out - collapsed.data()));
    return collapsed;
}

std::string TextOfPage(std::string_view page)
{
    const PageReader reader(page);
    return DecodeCharacterReferences(StripMarkup(reader.Text(reader.Markup())));
}

TextSearch::TextSearch(std::string_view word, bool matchCase)
    : matchCase_(matchCase), word_(CollapseBlanks(word, true))
{
    if (!matchCase)
        word_ = FoldCase(word_);
    if (word_.empty())
        return;
    std::size_t at = 0;
    const char32_t first = TakeCharacter(word_, at);
    std::string encoded;
    for (const char32_t code : matchCase ? std::vector<char32_t>{first} : CharactersFoldingTo(first)) {
        encoded.clear();
        AppendUtf8(encoded, code);
        if (starts_.find(encoded.front()) == std::string::npos)
            starts_ += encoded.front();
    }
}

bool TextSearch::Finds(std::string_view page) const
{
    return FindsInText(TextOfPage(page));
}

bool TextSearch::FindsInText(std::string_view text) const
{
    if (word_.empty())
        return true;
    // Where each byte that may start the word stands next.
    std::vector<std::size_t> next(starts_.size());
    const auto findNext = [&](std::size_t start, std::size_t from) {
        next[start] = std::min(text.find(starts_[start], from), text.size());
    };
    for (std::size_t start = 0; start < starts_.size(); ++start)
        findNext(start, 0);
    while (true) {
        const auto nearest = std::ranges::min_element(next);
        if (*nearest >= text.size())
            return false;
        if (MatchesAt(text, *nearest))
            return true;
        findNext(static_cast<std::size_t>(nearest - next.begin()), *nearest + 1);
    }
}

bool TextSearch::MatchesAt(std::string_view text, std::size_t at) const
{
    const auto blankAt = [&](std::size_t place) {
        return place < text.size() && (static_cast<unsigned char>(text[place]) <= ' ' ||
                                       text.substr(place).starts_with(NoBreakSpace));
    };
    for (std::size_t next = 0; next < word_.size();) {
        // Most places differ at once, in a letter of ASCII on both sides.
        const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        if (at < text.size() && ascii(word_[next]) && word_[next] != ' ' && ascii(text[at])) {
            if ((matchCase_ ? text[at] : LowerAscii(text[at])) != word_[next])
                return false;
            ++at;
            ++next;
            continue;
        }
        const char32_t wanted = TakeCharacter(word_, next);
        if (wanted == ' ') {
            if (!blankAt(at))
                return false;
            while (blankAt(at))
                at += static_cast<unsigned char>(text[at]) <= ' ' ? 1 : NoBreakSpace.size();
            continue;
        }
        if (at >= text.size())
            return false;
        const char32_t met = TakeCharacter(text, at);
        if ((matchCase_ ? met : FoldCase(met)) != wanted)
            return false;
    }
    return true;
}

} // namespace qb
