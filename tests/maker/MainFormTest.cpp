// The main window's other commands, its languages, and what the editor keeps between runs.
#include "common/app/NextForm.h"
#include "common/package/Extra.h"
#include "maker/browser/ViewForm.h"
#include "maker/tools/DeCompForm.h"
#include "maker/tools/HtmTxtForm.h"
#include "maker/tools/UpdateForm.h"
#include "platform/system/Text.h"
#include "tests/maker/Editor.h"
#include "tests/support/Books.h"
#include "tests/tools/LoopbackProxy.h"

#include <QStatusBar>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;
using MainForm = Editor;

/// The section names of a profile file, in their order.
std::vector<std::string> SectionsOf(const std::string& text)
{
    std::vector<std::string> sections;
    for (const std::string_view line : SplitLines(text))
        if (line.starts_with('[') && line.ends_with(']'))
            sections.emplace_back(line.substr(1, line.size() - 2));
    return sections;
}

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
                                          "[frmHtmTxt]\nlblUnableOpen.Caption=Kann \"%s\" nicht lesen\n"
                                          "[frmView]\nlblQbkFile.Caption=Buch\n"
                                          "[frmDeComp]\nlblNeedFile.Caption=Welche Datei?\n"
                                          "[frmUpdate]\nlblUpdate.Caption=Neu da\n"
                                          "[frmNext]\nlblNext.Caption=Hole %s\n"
                                          "[ViewStrings]\n0=&Datei\n"},
                           {"nameless.lng", "[frmMain]\nbtnNew.Caption=?\n"},
                           {"Default.lng", "[Translations]\nLang=English\n"},
                           {"other.ini", "[Translations]\nLang=Other\n"}});
    // Windows outside the language table keep their texts, even while they are open.
    const TfrmUpdate update(nullptr);
    const TfrmNext next(nullptr);
    const auto expectGerman = [&](const char* book) {
        EXPECT_EQ(Item("mmCreate").text(), "&Übersetzen");
        EXPECT_EQ(Find<QToolButton>(*frmMain, "btnNew").toolTip(), "Neu");
        EXPECT_EQ(List().Model().headerData(SizeColumn, Qt::Horizontal, Qt::DisplayRole), "Größe");
        EXPECT_THAT(StatusPanels(), IsSupersetOf({"Anzahl:5"}));
        EXPECT_THAT(StatusPanels(), Contains(StartsWith("HomePage: /")));
        EXPECT_EQ(Find<QLabel>(Find<QWidget>(*frmMain, "frmFind"), "lblInfo").text(), "Dateiname:");
        const std::tuple<const QWidget*, const char*, const char*> messages[] = {
            {frmHtmTxt, "lblUnableOpen", "Kann \"%s\" nicht lesen"},
            {frmView, "lblQbkFile", "Buch"},
            {frmDeComp, "lblNeedFile", "Welche Datei?"},
            {&update, "lblUpdate", "Update available"},
            {&next, "lblNext", "Extract %s"},
        };
        for (const auto& [form, label, text] : messages)
            EXPECT_EQ(FromQString(Find<QLabel>(*form, label).text()), text) << label;
        // The hidden book browser among them.
        EXPECT_THAT(SectionsOf(ReadText(Bin / "Default.lng")),
                    ElementsAre("Translations", "frmMain", "frmOption", "frmAddFiles", "frmMake",
                                "frmEncrypt", "frmHtmTxt", "frmTitle", "frmView", "frmQuery", "frmPass",
                                "frmDeComp", "frmFind", "Strings", "ViewStrings"));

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
