#include "maker/tools/HtmTxtForm.h"
#include "platform/system/Folder.h"
#include "tests/app/MakerFixture.h"
#include "tests/support/Desktop.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string Complete = "Mission complete!";

class HtmTxtTest : public MakerFixture {
protected:
    void SetUp() override
    {
        WriteTree(site, {{"a.htm", "<p>One</p>\n\n"}, {"b.html", "Two"}, {"c.php", "Three"}});
        form->show();
        user.Then([&](QWidget& dialog) {
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            chooser.setDirectory(ToQString(site));
            Find<QLineEdit>(chooser, "fileNameEdit").setText(R"("a.htm" "b.html" "c.php")");
            static_cast<QDialog&>(chooser).accept();
        });
        Button("btnOpen").click();
    }

    QToolButton& Button(const char* name) { return Find<QToolButton>(*form, name); }
    QTreeWidget& List() { return Find<QTreeWidget>(*form, "lsvFiles"); }

    Texts EnabledButtons()
    {
        Texts names{"btnOpen", "btnGo", "btnStop"};
        std::erase_if(names, [&](const std::string& name) { return !Button(name.c_str()).isEnabled(); });
        return names;
    }

    /// Runs `command` from the message queue, once the first file is done.
    /// Runs the command once the first file is written, where the run next processes messages.
    void RunWith(const std::function<void()>& command)
    {
        DeleteFile(site + "a.txt");
        QTimer afterFirstFile;
        afterFirstFile.callOnTimeout([&] {
            if (FileExists(site + "a.txt")) {
                afterFirstFile.stop();
                command();
            }
        });
        afterFirstFile.start(0);
        Button("btnGo").click();
    }

    FileTree Outputs()
    {
        FileTree files = ReadTree(site);
        std::erase_if(files, [](const auto& file) { return !file.first.ends_with(".txt"); });
        return files;
    }

    const std::string site = folder / "me@home/";
    std::optional<TfrmHtmTxt> form{std::in_place, nullptr};
};

TEST_F(HtmTxtTest, ConvertsABatchAndOpensItsFolder)
{
    EXPECT_EQ(RowsOf(*form, "lsvFiles").front(), site + "a.htm|" + site + "a.txt|12");
    EXPECT_THAT(ClippedControls(*form), IsEmpty());
    Click(Button("btnGo"));
    ASSERT_TRUE(WaitUntil([&] { return ShellOpened().find(folder / "me@home") != std::string::npos; }));
    EXPECT_THAT(ShellOpened(), Not(HasSubstr("mailto:")));
    EXPECT_THAT(user.Messages, ElementsAre(Complete));
    EXPECT_EQ(Outputs(), (FileTree{{"a.txt", "One\r\n"}, {"b.txt", "Two\r\n"}, {"c.txt", "Three\r\n"}}));

    Find<QCheckBox>(*form, "chkBlank").click();
    Button("btnGo").click();
    EXPECT_EQ(Outputs()["a.txt"], "One\n\n");

    form->close();
    form->show();
    EXPECT_THAT(RowsOf(*form, "lsvFiles"), IsEmpty());
    EXPECT_THAT(EnabledButtons(), ElementsAre("btnOpen"));
    form.reset();
    EXPECT_EQ(IniReadString("HtmTxtPath", "", "Path"), site);
}

TEST_F(HtmTxtTest, ThePopupMenuRenamesAndDeletes)
{
    const auto& menu = Find<QMenu>(*form, "pm");
    Click(List(), 3);
    ASSERT_TRUE(WaitUntil([&] { return menu.isVisible(); }));
    EXPECT_FALSE(Find<QAction>(menu, "pmRename").isEnabled());
    EXPECT_TRUE(Find<QAction>(menu, "pmClearAll").isEnabled());
    PressKeys({"Escape"});
    ASSERT_TRUE(WaitUntil([&] { return !menu.isVisible(); }));

    List().topLevelItem(2)->setSelected(true);
    List().topLevelItem(1)->setSelected(true);
    PressKeys({"Menu"});
    ASSERT_TRUE(WaitUntil([&] { return menu.isVisible(); }));
    user.ThenChoose(site + "renamed.doc");
    PressKeys({"r"});
    EXPECT_TRUE(WaitUntil([&] { return RowsOf(*form, "lsvFiles")[1].ends_with("/renamed.txt|3"); }));

    Find<QAction>(menu, "pmDelete").trigger();
    EXPECT_THAT(RowsOf(*form, "lsvFiles"), ElementsAre(HasSubstr("a.htm")));
}

TEST_F(HtmTxtTest, GoesOnAfterFilesThatCannotBeOpenedOrCreated)
{
    DeleteFile(site + "a.htm");
    CreateFolders(site + "b.txt");
    Button("btnGo").click();
    EXPECT_THAT(user.Messages, ElementsAre("Unable to open \"" + site + "a.htm\"",
                                           "Unable to Create \"" + site + "b.txt\"", Complete));
    EXPECT_EQ(Outputs(), (FileTree{{"c.txt", "Three\r\n"}}));
}

TEST_F(HtmTxtTest, StopClosingAndAShortenedListEndARun)
{
    const std::function<void()> commands[] = {
        [&] { Button("btnStop").click(); },
        [&] { form->close(); },
        [&] {
            List().topLevelItem(0)->setSelected(true);
            List().topLevelItem(1)->setSelected(true);
            Find<QAction>(*form, "pmDelete").trigger();
        },
    };
    for (const auto& command : commands) {
        RunWith([&] {
            command();
            EXPECT_THAT(EnabledButtons(), ElementsAre("btnStop"));
        });
        EXPECT_EQ(Outputs(), (FileTree{{"a.txt", "One\r\n"}}));
        EXPECT_THAT(std::exchange(user.Messages, {}), ElementsAre(Complete));
        EXPECT_THAT(EnabledButtons(), ElementsAre("btnOpen", "btnGo"));
    }
}

TEST_F(HtmTxtTest, ReturnsToIdleAfterAnError)
{
    Texts errors;
    NeedQtApplication().OnError = [&](const std::exception& error) { errors.emplace_back(error.what()); };
    std::optional<FullDisk> full;
    RunWith([&] { full.emplace(); });
    full.reset();

    EXPECT_THAT(errors, ElementsAre(HasSubstr("b.txt")));
    EXPECT_THAT(user.Messages, IsEmpty());
    EXPECT_EQ(Outputs(), (FileTree{{"a.txt", "One\r\n"}}));
    EXPECT_THAT(EnabledButtons(), ElementsAre("btnOpen", "btnGo"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qb::maker
