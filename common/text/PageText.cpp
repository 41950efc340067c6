#include "common/text/PageText.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlStrip.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

/// Of a page's bytes, read at a time.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

/// Where to end the next piece of markup, which reads ASCII as ASCII, so that the search may stop after any
/// piece: before a tag or a byte below 0x30, neither of which is the second byte of a character in any such
/// encoding. Text without one comes in pieces too, only all of them.
std::size_t NextCut(std::string_view markup)
{
    if (markup.size() <= PieceSize)
        return markup.size();
    const auto cut = std::find_if(markup.begin() + PieceSize, markup.end(),
                                  [](char c) { return c == '<' || static_cast<unsigned char>(c) < 0x30; });
    return static_cast<std::size_t>(cut - markup.begin());
}

} // namespace

PageReader::PageReader(std::string_view page) : PageReader(page, EncodingOfPage(page)) {}

PageReader::PageReader(std::string_view page, const PageEncoding& encoding) : markup_(page)
{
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

std::string CollapseBlanks(std::string_view text)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    bool inBlank = false;
    for (const char c : text) {
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        if (!blank || !inBlank)
            collapsed += blank ? ' ' : c;
        inBlank = blank;
    }
    return collapsed;
}

void ReadTextOfPage(std::string_view page, const std::function<bool(std::string_view piece)>& take)
{
    const PageEncoding encoding = EncodingOfPage(page);
    // What a reader sees: a comment ends where the engine ends it.
    MarkupStripper stripper(true);
    ReferenceDecoder references;
    std::string stripped, text;
    const auto pass = [&](std::string_view piece, bool last) {
        stripped.clear();
        text.clear();
        stripper.Write(piece, stripped);
        if (last)
            stripper.Finish(stripped);
        references.Write(stripped, text);
        if (last)
            references.Finish(text);
        return text.empty() || take(text);
    };
    bool goOn = true;
    if (!encoding.Decoder.ReadsAscii()) {
        // Its tags are found only in what it reads as, which is read a piece at a time too rather than made
        // UTF-8 whole, as it is for a title.
        const std::string_view bytes = page.substr(encoding.MarkSize);
        StreamDecoder decoder(encoding.Decoder);
        std::string decoded;
        for (std::size_t at = 0; at < bytes.size() && goOn; at += PieceSize) {
            decoded.clear();
            decoder.Decode(bytes.substr(at, PieceSize), decoded);
            goOn = pass(decoded, false);
        }
        if (goOn) {
            decoded.clear();
            decoder.Finish(decoded);
            goOn = pass(decoded, false);
        }
        if (goOn)
            pass({}, true);
        return;
    }
    const PageReader reader(page, encoding);
    std::string_view markup = reader.Markup();
    while (!markup.empty() && goOn) {
        const std::size_t end = NextCut(markup);
        reader.TextInPieces(markup.substr(0, end),
                            [&](std::string_view text) { goOn = goOn && pass(text, false); });
        markup.remove_prefix(end);
    }
    if (goOn)
        pass({}, true);
}

std::string TextOfPage(std::string_view page)
{
    std::string text;
    ReadTextOfPage(page, [&](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

} // namespace qb
