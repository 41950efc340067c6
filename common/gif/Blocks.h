// GIF's sub-blocks: chains of at most 255 bytes, each after its length, ended by an empty one.
#pragma once

#include "platform/system/ByteReader.h"

namespace qb::gif {

/// The next sub-block, or as much of it as the file still holds. Empty at the end of chain or file.
ByteSpan ReadSubBlock(ByteReader& in);
/// The rest of a chain, joined.
Bytes ReadSubBlocks(ByteReader& in);
void SkipSubBlocks(ByteReader& in);
/// The sub-block that opens an extension, cut or padded with zeros to the size it should have.
Bytes ReadFixedBlock(ByteReader& in, std::size_t size);

} // namespace qb::gif
