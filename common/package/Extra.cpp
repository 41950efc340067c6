#include "common/package/Extra.h"

#include "common/package/FormatErrors.h"
#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"
#include "platform/system/Text.h"

namespace qb {
namespace {

constexpr std::size_t ReservedSize = 50;
/// Slashes, not line breaks.
constexpr std::string_view TextSeparator = "/n/n";

} // namespace

Bytes TLZExtra::Encode() const
{
    Bytes block;
    ByteWriter out(block);
    out.U16(ToField<std::uint16_t>(Url.size(), "The brand link"));
    out.U32(ToField<std::uint32_t>(Gif.size(), "The brand picture"));
    out.U32(ToField<std::uint32_t>(ViewerText.size(), "The viewer's text"));
    out.U32(ToField<std::uint32_t>(AboutText.size(), "The about text"));
    out.Zeros(ReservedSize);
    out.Text(Url);
    out.Append(Gif);
    out.Text(ViewerText);
    out.Text(AboutText);
    return block;
}

TLZExtra TLZExtra::Decode(ByteSpan block)
{
    TLZExtra extra;
    try {
        ByteReader in(block);
        const auto urlLen = in.U16();
        const auto gifSize = in.U32();
        const auto viewStringsLen = in.U32();
        const auto aboutLen = in.U32();
        in.Skip(ReservedSize);
        extra.Url = in.Text(urlLen);
        extra.Gif = ToBytes(in.Take(gifSize));
        extra.ViewerText = in.Text(viewStringsLen);
        extra.AboutText = in.Text(aboutLen);
    } catch (const EndOfData&) {
        // The pages can be read without the rest.
    }
    return extra;
}

std::string JoinViewStrings(const ViewStringTable& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined.append(text).append(TextSeparator);
    return joined;
}

ViewStringTable SplitViewStrings(std::string_view joined)
{
    ViewStringTable texts;
    for (std::string& text : texts)
        text = TakeUntil(joined, TextSeparator);
    return texts;
}

AboutLines SplitAboutText(std::string_view text)
{
    AboutLines lines;
    lines.Title = TakeUntil(text, "\r\n");
    lines.Link = TakeUntil(text, "\r\n");
    lines.Body = text;
    return lines;
}

} // namespace qb
