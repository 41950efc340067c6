// The GIF files that can be a book's brand picture.
#pragma once

#include "platform/system/Bytes.h"

#include <optional>
#include <string>

namespace qb::maker {

/// Resource numbers, in the order of the brand list.
inline constexpr int BuiltInBrands[] = {4001, 4002, 4003, 4004, 4005};

Bytes LoadResourceBrand(int resource);
/// Nothing when there is no such file. Throws FileError.
std::optional<Bytes> LoadBrandFile(const std::string& fileName);
/// Whether the bytes start with "GIF", in any letter case.
bool IsGifStream(ByteSpan stream);

} // namespace qb::maker
