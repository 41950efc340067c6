#include "platform/system/File.h"
#include "platform/system/Path.h"

#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

std::string ResolveLink(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

std::string HiddenUniqueName()
{
    return ".quillbinder-" + std::to_string(std::random_device{}());
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, FileKind kind)
    : FileWriter(ResolveLink(path), FileHandle())
{
    folder_ = FileHandle(open((FolderOf(path_) + ".").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_)
        throw FileError(errno, "create file", path_);
    Start(kind);
}

FileReplacement::FileReplacement(FileHandle folder, std::string path, FileKind kind)
    : FileWriter(std::move(path), FileHandle()), folder_(std::move(folder))
{
    Start(kind);
}

FileReplacement::~FileReplacement()
{
    if (!temporaryName_.empty())
        unlinkat(folder_.Get(), temporaryName_.c_str(), 0);
}

void FileReplacement::Start(FileKind kind)
{
    const std::string name = FileNameOf(path_);
    struct stat old {};
    const bool exists = fstatat(folder_.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        throw FileError(errno, "create file", path_);
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        throw FileError(S_ISDIR(old.st_mode) ? EISDIR : EEXIST, "create file", path_);

    // A rename asks only the folder for permission, so the file's own is honoured here. A running program
    // cannot be written, but it can be replaced.
    replaces_ = exists && S_ISREG(old.st_mode);
    if (replaces_ && faccessat(folder_.Get(), name.c_str(), W_OK, AT_EACCESS) != 0 && errno != ETXTBSY)
        throw FileError(errno, "create file", path_);

    // A file without a name leaves nothing behind even when the process is killed.
    const mode_t mode = kind == FileKind::Program ? 0777 : 0666;
    handle_ = FileHandle(openat(folder_.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!handle_) {
        const std::string temporary = HiddenUniqueName();
        handle_ = FileHandle(
            openat(folder_.Get(), temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        if (!handle_)
            throw FileError(errno, "create file", path_);
        temporaryName_ = temporary;
    }

    if (replaces_) {
        // Whoever could read the old file can run the new program.
        const mode_t execute = kind == FileKind::Program ? (old.st_mode & 0444) >> 2 : 0;
        fchmod(handle_.Get(), (old.st_mode & 0777) | execute);
    }
}

void FileReplacement::Commit()
{
    // The old content is given up only when the new is on the disk.
    if (replaces_ && fsync(handle_.Get()) != 0)
        throw FileError(errno, "write file", path_);

    if (temporaryName_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(handle_.Get());
        const std::string temporary = HiddenUniqueName();
        if (linkat(AT_FDCWD, self.c_str(), folder_.Get(), temporary.c_str(), AT_SYMLINK_FOLLOW) != 0)
            throw FileError(errno, "write file", path_);
        temporaryName_ = temporary;
    }

    // A program cannot be started while it is open for writing.
    handle_ = FileHandle();
    if (renameat(folder_.Get(), temporaryName_.c_str(), folder_.Get(), FileNameOf(path_).c_str()) != 0)
        throw FileError(errno, "write file", path_);
    temporaryName_.clear();
}

} // namespace qb
