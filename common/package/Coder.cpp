#include "common/package/Coder.h"

namespace qb {

Bytes TLZCoder::Process(ByteSpan source, Mode mode) const
{
    const TZCompress zlib{Level};
    const TZCompress::Progress progress = [this](const auto&... step) { DoProgress(step...); };
    return mode == Mode::Compress ? zlib.CompressStream(source, progress)
                                  : zlib.DecompressStream(source, progress);
}

} // namespace qb
