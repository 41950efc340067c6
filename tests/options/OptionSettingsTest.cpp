#include "maker/options/OptionSettings.h"

#include "common/app/Zov.h"
#include "platform/system/File.h"
#include "platform/system/ScopeExit.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace qb::maker {
namespace {

using namespace qb::test;
using namespace testing;

class StoredOptions : public Test {
protected:
    static OptionSettings LoadFrom(const std::string& keys)
    {
        WriteText(SettingsIni.FileName(), "[Option]\n" + keys);
        return LoadOptionSettings();
    }

    static std::string Stored(std::string_view key) { return IniReadString(key, "missing", "Option"); }

    TempFolder folder_;
    ZovUnit unit_{folder_ / "quillbinder"};
};

TEST_F(StoredOptions, FilterListsAreOneLineEach)
{
    OptionSettings settings = LoadFrom("IncludeFilters=.a\\N.b\\n.c\nExcludeFilters=.x\\N.y\\n");
    EXPECT_THAT(settings.Book.IncludeFilters, ElementsAre(".a\\N.b", ".c"));
    EXPECT_THAT(settings.Book.ExcludeFilters, ElementsAre(".x", ".y"));
    SaveOptionSettings(settings);
    EXPECT_EQ(Stored("ExcludeFilters"), ".x\\n.y\\n");

    std::vector<std::string> keys;
    for (const std::string_view section : {"Option", "Path"})
        for (const Profile::Entry& entry : SettingsIni.Read().ReadSection(section))
            keys.push_back(entry.Key);
    EXPECT_THAT(keys, ElementsAre("IncludeFilters", "ExcludeFilters", "SearchSubFolder", "OutputType",
                                  "CompressLevel", "PasswordProtect", "Password", "DisableSelect",
                                  "DisableSave", "DisableContent", "DisableBookMark", "DisableCopy",
                                  "DisableFont", "DisablePopWnd", "DisablePopMenu", "DisablePrint",
                                  "DisablePrintPreview", "DisablePageSetup", "DisableSearch", "ShowContent",
                                  "AutoScroll", "DisableDeCompile", "DisableQuery", "FixWindow", "WndStyle",
                                  "URL", "WndWidth", "WndHeight", "ShowMenu", "ShowToolBar", "ShowStatus",
                                  "IconName", "BrandName", "BrandPath", "IconPath"));

    // Only the exclude list can stay empty.
    settings.Book.IncludeFilters = settings.Book.ExcludeFilters = {};
    SaveOptionSettings(settings);
    EXPECT_EQ(Stored("IncludeFilters"), "");
    EXPECT_THAT(LoadOptionSettings().Book.IncludeFilters, SizeIs(15));
    EXPECT_THAT(LoadOptionSettings().Book.ExcludeFilters, IsEmpty());
}

TEST_F(StoredOptions, NumbersOutOfRangeAreMended)
{
    EXPECT_EQ(LoadFrom("CompressLevel=-1").Book.CompressLevel, 2);
    EXPECT_EQ(LoadFrom("CompressLevel=4").Book.CompressLevel, 2);
    SaveOptionSettings(LoadFrom("WndStyle=7"));
    EXPECT_EQ(Stored("WndStyle"), "2");
}

TEST_F(StoredOptions, APlainPasswordIsReadButNeverWritten)
{
    SaveOptionSettings(LoadFrom("PasswordProtect=1\nPassword=sesame"));
    EXPECT_THAT(ReadText(SettingsIni.FileName()), Not(HasSubstr("sesame")));

    const OptionSettings settings = LoadOptionSettings();
    EXPECT_EQ(settings.Book.Password, "sesame");
    EXPECT_TRUE(settings.Book.Switches.Has(BookFlag::PasswordProtect));
    EXPECT_FALSE(settings.PasswordLost);
}

TEST_F(StoredOptions, WithoutAKeyTheRestIsWrittenAndThePasswordIsNot)
{
    const char* const configured = std::getenv("XDG_CONFIG_HOME");
    const ScopeExit restore([folder = std::string(configured ? configured : "")] {
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    });
    setenv("XDG_CONFIG_HOME", WriteText(folder_ / "not a folder", "").c_str(), 1);

    OptionSettings settings = LoadFrom("PasswordProtect=1\nPassword=sesame");
    settings.Book.WndWidth = 321;
    EXPECT_THROW(SaveOptionSettings(settings), FileError);
    EXPECT_EQ(Stored("Password"), "");
    EXPECT_EQ(Stored("PasswordProtect"), "0");
    EXPECT_EQ(Stored("WndWidth"), "321");
}

} // namespace
} // namespace qb::maker
