// Temporary folders and small files.
#pragma once

#include <map>
#include <string>

#include <sys/resource.h>

namespace qb::test {

/// Contents by relative path.
using FileTree = std::map<std::string, std::string>;

/// A new empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + std::string(relative); }

private:
    std::string path_;
};

/// Creates the folders above it, and returns the path.
std::string WriteText(const std::string& path, std::string_view text);
/// Empty when there is no such file.
std::string ReadText(const std::string& path);
void WriteTree(const std::string& folder, const FileTree& files);
/// Every file below a folder, hidden ones included.
FileTree ReadTree(const std::string& folder);

/// While it exists, a file that this process writes fails after its first byte. It works for root too.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// Makes a temporary folder the home of this process and its children, with an xdg-open that only takes
/// notes.
class TempHome : public TempFolder {
public:
    TempHome();
};

/// What has been handed to the desktop's handler so far, a line each.
std::string ShellOpened();

} // namespace qb::test
