// Listing and creating folders, and writing below one without leaving it.
#pragma once

#include "platform/system/File.h"

#include <functional>

namespace qb {

bool FolderExists(const std::string& path);
/// With all missing parents. Throws FileError.
void CreateFolders(const std::string& path);
std::string CurrentFolder();
/// From the root, without "." and ".." elements; links are left as they are.
std::string AbsolutePath(const std::string& path);

struct FolderEntry {
    std::string Name;
    bool IsFolder = false;
    std::uint64_t Size = 0;
    FileId Id;
};

/// The regular files and then the sub-folders, each sorted by name, with links followed. Hidden entries
/// (a leading dot) are left out. A folder that cannot be read is empty.
std::vector<FolderEntry> ListFolder(const std::string& folder);

/// Calls `visit` with every entry of ListFolder and its path relative to `folder`, until it returns false.
/// With `descend`, a sub-folder's entries follow it, unless a link has led back to one of its ancestors.
void WalkFolder(const std::string& folder, bool descend,
                const std::function<bool(const std::string& relativePath, const FolderEntry&)>& visit);

/// Writes `folder`/`relativePath` as a FileReplacement, creating the folders between. It follows no link
/// below `folder`, so `relativePath` cannot leave it except by "..", which the caller rules out.
void WriteFileBelow(const std::string& folder, std::string_view relativePath, ByteSpan bytes);

} // namespace qb
