#include "common/package/ZComp32.h"

#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"
#include "platform/system/ScopeExit.h"

#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace qb {
namespace {

constexpr std::size_t SizeFieldSize = 4;
constexpr std::size_t StepSize = 65535;
constexpr int WindowBits = 15;
constexpr int MemoryLevel = 8;
/// At best, deflate spends two bits on a match of 258 bytes.
constexpr std::size_t BestRatio = 1032;

void Check(int code)
{
    if (code != Z_OK && code != Z_STREAM_END)
        throw ECompressionError(code);
}

/// Feeds `source` through `code` (deflate or inflate) into `target`, a step at a time, up to the stream's
/// end. zlib reports an error when a step can neither read nor write, so this never waits for what cannot
/// come.
void Pump(int (*code)(z_stream*, int), z_stream& stream, ByteSpan source, std::span<std::uint8_t> target,
          const TZCompress& sender, const TZCompress::Progress& progress)
{
    // zlib refuses a null pointer even when there is nothing to write.
    std::uint8_t nowhere = 0;
    stream.next_in = source.data();
    stream.next_out = target.empty() ? &nowhere : target.data();

    for (int result = Z_OK; result != Z_STREAM_END;) {
        const std::size_t unread = source.size() - stream.total_in;
        stream.avail_in = static_cast<uInt>(std::min(unread, StepSize));
        stream.avail_out =
            static_cast<uInt>(std::min<std::size_t>(target.size() - stream.total_out, UINT_MAX));
        result = code(&stream, unread <= StepSize ? Z_FINISH : Z_NO_FLUSH);
        Check(result);
        if (progress)
            progress(sender, stream.total_in, stream.total_out);
    }
}

} // namespace

ECompressionError::ECompressionError(int zlibCode)
    : std::runtime_error("Error in compression: " + std::to_string(zlibCode))
{}

CompressedBlock TZCompress::CompressStream(ByteSpan source, const Progress& progress) const
{
    if (Level >= CompressionLevelTable.size() || !std::in_range<std::uint32_t>(source.size()))
        throw ECompressionError(Z_STREAM_ERROR);

    z_stream stream{};
    Check(deflateInit2(&stream, CompressionLevelTable[Level], Z_DEFLATED, WindowBits, MemoryLevel,
                       Z_DEFAULT_STRATEGY));
    const ScopeExit end([&] { deflateEnd(&stream); });

    CompressedBlock block;
    ByteWriter(block).U32(static_cast<std::uint32_t>(source.size()));
    block.resize(SizeFieldSize + deflateBound(&stream, source.size()));
    Pump(deflate, stream, source, std::span(block).subspan(SizeFieldSize), *this, progress);
    block.resize(SizeFieldSize + stream.total_out);
    return block;
}

Bytes TZCompress::DecompressStream(ByteSpan block, const Progress& progress) const
{
    if (block.size() < SizeFieldSize)
        throw ECompressionError(Z_BUF_ERROR);
    const std::size_t size = ByteReader(block).U32();
    const ByteSpan source = block.subspan(SizeFieldSize);
    // The size is not to be trusted with an allocation that the bytes present could never fill.
    if (size > source.size() * BestRatio)
        throw ECompressionError(Z_DATA_ERROR);

    z_stream stream{};
    Check(inflateInit2(&stream, WindowBits));
    const ScopeExit end([&] { inflateEnd(&stream); });
    if (!CheckInflated)
        Check(inflateValidate(&stream, 0));

    Bytes data(size);
    Pump(inflate, stream, source, data, *this, progress);
    if (stream.total_out != size)
        throw ECompressionError(Z_DATA_ERROR);
    return data;
}

} // namespace qb
