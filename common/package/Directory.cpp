#include "common/package/Directory.h"

#include "common/package/FormatErrors.h"

namespace qb {
namespace {

void WriteItem(ByteWriter& out, const TLZItem& item)
{
    out.U32(EntryMagic);
    out.Zeros(4);
    out.U16(ToField<std::uint16_t>(item.Name.size(), "A file's name"));
    out.U16(ToField<std::uint16_t>(item.Title.size(), "The title of \"" + std::string(item.Name) + '"'));
    out.U32(item.StoredSize);
    out.U32(item.OriginalSize);
    out.U32(item.Flags.Word);
    out.Zeros(4);
    out.U32(item.Crc);
    out.Append(item.PasswordDigest);
    out.Text(item.Name);
    out.Text(item.Title);
}

TLZItem ReadItem(ByteReader& in)
{
    if (in.U32() != EntryMagic)
        throw CorruptBook{};
    in.Skip(4);
    const auto nameLen = in.U16();
    const auto titleLen = in.U16();

    TLZItem item;
    item.StoredSize = in.U32();
    item.OriginalSize = in.U32();
    item.Flags.Word = in.U32();
    in.Skip(4);
    item.Crc = in.U32();
    item.PasswordDigest = in.Array<16>();
    item.Name = AsText(in.Take(nameLen));
    item.Title = AsText(in.Take(titleLen));
    return item;
}

} // namespace

TLZItem& TLZList::Add(TLZItem item)
{
    item.Name = texts_.emplace_back(item.Name);
    item.Title = texts_.emplace_back(item.Title);
    return items_.emplace_back(item);
}

void TLZList::Clear()
{
    items_.clear();
    directory_.reset();
    texts_.clear();
}

const TLZItem* TLZList::GetItem(int index) const
{
    return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

void TLZList::Write(ByteWriter& out) const
{
    for (const TLZItem& item : items_)
        WriteItem(out, item);
}

TLZList TLZList::Read(ByteReader& in, std::uint32_t count, std::shared_ptr<const Bytes> directory)
{
    // The count is untrusted, but the data holds no more entries than their fixed parts fill.
    constexpr std::size_t FixedPart = 48;
    TLZList list;
    list.directory_ = std::move(directory);
    list.items_.reserve(std::min<std::size_t>(count, in.Remaining() / FixedPart));
    for (; count > 0; --count)
        list.items_.push_back(ReadItem(in));
    return list;
}

} // namespace qb
