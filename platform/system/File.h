// Reading and writing files. There are no share modes here, so a file is read once through one handle,
// and replaced by writing its successor aside and renaming it.
#pragma once

#include "platform/system/Bytes.h"

#include <optional>
#include <string>
#include <system_error>

namespace qb {

/// what() names the file and the reason, in words fit for a message box.
class FileError : public std::system_error {
public:
    FileError(int error, std::string_view action, std::string_view path);
};

/// Equal for two names of one file.
struct FileId {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool operator==(const FileId&) const = default;
};

/// Owns a file descriptor.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

/// A regular file, open for reading. Every failure is a FileError.
class FileReader {
public:
    explicit FileReader(std::string path);

    /// As it was when the file was opened.
    std::uint64_t Size() const { return size_; }
    FileId Id() const { return id_; }
    Bytes ReadAt(std::uint64_t offset, std::size_t count) const;
    /// Up to the file's end, wherever that is by now.
    Bytes ReadAll() const;

private:
    std::size_t Fill(std::span<std::uint8_t> buffer, std::uint64_t offset) const;

    std::string path_;
    FileHandle handle_;
    std::uint64_t size_ = 0;
    FileId id_;
};

/// A file that is written from its start. Every failure is a FileError.
class FileWriter {
public:
    /// Creates the file, or empties it.
    explicit FileWriter(std::string path);

    void Write(ByteSpan bytes);
    /// Appends the whole of another file, piece by piece.
    void Write(const FileReader& source);

protected:
    FileWriter(std::string path, FileHandle handle);

    std::string path_;
    FileHandle handle_;
};

enum class FileKind { Data, Program };

/// A file that appears under its name, in place of any older one, only at Commit. Until then, and if
/// Commit never comes, the folder is as it was.
class FileReplacement : public FileWriter {
public:
    /// A link at `path` is followed, and a file that may not be written is not replaced.
    explicit FileReplacement(const std::string& path, FileKind kind = FileKind::Data);
    /// In a folder that is already open; a link at `path` is itself replaced.
    FileReplacement(FileHandle folder, std::string path, FileKind kind);
    ~FileReplacement();

    void Commit();

private:
    void Start(FileKind kind);

    FileHandle folder_;
    std::string temporaryName_;
    bool replaces_ = false;
};

/// True for a regular file, or a link to one.
bool FileExists(const std::string& path);
std::optional<FileId> FileIdOf(const std::string& path);
/// 0 when there is no such file.
std::uint64_t FileSizeOf(const std::string& path);
bool DeleteFile(const std::string& path);
/// Fails, rather than replace whatever lies at `to`.
bool RenameFile(const std::string& from, const std::string& to);
/// A new empty file with a unique name; an empty text when `folder` takes none.
std::string CreateTemporaryFile(const std::string& folder, std::string_view prefix);

Bytes ReadFile(const std::string& path);
/// Through a FileReplacement.
void WriteFile(const std::string& path, ByteSpan bytes);

} // namespace qb
