// Compiling, saving, converting and running, with a script in the viewer's place.
#include "maker/MakeForm.h"
#include "maker/options/OptionForm.h"
#include "platform/system/Folder.h"
#include "tests/maker/Editor.h"
#include "tests/support/Books.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;

struct Compile : Editor {
    void SetUp() override { Start({Site.Path()}); }

    /// However a compile ends, it leaves nothing behind and the commands come back.
    void CompileAndExpect(bool saved)
    {
        Choose("mmCreate");
        EXPECT_EQ(Item("mmRun").isEnabled(), saved);
        EXPECT_EQ(Find<QToolButton>(*frmMain, "btnRun").isEnabled(), saved);
        EXPECT_TRUE(Find<QToolButton>(*frmMain, "btnNew").isEnabled());
        EXPECT_FALSE(frmMake->isVisible());
        EXPECT_FALSE(HasTemporaryPackage(Bin.Path()));
    }

    ModalUser User;
};

TEST_F(Compile, ExecutableIsTheViewerWithTheIconAndThePackage)
{
    User.ThenChoose(Out / "book.txt");
    CompileAndExpect(true);

    OpenedBook book(Out / "book.exe");
    EXPECT_EQ(book.Pages(), SmallSite());
    EXPECT_EQ(book.Header().Flags.Word, 0x06072180U);
    EXPECT_EQ(book.Header().SfxSize, StandInViewer.size());
    const std::string_view image = AsText(frmOption->GetIconStream()).substr(22);
    std::string viewer = StandInViewer;
    viewer.replace(viewer.find("exit\n") + 5, image.size(), image);
    EXPECT_TRUE(ReadText(Out / "book.exe").starts_with(viewer));

    Choose("mmRun");
    EXPECT_TRUE(WaitUntil([&] { return FileExists(Out / "book.exe.ran"); }));
}

TEST_F(Compile, OutputTypeOrdersTheFormsAndTheFilterDecides)
{
    Find<QRadioButton>(*frmOption, "rbTypeQbk").click();
    User.ThenChoose(Out / "first", 1).Then([&](QWidget& window) {
        auto& dialog = dynamic_cast<QFileDialog&>(window);
        EXPECT_THAT(FromQString(dialog.selectedNameFilter()), StartsWith("QBK format file"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "fileNameEdit").text(), "index");
        Find<QLineEdit>(dialog, "fileNameEdit").setText(ToQString(Out / "$(my) \\ book.exe"));
        static_cast<QDialog&>(dialog).accept();
    });
    CompileAndExpect(true);
    EXPECT_TRUE(ReadText(Out / "first.exe").starts_with("#!"));
    CompileAndExpect(true);

    const std::string package = Out / "$(my) \\ book.qbk";
    EXPECT_EQ(OpenedBook(package).Header().PackageSize, FileSizeOf(package));
    Choose("mmRun");
    EXPECT_TRUE(WaitUntil([&] { return SelfStarted() == "-v\n" + package + '\n'; }));
}

TEST_F(Compile, ExistingFileIsReplacedOnlyAfterYes)
{
    const std::string book = WriteText(Out / "book.exe", "old");
    User.ThenChoose(book).Answer(false).ThenCancel();
    CompileAndExpect(false);
    EXPECT_THAT(User.Messages, ElementsAre('"' + book + "\" was existing!\nOver write it?"));
    EXPECT_EQ(ReadText(book), "old");

    User.ThenChoose(book).Answer(true);
    CompileAndExpect(true);
    EXPECT_EQ(OpenedBook(book).Pages(), SmallSite());
}

