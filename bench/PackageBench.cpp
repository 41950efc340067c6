// Writing and reading a package, against bare zlib doing the same work.
#include "bench/Bench.h"
#include "common/package/BookReader.h"
#include "common/package/Encoder.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Files.h"

#include <memory>

#include <zlib.h>

namespace qb::bench {
namespace {

class PlainReader : public BookReader {
public:
    explicit PlainReader(const std::string& path)
    {
        FileName = path;
        ReadBook();
    }

private:
    bool AskPassword(PasswordMode, const MD5Digest&) override { return false; }
    void Report(BookFailure) override { throw std::runtime_error("Cannot read " + FileName); }
};

void BareDeflate(const std::vector<TLZFiledata>& files)
{
    Bytes compressed;
    for (const TLZFiledata& file : files) {
        const Bytes content = ReadFile(file.FileName);
        uLongf size = compressBound(content.size());
        compressed.resize(std::max<std::size_t>(size, compressed.size()));
        compress2(compressed.data(), &size, content.data(), content.size(), 9);
    }
}

/// From memory into one buffer: no file, no allocation.
void BareInflate(ByteSpan package, const TLZList& items, Bytes& page)
{
    ByteReader in(package);
    for (const TLZItem& item : items) {
        const ByteSpan block = in.Take(item.StoredSize);
        if (crc32_z(0, block.data(), block.size()) != item.Crc)
            throw std::runtime_error("Wrong checksum");
        uLongf size = item.OriginalSize;
        page.resize(std::max<std::size_t>(size, page.size()));
        if (item.Flags.Has(EntryFlag::Compressed))
            uncompress(page.data(), &size, &block[4], block.size() - 4);
    }
}

const Benchmark Writing("write", [](const std::string& site) {
    const test::TempFolder folder;
    const std::vector<TLZFiledata> files = SiteFiles(site);
    const auto write = [&] {
        test::FixedOptions options;
        maker::TEncoder encoder(options, folder.Path());
        encoder.SetFiles(files);
        encoder.Execute();
    };

    std::uint64_t largest = 1;
    for (const TLZFiledata& file : files)
        largest = std::max(largest, FileSizeOf(file.FileName));
    ReportRatio("writing: peak memory it adds to the process / the largest file",
                PeakMemoryAddedBy(write) / static_cast<double>(largest), 3);
    ReportRatio("writing at level 2 / reading and deflating at zlib level 9",
                TimeRatio(
                    write, [&] { BareDeflate(files); }, 3),
                1.10);
});

const Benchmark Reading("read", [](const std::string& site) {
    const test::TempFolder folder;
    PlainReader reader(WriteSitePackage(site, folder / "site.qbk"));
    const Bytes package = ReadFile(reader.FileName);
    const auto readAll = [&] {
        for (int i = 0; i < reader.Items().Count(); ++i)
            reader.GetPage(i);
    };
    Bytes page;
    ReportRatio("reading every page / inflate and CRC of the same blocks",
                TimeRatio(
                    readAll, [&] { BareInflate(package, reader.Items(), page); }, 11),
                1.15);
});

const Benchmark Lookup("lookup", [](const std::string& site) {
    const test::TempFolder folder;
    const std::string page =
        test::WriteText(folder / "page", test::ReadText(site + "index.html").substr(0, 2048));
    const auto nameOf = [](int index) { return "chapter/Page" + std::to_string(index) + ".htm"; };

    const auto lookupsIn = [&](int entries) {
        std::vector<TLZFiledata> files;
        files.reserve(static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i)
            files.push_back({.Name = nameOf(i), .FileName = page});
        test::FixedOptions options;
        maker::TEncoder encoder(options, folder.Path());
        encoder.SetFiles(std::move(files));
        encoder.Execute();

        // All over the book, and half of them in another letter case.
        return [=, reader = std::make_shared<PlainReader>(encoder.OutFile())] {
            for (int i = 0; i < 20'000; ++i) {
                const std::string name = nameOf(i * 7919 % entries);
                reader->GetPage(reader->IndexOf(i % 2 == 0 ? name : LowerAscii(name))).value();
            }
        };
    };
    ReportRatio("IndexOf and GetPage: a book of 100,000 entries / one of 100",
                TimeRatio(lookupsIn(100'000), lookupsIn(100), 7), 2);
});

} // namespace
} // namespace qb::bench
