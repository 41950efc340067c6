#include "common/gif/Decoder.h"

#include "common/gif/Error.h"

#include <string>

namespace qb::gif {
namespace {

constexpr const char* InvalidStream = "Invalid stream format";

struct Pass {
    int FirstRow;
    int Step;
};

constexpr Pass Sequential[] = {{0, 1}};
constexpr Pass Interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

/// Puts pixels into a bitmap in the order in which an image sends them, and drops those that are too many.
class RowWriter {
public:
    RowWriter(PixelBuffer& bitmap, std::span<const Pass> passes) : bitmap_(bitmap), passes_(passes) {}

    bool IsFull() const { return passes_.empty() || bitmap_.Pixels.empty(); }

    void Put(Pixel pixel)
    {
        if (IsFull())
            return;
        bitmap_.Row(row_)[x_] = pixel;
        if (++x_ == bitmap_.Width)
            NextRow();
    }

private:
    void NextRow()
    {
        x_ = 0;
        row_ += passes_.front().Step;
        while (row_ >= bitmap_.Height) {
            passes_ = passes_.subspan(1);
            if (passes_.empty())
                return;
            row_ = passes_.front().FirstRow;
        }
    }

    PixelBuffer& bitmap_;
    std::span<const Pass> passes_; // the current one and those to come
    int x_ = 0;
    int row_ = 0;
};

int CheckedCodeSize(int size)
{
    if (size < 2 || size > 9)
        throw Error("Invalid LZW Code Size: " + std::to_string(size));
    return size;
}

} // namespace

TDecoder::TDecoder(const TRasterData& raster)
    : source_(raster.Stream),
      codeSize_(CheckedCodeSize(raster.CodeSize)),
      clearCode_(1 << codeSize_),
      endCode_(clearCode_ + 1)
{
    ClearTable();
}

void TDecoder::Decode(PixelBuffer& bitmap, std::span<const Pixel> palette, bool interlaced)
{
    RowWriter out(bitmap, interlaced ? std::span<const Pass>(Interlaced) : Sequential);
    Code old = 0;
    bool cleared = false;
    while (const std::optional<Code> next = ReadCode()) {
        Code code = *next;
        if (code == clearCode_) {
            ClearTable();
            cleared = true;
            continue;
        }
        if (code == endCode_) {
            if (cleared)
                throw Error(InvalidStream);
            return;
        }

        if (cleared)
            code = code < nextCode_ ? code : 0;
        else if (nextCode_ == TableSize)
            throw Error("Code size overflow");
        else if (code > nextCode_)
            throw Error(InvalidStream);
        else
            AddEntry(old, FirstOf(code == nextCode_ ? old : code));
        cleared = false;
        old = code;

        // One code can stand for thousands of pixels, so those past the last row are not even spelled out.
        if (!out.IsFull()) {
            for (const Code index : StringOf(code))
                out.Put(index < palette.size() ? palette[index] : BlackPixel);
        }
    }
}

std::optional<TDecoder::Code> TDecoder::ReadCode()
{
    for (; bitsLeft_ < currentCodeSize_; bitsLeft_ += 8) {
        if (source_.AtEnd())
            return std::nullopt;
        bits_ |= std::uint32_t{source_.U8()} << bitsLeft_;
    }
    const auto code = static_cast<Code>(bits_ & ((1U << currentCodeSize_) - 1));
    bits_ >>= currentCodeSize_;
    bitsLeft_ -= currentCodeSize_;
    return code;
}

void TDecoder::ClearTable()
{
    currentCodeSize_ = codeSize_ + 1;
    nextCode_ = endCode_ + 1;
}

void TDecoder::AddEntry(Code prefix, Code suffix)
{
    table_[nextCode_++] = {prefix, suffix, FirstOf(prefix)};
    if (nextCode_ == 1 << currentCodeSize_ && currentCodeSize_ < MaxCodeSize)
        ++currentCodeSize_;
}

std::span<const TDecoder::Code> TDecoder::StringOf(Code code)
{
    // A prefix is always an earlier code, so no string is longer than the table.
    auto start = stack_.end();
    for (; code >= clearCode_; code = table_[code].Prefix)
        *--start = table_[code].Suffix;
    *--start = code;
    return {start, stack_.end()};
}

} // namespace qb::gif
