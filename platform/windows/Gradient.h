// Colours, and the steps of a linear gradient between two of them.
#pragma once

#include <cstdint>
#include <vector>

namespace qb {

/// 0x00BBGGRR. A negative value names a system colour by its low byte.
using TColor = std::int32_t;

constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clBtnText = static_cast<TColor>(0x80000012);

/// Resolves a system colour; any other comes back unchanged.
TColor ColorToRGB(TColor color);

/// `count` colours from `from` to one step short of `to`.
std::vector<TColor> GradientSteps(TColor from, TColor to, int count);

} // namespace qb
