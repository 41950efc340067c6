#include "common/package/Encoder.h"

#include "common/package/Crc.h"
#include "common/package/Enc.h"
#include "common/package/FormatErrors.h"
#include "platform/system/Environment.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb::maker {
namespace {

constexpr std::string_view WholeProject = "The project";
/// Enough of a path for the author to know the file, even when the whole would fill the screen.
constexpr std::size_t ShownPathLength = 120;

std::string Quoted(std::string_view path)
{
    const std::string_view shown = FirstCharacters(path, ShownPathLength);
    return '"' + std::string(shown) + (shown.size() < path.size() ? "...\"" : "\"");
}

/// The directory keeps a file's name and its title in 16 bits each.
void CheckTexts(const TLZFiledata& file)
{
    ToField<std::uint16_t>(file.Name.size(), "The name of " + Quoted(file.FileName));
    ToField<std::uint16_t>(file.Title.size(), "The title of " + Quoted(file.FileName));
}

} // namespace

std::string NewTempFileName(const std::string& programFolder)
{
    const std::string name = CreateTemporaryFile(programFolder, "ZovTmp");
    return name.empty() ? CreateTemporaryFile(SystemTemporaryFolder(), "ZovTmp") : name;
}

TEncoder::TEncoder(BookOptionSet& options, const std::string& programFolder)
    : password_(options.GetPassword()), extra_(options.GetExtraData())
{
    Level = static_cast<std::uint8_t>(options.GetCompressLevel());
    header_.CreateTime = Now();
    header_.Flags = options.GetOptionFlags();
    header_.Window = options.GetWindowInfo();
    header_.PasswordDigest = MD5Buffer(AsBytes(password_));
    // Last, because no destructor would remove the file if one of the getters failed.
    outFile_ = NewTempFileName(programFolder);
}

TEncoder::~TEncoder()
{
    DeleteOutFile();
}

void TEncoder::DeleteOutFile() const
{
    DeleteFile(outFile_);
}

void TEncoder::ProcessMessages() const
{
    if (OnProcessMessages)
        OnProcessMessages();
}

void TEncoder::Execute()
{
    if (files_.empty())
        return;
    // Before any file is read, so that the author does not wait for a refusal.
    std::ranges::for_each(files_, CheckTexts);

    FileWriter out(outFile_);
    int position = 0;
    for (const TLZFiledata& file : files_) {
        ++position;
        ProcessMessages();
        if (!FileExists(file.FileName))
            continue;
        if (Cancel) {
            DeleteOutFile();
            items_.Clear();
            return;
        }
        StoreFile(file, out);
        if (OnProgress)
            OnProgress(*this, position, originalTotal_, storedTotal_, file.Name);
    }

    ProcessMessages();
    StoreDirectory(out);
    header_.OriginalSize = originalTotal_;
    header_.PackageSize = ToField<std::uint32_t>(
        std::uint64_t{storedTotal_} + header_.TableSize + TLZHeader::Size, WholeProject);
    out.Write(header_.Encode());
    items_.Clear();
}

void TEncoder::StoreFile(const TLZFiledata& file, FileWriter& out)
{
    const FileReader source(file.FileName);
    ToField<std::uint32_t>(source.Size(), Quoted(file.FileName));

    // Read once: size, checksum and stored bytes then agree even when an editor saves the file meanwhile.
    const Bytes content = source.ReadAll();
    originalTotal_ = ToField<std::uint32_t>(std::uint64_t{originalTotal_} + content.size(), WholeProject);
    const CompressedBlock compressed = Process(content, Mode::Compress);
    const bool shrunk = compressed.size() < content.size();
    const Bytes& stored = shrunk ? compressed : content;
    out.Write(stored);

    TLZItem& item = items_.Add({.Name = file.Name, .Title = file.Title});
    item.OriginalSize = static_cast<std::uint32_t>(content.size());
    item.StoredSize = static_cast<std::uint32_t>(stored.size());
    item.Crc = CrcStream(stored);
    item.Flags.Set(EntryFlag::Compressed, shrunk);
    item.Flags.Set(EntryFlag::PagePassword, file.Limited);
    item.Flags.Set(EntryFlag::HtmlPage, file.IsHtml);
    // A password that was cleared must not leave its digest in the book.
    item.PasswordDigest = MD5Buffer(file.Limited ? AsBytes(file.Password) : ByteSpan{});

    storedTotal_ += item.StoredSize;
    if (file.IsHome)
        header_.HomePageIndex = header_.FileCount;
    ++header_.FileCount;
}

void TEncoder::StoreDirectory(FileWriter& out)
{
    Bytes directory;
    ByteWriter writer(directory);
    items_.Write(writer);
    writer.Append(extra_);
    ToField<std::uint32_t>(directory.size(), "The directory");
    header_.ExtraSize = static_cast<std::uint32_t>(extra_.size());

    CompressedBlock table = Process(directory, Mode::Compress);
    header_.TableSize = ToField<std::uint32_t>(table.size(), "The directory");
    header_.TableCrc = CrcStream(table);
    if (header_.Flags.Has(BookFlag::PasswordProtect))
        TEncClass(password_).EncodeStream(table);
    out.Write(table);
}

} // namespace qb::maker