TEST_F(Compile, StoresTitlesAsABrowserShowsThem)
{
    // As manuals on the web write them: with references, and in the encodings of their countries.
    const struct {
        const char* Name;
        std::string Page;
        std::string Title;
    } pages[] = {
        {"java.html", "<title>Overview (Java SE 17 &amp; JDK 17)</title>", "Overview (Java SE 17 & JDK 17)"},
        {"python.html", "<TITLE>3.11.2 &#8212; Docs</TITLE>", "3.11.2 \xE2\x80\x94 Docs"},
        {"gb.htm",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\n"
         "<title>\xD6\xD0\xCE\xC4&middot;\xCA\xD6\xB2\xE1</title>",
         "\xE4\xB8\xAD\xE6\x96\x87\xC2\xB7\xE6\x89\x8B\xE5\x86\x8C"},
        {"big5.htm", "<meta charset='big5'><title>\xA4\xA4\xA4\xE5 &#x6587;</title>",
         "\xE4\xB8\xAD\xE6\x96\x87 \xE6\x96\x87"},
        {"latin.htm", "<title>Caf\xE9 &#150; men\xFC</title>", "Caf\xC3\xA9 \xE2\x80\x93 men\xC3\xBC"},
        {"lines.htm", "<title>\n  Two\n\t lines&nbsp;long\n</title>", "Two lines\xC2\xA0long"},
        {"long.htm", "<title>" + std::string(33, 'x') + std::string(70, '\x80') + "</title>",
         std::string(33, 'x') +
             [] {
                 std::string euros;
                 for (int i = 0; i < 65; ++i)
                     euros += "\xE2\x82\xAC";
                 return euros;
             }() +
             "..."},
        {"index.htm", "<title>&lt;Home&gt;</title>", "<Home>"},
    };
    const TempFolder site;
    for (const auto& [name, page, title] : pages)
        WriteText(site / name, page);
    Start({site.Path()});
    for (const auto& [name, page, title] : pages) {
        const auto row = List().Project().FindItemByPath(site / name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(List().Project()[*row].Entry.Title, title) << name;
    }

    User.ThenChoose(Out / "titles");
    CompileAndExpect(true);
    const OpenedBook book(Out / "titles.exe");
    for (const auto& [name, page, title] : pages)
        EXPECT_EQ(book.Items().GetItem(book.IndexOf(name))->Title, title) << name;
}

TEST_F(Compile, RunStartsTheBookWrittenLast)
{
    const std::string package = WritePackage(Out / "other.qbk", {{"a.htm", "a"}});
    const std::string unrelated = WriteText(Out / "unrelated.exe", StandInViewer);
    std::filesystem::permissions(unrelated, std::filesystem::perms::owner_all);
    User.ThenChoose(Out / "book");
    CompileAndExpect(true);

    User.ThenChoose(package).ThenChoose(unrelated).Answer(false).ThenCancel();
    Choose("mmExec");
    Choose("mmRun");
    EXPECT_TRUE(WaitUntil([&] { return FileExists(Out / "book.exe.ran"); }));

    User.ThenChoose(package).ThenChoose(Out / "converted");
    Choose("mmExec");
    EXPECT_TRUE(ReadText(Out / "converted.exe").ends_with(ReadText(package)));
    Choose("mmRun");
    EXPECT_TRUE(WaitUntil([&] { return FileExists(Out / "converted.exe.ran"); }));
    EXPECT_FALSE(FileExists(unrelated + ".ran"));
}

TEST_F(Compile, FailuresAreShownAndDisableRun)
{
    Names errors;
    auto& rule = NeedQtApplication().OnError;
    const auto usual =
        std::exchange(rule, [&](const std::exception& error) { errors.emplace_back(error.what()); });
    User.ThenChoose(Out / "book");
    CompileAndExpect(true);

    CreateFolders(Out / "folder.qbk");
    User.ThenChoose(Out / "folder", 1);
    CompileAndExpect(false);

    DeleteFile(Site / "berry.htm");
    std::filesystem::create_symlink("/proc/self/mem", Site / "berry.htm");
    CompileAndExpect(false);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("folder.qbk"), HasSubstr("berry.htm")));
    rule = usual;
}

TEST_F(Compile, WithoutAViewerOnlyPackagesAreMade)
{
    StandInViewer.clear();
    Start({Site.Path()});
    const std::string old = WriteText(Out / "book.exe", "old");
    User.ThenChoose(old);
    CompileAndExpect(false);
    User.ThenChoose(Out / "book", 1);
    CompileAndExpect(true);
    User.ThenChoose(Out / "book.qbk").ThenChoose(old);
    Choose("mmExec");

    EXPECT_EQ(std::ranges::count(User.Messages, "Can't convert to executable!"), 2);
    EXPECT_EQ(ReadText(old), "old");
}

TEST_F(Compile, ShowsProgressUntilStopped)
{
    // At the last file too, when the writer goes on to finish its package.
    for (const int files : {2, 5}) {
        WhenCounted(*frmMake, "lblFinished", files, [files] {
            EXPECT_EQ(frmMake->windowTitle(), files == 2 ? "berry.htm" : "notes.txt");
            EXPECT_EQ(Find<QLabel>(*frmMake, "lblPercent").text(), files == 2 ? "40.00%" : "100.00%");
            EXPECT_EQ(Find<QLabel>(*frmMake, "lblTotal").text(), "5");
            Find<QPushButton>(*frmMake, "btnStop").click();
        });
        CompileAndExpect(false);
        EXPECT_TRUE(frmMake->Stopped);
    }
}

TEST_F(Compile, NothingChangesTheProjectMeanwhile)
{
    WhenCounted(*frmMake, "lblFinished", 1, [&] {
        Select({3});
        EXPECT_FALSE(Find<QToolButton>(*frmMain, "btnHome").isEnabled());
        Press({"ctrl+n", "Delete", "ctrl+t", "F6", "F7", "End"});
        WaitUntil([] { return List().Selected() == 4; });
        List().Model().setData(List().Model().index(4, NameColumn), "renamed.txt", Qt::EditRole);
        Drop({Out.Path()});
        EXPECT_THAT(ClippedControls(*frmMake), IsEmpty());
    });
    const Names before = Captions();
    User.ThenChoose(Out / "book");
    CompileAndExpect(true);

    EXPECT_EQ(Captions(), before);
    EXPECT_EQ(List().Project().HomePage(), Site / "index.html");
    EXPECT_EQ(OpenedBook(Out / "book.exe").Pages(), SmallSite());
}

} // namespace
} // namespace qb::test
