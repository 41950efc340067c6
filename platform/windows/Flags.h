// A set of the members of a small enumeration.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qb {

/// Member n is bit n.
template <typename Enum>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(std::initializer_list<Enum> members)
    {
        for (const Enum member : members)
            Set(member);
    }

    static constexpr Flags FromBits(std::uint32_t bits)
    {
        Flags flags;
        flags.bits_ = bits;
        return flags;
    }

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Has(Enum member) const { return (bits_ & Bit(member)) != 0; }
    constexpr void Set(Enum member, bool on = true)
    {
        bits_ = on ? bits_ | Bit(member) : bits_ & ~Bit(member);
    }

    constexpr Flags operator|(Flags other) const { return FromBits(bits_ | other.bits_); }
    bool operator==(const Flags&) const = default;

private:
    static constexpr std::uint32_t Bit(Enum member) { return 1U << static_cast<unsigned>(member); }

    std::uint32_t bits_ = 0;
};

} // namespace qb
