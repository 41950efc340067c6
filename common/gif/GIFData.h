// A GIF file in memory and the frames decoded from it.
#pragma once

#include "common/gif/Extensions.h"

#include <functional>
#include <string>

namespace qb::gif {

// A book's brand picture comes from a stranger, and a few bytes can announce gigabytes.
constexpr int MaxSide = 2048;                       // of the screen and of each image
constexpr std::size_t MaxPixels = 16 * 1024 * 1024; // of all images together
constexpr std::size_t MaxFrames = 10'000;
constexpr std::size_t MaxExtensions = 1000; // before one image
constexpr int MaxTexts = 256;               // plain text extensions of all images
constexpr std::size_t MaxShownErrors = 3;

/// What decoding asks of the program. Either may be left empty.
struct DecodeHooks {
    /// Paints a plain text extension: PaintText of platform/windows/PixelText.h.
    std::function<void(PixelBuffer&, const TextBox&)> PaintText;
    /// Shows why an extension could not be applied. Decoding is over by then, so a modal box is safe.
    std::function<void(const std::string&)> ShowError;
};

/// An image's place on the logical screen, and how it is stored.
struct TImageDescriptor {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Interlaced = false;
    std::optional<TColorTable> ColorTable; // its own, or else the global one
};

struct TGIFFrame {
    TImageDescriptor Descriptor;
    PixelBuffer Bitmap;
    int Delay = 0; // the delay figure, 0 to 30
};

/// The first question about frames decodes the whole file, and only that one can fail with the file's Error.
/// What was read before a failure, or before the data ended early, stays usable.
class TGIFData {
public:
    explicit TGIFData(ByteSpan file, DecodeHooks hooks = {});
    // The frames' colour tables refer to the bytes held here.
    TGIFData(const TGIFData&) = delete;
    TGIFData& operator=(const TGIFData&) = delete;

    bool IsEmpty() const { return stream_.empty(); }
    /// Zero until the file has been decoded.
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    int FrameCount();
    const PixelBuffer& FrameBitmap(int number) { return Frame(number).Bitmap; }
    const TImageDescriptor& FrameDescriptor(int number) { return Frame(number).Descriptor; }
    int FrameDelay(int number) { return Frame(number).Delay; }

private:
    void CheckFrameNumber(int number);
    const TGIFFrame& Frame(int number);

    void Decode();
    void ReadScreen(ByteReader& in);
    /// False at the trailer.
    bool LoadFrame(ByteReader& in);
    TImageDescriptor ReadDescriptor(ByteReader& in) const;
    TGIFFrame RenderFrame(ByteReader& in);
    void Apply(const TGraphicControlExtension& control, TGIFFrame& frame);
    void Apply(const TPlainTextExtension& text, TGIFFrame& frame);

    const Bytes stream_;
    const DecodeHooks hooks_;
    bool decoded_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::optional<TColorTable> globalColorTable_;
    std::vector<TGIFFrame> frames_;

    std::size_t pixelCount_ = 0;
    int textCount_ = 0;
    std::vector<std::string> extensionErrors_;
};

} // namespace qb::gif
