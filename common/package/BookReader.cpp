#include "common/package/BookReader.h"

#include "common/package/Crc.h"
#include "common/package/Enc.h"
#include "common/package/FormatErrors.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

namespace qb {
namespace {

/// Whether a name, taken from a book, leads to a file inside whatever folder it is appended to.
bool StaysInside(std::string_view name)
{
    const bool hasDrive =
        name.size() >= 2 && name[1] == ':' && LowerAscii(name[0]) >= 'a' && LowerAscii(name[0]) <= 'z';
    if (hasDrive || name.starts_with('/') || name.find('\0') != std::string_view::npos)
        return false;
    if (const std::string last = FileNameOf(name); last.empty() || last == ".")
        return false;
    while (!name.empty())
        if (TakeUntil(name, "/") == "..")
            return false;
    return true;
}

} // namespace

void BookReader::Close()
{
    stream_.reset();
    opened_ = false;
    // A book opened again, by any name, may be another.
    shared_.reset();
    sharedIndex_ = -1;
}

bool BookReader::ReadBook()
{
    const auto failure = TryReadBook();
    opened_ = !failure;
    if (failure) {
        Close();
        Report(*failure);
    }
    return !failure;
}

std::optional<BookFailure> BookReader::TryReadBook()
{
    Close();
    byName_ = {};
    byFoldedName_.reset();
    offsets_.clear();
    items_.Clear();

    std::optional<TLZHeader> header;
    try {
        const FileReader& file = stream_.emplace(FileName);
        if (file.Size() >= TLZHeader::Size)
            header = TLZHeader::Decode(file.ReadAt(file.Size() - TLZHeader::Size, TLZHeader::Size));
    } catch (const FileError&) {
        return BookFailure::CannotOpen;
    }
    if (!header)
        return BookFailure::NotABook;
    header_ = *header;

    if (header_.Flags.Has(BookFlag::PasswordProtect))
        if (!AskPassword(PasswordMode::File, header_.PasswordDigest) || !stream_)
            return BookFailure::PasswordRefused;

    try {
        ReadDirectory();
    } catch (const std::exception&) {
        // Whichever check it was, from the file's size to zlib's, the reader can do only one thing about it.
        return BookFailure::CorruptDirectory;
    }
    BuildIndex();
    return std::nullopt;
}

void BookReader::ReadDirectory()
{
    // PackageSize lies outside the trailer's checksum, so it is checked against the file's size.
    const std::uint64_t tailSize = std::uint64_t{header_.TableSize} + TLZHeader::Size;
    if (header_.PackageSize > stream_->Size() || header_.PackageSize < tailSize)
        throw CorruptBook{};

    const std::uint64_t tableOffset = stream_->Size() - tailSize;
    Bytes table = stream_->ReadAt(tableOffset, header_.TableSize);
    if (header_.Flags.Has(BookFlag::PasswordProtect))
        TEncClass(password_).EncodeBuffer(table);
    if (CrcStream(table) != header_.TableCrc)
        throw CorruptBook{};

    // The checksum covers every byte of the stream, which a large book's start would otherwise inflate and
    // then sum again.
    const auto directory = std::make_shared<const Bytes>(Process(table, Mode::Decompress, true));
    ByteReader in(*directory);
    TLZList items = TLZList::Read(in, header_.FileCount, directory);
    extra_ = ToBytes(in.Take(header_.ExtraSize));

    // The data blocks fill the package exactly up to the directory.
    std::uint64_t offset = stream_->Size() - header_.PackageSize;
    offsets_.reserve(static_cast<std::size_t>(items.Count()));
    for (const TLZItem& item : items) {
        offsets_.push_back(offset);
        offset += item.StoredSize;
    }
    if (offset != tableOffset)
        throw CorruptBook{};
    items_ = std::move(items);
}

void BookReader::BuildIndex()
{
    byName_ = NameIndex(items_);
}

std::string BookReader::HomePage() const
{
    const TLZItem* home = items_.GetItem(IndexOf({}));
    return home ? std::string(home->Name) : std::string();
}

int BookReader::IndexOf(std::string_view name) const
{
    if (name.empty())
        return std::max(-1, static_cast<int>(header_.HomePageIndex));
    if (const int exact = byName_.Find(name); exact >= 0)
        return exact;
    if (!byFoldedName_) {
        auto& folded = byFoldedName_.emplace();
        folded.reserve(offsets_.size());
        int index = 0;
        for (const TLZItem& item : items_)
            folded.try_emplace(FoldCase(item.Name), index++);
    }
    const auto similar = byFoldedName_->find(FoldCase(name));
    return similar != byFoldedName_->end() ? similar->second : -1;
}

std::optional<Bytes> BookReader::GetPage(int index)
{
    const TLZItem* item = Admit(index);
    return item ? ReadPage(index, *item) : std::nullopt;
}

SharedBytes BookReader::SharedPage(int index)
{
    const TLZItem* item = Admit(index);
    if (!item)
        return nullptr;
    if (SharedBytes held = shared_.lock(); held && index == sharedIndex_)
        return held;
    std::optional<Bytes> page = ReadPage(index, *item);
    if (!page)
        return nullptr;
    auto shared = std::make_shared<const Bytes>(std::move(*page));
    sharedIndex_ = index;
    shared_ = shared;
    return shared;
}

const TLZItem* BookReader::Admit(int index)
{
    const TLZItem* item = items_.GetItem(index);
    if (!opened_ || !item)
        return nullptr;
    if (item->Flags.Has(EntryFlag::PagePassword) && !MD5Match(defaultPagePassword_, item->PasswordDigest))
        if (!AskPassword(PasswordMode::Page, item->PasswordDigest) || !opened_)
            return nullptr;
    return item;
}

std::optional<Bytes> BookReader::ReadPage(int index, const TLZItem& item)
{
    auto failure = BookFailure::CorruptPage;
    try {
        Bytes stored = stream_->ReadAt(offsets_[static_cast<std::size_t>(index)], item.StoredSize);
        if (CrcStream(stored) == item.Crc) {
            if (item.Flags.Has(EntryFlag::Compressed))
                return Process(stored, Mode::Decompress);
            return stored;
        }
    } catch (const FileError&) {
        // The file has been cut short since it was opened.
    } catch (const std::exception&) {
        failure = BookFailure::PageNotInflatable;
    }
    Report(failure);
    return std::nullopt;
}

bool BookReader::CanExtract(std::string_view name, const std::string& folder) const
{
    const std::string path = WithForwardSlashes(name);
    return stream_ && StaysInside(path) && FileIdOf(WithTrailingSlash(folder) + path) != stream_->Id();
}

void BookReader::Extract(std::string_view name, ByteSpan page, const std::string& folder)
{
    WriteFileBelow(folder, WithForwardSlashes(name), page);
}

void BookReader::AcceptPassword(const std::string& password, bool remember)
{
    password_ = password;
    if (remember)
        defaultPagePassword_ = password;
}

void BookReader::ForgetPasswords()
{
    password_.clear();
    defaultPagePassword_.clear();
}

} // namespace qb
