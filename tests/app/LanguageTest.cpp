#include "common/app/Language.h"

#include "common/app/Components.h"
#include "common/app/Form.h"
#include "common/app/PassForm.h"
#include "platform/system/File.h"
#include "tests/app/MakerFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <sys/inotify.h>
#include <unistd.h>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

/// One component of every kind.
class SampleForm : public TDialogForm {
public:
    SampleForm() : TDialogForm({"frmOption", {200, 100}}, nullptr)
    {
        AddLabel(this, "lblText", "Two\r\nlines");
        AddLabel(this, "lblPath", "/home/a\\new");
        AddLabel(this, "lblDash", "-");
        AddButton(this, "btnGo", "&Go", [] {})->setToolTip("Start");
        Add<QLineEdit>(this, "edtName", "Typed")->setToolTip("Name");
        Add<QComboBox>(this, "cbbLevel")->addItems({"Low", "High"});
        Add<QListWidget>(this, "lstOption")->addItems({"Input", "Output"});
        Add<QListWidget>(this, "lstOther")->addItem("Other");
        Add<QTreeWidget>(this, "lsvFile")->setHeaderLabels({"File", ""});
        Add<QTreeWidget>(this, "tvContent")->setHeaderHidden(true);

        auto* pages = Add<QTabWidget>(this, "pgc");
        auto* page = Add<QWidget>(pages, "tsInfo");
        pages->addTab(page, "Information");
        Add<QGroupBox>(page, "grpSize")->setTitle("Size");

        QMenu* menu = AddSubMenu(this, "mmFile", "&File");
        AddMenuItem(menu, "mmOpen", "&Open", [] {});
        menu->addSeparator();
        menu->addAction("Deutsch");
        AddLabel(Add<QDialog>(this, "frmAbout"), "lblNested", "About");
    }
};

class LanguageTest : public MakerFixture {
protected:
    void Apply(std::string_view text) { ApplyLanguage(WriteText(file, text)); }

    static Texts Saved(const char* section)
    {
        Texts lines;
        for (const auto& [key, value] : ProfileFile(DefaultLanguageFile).Read().ReadSection(section))
            lines.emplace_back(key).append("=").append(value);
        return lines;
    }

    const std::string file = ProgramFolder + "Other.lng";
    SampleForm form;
};

TEST_F(LanguageTest, SavesTheTextsOfAFormAndReadsThemBackUnchanged)
{
    ApplyLanguage(DefaultLanguageFile);
    EXPECT_FALSE(FileExists(DefaultLanguageFile));

    SaveLanguageStrings();
    const Texts saved = Saved("frmOption");
    EXPECT_THAT(saved,
                ElementsAre("lblText.Caption=Two\\nlines", "lblPath.Caption=/home/a\\new",
                            "btnGo.Caption=&Go", "btnGo.Hint=Start", "cbbLevel.Text=Low",
                            "lstOption.0.Item=Input", "lstOption.1.Item=Output", "lsvFile.0.Caption=File",
                            "lsvFile.1.Caption=", "tsInfo.Caption=Information", "grpSize.Caption=Size",
                            "mmFile.Caption=&File", "mmOpen.Caption=&Open"));
    EXPECT_EQ(Saved("Strings").size(), 8U);
    EXPECT_EQ(Saved("ViewStrings").back(), "42=Extract %s");
    EXPECT_EQ(Saved("Translations").front(), "Lang=Default");

    const auto strings = Strings;
    ApplyLanguage(DefaultLanguageFile);
    EXPECT_EQ(Saved("frmOption"), saved);
    EXPECT_EQ(Strings, strings);
    EXPECT_EQ(Find<QLabel>(form, "lblPath").text(), "/home/a\\new");
}

