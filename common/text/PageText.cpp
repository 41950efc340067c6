#include "common/text/PageText.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlCharset.h"
#include "common/text/HtmlStrip.h"
#include "common/text/Search.h"
#include "platform/system/Text.h"

namespace qb {
namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

} // namespace

PageReader::PageReader(std::string_view page) : markup_(page)
{
    std::optional<PageEncoding> encoding = DeclaredEncoding(page);
    if (!encoding)
        return;
    markup_.remove_prefix(encoding->MarkSize);
    if (encoding->Wide) {
        converted_ = encoding->Decoder.Decode(markup_);
        markup_ = converted_;
        decoder_ = TextDecoder::Open("UTF-8");
    } else {
        decoder_ = std::move(encoding->Decoder);
    }
}

std::string PageReader::Text(std::string_view bytes) const
{
    if (decoder_)
        return decoder_->Decode(bytes);
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string CollapseBlanks(std::string_view text, bool noBreak)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    bool blank = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        const bool wide = noBreak && c == 0xC2 && text.substr(at).starts_with(NoBreakSpace);
        if (wide || c <= ' ') {
            if (!blank)
                collapsed += ' ';
            blank = true;
            at += wide ? 1 : 0;
        } else {
            collapsed += static_cast<char>(c);
            blank = false;
        }
    }
    return collapsed;
}

std::string TextOfPage(std::string_view page)
{
    const PageReader reader(page);
    return DecodeCharacterReferences(StripMarkup(reader.Text(reader.Markup())));
}

TextSearch::TextSearch(std::string_view word, bool matchCase) : matchCase_(matchCase), word_(Key(word)) {}

bool TextSearch::Finds(std::string_view page) const
{
    return SearchBuffer(Key(TextOfPage(page)), word_, true) >= 0;
}

std::string TextSearch::Key(std::string_view text) const
{
    std::string key = CollapseBlanks(text, true);
    return matchCase_ ? key : FoldCase(key);
}

} // namespace qb
