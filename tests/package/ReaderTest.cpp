#include "common/package/ContentLists.h"
#include "common/package/Crc.h"
#include "tests/package/RecordingReader.h"
#include "tests/support/Books.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qb {
namespace {

using namespace test;
using namespace std::string_literals;
using enum BookFailure;
namespace fs = std::filesystem;

void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> 8 * i);
}

/// One way of damaging a book of one page. Whatever sizes and checksums cover the damaged piece are made
/// right afterwards, so that they do not hide the check under test.
struct Damage {
    const char* What;
    BookFailure Failure;
    std::function<void(Bytes&)> Block;
    std::function<void(Bytes&)> Directory;
    std::function<void(Bytes&)> Table;
    std::function<void(TLZHeader&)> Header;
    std::function<void(Bytes&)> File;

    Bytes Book() const
    {
        const auto spoil = [](const auto& damage, auto& piece) { damage ? damage(piece) : void(); };

        Bytes book = TZCompress().CompressStream(Bytes(1000, 'x'));
        spoil(Block, book);

        TLZList items;
        items.Add({static_cast<std::uint32_t>(book.size()), 1000, {1}, CrcStream(book), {}, "a.htm", "A"});
        Bytes directory;
        ByteWriter out(directory);
        items.Write(out);
        spoil(Directory, directory);

        Bytes table = TZCompress().CompressStream(directory);
        spoil(Table, table);
        ByteWriter(book).Append(table);

        TLZHeader header{.FileCount = 1,
                         .TableSize = static_cast<std::uint32_t>(table.size()),
                         .TableCrc = CrcStream(table),
                         .PackageSize = static_cast<std::uint32_t>(book.size() + TLZHeader::Size)};
        spoil(Header, header);
        ByteWriter(book).Append(header.Encode());
        spoil(File, book);
        return book;
    }
};

auto Set32(std::size_t offset, std::uint32_t value)
{
    return [=](Bytes& bytes) { Put32(bytes, offset, value); };
}

auto CutTo(std::size_t size)
{
    return [=](Bytes& bytes) { bytes.resize(size); };
}

auto FlipFromEnd(std::size_t distance)
{
    return [=](Bytes& bytes) { bytes[bytes.size() - distance] ^= 1; };
}

auto Add(std::uint32_t TLZHeader::*field, std::uint32_t amount)
{
    return [=](TLZHeader& header) { header.*field += amount; };
}

TEST(Reader, ReportsEveryKindOfDamage)
{
    constexpr std::uint32_t Huge = 0xF0000000;
    constexpr auto Minus1 = static_cast<std::uint32_t>(-1);
    // clang-format off
    const Damage cases[] = {
        {.What = "empty file",                 .Failure = NotABook,          .File = CutTo(0)},
        {.What = "shorter than a trailer",     .Failure = NotABook,          .File = CutTo(97)},
        {.What = "end cut off",                .Failure = NotABook,          .File = [](Bytes& b) { b.pop_back(); }},
        {.What = "signature",                  .Failure = NotABook,          .File = FlipFromEnd(98)},
        {.What = "last checked trailer byte",  .Failure = NotABook,          .File = FlipFromEnd(9)},
        {.What = "directory byte",             .Failure = CorruptDirectory,  .File = FlipFromEnd(99)},
        {.What = "start cut off",              .Failure = CorruptDirectory,  .File = [](Bytes& b) { b.erase(b.begin()); }},
        {.What = "package beyond the file",    .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::PackageSize, Huge)},
        {.What = "package too small",          .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::PackageSize, Minus1)},
        {.What = "directory beyond the file",  .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::TableSize, Huge)},
        {.What = "one entry too many",         .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::FileCount, 1)},
        {.What = "one entry too few",          .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::FileCount, Minus1)},
        {.What = "billions of entries",        .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::FileCount, Huge)},
        {.What = "extra block beyond the end", .Failure = CorruptDirectory,  .Header = Add(&TLZHeader::ExtraSize, Huge)},
        {.What = "directory without a size",   .Failure = CorruptDirectory,  .Table = CutTo(3)},
        {.What = "directory stream cut",       .Failure = CorruptDirectory,  .Table = CutTo(20)},
        {.What = "directory claims gigabytes", .Failure = CorruptDirectory,  .Table = Set32(0, Huge)},
        {.What = "entry marker",               .Failure = CorruptDirectory,  .Directory = Set32(0, 0)},
        {.What = "name beyond the end",        .Failure = CorruptDirectory,  .Directory = Set32(8, 0xFFFF)},
        {.What = "block beyond the package",   .Failure = CorruptDirectory,  .Directory = Set32(12, Huge)},
        {.What = "page byte",                  .Failure = CorruptPage,       .File = Set32(6, 0)},
        {.What = "page without a size",        .Failure = PageNotInflatable, .Block = CutTo(0)},
        {.What = "page stream cut",            .Failure = PageNotInflatable, .Block = CutTo(10)},
        {.What = "page stream's checksum",     .Failure = PageNotInflatable, .Block = FlipFromEnd(1)},
        {.What = "page longer than it says",   .Failure = PageNotInflatable, .Block = Set32(0, 999)},
        {.What = "page says it is empty",      .Failure = PageNotInflatable, .Block = Set32(0, 0)},
        {.What = "page shorter than it says",  .Failure = PageNotInflatable, .Block = Set32(0, 1001)},
        {.What = "page claims gigabytes",      .Failure = PageNotInflatable, .Block = Set32(0, Huge)},
    };
    // clang-format on

    RecordingReader reader;
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.What);
        reader.Failures.clear();
        EXPECT_EQ(reader.Open(damage.Book()),
                  damage.Failure == CorruptPage || damage.Failure == PageNotInflatable);
        EXPECT_EQ(reader.Text("a.htm"), std::nullopt);
        EXPECT_THAT(reader.Failures, testing::ElementsAre(damage.Failure));
    }

    // Neither the version nor a home page that is none makes a book damaged.
    ASSERT_TRUE(
        reader.Open(Damage{.Header = [](TLZHeader& h) { h.Version = 99, h.HomePageIndex = Huge; }}.Book()));
    EXPECT_EQ(reader.HomePage(), "");
    EXPECT_EQ(reader.Text("a.htm"), std::string(1000, 'x'));
}

