#include "platform/system/Profile.h"

#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qb {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsQuoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

/// Blanks around a value do not count, and neither does one pair of quotes, which is how it keeps its blanks.
std::string ValueOf(std::string_view line)
{
    TakeUntil(line, "=");
    const std::string value = Trim(line);
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

std::string LineFor(std::string_view key, std::string_view value)
{
    const std::string flat = ReplaceAll(ReplaceAll(value, "\r", " "), "\n", " ");
    const std::string quote = IsQuoted(flat) || Trim(flat) != flat ? "\"" : "";
    return std::string(key) + '=' + quote + flat + quote;
}

Profile ReadProfile(const std::string& fileName)
{
    return FileExists(fileName) ? Profile(AsText(ReadFile(fileName))) : Profile();
}

} // namespace

ProfileWriteError::ProfileWriteError(const std::string& fileName)
    : std::runtime_error("Unable to write to " + fileName)
{}

Profile::Profile(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    Section* section = &sections_.front();
    for (const std::string_view raw : SplitLines(text)) {
        const std::string line = Trim(raw);
        if (line.starts_with('[')) {
            section = &FindOrAdd(Trim(line.substr(1, line.find(']') - 1)));
        } else if (!line.empty()) {
            const std::size_t equals = line.starts_with(';') ? std::string::npos : line.find('=');
            section->Lines.push_back({equals == std::string::npos ? "" : Trim(line.substr(0, equals)), line});
        }
    }
}

const Profile::Section* Profile::Find(std::string_view section) const
{
    const auto found = std::find_if(sections_.begin() + 1, sections_.end(), [&](const Section& candidate) {
        return SameText(candidate.Name, section);
    });
    return found == sections_.end() ? nullptr : &*found;
}

Profile::Section& Profile::FindOrAdd(std::string_view section)
{
    if (const Section* found = Find(section))
        return sections_[static_cast<std::size_t>(found - sections_.data())];
    return sections_.emplace_back(Section{std::string(section), {}});
}

std::string Profile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    if (const Section* found = Find(section))
        for (const Line& line : found->Lines)
            if (SameText(line.Key, key))
                return ValueOf(line.Raw);
    return std::string(fallback);
}

std::int32_t Profile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    return ParseInteger(ReadString(section, key)).value_or(fallback);
}

bool Profile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::vector<Profile::Entry> Profile::ReadSection(std::string_view section) const
{
    std::vector<Entry> entries;
    if (const Section* found = Find(section))
        for (const Line& line : found->Lines)
            if (!line.Key.empty())
                entries.push_back({line.Key, ValueOf(line.Raw)});
    return entries;
}

bool Profile::HasSection(std::string_view section) const
{
    return Find(section) != nullptr;
}

void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    std::vector<Line>& lines = FindOrAdd(section).Lines;
    const auto found = std::ranges::find_if(lines, [&](const Line& line) { return SameText(line.Key, key); });
    if (found == lines.end())
        lines.push_back({std::string(key), LineFor(key, value)});
    else
        found->Raw = LineFor(found->Key, value);
}

void Profile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void Profile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

void Profile::AddSection(std::string_view section)
{
    FindOrAdd(section);
}

void Profile::EraseSection(std::string_view section)
{
    if (const Section* found = Find(section))
        sections_.erase(sections_.begin() + (found - sections_.data()));
}

std::string Profile::Text() const
{
    std::string text;
    for (const Section& section : sections_) {
        if (&section != &sections_.front())
            text += (text.empty() ? "[" : "\n[") + section.Name + "]\n";
        for (const Line& line : section.Lines)
            text += line.Raw + '\n';
    }
    return text;
}

Profile ProfileFile::Read() const
{
    try {
        return ReadProfile(fileName_);
    } catch (const FileError&) {
        return {};
    }
}

void ProfileFile::Update(const std::function<void(Profile&)>& change) const
{
    try {
        // The file itself is replaced by every write, so it is its folder that carries the lock.
        const std::string folder = FolderOf(AbsolutePath(fileName_));
        CreateFolders(folder);
        const FileHandle lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        TEMP_FAILURE_RETRY(flock(lock.Get(), LOCK_EX));

        Profile profile = ReadProfile(fileName_);
        const std::string before = profile.Text();
        change(profile);
        if (const std::string after = profile.Text(); after != before)
            WriteFile(fileName_, AsBytes(after));
    } catch (const FileError&) {
        throw ProfileWriteError(fileName_);
    }
}

} // namespace qb
