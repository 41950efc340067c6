// Data compiled into a program or library (see qb_resources in cmake/Resources.cmake).
#pragma once

#include "platform/system/Bytes.h"

namespace qb {

enum class ResourceType {
    Cursor = 1,  // a cursor file
    Bitmap = 2,  // a PNG file
    Icon = 3,    // an icon file
    RcData = 10, // any bytes
};

struct Resource {
    ResourceType Type;
    std::string_view Name; // a numbered resource is named by its decimal digits
    ByteSpan Data;
};

/// The resources of one program or library.
class ResourceModule {
public:
    void Add(std::span<const Resource> table) { tables_.push_back(table); }

    /// Without regard to case; null when there is none.
    const Resource* Find(ResourceType type, std::string_view name) const;
    const Resource* Find(ResourceType type, int number) const;

private:
    std::vector<std::span<const Resource>> tables_;
};

/// The program or library that the calling code is linked into.
ResourceModule& ThisModule();

/// The bytes of a resource of this module; empty when there is none.
ByteSpan ResourceData(ResourceType type, int number);

} // namespace qb
