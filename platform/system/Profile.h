// Profile (INI) files: names without regard to case, order and unknown lines kept, values not escaped.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

/// "Unable to write to %s".
class ProfileWriteError : public std::runtime_error {
public:
    explicit ProfileWriteError(const std::string& fileName);
};

/// The content of a profile file, in memory.
class Profile {
public:
    struct Entry {
        std::string Key;
        std::string Value;
    };

    Profile() = default;
    explicit Profile(std::string_view text);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    /// The fallback also stands for a value that is no integer.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    /// In file order.
    std::vector<Entry> ReadSection(std::string_view section) const;
    bool HasSection(std::string_view section) const;

    /// A value is one line: a line break in it becomes a blank. Blanks at its ends survive.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void AddSection(std::string_view section);
    void EraseSection(std::string_view section);

    std::string Text() const;

private:
    struct Line {
        std::string Key; // empty for comments and other lines that are only kept
        std::string Raw;
    };
    struct Section {
        std::string Name;
        std::vector<Line> Lines;
    };

    const Section* Find(std::string_view section) const;
    Section& FindOrAdd(std::string_view section);

    std::vector<Section> sections_{1}; // the first holds the lines before any heading
};

/// A profile on disk, which other objects and processes may be using too.
class ProfileFile {
public:
    explicit ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }
    /// Empty when the file is missing or unreadable.
    Profile Read() const;
    /// Applies `change` to the file's present content under a lock, and replaces the file in one step. Make
    /// related writes in one call. The folder is created when missing. Throws ProfileWriteError.
    void Update(const std::function<void(Profile&)>& change) const;

private:
    std::string fileName_;
};

} // namespace qb
