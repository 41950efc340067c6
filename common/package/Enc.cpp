#include "common/package/Enc.h"

namespace qb {

void TEncClass::EncodeBuffer(std::span<std::uint8_t> buffer) const
{
    const ByteSpan key = AsBytes(key_);
    for (std::size_t i = 0; !key.empty() && i < buffer.size(); ++i)
        buffer[i] ^= key[i % key.size()];
}

} // namespace qb
