// The CompressedBlock: the size of the data in four bytes, then one zlib stream that holds exactly that much.
#pragma once

#include "platform/system/Bytes.h"

#include <array>
#include <functional>
#include <stdexcept>

namespace qb {

using CompressedBlock = Bytes;

class ECompressionError : public std::runtime_error {
public:
    explicit ECompressionError(int zlibCode);
};

/// The zlib level of each of a book's levels. Not in rising order: -1 is zlib's default.
inline constexpr std::array<int, 4> CompressionLevelTable = {0, 1, 9, -1};

class TZCompress {
public:
    using Progress =
        std::function<void(const TZCompress& sender, std::uint64_t consumed, std::uint64_t produced)>;

    std::uint8_t Level = 2;
    /// Whether inflating checks the stream's own checksum of what it inflates. A caller that has checked the
    /// stream's bytes already spares it a pass over all the data.
    bool CheckInflated = true;

    // Both throw ECompressionError, also for a level outside the table and for data beyond 32 bits of size.
    CompressedBlock CompressStream(ByteSpan source, const Progress& progress = {}) const;
    Bytes DecompressStream(ByteSpan block, const Progress& progress = {}) const;
};

} // namespace qb
