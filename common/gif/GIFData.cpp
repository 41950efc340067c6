#include "common/gif/GIFData.h"

#include "common/gif/Blocks.h"
#include "common/gif/Decoder.h"
#include "common/gif/Error.h"

#include <exception>
#include <sstream>
#include <utility>

namespace qb::gif {
namespace {

enum class Introducer : std::uint8_t { Extension = 0x21, Image = 0x2C, Trailer = 0x3B };

Error InvalidSeparator(Introducer introducer)
{
    std::ostringstream text;
    text << "Invalid GIF seperator: $" << std::hex << std::uppercase << static_cast<int>(introducer);
    return Error(text.str());
}

void RefuseIf(bool tooLarge)
{
    if (tooLarge)
        throw Error("GIF picture too large");
}

} // namespace

TGIFData::TGIFData(ByteSpan file, DecodeHooks hooks) : stream_(ToBytes(file)), hooks_(std::move(hooks)) {}

int TGIFData::FrameCount()
{
    if (!std::exchange(decoded_, true))
        Decode();
    return static_cast<int>(frames_.size());
}

void TGIFData::CheckFrameNumber(int number)
{
    const int count = FrameCount();
    if (number < 0 || number >= count)
        throw Error("Invalid frame number " + std::to_string(number) + " (0.." + std::to_string(count - 1) +
                    ")");
}

const TGIFFrame& TGIFData::Frame(int number)
{
    CheckFrameNumber(number);
    return frames_[number];
}

void TGIFData::Decode()
{
    std::exception_ptr failure;
    try {
        ByteReader in(stream_);
        ReadScreen(in);
        while (LoadFrame(in)) {
        }
    } catch (const EndOfData&) {
        // Many files lack their trailer; one that is cut shorter still shows what it has.
    } catch (const Error&) {
        failure = std::current_exception();
    }

    // Not sooner: behind a message box, timers go on asking for frames.
    if (hooks_.ShowError) {
        for (const std::string& message : extensionErrors_)
            hooks_.ShowError(message);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TGIFData::ReadScreen(ByteReader& in)
{
    in.Skip(6); // signature and version, which are the caller's to check
    const int width = in.U16();
    const int height = in.U16();
    RefuseIf(width > MaxSide || height > MaxSide);
    screenWidth_ = width;
    screenHeight_ = height;

    const std::uint8_t packed = in.U8();
    in.Skip(2); // background colour and aspect ratio
    globalColorTable_ = TColorTable::Read(in, packed);
}

bool TGIFData::LoadFrame(ByteReader& in)
{
    std::vector<TGIFExtension> extensions;
    for (;;) {
        switch (const auto introducer = static_cast<Introducer>(in.U8())) {
        case Introducer::Extension:
            if (const std::optional<TGIFExtension> extension = ReadExtension(in))
                extensions.push_back(*extension);
            RefuseIf(extensions.size() > MaxExtensions);
            break;
        case Introducer::Image: {
            TGIFFrame frame = RenderFrame(in);
            for (const TGIFExtension& extension : extensions)
                std::visit([&](const auto& kind) { Apply(kind, frame); }, extension);
            frames_.push_back(std::move(frame));
            return true;
        }
        case Introducer::Trailer:
            return false;
        default:
            throw InvalidSeparator(introducer);
        }
    }
}

TImageDescriptor TGIFData::ReadDescriptor(ByteReader& in) const
{
    TImageDescriptor image{.Left = in.U16(), .Top = in.U16(), .Width = in.U16(), .Height = in.U16()};
    const std::uint8_t packed = in.U8();
    image.Interlaced = (packed & 0x40) != 0;
    image.ColorTable = TColorTable::Read(in, packed);
    if (!image.ColorTable)
        image.ColorTable = globalColorTable_;
    return image;
}

TGIFFrame TGIFData::RenderFrame(ByteReader& in)
{
    const TImageDescriptor image = ReadDescriptor(in);
    pixelCount_ += static_cast<std::size_t>(image.Width) * image.Height;
    RefuseIf(image.Width > MaxSide || image.Height > MaxSide || pixelCount_ > MaxPixels ||
             frames_.size() == MaxFrames);

    const TRasterData raster{.CodeSize = in.U8(), .Stream = ReadSubBlocks(in)};
    const auto palette = image.ColorTable ? image.ColorTable->CreatePalette() : std::vector<Pixel>();
    TGIFFrame frame{image, PixelBuffer(image.Width, image.Height)};
    TDecoder(raster).Decode(frame.Bitmap, palette, image.Interlaced);
    return frame;
}

void TGIFData::Apply(const TGraphicControlExtension& control, TGIFFrame& frame)
{
    frame.Delay = control.DelayFigure();
}

void TGIFData::Apply(const TPlainTextExtension& text, TGIFFrame& frame)
{
    RefuseIf(++textCount_ > MaxTexts);
    try {
        const TextBox box = text.InColors(frame.Descriptor.ColorTable);
        if (hooks_.PaintText && !box.Text.empty())
            hooks_.PaintText(frame.Bitmap, box);
    } catch (const Error& error) {
        if (extensionErrors_.size() < MaxShownErrors)
            extensionErrors_.emplace_back(error.what());
    }
}

} // namespace qb::gif
