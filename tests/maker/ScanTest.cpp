// The ways to open a folder as the project.
#include "common/app/PassForm.h"
#include "maker/AddFilesForm.h"
#include "maker/browser/ViewForm.h"
#include "maker/options/OptionForm.h"
#include "platform/system/Folder.h"
#include "tests/maker/Editor.h"
#include "tests/support/Books.h"

#include <QCheckBox>
#include <QLabel>

#include <filesystem>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;
using Scan = Editor;

TEST_F(Scan, ArgumentIsOpenedWithItsIndexPageAsHomePage)
{
    Start({std::filesystem::relative(Site.Path())});

    EXPECT_THAT(Captions(), ElementsAre("apple.htm", "berry.htm", "index.html", "chérry.htm", "notes.txt"));
    EXPECT_EQ(List().Selected(), 2);
    std::size_t size = 0;
    for (const auto& [name, content] : SmallSite())
        size += content.size();
    EXPECT_THAT(StatusPanels(),
                ElementsAre("HomePage: " + Site / "index.html", "Count: 5", "Size: " + std::to_string(size),
                            MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}")));
    EXPECT_TRUE(Item("mmCreate").isEnabled());
    EXPECT_FALSE(Item("mmRun").isEnabled());

    // The hidden book browser is no reader of the editor's argument: a book gives no prompt and stays shut.
    const std::string book =
        WritePackage(Out / "locked.qbk", {{"a.htm", "a"}}, FixedOptions().Protect("key"));
    ModalUser user;
    bool prompted = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (frmPass && frmPass->isVisible()) {
            prompted = true;
            frmPass->close();
        }
    });
    watch.start(10);
    for (const CommandLine& ignored :
         {CommandLine{Site / "index.html"}, CommandLine{Site.Path(), Site.Path()}, CommandLine{book}}) {
        Start(ignored);
        QCoreApplication::processEvents();
        EXPECT_THAT(Captions(), IsEmpty());
        EXPECT_FALSE(Item("mmCreate").isEnabled());
        EXPECT_FALSE(Find<QAction>(*frmView, "mmClose").isEnabled());
    }
    EXPECT_FALSE(prompted);
    EXPECT_THAT(user.Messages, IsEmpty());
}

TEST_F(Scan, AddFilesFollowsTheOptionsAndTheFolderIsRemembered)
{
    WriteText(Bin / "quillbinder.ini", "[Option]\nExcludeFilters=.html\n");
    Start();
    Find<QCheckBox>(*frmOption, "chkSubFolder").setChecked(false);
    ModalUser user;
    user.ThenChoose(Site.Path()).ThenCancel();
    Choose("mmOpen");
    EXPECT_THAT(Captions(), ElementsAre("apple.htm", "berry.htm", "notes.txt"));
    EXPECT_FALSE(Item("mmCreate").isEnabled());
    Choose("mmOpen");
    EXPECT_THAT(Captions(), IsEmpty());

    Start();
    EXPECT_EQ(IniReadString("HtmlPath", "", "Path") + '/', Site.Path());
    const QList<QAction*> recent = Find<QMenu>(*frmMain, "mmRecent").actions();
    ASSERT_EQ(recent.size(), 1);
    recent.front()->trigger();
    EXPECT_THAT(Captions(), Contains("apple.htm"));
}

TEST_F(Scan, OnlyASingleDroppedFolderReplacesTheProject)
{
    Start({Site.Path()});
    Drop({Site / "apple.htm"});
    Drop({Site / "sub dir", Out.Path()});
    EXPECT_THAT(Captions(), SizeIs(5));

    ModalUser user;
    user.Then([&](QWidget& dialog) {
        Drop({Site / "sub dir"});
        dialog.close();
    });
    Choose("mmEditTitle");
    EXPECT_THAT(Captions(), SizeIs(5));

    Drop({Site / "sub dir"});
    EXPECT_THAT(Captions(), ElementsAre("chérry.htm"));
}

TEST_F(Scan, StopKeepsWhatWasFound)
{
    Start();
    WhenCounted(*frmAddFiles, "lblCount", 150, [] {
        EXPECT_THAT(ClippedControls(*frmAddFiles), IsEmpty());
        Activate(*frmAddFiles);
        PressKeys({"Escape"});
    });
    Drop({WriteLargeSite(Out / "endless", 9)});

    EXPECT_GE(List().Project().ItemCount(), 150);
    EXPECT_EQ(List().Project().ItemCount(), Find<QLabel>(*frmAddFiles, "lblCount").text().toInt());
    EXPECT_EQ(List().Project().HomePage(), Out / "endless/index.htm");
    EXPECT_FALSE(frmAddFiles->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Scan, ShowsItsFirstFileAtOnceAndItsLastAtTheEnd)
{
    Start();
    const auto& count = Find<QLabel>(*frmAddFiles, "lblCount");
    std::vector<std::pair<int, std::string>> shown;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (count.isVisible() && count.text() != "0" &&
            (shown.empty() || count.text().toInt() != shown.back().first))
            shown.emplace_back(count.text().toInt(), FromQString(frmAddFiles->windowTitle()));
    });
    watch.start(0);
    Drop({WriteLargeSite(Out / "large", 4)});

    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown.front(), std::pair(1, std::string("index.htm")));
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the newest is shown last";
    EXPECT_EQ(count.text(), "10001");
    EXPECT_EQ(frmAddFiles->windowTitle(), "9/9/9/9/page.htm");
    EXPECT_EQ(List().Project().ItemCount(), 10'001);
}

TEST_F(Scan, CommandsGivenMeanwhileDoNotDisturbIt)
{
    Start();
    const ModalUser user;
    WhenCounted(*frmAddFiles, "lblCount", 20, [&] {
        Select({0});
        for (const char* command : {"mmHomePage", "mmCreate", "mmNew", "mmOpen", "mmMoveBottom", "mmDelete"})
            Choose(command);
        Drop({Site.Path()});
    });
    // Long enough to last for some frames, in which the window shows its progress and takes commands.
    Drop({WriteLargeSite(Out / "large", 4)});

    EXPECT_EQ(Captions(), Names(10'000, "page.htm"));
    EXPECT_THAT(StatusPanels(), IsSupersetOf({"HomePage: ", "Count: 10000"}));
}

} // namespace
} // namespace qb::test
