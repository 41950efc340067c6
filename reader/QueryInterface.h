// The reader library's one export. It hands the maker the viewer, which the library carries as a resource.
#pragma once

#include "platform/system/Resources.h"

namespace qb {

/// The number of the viewer program among the library's resources of type RcData.
inline constexpr int ViewerResource = 101;

enum QueryKind : std::int32_t { qiLoadResource = 2, qiFreeResource = 3 };

struct TResourceQuery {
    // Results; left as they are when there is no such resource.
    const Resource* Handle = nullptr;
    const std::uint8_t* Data = nullptr;
    std::uint32_t Size = 0;

    /// Null means the library itself, and is replaced by it.
    const ResourceModule* Module = nullptr;
    /// A number below 65,536, or else the address of a text.
    std::uintptr_t ResName = 0;
    ResourceType ResType = ResourceType::RcData;
};

/// True for the two kinds, even when the resource is missing: the caller tests Size.
extern "C" [[gnu::visibility("default")]] bool QueryInterface(std::int32_t kind, TResourceQuery& query);

} // namespace qb
