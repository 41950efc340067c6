// The media type of a served file. A protocol handler reports none, and the engine needs one.
#pragma once

#include "platform/system/Bytes.h"

#include <string>

namespace qb {

/// From the name, and from the content where the name says nothing. Text that is valid UTF-8 and declares no
/// character set that the engine knows gets ";charset=utf-8"; any other must not, since that would override
/// its own declaration.
std::string ContentTypeOf(std::string_view name, ByteSpan content);

} // namespace qb
