#include "platform/system/Resources.h"

#include "platform/system/Text.h"

namespace qb {

const Resource* ResourceModule::Find(ResourceType type, std::string_view name) const
{
    for (const auto table : tables_)
        for (const Resource& resource : table)
            if (resource.Type == type && SameText(resource.Name, name))
                return &resource;
    return nullptr;
}

const Resource* ResourceModule::Find(ResourceType type, int number) const
{
    return Find(type, std::to_string(number));
}

ResourceModule& ThisModule()
{
    // Symbols are hidden, so a program and a library that it loads each have their own.
    static ResourceModule resources;
    return resources;
}

ByteSpan ResourceData(ResourceType type, int number)
{
    const Resource* resource = ThisModule().Find(type, number);
    return resource ? resource->Data : ByteSpan{};
}

} // namespace qb
