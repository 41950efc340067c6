#include "common/package/Crc.h"

#include <zlib.h>

namespace qb {

std::uint32_t CrcBuffer(std::uint32_t crc, ByteSpan bytes)
{
    // An empty span may hold a null pointer, which zlib takes for a request to start again.
    return bytes.empty() ? crc : static_cast<std::uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

} // namespace qb
