// CRC-32 as zlib computes it.
#pragma once

#include "platform/system/Bytes.h"

namespace qb {

/// Continues a checksum over more bytes; a new one starts from 0.
std::uint32_t CrcBuffer(std::uint32_t crc, ByteSpan bytes);

inline std::uint32_t CrcStream(ByteSpan bytes)
{
    return CrcBuffer(0, bytes);
}

} // namespace qb
