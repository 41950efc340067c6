#include "maker/options/IconFile.h"

#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"
#include "platform/system/File.h"
#include "platform/system/Resources.h"

namespace qb::maker {
namespace {

constexpr int BookIcon = 101;

constexpr std::uint16_t CursorType = 2;
constexpr std::size_t HeaderSize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::uint8_t ImageHeight = 32;
/// Bitmap header, palette, pixels and mask.
constexpr std::uint32_t ImageSize = 40 + 256 * 4 + 32 * 32 + 32 * 32 / 8;

struct DirectoryEntry {
    std::array<std::uint8_t, 8> Description; // width, height, colours, reserved, planes, bit count
    std::uint32_t Size;
    std::uint32_t Offset;

    bool Suits() const { return Description[1] == ImageHeight && Size == ImageSize; }
};

std::optional<DirectoryEntry> FindSuitableEntry(ByteReader directory)
{
    while (!directory.AtEnd()) {
        const DirectoryEntry entry{directory.Array<8>(), directory.U32(), directory.U32()};
        if (entry.Suits())
            return entry;
    }
    return std::nullopt;
}

Bytes WithOneImage(ByteSpan file)
{
    ByteReader in(file);
    const auto reserved = in.U16();
    const auto type = in.U16();
    const auto count = in.U16();
    if (type >= CursorType)
        throw IconRefused(IconRefused::Reason::InvalidFile);

    const auto entry = FindSuitableEntry(ByteReader(in.Take(count * EntrySize)));
    if (!entry || entry->Offset == 0)
        throw IconRefused(IconRefused::Reason::NoSuitableImage);
    ByteReader image(file);
    image.Skip(entry->Offset);

    Bytes icon;
    ByteWriter out(icon);
    out.U16(reserved);
    out.U16(type);
    out.U16(1);
    out.Append(entry->Description);
    out.U32(ImageSize);
    out.U32(HeaderSize + EntrySize);
    out.Append(image.Take(ImageSize));
    return icon;
}

} // namespace

Bytes LoadDefaultIcon()
{
    return ToBytes(ResourceData(ResourceType::RcData, BookIcon));
}

std::optional<Bytes> ExtractIcon32(const std::string& fileName)
{
    if (!FileExists(fileName))
        return std::nullopt;
    try {
        return WithOneImage(ReadFile(fileName));
    } catch (const EndOfData&) {
        throw IconRefused(IconRefused::Reason::InvalidFile);
    }
}

} // namespace qb::maker
