// The checked cursor through which all untrusted bytes are read. Integers are little-endian.
#pragma once

#include "platform/system/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>

namespace qb {

class EndOfData : public std::runtime_error {
public:
    EndOfData() : std::runtime_error("Unexpected end of data") {}
};

/// A read that would pass the end throws EndOfData and takes nothing.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest_(bytes) {}

    std::size_t Remaining() const { return rest_.size(); }
    bool AtEnd() const { return rest_.empty(); }

    ByteSpan Take(std::size_t count)
    {
        if (count > rest_.size())
            throw EndOfData{};
        const ByteSpan taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    void Skip(std::size_t count) { Take(count); }
    std::string Text(std::size_t count) { return std::string(AsText(Take(count))); }

    std::uint8_t U8() { return Take(1)[0]; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Integer(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Integer(4)); }
    double F64() { return std::bit_cast<double>(Integer(8)); }

    template <std::size_t Size>
    std::array<std::uint8_t, Size> Array()
    {
        std::array<std::uint8_t, Size> bytes{};
        std::ranges::copy(Take(Size), bytes.begin());
        return bytes;
    }

private:
    std::uint64_t Integer(std::size_t size)
    {
        const ByteSpan bytes = Take(size);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t{bytes[i]} << (8 * i);
        return value;
    }

    ByteSpan rest_;
};

} // namespace qb
