#include "maker/project/FolderScan.h"

#include "tests/support/Books.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;
using Names = std::vector<std::string>;

struct FolderScanTest : testing::Test {
    Names Scan(FolderScan scan)
    {
        Names names;
        scan.OnFile = [&](const ProjectItem& item) {
            names.push_back(item.Entry.Name);
            Items[item.Entry.Name] = item;
        };
        IndexFile = scan.ScanFolder(Site.Path());
        return names;
    }

    TempFolder Site;
    std::map<std::string, ProjectItem> Items;
    std::string IndexFile;
};

TEST_F(FolderScanTest, FiltersDecideWhatIsTaken)
{
    for (const char* name : {"A.HTM", "LICENSE", "run.exe", "sub/b.htm", ".hidden.htm", ".git/c.htm"})
        WriteText(Site / name, "");

    EXPECT_THAT(Scan({".htm\r\n\r\n", "", true}), ElementsAre("A.HTM", "sub/b.htm"));
    EXPECT_THAT(Scan({".htm\r\n", "", false}), ElementsAre("A.HTM"));
    EXPECT_THAT(Scan({"*.*\r\n", ".EXE\r\n", true}), ElementsAre("A.HTM", "LICENSE", "sub/b.htm"));
    EXPECT_THAT(Scan({".htm\r\n.exe\r\n", ".htm\r\n", true}), ElementsAre("run.exe"));
}

TEST_F(FolderScanTest, FirstIndexPageCounts)
{
    WriteTree(Site.Path(), {{"index.php", ""}, {"a/INDEX.HTML", ""}, {"b/index.htm", ""}});
    Scan({"*.*", "", true});
    EXPECT_EQ(IndexFile, Site / "a/INDEX.HTML");

    WriteText(Site / "index.htm", "");
    Scan({"*.*", "", true});
    EXPECT_EQ(IndexFile, Site / "index.htm");

    Scan({".php", "", true});
    EXPECT_EQ(IndexFile, "");
}

TEST_F(FolderScanTest, CopesWithOddFiles)
{
    constexpr std::uint64_t Huge = std::uint64_t{5} << 30;
    WriteText(Site / "page.htm", Html("Hello"));
    std::filesystem::resize_file(WriteText(Site / "huge.bin", ""), Huge);
    // A regular file that not even root can read from its start.
    std::filesystem::create_symlink("/proc/self/mem", Site / "unreadable.htm");
    std::filesystem::create_symlink("/dev/zero", Site / "device.htm");
    std::filesystem::create_directory_symlink(Site.Path(), Site / "cycle");
    ASSERT_EQ(mkfifo((Site / "pipe.htm").c_str(), 0600), 0);

    EXPECT_THAT(Scan({"*.*", "", true}), ElementsAre("huge.bin", "page.htm", "unreadable.htm"));
    EXPECT_EQ(Items["huge.bin"].Size, Huge);
    EXPECT_FALSE(Items["huge.bin"].Entry.IsHtml);
    EXPECT_EQ(Items["page.htm"].Entry.Title, "Hello");
    EXPECT_EQ(Items["unreadable.htm"].Entry.Title, "");
    EXPECT_TRUE(Items["unreadable.htm"].Entry.IsHtml);
}

TEST_F(FolderScanTest, StopEndsEveryLevel)
{
    WriteTree(Site.Path(), {{"a/b/1.htm", ""}, {"a/b/2.htm", ""}, {"a/c/3.htm", ""}, {"d/4.htm", ""}});
    FolderScan scan(".htm", "", true);
    bool stopped = false;
    scan.OnNextEntry = [&] { return Items.empty() || std::exchange(stopped, true); };
    EXPECT_THAT(Scan(scan), ElementsAre("a/b/1.htm"));
}

} // namespace
} // namespace qb::maker
