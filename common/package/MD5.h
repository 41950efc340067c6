// MD5 (RFC 1321): how a book stores its passwords.
#pragma once

#include "platform/system/Bytes.h"

#include <array>
#include <string>

namespace qb {

using MD5Digest = std::array<std::uint8_t, 16>;

struct MD5Context {
    std::array<std::uint32_t, 4> State{};
    std::uint64_t BitCount = 0;
    std::array<std::uint8_t, 64> Buffer{};
};

MD5Context MD5Init();
void MD5Update(MD5Context& context, ByteSpan bytes);
/// Clears the context.
MD5Digest MD5Final(MD5Context& context);

MD5Digest MD5Buffer(ByteSpan bytes);
bool MD5Match(std::string_view text, const MD5Digest& digest);

/// Two upper-case hexadecimal digits per byte.
std::string DigestText(ByteSpan digest);
std::string BufferDigestText(ByteSpan bytes);
std::string StringDigestText(std::string_view text);

} // namespace qb
