#include "common/package/Header.h"

#include "common/package/Crc.h"
#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"

namespace qb {
namespace {

constexpr std::size_t CheckedSize = 90;

} // namespace

Bytes TLZHeader::Encode() const
{
    Bytes trailer;
    ByteWriter out(trailer);
    out.Text(PackageSignature);
    out.U8(Version);
    out.U32(FileCount);
    out.U32(TableSize);
    out.U32(SfxSize);
    out.U32(ExtraSize);
    out.U32(HomePageIndex);
    out.U32(Flags.Word);
    out.Zeros(4);
    out.U8(Window.WndStyle);
    out.U8(Window.FixWindow);
    out.U16(Window.WndWidth);
    out.U16(Window.WndHeight);
    out.Append(PasswordDigest);
    out.U32(TableCrc);
    out.U32(OriginalSize);
    out.Zeros(4);
    out.F64(CreateTime);
    out.Zeros(12);
    out.U32(CrcStream(trailer));
    out.U32(PackageSize);
    return trailer;
}

std::optional<TLZHeader> TLZHeader::Decode(ByteSpan trailer)
{
    ByteReader in(trailer);
    if (trailer.size() != Size || in.Text(PackageSignature.size()) != PackageSignature)
        return std::nullopt;

    TLZHeader header;
    header.Version = in.U8();
    header.FileCount = in.U32();
    header.TableSize = in.U32();
    header.SfxSize = in.U32();
    header.ExtraSize = in.U32();
    header.HomePageIndex = in.U32();
    header.Flags.Word = in.U32();
    in.Skip(4);
    header.Window = {in.U8(), in.U8(), in.U16(), in.U16()};
    header.PasswordDigest = in.Array<16>();
    header.TableCrc = in.U32();
    header.OriginalSize = in.U32();
    in.Skip(4);
    header.CreateTime = in.F64();
    in.Skip(12);
    if (in.U32() != CrcStream(trailer.first(CheckedSize)))
        return std::nullopt;
    header.PackageSize = in.U32();
    return header;
}

} // namespace qb
