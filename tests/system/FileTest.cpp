#include "platform/system/Folder.h"
#include "platform/system/Shell.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

using namespace test;
namespace fs = std::filesystem;

TEST(FileReplacement, ChangesNothingBeforeCommit)
{
    const TempFolder folder;
    const std::string book = WriteText(folder / "book", "old");
    const auto writeHalf = [&](bool killed) {
        FileReplacement file(book);
        file.Write(AsBytes("half"));
        if (killed)
            raise(SIGKILL);
    };

    writeHalf(false);
    EXPECT_EQ(ReadTree(folder.Path()), (FileTree{{"book", "old"}}));
    EXPECT_EXIT(writeHalf(true), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadText(book), "old");
}

TEST(FileReplacement, KeepsLinksAndPermissions)
{
    const TempFolder folder;
    const std::string book = WriteText(folder / "book", "old");
    fs::permissions(book, fs::perms(0640));
    fs::create_symlink("book", folder / "link");

    FileReplacement file(folder / "link", FileKind::Program);
    file.Write(AsBytes("new"));
    file.Commit();

    EXPECT_EQ(ReadTree(folder.Path()), (FileTree{{"book", "new"}, {"link", "new"}}));
    EXPECT_EQ(fs::status(book).permissions(), fs::perms(0750));
    EXPECT_THROW(WriteFile(folder.Path(), {}), FileError);
    EXPECT_THROW(WriteFile(folder / "missing/book", {}), FileError);
}

TEST(File, ReadsToTheEndAndNeverWaitsOnAPipe)
{
    const TempFolder folder;
    const FileReader file(WriteText(folder / "page", "short"));
    WriteText(folder / "page", "rather longer");
    EXPECT_EQ(AsText(file.ReadAll()), "rather longer");
    EXPECT_THROW(file.ReadAt(3, SIZE_MAX), FileError);

    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_THROW(ReadFile(folder / "pipe"), FileError);
    EXPECT_FALSE(RenameFile(folder / "page", folder / "pipe"));
}

TEST(Folder, WalksFilesFirstAndFollowsLinksButNoCycle)
{
    const TempFolder folder;
    WriteTree(folder.Path(), {{"z.htm", ""}, {"a/b.htm", ""}, {".hidden/c.htm", ""}, {".d.htm", ""}});
    fs::create_directory_symlink("..", folder / "a/up");
    fs::create_directory_symlink("a", folder / "also");
    fs::create_symlink("nowhere", folder / "broken");
    mkfifo((folder / "pipe").c_str(), 0600);

    std::vector<std::string> met;
    WalkFolder(folder.Path(), true, [&](const std::string& path, const FolderEntry&) {
        met.push_back(path);
        return true;
    });
    EXPECT_THAT(met, testing::ElementsAre("z.htm", "a", "a/b.htm", "a/up", "also", "also/b.htm", "also/up"));
}

TEST(Shell, PassesATargetAsOneArgumentThatIsNoOption)
{
    EXPECT_TRUE(ShellOpen("--help; $(touch x)"));
    EXPECT_TRUE(WaitUntil([] { return ShellOpened().ends_with("./--help; $(touch x)\n"); }));
    EXPECT_FALSE(StartProgram("/no/such/program"));
}

} // namespace
} // namespace qb
