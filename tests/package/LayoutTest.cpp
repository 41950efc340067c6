// One small book, spelled out byte by byte. Other programs read and write this format too.
#include "common/package/Encoder.h"
#include "tests/package/RecordingReader.h"
#include "tests/support/Books.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace qb {
namespace {

using namespace test;

// clang-format off
constexpr std::string_view DataBlocks =
    "68 69 "                                                // n.txt, as it is
    "28 00 00 00 "                                          // d/i.htm: its size
    "78 DA 4B 4C 24 0E 00 00 36 EB 0F 29 ";                 // and its zlib stream

constexpr std::string_view Directory =
    "18 FB 2D 01 00 00 00 00 "                              // marker, reserved
    "05 00 00 00 "                                          // lengths of name and title
    "02 00 00 00 02 00 00 00 "                              // stored and original size
    "00 00 00 00 00 00 00 00 "                              // flags, reserved
    "AC 2A 93 D8 "                                          // checksum
    "D4 1D 8C D9 8F 00 B2 04 E9 80 09 98 EC F8 42 7E "      // MD5 of nothing
    "6E 2E 74 78 74 "                                       // "n.txt"
    "18 FB 2D 01 00 00 00 00 "                              // the second entry
    "07 00 01 00 "                                          // lengths of name and title
    "10 00 00 00 28 00 00 00 "                              // stored and original size
    "07 00 00 00 00 00 00 00 "                              // compressed, protected, HTML
    "78 EF 03 81 "                                          // checksum
    "8F E4 C1 14 51 28 1C 09 4A 65 78 E6 DD BF 5E ED "      // MD5 of "pw"
    "64 2F 69 2E 68 74 6D 54 "                              // "d/i.htm", "T"
    "01 00 03 00 00 00 05 00 00 00 02 00 00 00 "            // the extra block: four lengths
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "   // 50 reserved bytes
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "75 47 49 46 46 2F 6E 2F 6E 61 62 ";                    // "u", "GIF", "F/n/n", "ab"

constexpr std::string_view Trailer =
    "5A 4F 56 32 52 55 4B 0F "                              // signature, version
    "02 00 00 00 70 00 00 00 "                              // entries, size of the directory block
    "34 12 00 00 4B 00 00 00 "                              // sizes of stub and extra block
    "01 00 00 00 "                                          // home page
    "82 21 07 06 00 00 00 00 "                              // flags, reserved
    "02 01 EE 02 58 02 "                                    // window
    "3B 59 49 E0 C2 6B 87 76 7A 47 52 A2 76 DE 95 70 "      // MD5 of "KEY"
    "91 4A 98 57 "                                          // checksum of the directory block
    "2A 00 00 00 00 00 00 00 "                              // original size, reserved
    "00 00 00 00 D0 D5 E1 40 "                              // noon on 1 January 2000
    "00 00 00 00 00 00 00 00 00 00 00 00 "                  // reserved
    "17 C8 FD F0 "                                          // checksum of the above
    "E4 00 00 00 ";                                         // size of the package
// clang-format on

constexpr std::size_t CreateTimeOffset = 0x46;

Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

/// Put together with zlib alone.
Bytes SpelledBook()
{
    const Bytes directory = FromHex(Directory);
    Bytes table{static_cast<std::uint8_t>(directory.size()), 0, 0, 0};
    table.resize(1024);
    uLongf size = table.size() - 4;
    compress2(&table[4], &size, directory.data(), directory.size(), 9);

    Bytes book = FromHex(DataBlocks);
    for (std::size_t i = 0; i < 4 + size; ++i)
        book.push_back(table[i] ^ AsBytes("KEY")[i % 3]);
    ByteWriter(book).Append(FromHex(Trailer));
    return book;
}

TEST(Layout, TheWriterProducesExactlyTheseBytes)
{
    FixedOptions options;
    options.Protect(" KEY ");
    options.Options.WndStyle = 2;
    options.Options.FixWindow = true;
    options.Extra = {"u", ToBytes("GIF"), "F/n/n", "ab"};

    const TempFolder folder;
    const TDateTime start = Now();
    maker::TEncoder encoder(options, folder.Path());
    encoder.SetSfxSize(0x1234);
    encoder.SetFiles(
        {{"cleared long ago", "n.txt", "", WriteText(folder / "1", "hi")},
         {"pw", "d/i.htm", "T", WriteText(folder / "2", std::string(40, 'a')), true, true, true}});
    encoder.Execute();
    const Bytes written = ReadFile(encoder.OutFile());

    // Only the time differs, and with it the trailer's checksum.
    Bytes expected = SpelledBook();
    ASSERT_EQ(written.size(), expected.size());
    const std::span trailer = std::span(expected).last(98);
    const ByteSpan time = ByteSpan(written).last(98).subspan(CreateTimeOffset, 8);
    std::ranges::copy(time, &trailer[CreateTimeOffset]);
    Bytes checksum;
    ByteWriter(checksum).U32(static_cast<std::uint32_t>(crc32(0, trailer.data(), 90)));
    std::ranges::copy(checksum, &trailer[90]);

    EXPECT_EQ(written, expected);
    EXPECT_NEAR(ByteReader(time).F64(), start, 0.05);
    EXPECT_GT(start, 45000); // days since 1899, not since 1970
}

TEST(Layout, TheReaderUnderstandsThemBehindAnyProgram)
{
    Bytes book = ToBytes("the viewer");
    ByteWriter(book).Append(SpelledBook());
    RecordingReader reader;
    reader.KnownPasswords = {"KEY", "pw"};
    ASSERT_TRUE(reader.Open(book));

    EXPECT_EQ(reader.Header().Encode(), FromHex(Trailer));
    EXPECT_EQ(reader.Header().CreateTime, 36526.5);
    EXPECT_EQ(reader.HomePage(), "d/i.htm");
    EXPECT_EQ(reader.Items().GetItem(1)->Title, "T");
    EXPECT_EQ(reader.Text("n.txt"), "hi");
    EXPECT_EQ(reader.Text(""), std::string(40, 'a'));
    EXPECT_EQ(reader.Prompts, (std::vector{PasswordMode::File, PasswordMode::Page}));

    const TLZExtra extra = TLZExtra::Decode(reader.Extra());
    EXPECT_EQ(extra.Url + '|' + std::string(AsText(extra.Gif)) + '|' + extra.AboutText, "u|GIF|ab");
    EXPECT_EQ(SplitViewStrings(extra.ViewerText), ViewStringTable{"F"});
}

TEST(Layout, AnExtraBlockThatIsCutShortKeepsItsWholeParts)
{
    const Bytes block = TLZExtra{"link", ToBytes("GIF"), "texts", "about"}.Encode();
    const TLZExtra cut = TLZExtra::Decode(ByteSpan(block).first(block.size() - 6));
    EXPECT_EQ(cut.Url, "link");
    EXPECT_EQ(AsText(cut.Gif), "GIF");
    EXPECT_EQ(cut.ViewerText + cut.AboutText, "");
    EXPECT_EQ(TLZExtra::Decode(ByteSpan(block).first(63)).Url, "");
}

} // namespace
} // namespace qb
