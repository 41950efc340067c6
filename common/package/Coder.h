// What the package writer and the readers have in common: one call that compresses or inflates a block.
#pragma once

#include "common/package/ZComp32.h"

namespace qb {

class TLZCoder {
public:
    enum class Mode { Decompress = 0, Compress = 1 };

    TLZCoder() = default;
    TLZCoder(const TLZCoder&) = delete;
    TLZCoder& operator=(const TLZCoder&) = delete;
    virtual ~TLZCoder() = default;

    std::uint8_t Level = 0;

protected:
    /// With `sourceChecked`, the caller has checked the bytes it inflates, and the stream's own checksum is
    /// not computed again. Throws ECompressionError.
    Bytes Process(ByteSpan source, Mode mode, bool sourceChecked = false) const;
    /// Called between the steps of a block. Progress is shown per file, so nothing happens here.
    virtual void DoProgress(const TZCompress&, std::uint64_t /*consumed*/, std::uint64_t /*produced*/) const
    {}
};

} // namespace qb
