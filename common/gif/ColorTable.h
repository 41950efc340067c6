// The global or a local colour table of a GIF picture.
#pragma once

#include "platform/system/ByteReader.h"
#include "platform/system/Pixels.h"

#include <optional>

namespace qb::gif {

/// Refers to the file's bytes, which must outlive it.
class TColorTable {
public:
    /// Reads the table that the packed byte of a screen or image descriptor announces, if any.
    static std::optional<TColorTable> Read(ByteReader& in, std::uint8_t packed);

    int Count() const { return static_cast<int>(triples_.size() / 3); }
    /// Throws Error when the table has no such entry.
    Pixel GetColor(int index) const;
    std::vector<Pixel> CreatePalette() const;

private:
    explicit TColorTable(ByteSpan triples) : triples_(triples) {}

    ByteSpan triples_;
};

} // namespace qb::gif
