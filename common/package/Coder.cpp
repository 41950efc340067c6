#include "common/package/Coder.h"

namespace qb {

Bytes TLZCoder::Process(ByteSpan source, Mode mode, bool sourceChecked) const
{
    const TZCompress zlib{.Level = Level, .CheckInflated = !sourceChecked};
    const TZCompress::Progress progress = [this](const auto&... step) { DoProgress(step...); };
    return mode == Mode::Compress ? zlib.CompressStream(source, progress)
                                  : zlib.DecompressStream(source, progress);
}

} // namespace qb
