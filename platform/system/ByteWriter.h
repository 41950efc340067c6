// The counterpart of ByteReader: appends little-endian fields to a block of bytes.
#pragma once

#include "platform/system/Bytes.h"

#include <bit>

namespace qb {

class ByteWriter {
public:
    explicit ByteWriter(Bytes& target) : target_(target) {}

    void Append(ByteSpan bytes) { target_.insert(target_.end(), bytes.begin(), bytes.end()); }
    void Text(std::string_view text) { Append(AsBytes(text)); }
    void Zeros(std::size_t count) { target_.resize(target_.size() + count); }

    void U8(std::uint8_t value) { target_.push_back(value); }
    void U16(std::uint16_t value) { Integer(value, 2); }
    void U32(std::uint32_t value) { Integer(value, 4); }
    void U64(std::uint64_t value) { Integer(value, 8); }
    void F64(double value) { U64(std::bit_cast<std::uint64_t>(value)); }

private:
    void Integer(std::uint64_t value, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    Bytes& target_;
};

} // namespace qb