TEST(Reader, PrefersTheExactName)
{
    RecordingReader reader;
    ASSERT_TRUE(reader.Open(
        MakePackage({{"home.htm", "", "Home"}, {"d/Été.htm", "upper"}, {"d/été.htm", "lower"}, {"x.png"}})));

    EXPECT_EQ(reader.Text("d/été.htm"), "lower");
    EXPECT_EQ(reader.Text("D/ÉTÉ.HTM"), "upper");
    EXPECT_EQ(reader.Text(""), "");
    EXPECT_EQ(reader.IndexOf("d\\été.htm"), -1);

    const ContentLists lists(reader.Items());
    EXPECT_EQ(lists.IndexOf(false, "d/été.htm"), 2);
    EXPECT_EQ(lists.IndexOf(false, "x.png"), -1);
    EXPECT_EQ(
        std::string(lists.Caption(false, 0)).append(lists.Caption(false, 1)).append(lists.Caption(true, 0)),
        "Homed/Été.htmhome.htm");
}

TEST(Reader, AsksForPasswords)
{
    const Bytes book = MakePackage({{"a", "A", "", "one"}, {"b", "B", "", "one"}, {"c", "C", "", "two"}},
                                   FixedOptions().Protect("book"));
    RecordingReader reader;
    EXPECT_FALSE(reader.Open(book));
    EXPECT_THAT(reader.Failures, testing::ElementsAre(PasswordRefused));

    reader.KnownPasswords = {"book", "one"};
    ASSERT_TRUE(reader.Open(book));
    const auto promptsFor = [&](const char* name, const std::optional<std::string>& text) {
        reader.Prompts.clear();
        EXPECT_EQ(reader.Text(name), text);
        return reader.Prompts.size();
    };
    EXPECT_EQ(promptsFor("a", "A"), 1U);
    reader.Remember = true;
    EXPECT_EQ(promptsFor("a", "A"), 1U);
    EXPECT_EQ(promptsFor("b", "B"), 0U);
    EXPECT_EQ(promptsFor("c", {}), 1U);

    reader.KnownPasswords = {"two"};
    reader.DuringPrompt = [&] { reader.Close(); };
    EXPECT_EQ(promptsFor("c", {}), 1U);
    EXPECT_EQ(reader.Failures.size(), 1U);
}

TEST(Reader, SharesAPageWhileItIsHeldButAsksForItsPasswordEachTime)
{
    const Bytes book = MakePackage({{"a", std::string(100'000, 'a'), "", "one"}, {"b", "B"}});
    RecordingReader reader;
    reader.KnownPasswords = {"one"};
    ASSERT_TRUE(reader.Open(book));

    const SharedBytes first = reader.SharedPage(reader.IndexOf("a"));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, ToBytes(std::string(100'000, 'a')));
    EXPECT_EQ(reader.SharedPage(reader.IndexOf("a")), first);
    EXPECT_EQ(reader.Prompts.size(), 2U);
    EXPECT_EQ(*reader.SharedPage(reader.IndexOf("b")), ToBytes("B"));

    reader.KnownPasswords.clear();
    EXPECT_FALSE(reader.SharedPage(reader.IndexOf("a")));
    // Another book by the same name is read anew.
    ASSERT_TRUE(reader.Open(MakePackage({{"a", "other"}})));
    EXPECT_EQ(*reader.SharedPage(0), ToBytes("other"));
}

TEST(Reader, ExtractsOnlyInsideTheFolder)
{
    RecordingReader reader;
    ASSERT_TRUE(reader.Open(MakePackage({{"a"}})));
    const std::string folder = reader.Folder.Path();

    for (const std::string& name : {"/etc/x"s, "\\x"s, "C:x"s, "../x"s, "a/../../x"s, "a\\..\\..\\x"s,
                                    "a\0b"s, ""s, "a/"s, "a/.."s, "book.qbk"s, "./book.qbk"s})
        EXPECT_FALSE(reader.CanExtract(name, folder)) << name;
    for (const char* name : {"..a/b..", "a//b", "ab:c"})
        EXPECT_TRUE(reader.CanExtract(name, folder)) << name;

    const TempFolder outside;
    fs::create_directory_symlink(outside.Path(), folder + "door");
    fs::create_symlink(WriteText(outside / "precious", "mine"), folder + "trap");
    EXPECT_THROW(reader.Extract("door/x", AsBytes("page"), folder), FileError);
    reader.Extract("trap", AsBytes("page"), folder);
    reader.Extract("sub\\deep/x", AsBytes("page"), folder);

    EXPECT_EQ(ReadTree(outside.Path()), (FileTree{{"precious", "mine"}}));
    EXPECT_EQ(ReadText(folder + "trap") + ReadText(folder + "sub/deep/x"), "pagepage");
}

} // namespace
} // namespace qb
