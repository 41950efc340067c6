#include "common/app/Language.h"
#include "maker/options/BrandFile.h"
#include "platform/system/Folder.h"
#include "platform/system/ScopeExit.h"
#include "tests/options/OptionWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;

constexpr std::uint32_t DefaultFlags = 0x06072180;

auto IsWindow(int style, int fixed, int width, int height)
{
    return FieldsAre(style, fixed, width, height);
}

TEST_F(OptionWindow, StartsWithTheDefaults)
{
    EXPECT_EQ(frmOption, form_.get());
    EXPECT_EQ(form_->GetOptionFlags().Word, DefaultFlags);
    EXPECT_THAT(form_->GetWindowInfo(), IsWindow(0, 0, 750, 600));
    EXPECT_THAT(form_->GetIncludeFilters(),
                AllOf(StartsWith(".htm\r\n.html\r\n"), EndsWith(".swf\r\n.bmp\r\n")));
    EXPECT_EQ(form_->GetExcludeFilters(), ".exe\r\n.dll\r\n");
    EXPECT_TRUE(form_->GetSearchSubFolder());
    EXPECT_TRUE(form_->GetOutputExe());
    EXPECT_EQ(form_->GetCompressLevel(), 2);
    EXPECT_EQ(form_->GetURL(), HomeAddress);
    EXPECT_EQ(FromQString(Get<QLineEdit>("edtIcon").text()), CurrentFolder());
    EXPECT_THAT(user_.Messages, IsEmpty());
}

TEST_F(OptionWindow, EveryBoxHasItsOwnBitAndKey)
{
    constexpr struct {
        const char* Box;
        const char* Key;
        std::uint32_t Bits;
    } Boxes[] = {
        {"chkCopy", "DisableCopy", 1 << 0},
        {"chkPass", "PasswordProtect", 1 << 1},
        {"chkSearch", "DisableSearch", 1 << 2},
        {"chkPrint", "DisablePrint", 1 << 3},
        {"chkPreview", "DisablePrintPreview", 1 << 4},
        {"chkSetup", "DisablePageSetup", 1 << 5},
        {"chkSelect", "DisableSelect", 1 << 6},
        {"chkPopWnd", "DisablePopWnd", 1 << 7},
        {"chkPopMnu", "DisablePopMenu", 1 << 8},
        {"chkFont", "DisableFont", 1 << 9},
        {"chkContent", "DisableContent", 1 << 10 | 1 << 13}, // a list that is disabled is not shown
        {"chkSave", "DisableSave", 1 << 11},
        {"chkBookMark", "DisableBookMark", 1 << 12},
        {"chkShowContent", "ShowContent", 1 << 13},
        {"chkScroll", "AutoScroll", 1 << 14},
        {"chkMenu", "ShowMenu", 1 << 16},
        {"chkTool", "ShowToolBar", 1 << 17},
        {"chkStatus", "ShowStatus", 1 << 18},
        {"chkDisableQuery", "DisableQuery", 1 << 25},
        {"chkDisableDe", "DisableDeCompile", 1 << 26},
    };
    for (const auto& [box, key, bits] : Boxes) {
        SCOPED_TRACE(box);
        Get(box).click();
        EXPECT_EQ(form_->GetOptionFlags().Word, DefaultFlags ^ bits);
        Start();
        EXPECT_EQ(form_->GetOptionFlags().Word, DefaultFlags ^ bits);
        EXPECT_EQ(IniReadString(key, "", "Option"), Get(box).isChecked() ? "1" : "0");
        Get(box).click();
    }
}

TEST_F(OptionWindow, TheOtherOptionsReachTheGettersAndSurviveARestart)
{
    for (const char* name : {"chkSubFolder", "rbTypeQbk", "rbSpWnd", "chkFix", "rbMaxWnd", "chkPass"})
        Get(name).click();
    for (const auto& [name, text] : {std::pair{"edtExFilter", ".bak"},
                                     {"seWidth", "640"},
                                     {"seHeight", "480"},
                                     {"edtPass", " sésame "},
                                     {"edtURL", " www.example.org "}})
        Get<QLineEdit>(name).setText(text);
    Get("btnExAdd").click();
    Get<QListWidget>("lstFilter").setCurrentRow(0);
    Get("btnDelete").click();
    Get<QComboBox>("cbbQuarlity").setCurrentIndex(0);

    for (const char* run : {"first run", "second run"}) {
        SCOPED_TRACE(run);
        EXPECT_THAT(form_->GetIncludeFilters(), StartsWith(".html\r\n"));
        EXPECT_EQ(form_->GetExcludeFilters(), ".exe\r\n.dll\r\n.bak\r\n");
        EXPECT_FALSE(form_->GetSearchSubFolder());
        EXPECT_FALSE(form_->GetOutputExe());
        EXPECT_EQ(form_->GetCompressLevel(), 0);
        EXPECT_EQ(Get<QLabel>("lblQuarlity").text(), "None compression, but best speed!");
        EXPECT_THAT(form_->GetWindowInfo(), IsWindow(1, 1, 640, 480));
        EXPECT_EQ(form_->GetPassword(), "sésame");
        EXPECT_EQ(Get<QLineEdit>("edtPass").text(), " sésame ");
        EXPECT_EQ(form_->GetURL(), "www.example.org");
        Start();
    }
    EXPECT_THAT(ReadText(SettingsIni.FileName()), Not(HasSubstr("sésame")));
}

