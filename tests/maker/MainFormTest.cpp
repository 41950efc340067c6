// The main window's other commands, its languages, and what the editor keeps between runs.
#include "common/package/Extra.h"
#include "tests/maker/Editor.h"
#include "tests/support/Books.h"
#include "tests/tools/LoopbackProxy.h"

#include <QStatusBar>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;
using MainForm = Editor;

TEST_F(MainForm, CommandsLeadToTheirWindows)
{
    Start();
    ModalUser user;
    const std::pair<const char*, const char*> commands[] = {{"mmOption", "frmOption"},
                                                            {"mmHtmlToText", "frmHtmTxt"},
                                                            {"mmDecompile", "frmDeComp"},
                                                            {"mmAbout", "frmAbout"},
                                                            {"mmInfo", "frmQuery"}};
    for (const auto& [command, form] : commands) {
        if (command == std::string_view("mmInfo"))
            user.ThenChoose(WritePackage(Out / "book.qbk", {{"a.htm", "a"}},
                                         FixedOptions().Set(BookFlag::DisableQuery, false)));
        user.Then([form = form](QWidget& dialog) {
            EXPECT_EQ(FromQString(dialog.objectName()), form);
            dialog.close();
        });
        Choose(command);
    }
    EXPECT_THAT(user.Messages, IsEmpty());

    Choose("mmQbkViewer");
    EXPECT_TRUE(WaitUntil([&] { return SelfStarted() == "/v\n"; }));
    Choose("mmHelp");
    EXPECT_TRUE(WaitUntil([&] { return ShellOpened().ends_with(Bin / "Help.chm\n"); }));
    Start();
    EXPECT_EQ(IniReadString("Querypath", "", "Path"), Out.Path());
}

TEST_F(MainForm, TheWindowWorksOnWhileAnUpdateCheckWaits)
{
    LoopbackProxy server;
    Start();
    ModalUser user;
    Choose("mmUpdate");
    ASSERT_TRUE(server.WaitForRequest());
    EXPECT_THAT(server.Request, StartsWith("GET http://quillbinder.example/update/update.dat "));

    Press({"F9"});
    EXPECT_TRUE(WaitUntil([] { return !Find<QWidget>(*frmMain, "clbr").isVisible(); }));
    EXPECT_THAT(user.Messages, IsEmpty());

    server.Send("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nVersion=15");
    server.HangUp();
    EXPECT_TRUE(WaitUntil([&] { return !user.Messages.empty(); }));
    EXPECT_THAT(user.Messages, ElementsAre("You've already used the latest version."));
}

TEST_F(MainForm, KeysToggleTheBars)
{
    Start();
    Activate(*frmMain);
    EXPECT_THAT(ClippedControls(*frmMain), IsEmpty());
    const QWidget& toolBar = Find<QWidget>(*frmMain, "clbr");
    Press({"F9", "F10"});
    EXPECT_TRUE(WaitUntil([&] { return !toolBar.isVisible() && !frmMain->statusBar()->isVisible(); }));
    Press({"F9"});
    EXPECT_TRUE(WaitUntil([&] { return toolBar.isVisible(); }));
    EXPECT_TRUE(Item("mmToolbar").isChecked());
    EXPECT_FALSE(Item("mmStatus").isChecked());
}

TEST_F(MainForm, LanguageChangesWindowsAndBooksAndOutlastsARestart)
{
    WriteTree(Bin.Path(), {{"German.LNG", "[Translations]\nLang=Deutsch & so\n"
                                          "[frmMain]\nmmCreate.Caption=&Übersetzen\nbtnNew.Hint=Neu\n"
                                          "lblCount.Caption=Anzahl:\nlvFile.1.Caption=Größe\n"
                                          "[frmFind]\nlblInfo.Caption=Dateiname:\n"
                                          "[ViewStrings]\n0=&Datei\n"},
                           {"nameless.lng", "[frmMain]\nbtnNew.Caption=?\n"},
                           {"Default.lng", "[Translations]\nLang=English\n"},
                           {"other.ini", "[Translations]\nLang=Other\n"}});
    const auto expectGerman = [&](const char* book) {
        EXPECT_EQ(Item("mmCreate").text(), "&Übersetzen");
        EXPECT_EQ(Find<QToolButton>(*frmMain, "btnNew").toolTip(), "Neu");
        EXPECT_EQ(List().Model().headerData(SizeColumn, Qt::Horizontal, Qt::DisplayRole), "Größe");
        EXPECT_THAT(StatusPanels(), IsSupersetOf({"Anzahl:5"}));
        EXPECT_THAT(StatusPanels(), Contains(StartsWith("HomePage: /")));
        EXPECT_EQ(Find<QLabel>(Find<QWidget>(*frmMain, "frmFind"), "lblInfo").text(), "Dateiname:");

        ModalUser user;
        user.ThenChoose(Out / book);
        Choose("mmCreate");
        EXPECT_THAT(TLZExtra::Decode(OpenedBook(Out / book).Extra()).ViewerText, StartsWith("&Datei"));
    };

    Start({Site.Path()});
    const QList<QAction*> languages = Find<QMenu>(*frmMain, "mmLang").actions();
    ASSERT_EQ(languages.size(), 1);
    EXPECT_EQ(languages.front()->text(), "Deutsch && so");
    languages.front()->trigger();
    expectGerman("first.exe");

    Start({Site.Path()});
    expectGerman("second.exe");
}

TEST_F(MainForm, HomeAddressIsKeptInTheRegistry)
{
    Start();
    HomeAddress = "http://moved.example/";
    Start({"/V"});
    HomeAddress = BuiltInHomeAddress;
    EXPECT_FALSE(frmMain);

    Start();
    Choose("mmOnLine");
    EXPECT_TRUE(WaitUntil([] { return ShellOpened().ends_with("http://moved.example/\n"); }));
    HomeAddress = BuiltInHomeAddress;
}

} // namespace
} // namespace qb::test
