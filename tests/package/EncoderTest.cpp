#include "common/package/Encoder.h"

#include "common/package/FormatErrors.h"
#include "platform/system/Environment.h"
#include "tests/package/RecordingReader.h"
#include "tests/support/Books.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;

class Encoder : public testing::Test {
protected:
    TLZFiledata File(const std::string& name, bool home = false) const
    {
        return {.Name = name, .FileName = WriteText(source / name, name), .IsHome = home};
    }

    TempFolder source;
    TempFolder programFolder;
    FixedOptions options;
    TEncoder encoder{options, programFolder.Path()};
    RecordingReader reader;
};

TEST(BookOptionSet, DerivesTheFlagsAndThePassword)
{
    FixedOptions options;
    options.Options.Password = " secret ";
    EXPECT_EQ(options.GetOptionFlags().Word, 0x06072180U);
    EXPECT_EQ(options.GetPassword(), "");
    EXPECT_EQ(options.GetExcludeFilters(), ".exe\r\n.dll\r\n");

    options.Set(BookFlag::PasswordProtect).Set(BookFlag::DisableContent);
    EXPECT_EQ(options.GetOptionFlags().Word, 0x06070582U);
    EXPECT_EQ(options.GetPassword(), "secret");
}

TEST_F(Encoder, SkipsMissingFilesAndTakesTheLastHomePage)
{
    std::vector<std::string> progress;
    encoder.OnProgress = [&](TEncoder&, int index, std::uint32_t original, std::uint32_t,
                             const std::string& name) {
        progress.push_back(std::to_string(index) + name + std::to_string(original));
    };
    const TLZFiledata missing{.Name = "gone", .FileName = source / "gone", .IsHome = true};
    encoder.SetFiles({missing, File("a", true), File("b", true), missing, File("c")});
    encoder.Execute();

    EXPECT_THAT(progress, ElementsAre("2a1", "3b2", "5c3"));
    ASSERT_TRUE(reader.Open(ReadFile(encoder.OutFile())));
    EXPECT_EQ(reader.Header().FileCount, 3U);
    EXPECT_EQ(reader.HomePage(), "b");
}

TEST_F(Encoder, StoresEachFileAsItIsWhenItsTurnComes)
{
    const std::vector<TLZFiledata> files = {File("a.htm"), File("b.htm"), File("c.htm")};
    const std::string longer = Html("B", std::string(5000, 'b'));
    // An editor saves two of the files after the list was made, one longer and one empty.
    encoder.OnProgress = [&](TEncoder&, int index, auto&&...) {
        if (index == 1) {
            WriteText(files[1].FileName, longer);
            WriteText(files[2].FileName, "");
        }
    };
    encoder.SetFiles(files);
    encoder.Execute();

    ASSERT_TRUE(reader.Open(ReadFile(encoder.OutFile())));
    EXPECT_EQ(reader.Text("b.htm"), longer);
    EXPECT_EQ(reader.Text("c.htm"), "");
    EXPECT_THAT(reader.Failures, testing::IsEmpty());
    EXPECT_EQ(reader.Items().GetItem(1)->OriginalSize, longer.size());
    EXPECT_TRUE(reader.Items().GetItem(1)->Flags.Has(EntryFlag::Compressed));
    EXPECT_EQ(reader.Items().GetItem(2)->StoredSize, 0U);
    EXPECT_EQ(reader.Header().OriginalSize, 5 + longer.size());
}

TEST_F(Encoder, WritesAnEmptyBookWhenEveryFileIsMissing)
{
    encoder.SetFiles({{.Name = "gone", .FileName = source / "gone"}});
    encoder.Execute();

    ASSERT_TRUE(reader.Open(ReadFile(encoder.OutFile())));
    EXPECT_EQ(reader.HomePage(), "");
    EXPECT_EQ(reader.Text(""), std::nullopt);
    EXPECT_EQ(SplitViewStrings(TLZExtra::Decode(reader.Extra()).ViewerText), ViewStrings);
}

TEST_F(Encoder, StopsBeforeTheNextFileAndLeavesNothing)
{
    int stored = 0;
    encoder.OnProgress = [&](auto&&...) { ++stored; };
    encoder.OnProcessMessages = [&] { encoder.Cancel = stored == 2; };
    encoder.SetFiles({File("a"), File("b"), File("c"), File("d")});
    encoder.Execute();

    EXPECT_EQ(stored, 2);
    EXPECT_EQ(ReadTree(programFolder.Path()), FileTree{});
}

TEST_F(Encoder, RefusesWhatTheFieldsCannotHold)
{
    const std::string longest(65535, 'x');
    ASSERT_TRUE(reader.Open(MakePackage({{longest, "page", longest}})));
    EXPECT_EQ(reader.Text(longest), "page");

    const std::string tooLong = longest + 'x';
    options.Extra.Url = tooLong;
    EXPECT_THROW(TEncoder(options, source.Path()), TooLargeForBook);
    EXPECT_EQ(ReadTree(source.Path()), FileTree{});

    // Refused before the first file is read, and told by the file's path, which a long name cuts short.
    const TLZFiledata titled = File("titled.htm");
    const std::string deep = source / tooLong;
    const struct {
        TLZFiledata File;
        std::string Message;
    } cases[] = {
        {{.Name = "titled.htm", .Title = tooLong, .FileName = titled.FileName},
         "The title of \"" + titled.FileName + "\" is too large for a book: the limit is 65535 bytes."},
        {{.Name = tooLong, .FileName = deep},
         "The name of \"" + deep.substr(0, 120) + "...\" is too large for a book: the limit is 65535 bytes."},
    };
    int stored = 0;
    encoder.OnProgress = [&](auto&&...) { ++stored; };
    for (const auto& [file, message] : cases) {
        encoder.SetFiles({File("first.htm"), file});
        EXPECT_THAT([&] { encoder.Execute(); },
                    testing::ThrowsMessage<TooLargeForBook>(testing::StrEq(message)));
    }
    EXPECT_EQ(stored, 0);

    const TLZFiledata huge = File("huge");
    std::filesystem::resize_file(huge.FileName, 1ULL << 32);
    encoder.SetFiles({huge});
    EXPECT_THAT([&] { encoder.Execute(); },
                testing::ThrowsMessage<TooLargeForBook>(testing::StrEq(
                    '"' + huge.FileName + "\" is too large for a book: the limit is 4294967295 bytes.")));
}

TEST_F(Encoder, FallsBackToTheSystemsTemporaryFolder)
{
    EXPECT_THAT(encoder.OutFile(), testing::StartsWith(programFolder / "ZovTmp"));

    const std::string elsewhere = TEncoder(options, "/proc/").OutFile();
    EXPECT_THAT(elsewhere, testing::StartsWith(SystemTemporaryFolder() + "ZovTmp"));
    EXPECT_FALSE(FileExists(elsewhere));
}

} // namespace
} // namespace qb::maker