TEST_F(OptionWindow, OkWritesAtOnceAndTheCloseBoxDoesNot)
{
    Get("chkCopy").click();
    user_.ThenCancel();
    EXPECT_EQ(form_->ShowModal(), mrCancel);
    EXPECT_EQ(ReadText(SettingsIni.FileName()), "");

    user_.Then([&](QWidget&) {
        Click(Get("btnHelp"));
        EXPECT_TRUE(WaitUntil([&] { return ShellOpened().ends_with(folder_ / "Help.chm\n"); }));
        Click(Get("btnOk"));
    });
    EXPECT_EQ(form_->ShowModal(), mrOk);
    EXPECT_TRUE(IniReadBool("DisableCopy", false, "Option"));
}

TEST_F(OptionWindow, APasswordThatCannotBeUnprotectedIsSwitchedOffAndReportedOnce)
{
    Start("[Option]\nPasswordProtect=1\nPassword={protected}0123");
    EXPECT_EQ(form_->GetOptionFlags().Word, DefaultFlags);
    EXPECT_EQ(Get<QLineEdit>("edtPass").text(), "");
    Start();
    EXPECT_THAT(user_.Messages, ElementsAre(HasSubstr("password cannot be read")));
}

TEST_F(OptionWindow, SettingsThatCannotBeWrittenAreReportedOnceAndStayInForce)
{
    CreateFolders(SettingsIni.FileName());
    Get("chkCopy").click();
    Get("btnOk").click();
    Get("btnOk").click();
    EXPECT_EQ(form_->GetOptionFlags().Word, DefaultFlags | 1);
    form_.reset();
    EXPECT_THAT(user_.Messages, ElementsAre("Unable to write to " + SettingsIni.FileName()));
}

TEST_F(OptionWindow, ControlsAreEnabledByTheirSwitch)
{
    constexpr struct {
        const char* Control;
        const char* Enabler;
        const char* Disabler;
    } Rules[] = {
        {"seWidth", "rbSpWnd", "rbStdWnd"},
        {"seHeight", "rbSpWnd", "rbMaxWnd"},
        {"chkFix", "rbSpWnd", "rbStdWnd"},
        {"edtPass", "chkPass", "chkPass"},
        {"chkShowContent", "chkContent", "chkContent"},
    };
    Start("[Option]\nDisableContent=1");
    for (const auto& [control, enabler, disabler] : Rules) {
        EXPECT_FALSE(Get<QWidget>(control).isEnabled()) << control;
        Get(enabler).click();
        EXPECT_TRUE(Get<QWidget>(control).isEnabled()) << control;
        Get(disabler).click();
    }
    EXPECT_TRUE(Get("chkShowContent").isChecked());
}

TEST_F(OptionWindow, EditsAFilterList)
{
    auto& list = Get<QListWidget>("lstExFilter");
    auto& edit = Get<QLineEdit>("edtExFilter");
    EXPECT_FALSE(Get("btnExAdd").isEnabled());
    EXPECT_FALSE(Get("btnExDelete").isEnabled());

    edit.setText(" ");
    Get("btnExAdd").click();
    list.setCurrentRow(1);
    EXPECT_EQ(edit.text(), ".dll");
    Get("btnExAdd").click();
    EXPECT_EQ(form_->GetExcludeFilters(), ".exe\r\n.dll\r\n \r\n.dll\r\n");

    // The selection stays at its index for as long as an entry stands there.
    list.setCurrentRow(1);
    for (int i = 0; i < 4; ++i)
        Get("btnExDelete").click();
    EXPECT_EQ(form_->GetExcludeFilters(), ".exe\r\n");
    EXPECT_FALSE(Get("btnExDelete").isEnabled());
    EXPECT_EQ(edit.text(), ".dll");

    list.setCurrentRow(0);
    Get("btnExDefault").click();
    EXPECT_EQ(form_->GetExcludeFilters(), ".exe\r\n.dll\r\n");
    EXPECT_FALSE(Get("btnExDelete").isEnabled());
}

