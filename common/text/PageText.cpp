#include "common/text/PageText.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlStrip.h"
#include "platform/system/Text.h"
#include "platform/system/TextKey.h"

#include <algorithm>

namespace qb {
namespace {

/// Of a page's bytes, read at a time.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

} // namespace

PageReader::PageReader(std::string_view page) : decoder_(TextDecoder::Utf8()), markup_(page)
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
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(bytes);
    return decoder_.Decode(bytes);
}

void PageReader::TextInPieces(std::string_view bytes,
                              const std::function<void(std::string_view text)>& piece) const
{
    decoder_.DecodeInPieces(bytes, piece);
}

std::string CollapseBlanks(std::string_view text, bool anyBlank)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    bool inBlank = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t blank = anyBlank ? BlankAt(text, at) : static_cast<unsigned char>(text[at]) <= ' ';
        if (blank == 0)
            collapsed += text[at];
        else if (!inBlank)
            collapsed += ' ';
        inBlank = blank > 0;
        at += std::max<std::size_t>(blank, 1);
    }
    return collapsed;
}

void ReadTextOfPage(std::string_view page, const std::function<bool(std::string_view piece)>& take)
{
    const PageReader reader(page);
    MarkupStripper stripper;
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
    // Cut before a tag, where no encoding that is read a piece at a time is in the middle of a character.
    std::string_view markup = reader.Markup();
    while (!markup.empty()) {
        std::size_t end = markup.size() <= PieceSize ? markup.size() : markup.find('<', PieceSize);
        end = std::min(end, markup.size());
        if (!pass(reader.Text(markup.substr(0, end)), false))
            return;
        markup.remove_prefix(end);
    }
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
