#include "tests/support/Files.h"

#include "platform/system/Environment.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace qb::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(SystemTemporaryFolder() + "qbXXXXXX")
{
    if (!mkdtemp(path_.data()))
        throw FileError(errno, "create folder", path_);
    path_ += '/';
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string WriteText(const std::string& path, std::string_view text)
{
    CreateFolders(FolderOf(path));
    FileWriter(path).Write(AsBytes(text));
    return path;
}

std::string ReadText(const std::string& path)
{
    return FileExists(path) ? std::string(AsText(ReadFile(path))) : std::string();
}

void WriteTree(const std::string& folder, const FileTree& files)
{
    for (const auto& [name, text] : files)
        WriteText(WithTrailingSlash(folder) + name, text);
}

FileTree ReadTree(const std::string& folder)
{
    FileTree files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = ReadText(entry.path());
    return files;
}

FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit oneByte{1, usual_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByte);
}

TempHome::TempHome()
{
    const std::pair<const char*, std::string> folders[] = {
        {"HOME", Path()},
        {"XDG_CONFIG_HOME", *this / ".config"},
        {"XDG_DATA_HOME", *this / ".local/share"},
        {"XDG_CACHE_HOME", *this / ".cache"},
        {"XDG_RUNTIME_DIR", *this / ".run"},
        {"TMPDIR", *this / ".tmp"},
    };
    for (const auto& [variable, folder] : folders) {
        CreateFolders(folder);
        fs::permissions(folder, fs::perms::owner_all);
        setenv(variable, folder.c_str(), 1);
    }
    setenv("LC_ALL", "C.UTF-8", 1);

    const std::string opener =
        WriteText(*this / ".bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$*\" >>\"$HOME/.opened\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    setenv("PATH", (*this / ".bin:" + std::getenv("PATH")).c_str(), 1);
}

std::string ShellOpened()
{
    const char* const home = std::getenv("HOME");
    return ReadText(WithTrailingSlash(home ? home : "/") + ".opened");
}

} // namespace qb::test