TEST_F(LanguageTest, AppliesEveryKindOfTextAndKeepsItAsTheDefault)
{
    Apply(R"([Translations]
Lang=Nord\nisch
[Strings]
2=Kaputt\n!
5=
[ViewStrings]
42=Hole %s
[FRMOPTION]
LBLTEXT.caption=Zwei\nZeilen
btnGo.Hint=Los
btnGo.WhatsThis=Hilfe
lstOption.1.Item=Ausgabe
lsvFile.0.Caption=Datei
lsvFile.Hint=Liste
tsInfo.Caption=Angaben
grpSize.Caption=Größe
mmFile.Caption=&Datei
mmOpen.Caption=Ö&ffnen
)");
    EXPECT_THAT(Saved("frmOption"),
                ElementsAre("lblText.Caption=Zwei\\nZeilen", "lblPath.Caption=/home/a\\new",
                            "btnGo.Caption=&Go", "btnGo.Hint=Los", "cbbLevel.Text=Low",
                            "lstOption.0.Item=Input", "lstOption.1.Item=Ausgabe", "lsvFile.Hint=Liste",
                            "lsvFile.0.Caption=Datei", "lsvFile.1.Caption=", "tsInfo.Caption=Angaben",
                            "grpSize.Caption=Größe", "mmFile.Caption=&Datei", "mmOpen.Caption=Ö&ffnen"));
    EXPECT_EQ(Find<QLabel>(form, "lblText").text(), "Zwei\r\nZeilen");
    EXPECT_EQ(Find<QWidget>(form, "btnGo").whatsThis(), "Hilfe");
    EXPECT_EQ(Strings[msPageCorrupt], "Kaputt\r\n!");
    EXPECT_EQ(Strings[msPasswordRequired], "This file require password.");
    EXPECT_EQ(ViewStrings[vsExtracting], "Hole %s");
    EXPECT_EQ(ViewStrings[vsFile], "&File");

    EXPECT_EQ(ReadIniValue(file, "Translations", "Lang"), "Nord\\nisch");
    EXPECT_NE(ReadIniValue(file, "Translations", "Date"), "");
}

TEST_F(LanguageTest, PassesOverLinesThatNameNothingOrMustNotApply)
{
    SaveLanguageStrings();
    const Texts before = Saved("frmOption");
    Apply(R"([frmOption]
lblText=x
lblText.Caption=
lblText.x.Caption=x
lblText.objectName=x
lblMissing.Caption=x
edtName.Text=x
cbbLevel.Text=High
lstOption.2.Item=x
lstOption.-2.Item=x
lstOther.0.Item=x
lsvFile.2.Caption=x
lsvFile.0=x
lblNested.Caption=x
[frmAbout]
lblNested.Caption=x
)");
    EXPECT_EQ(Saved("frmOption"), before);
    EXPECT_EQ(Find<QLineEdit>(form, "edtName").text(), "Typed");
    EXPECT_EQ(Find<QListWidget>(form, "lstOther").item(0)->text(), "Other");
    EXPECT_EQ(Find<QLabel>(form, "lblNested").text(), "About");
    EXPECT_EQ(ReadIniValue(file, "Translations", "Lang"), "English");
}

TEST_F(LanguageTest, ThePasswordPromptFollowsASwitch)
{
    TfrmPass prompt(&form);
    prompt.SetMode(PasswordMode::Page);
    Apply("[frmPass]\nlblTitle.Caption=Stale\nlblMsg.Caption=Diese %s\\nist zu\nlblPage.Caption=Seite\n");
    EXPECT_EQ(Find<QLabel>(prompt, "lblTitle").text(), "Diese Seite\r\nist zu");
}

TEST_F(LanguageTest, ASwitchWritesEachFileOnce)
{
    const TfrmPass second(nullptr);
    WriteText(file, "[frmOption]\nbtnGo.Caption=Los\n");
    const FileHandle watch(inotify_init1(IN_NONBLOCK));
    inotify_add_watch(watch.Get(), ProgramFolder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);

    ApplyLanguage(file);

    Texts replaced;
    alignas(inotify_event) char events[8192];
    const ssize_t size = read(watch.Get(), events, sizeof events);
    for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->mask & IN_MOVED_TO)
            replaced.emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof *event + event->len);
    }
    EXPECT_THAT(replaced, testing::UnorderedElementsAre("Default.lng", "Other.lng"));
}

TEST_F(LanguageTest, AFileThatCannotBeWrittenAppliesAndIsReportedOnce)
{
    WriteText(file, "[frmOption]\nbtnGo.Caption=Los\n");
    {
        const FullDisk full;
        ApplyLanguage(file);
        ApplyLanguage(file);
    }
    EXPECT_EQ(Find<QPushButton>(form, "btnGo").text(), "Los");
    EXPECT_THAT(user.Messages, ElementsAre(HasSubstr("Default.lng"), "Unable to write to " + file));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qb::maker
