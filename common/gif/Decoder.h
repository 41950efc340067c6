// The LZW decoder that turns the raster data of one GIF image into pixels.
#pragma once

#include "platform/system/ByteReader.h"
#include "platform/system/Pixels.h"

#include <array>
#include <optional>

namespace qb::gif {

struct TRasterData {
    int CodeSize = 0; // the LZW minimum code size
    Bytes Stream;     // the image's sub-blocks, joined
};

class TDecoder {
public:
    /// Throws Error for a code size outside 2 to 9. The data must outlive the decoder.
    explicit TDecoder(const TRasterData& raster);

    /// Fills the bitmap as far as the data goes; an index outside the palette gives black.
    /// Throws Error for codes that make no sense.
    void Decode(PixelBuffer& bitmap, std::span<const Pixel> palette, bool interlaced);

private:
    using Code = std::uint16_t;
    static constexpr int MaxCodeSize = 12;
    static constexpr int TableSize = 1 << MaxCodeSize;

    /// A string: that of the code `Prefix`, and one index more.
    struct Entry {
        Code Prefix;
        Code Suffix;
        Code First;
    };

    std::optional<Code> ReadCode();
    void ClearTable();
    void AddEntry(Code prefix, Code suffix);
    Code FirstOf(Code code) const { return code < clearCode_ ? code : table_[code].First; }
    /// The indexes that a code stands for; valid until the next call.
    std::span<const Code> StringOf(Code code);

    ByteReader source_;
    std::uint32_t bits_ = 0;
    int bitsLeft_ = 0;

    const int codeSize_;
    const Code clearCode_;
    const Code endCode_;
    int currentCodeSize_ = 0;
    int nextCode_ = 0;
    std::array<Entry, TableSize> table_{};
    std::array<Code, TableSize> stack_{};
};

} // namespace qb::gif
