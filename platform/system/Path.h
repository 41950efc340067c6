// Paths as plain text, with "/" as the separator. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace qb {

/// "a/b.htm" gives "b.htm".
std::string FileNameOf(std::string_view path);
/// "a/b.htm" gives "a/"; a bare name gives an empty text.
std::string FolderOf(std::string_view path);
/// From the last dot of the last element on: "a/b.htm" gives ".htm".
std::string ExtensionOf(std::string_view path);
/// Replaces the extension, or appends one; an empty `extension` removes it.
std::string WithExtension(std::string_view path, std::string_view extension);
std::string WithTrailingSlash(std::string_view folder);
/// In entry names and addresses a backslash is a separator too.
std::string WithForwardSlashes(std::string_view name);

} // namespace qb
