// Blocks of bytes, owned and borrowed, and their view as text.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace qb {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
/// A block that several owners read, and that goes with the last of them.
using SharedBytes = std::shared_ptr<const Bytes>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

inline Bytes ToBytes(std::string_view text)
{
    return ToBytes(AsBytes(text));
}

} // namespace qb