TEST_F(OptionWindow, SizeFieldsCountAndStayInRange)
{
    Start("[Option]\nWndStyle=2\nWndWidth=5000\nWndHeight=-3");
    EXPECT_THAT(form_->GetWindowInfo(), IsWindow(2, 0, 2048, 0));

    ShowPage(2);
    auto& width = Get<QLineEdit>("seWidth");
    auto& height = Get<QLineEdit>("seHeight");
    width.setFocus();
    PressKeys({"Up", "Down", "Down", "Tab", "7", "x", "0", "0", "0"});
    ASSERT_TRUE(WaitUntil([&] { return height.text() == "7000"; })) << FromQString(height.text());
    EXPECT_THAT(form_->GetWindowInfo(), IsWindow(2, 0, 2046, 2048));

    Click(*width.findChild<QToolButton*>());
    EXPECT_TRUE(WaitUntil([&] { return width.text().toInt() > 2046; }));
    width.setFocus();
    EXPECT_EQ(height.text(), "2048");
    width.clear();
    EXPECT_EQ(form_->GetWindowInfo().WndWidth, 0);
}

TEST_F(OptionWindow, BuildsTheExtraBlockAnewEachTime)
{
    EXPECT_THAT(Extra(),
                FieldsAre(HomeAddress, LoadResourceBrand(4001), StartsWith("&File/n/n&Back/n/n"),
                          StartsWith("Quillbinder V1.5 Viewer\r\ninfo@quillbinder.example\r\nThis book")));

    const ScopeExit restore([texts = ViewStrings] { ViewStrings = texts; });
    ViewStrings = {};
    Get<QLineEdit>("edtURL").clear();
    Get<QPlainTextEdit>("mmoAInfo").clear();
    Get<QListWidget>("lstBrand").setCurrentRow(4);
    EXPECT_THAT(Extra(), FieldsAre("", LoadResourceBrand(4005), SizeIs(172), ""));
    EXPECT_EQ(form_->GetExtraData().size(), 64 + LoadResourceBrand(4005).size() + 172);
}

TEST_F(OptionWindow, ALanguageRenamesTheLevelsAndTheWindow)
{
    auto& levels = Get<QComboBox>("cbbQuarlity");
    const auto translate = [&](const std::string& keys) {
        ApplyLanguage(WriteText(folder_ / "German.lng", "[frmOption]\n" + keys));
    };
    translate(R"(lblLevel.Caption=keine\nwenig\nmittel)");
    EXPECT_EQ(levels.currentText(), "Normal Quarlity");

    translate(R"(lblLevel.Caption=keine\nwenig\nmittel\nstark
lblQuality2.Caption=Mittlere Kompression
lblQuarlity.Caption=Keine Kompression
lblOption.Caption=Optionen
grpInput.Caption=Einschluss
lstOption.1.Item=Ausgabe)");
    EXPECT_EQ(Get<QGroupBox>("grpInput").title(), "Einschluss");
    EXPECT_EQ(Get<QListWidget>("lstOption").item(1)->text(), "Ausgabe");
    EXPECT_EQ(levels.currentText(), "mittel");
    EXPECT_EQ(Get<QLabel>("lblQuarlity").text(), "Mittlere Kompression");
    form_->show();
    EXPECT_NE(WaitForWindow("Optionen"), 0U);
}

TEST_F(OptionWindow, NoPageClipsItsTextsEvenWhenTheyAreTwiceAsLong)
{
    constexpr const char* Pages[] = {"pnlInput",      "pnlOutput", "pnlAppearance", "pnlSecurity",
                                     "pnlLimitation", "pnlIcon",   "pnlBrand",      "pnlAbout"};
    const auto checkPages = [&] {
        for (int page = 0; page < std::ssize(Pages); ++page) {
            ShowPage(page);
            EXPECT_TRUE(Get<QWidget>(Pages[page]).isVisible());
            EXPECT_THAT(ClippedControls(*form_), IsEmpty()) << Pages[page];
        }
    };
    checkPages();

    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const QString text = control->property("text").toString();
        if (!text.isEmpty() && !qobject_cast<QLineEdit*>(control))
            control->setProperty("text", text + ' ' + text);
    }
    checkPages();
}

} // namespace
} // namespace qb::test
