// Feeds books to the reader. Each input is tried as it is, and as the parts of a book whose checksums are
// then made right, since a fuzzer cannot guess a CRC.
#include "common/package/BookReader.h"
#include "common/package/Crc.h"
#include "common/package/Extra.h"

#include <sys/mman.h>

namespace qb {
namespace {

class SilentReader : public BookReader {
public:
    void ReadEverything(ByteSpan book)
    {
        static const std::string InMemory = "/proc/self/fd/" + std::to_string(memfd_create("book", 0));
        FileName = InMemory;
        FileWriter(FileName).Write(book);
        if (!ReadBook())
            return;

        const TLZExtra extra = TLZExtra::Decode(Extra());
        SplitViewStrings(extra.ViewerText);
        SplitAboutText(extra.AboutText);
        GetPage(IndexOf(HomePage()));
        for (const TLZItem& item : Items()) {
            GetPage(IndexOf(item.Name));
            CanExtract(item.Name, "/nonexistent");
        }
    }

private:
    bool AskPassword(PasswordMode, const MD5Digest&) override { return true; }
    void Report(BookFailure) override {}
};

/// The input is a few counts, one data block and the directory before compression.
Bytes Assemble(ByteSpan input)
{
    ByteReader in(input);
    TLZHeader header;
    header.FileCount = in.U8();
    header.ExtraSize = in.U8();
    header.HomePageIndex = in.U32();
    header.Flags.Word = in.U8();
    Bytes book = ToBytes(in.Take(in.U8()));

    // The first entry gets the marker, the size and the checksum of that block.
    Bytes directory;
    ByteWriter out(directory);
    out.U32(EntryMagic);
    out.Append(in.Take(8));
    out.U32(static_cast<std::uint32_t>(book.size()));
    out.Append(in.Take(12));
    out.U32(CrcStream(book));
    out.Append(in.Take(in.Remaining()));

    const CompressedBlock table = TZCompress{0}.CompressStream(directory);
    header.TableSize = static_cast<std::uint32_t>(table.size());
    header.TableCrc = CrcStream(table);
    header.PackageSize = static_cast<std::uint32_t>(book.size() + table.size() + TLZHeader::Size);
    ByteWriter(book).Append(table);
    ByteWriter(book).Append(header.Encode());
    return book;
}

} // namespace
} // namespace qb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qb::SilentReader reader;
    reader.ReadEverything({data, size});

    qb::Bytes book;
    try {
        book = qb::Assemble({data, size});
    } catch (const qb::EndOfData&) {
        return 0;
    }
    reader.ReadEverything(book);
    return 0;
}
