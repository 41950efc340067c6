#include "reader/QueryInterface.h"

namespace qb {
namespace {

void LoadResource(TResourceQuery& query)
{
    if (!query.Module)
        query.Module = &ThisModule();

    const Resource* resource =
        query.ResName <= UINT16_MAX
            ? query.Module->Find(query.ResType, static_cast<int>(query.ResName))
            : query.Module->Find(query.ResType, reinterpret_cast<const char*>(query.ResName));
    if (!resource)
        return;
    query.Handle = resource;
    query.Data = resource->Data.data();
    query.Size = static_cast<std::uint32_t>(resource->Data.size());
}

} // namespace

bool QueryInterface(std::int32_t kind, TResourceQuery& query)
{
    if (kind == qiLoadResource)
        LoadResource(query);
    // A resource is part of the library's image, so freeing it has nothing to give back.
    return kind == qiLoadResource || kind == qiFreeResource;
}

} // namespace qb
