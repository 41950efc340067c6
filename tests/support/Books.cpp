#include "tests/support/Books.h"

#include "common/package/Crc.h"
#include "common/package/Encoder.h"
#include "common/text/HtmlPage.h"
#include "tests/support/Files.h"

namespace qb::test {

FixedOptions& FixedOptions::Set(BookFlag flag, bool on)
{
    Options.Switches.Set(flag, on);
    return *this;
}

FixedOptions& FixedOptions::Protect(const std::string& password)
{
    Options.Password = password;
    return Set(BookFlag::PasswordProtect);
}

Bytes MakePackage(const std::vector<Page>& pages, FixedOptions options)
{
    const TempFolder folder;
    std::vector<TLZFiledata> files;
    files.reserve(pages.size());
    for (const Page& page : pages)
        files.push_back({.Password = page.Password,
                         .Name = page.Name,
                         .Title = page.Title,
                         .FileName = WriteText(folder / std::to_string(files.size()), page.Content),
                         .IsHome = files.empty(),
                         .Limited = !page.Password.empty(),
                         .IsHtml = HasHtmlExtension(page.Name)});

    maker::TEncoder encoder(options, folder.Path());
    encoder.SetFiles(std::move(files));
    encoder.Execute();
    return ReadFile(encoder.OutFile());
}

Bytes WithUninflatablePage(ByteSpan package, int index)
{
    TLZHeader header = TLZHeader::Decode(package.last(TLZHeader::Size)).value();
    const std::size_t start = package.size() - header.PackageSize;
    const std::size_t tableStart = package.size() - TLZHeader::Size - header.TableSize;
    const auto directory = std::make_shared<const Bytes>(
        TZCompress().DecompressStream(package.subspan(tableStart, header.TableSize)));
    ByteReader in(*directory);
    const TLZList items = TLZList::Read(in, header.FileCount, directory);

    Bytes book(package.begin(), package.begin() + static_cast<std::ptrdiff_t>(tableStart));
    std::size_t block = start;
    TLZList spoiled;
    for (const TLZItem& item : items) {
        TLZItem& copy = spoiled.Add(item);
        if (spoiled.Count() == index + 1) {
            // The last byte belongs to the stream's own checksum.
            book.at(block + item.StoredSize - 1) ^= 1;
            copy.Crc = CrcStream(ByteSpan(book).subspan(block, item.StoredSize));
        }
        block += item.StoredSize;
    }

    Bytes changed;
    ByteWriter out(changed);
    spoiled.Write(out);
    out.Append(in.Take(in.Remaining()));
    const Bytes table = TZCompress().CompressStream(changed);
    ByteWriter(book).Append(table);
    header.TableSize = static_cast<std::uint32_t>(table.size());
    header.TableCrc = CrcStream(table);
    header.PackageSize = static_cast<std::uint32_t>(book.size() - start + TLZHeader::Size);
    ByteWriter(book).Append(header.Encode());
    return book;
}

std::string WritePackage(const std::string& path, const std::vector<Page>& pages, const FixedOptions& options)
{
    return WriteText(path, AsText(MakePackage(pages, options)));
}

std::string WriteExecutable(const std::string& path, ByteSpan package)
{
    FileReplacement book(path, FileKind::Program);
    book.Write(FileReader(ViewerProgram));
    book.Write(package);
    book.Commit();
    return path;
}

std::string Html(std::string_view title, std::string_view body)
{
    return "<!DOCTYPE html><html><head><title>" + std::string(title) + "</title></head><body>" +
           std::string(body) + "</body></html>";
}

std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace qb::test
