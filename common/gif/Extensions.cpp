#include "common/gif/Extensions.h"

#include "common/gif/Blocks.h"

#include <algorithm>

namespace qb::gif {
namespace {

enum class Label : std::uint8_t {
    PlainText = 0x01,
    GraphicControl = 0xF9,
    Comment = 0xFE,
    Application = 0xFF
};

TGraphicControlExtension ReadGraphicControl(ByteReader& in)
{
    const Bytes block = ReadFixedBlock(in, 4);
    SkipSubBlocks(in);

    ByteReader fields(block);
    fields.Skip(1); // disposal method and transparency flag
    return {.DelayTime = fields.U16()};
}

TPlainTextExtension ReadPlainText(ByteReader& in)
{
    const Bytes block = ReadFixedBlock(in, 12);
    ByteReader fields(block);
    TPlainTextExtension text;
    text.Grid.Left = fields.U16();
    text.Grid.Top = fields.U16();
    text.Grid.Width = fields.U16();
    text.Grid.Height = fields.U16();
    fields.Skip(1); // cell width: the font decides
    text.Grid.LineHeight = fields.U8();
    text.ForegroundIndex = fields.U8();
    text.BackgroundIndex = fields.U8();

    text.Grid.Text = AsText(ReadSubBlock(in));
    if (!text.Grid.Text.empty())
        SkipSubBlocks(in);
    return text;
}

} // namespace

int TGraphicControlExtension::DelayFigure() const
{
    return std::min(DelayTime / 10, 30);
}

TextBox TPlainTextExtension::InColors(const std::optional<TColorTable>& table) const
{
    TextBox box = Grid;
    if (table) {
        box.Color = table->GetColor(ForegroundIndex);
        box.Background = table->GetColor(BackgroundIndex);
    }
    return box;
}

std::optional<TGIFExtension> ReadExtension(ByteReader& in)
{
    switch (static_cast<Label>(in.U8())) {
    case Label::PlainText:
        return ReadPlainText(in);
    case Label::GraphicControl:
        return ReadGraphicControl(in);
    case Label::Application:
        ReadSubBlock(in); // identifier and authentication code
        break;
    case Label::Comment:
    default:
        break;
    }
    SkipSubBlocks(in);
    return std::nullopt;
}

} // namespace qb::gif
