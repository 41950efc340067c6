#include "maker/project/SaveBook.h"

#include "platform/system/File.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qb::maker {
namespace {

using namespace test;
using namespace std::string_literals;

std::string IconImage(char fill)
{
    std::string image = "\x28\0\0\0\x20\0\0\0\x40\0\0\0\1\0\x08\0\0\0\0\0\x80\4\0\0"s;
    image.resize(2216, fill);
    return image;
}

TEST(ViewerStub, OnlyTheFirstWholeIconImageIsReplaced)
{
    const std::string icon = std::string(22, 'd') + IconImage('n');
    const auto withIcon = [&](const std::string& program) {
        return std::string(AsText(ViewerStub(AsBytes(program)).WithIcon(AsBytes(icon))));
    };
    EXPECT_EQ(withIcon("code" + IconImage('o') + IconImage('o')), "code" + IconImage('n') + IconImage('o'));
    EXPECT_EQ(withIcon("code"), "code");
    const std::string cutShort = IconImage('o').substr(0, 100);
    EXPECT_EQ(withIcon(cutShort), cutShort);
}

TEST(SaveBook, ExecutableIsViewerThenPackageAndCanBeRun)
{
    const TempFolder folder;
    const std::string package = WriteText(folder / "package", "pages");
    const std::string book = WriteText(folder / "book.exe", "an old book that is longer");
    SaveExecutable(AsBytes("viewer "), package, book);
    EXPECT_EQ(ReadText(book), "viewer pages");
    EXPECT_EQ(access(book.c_str(), X_OK), 0);

    SaveExecutable(AsBytes("viewer "), package, package);
    EXPECT_EQ(ReadText(package), "viewer pages");
}

TEST(SaveBook, FailureLeavesTheOldBookAndNothingElse)
{
    const TempFolder folder;
    const FileTree before{{"book", "old"}, {"package", std::string(5000, 'p')}};
    WriteTree(folder.Path(), before);
    EXPECT_THROW(SavePackage(folder / "missing", folder / "book"), FileError);
    EXPECT_THROW(SavePackage(folder / "package", folder / "missing/book"), FileError);
    {
        const FullDisk full;
        EXPECT_THROW(SavePackage(folder / "package", folder / "book"), FileError);
        EXPECT_THROW(SaveExecutable(AsBytes("viewer"), folder / "package", folder / "book"), FileError);
    }
    EXPECT_EQ(ReadTree(folder.Path()), before);
}

} // namespace
} // namespace qb::maker
