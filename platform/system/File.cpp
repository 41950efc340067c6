#include "platform/system/File.h"

#include "platform/system/Path.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

constexpr std::size_t CopyPieceSize = 1 << 20;

std::optional<struct stat> StatusOf(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

} // namespace

FileError::FileError(int error, std::string_view action, std::string_view path)
    : std::system_error(error, std::generic_category(),
                        std::string("Cannot ").append(action).append(" \"").append(path).append("\""))
{}

FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FileHandle::~FileHandle()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

// O_NONBLOCK: opening a pipe would otherwise wait for a writer before it can be refused.
FileReader::FileReader(std::string path)
    : path_(std::move(path)), handle_(open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
    struct stat status {};
    if (!handle_ || fstat(handle_.Get(), &status) != 0)
        throw FileError(errno, "open file", path_);
    if (!S_ISREG(status.st_mode))
        throw FileError(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, "open file", path_);
    size_ = static_cast<std::uint64_t>(status.st_size);
    id_ = {status.st_dev, status.st_ino};
}

std::size_t FileReader::Fill(std::span<std::uint8_t> buffer, std::uint64_t offset) const
{
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pread(handle_.Get(), &buffer[filled], buffer.size() - filled,
                                                       static_cast<off_t>(offset + filled)));
        if (count < 0)
            throw FileError(errno, "read file", path_);
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

Bytes FileReader::ReadAt(std::uint64_t offset, std::size_t count) const
{
    if (offset <= size_ && count <= size_ - offset) {
        Bytes bytes(count);
        if (Fill(bytes, offset) == count)
            return bytes;
    }
    throw FileError(ENODATA, "read file", path_);
}

Bytes FileReader::ReadAll() const
{
    // One byte to spare shows whether the file has grown since it was opened.
    Bytes bytes(size_ + 1);
    std::size_t size = Fill(bytes, 0);
    while (size == bytes.size()) {
        bytes.resize(size + CopyPieceSize);
        size += Fill(std::span(bytes).subspan(size), size);
    }
    bytes.resize(size);
    return bytes;
}

FileWriter::FileWriter(std::string path)
    : path_(std::move(path)), handle_(open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    if (!handle_)
        throw FileError(errno, "create file", path_);
}

FileWriter::FileWriter(std::string path, FileHandle handle)
    : path_(std::move(path)), handle_(std::move(handle))
{}

void FileWriter::Write(ByteSpan bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(handle_.Get(), bytes.data(), bytes.size()));
        if (count < 0)
            throw FileError(errno, "write file", path_);
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void FileWriter::Write(const FileReader& source)
{
    for (std::uint64_t offset = 0; offset < source.Size(); offset += CopyPieceSize)
        Write(source.ReadAt(offset, std::min<std::uint64_t>(CopyPieceSize, source.Size() - offset)));
}

bool FileExists(const std::string& path)
{
    const auto status = StatusOf(path);
    return status && S_ISREG(status->st_mode);
}

std::optional<FileId> FileIdOf(const std::string& path)
{
    const auto status = StatusOf(path);
    return status ? std::optional(FileId{status->st_dev, status->st_ino}) : std::nullopt;
}

std::uint64_t FileSizeOf(const std::string& path)
{
    const auto status = StatusOf(path);
    return status ? static_cast<std::uint64_t>(status->st_size) : 0;
}

bool DeleteFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems do not know the flag; a second link is refused in the same cases.
    return errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && DeleteFile(from);
}

std::string CreateTemporaryFile(const std::string& folder, std::string_view prefix)
{
    std::string path = WithTrailingSlash(folder).append(prefix).append("XXXXXX");
    const FileHandle file(mkostemp(path.data(), O_CLOEXEC));
    return file ? path : std::string();
}

Bytes ReadFile(const std::string& path)
{
    return FileReader(path).ReadAll();
}

void WriteFile(const std::string& path, ByteSpan bytes)
{
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace qb
