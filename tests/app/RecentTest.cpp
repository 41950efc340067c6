#include "common/app/RecentStr.h"
#include "platform/system/Folder.h"
#include "tests/app/MakerFixture.h"

namespace qb::maker {
namespace {

using namespace test;

class RecentTest : public MakerFixture {
protected:
    std::string MakeFolder(const std::string& name) const
    {
        CreateFolders(folder / name);
        return folder / name;
    }

    static Texts Saved()
    {
        Texts folders;
        for (const auto& [key, value] : SettingsIni.Read().ReadSection("Recent")) {
            EXPECT_EQ(key, std::to_string(folders.size()));
            folders.push_back(value);
        }
        return folders;
    }

    Texts ClickEveryItem(TRecentStr& list)
    {
        Texts clicked;
        list.OnClick = [&](TRecentStr&, const std::string& path) { clicked.push_back(path); };
        for (QAction* item : menu.actions())
            item->trigger();
        return clicked;
    }

    QMenu menu;
};

TEST_F(RecentTest, KeepsTheTenNewestInTheOrderOfTheirFirstOpening)
{
    Texts folders;
    {
        TRecentStr list(SettingsIni.FileName(), &menu);
        for (int i = 0; i < 11; ++i)
            list.AddFolder(folders.emplace_back(MakeFolder("book" + std::to_string(i))));
        list.AddFolder(MakeFolder("BOOK3"));
        list.AddFolder(folders[5] + "/");
        list.AddFolder(folder / "missing");
        folders.erase(folders.begin());
        EXPECT_EQ(ClickEveryItem(list), folders);
    }
    EXPECT_EQ(Saved(), folders);
    EXPECT_EQ(IniReadString("Lang", "", "Translations"), "English");
}

TEST_F(RecentTest, LoadsOddNamesAndClosesGapsWithoutLosingOtherSettings)
{
    const Texts folders{MakeFolder("R&D"), MakeFolder("old\\new"), MakeFolder("caf\xE9")};
    WriteText(SettingsIni.FileName(), "[Recent]\n0=" + folders[0] + "\n1=/gone\n3=" + folders[1] +
                                          "\n4=" + folders[0] + "\n9=" + folders[2]);
    {
        TRecentStr list(SettingsIni.FileName(), &menu);
        EXPECT_EQ(ClickEveryItem(list), folders);
        EXPECT_TRUE(menu.actions().front()->text().endsWith("R&&D"));
        IniWriteString("HtmlPath", "/meanwhile", "Path");
    }
    EXPECT_EQ(Saved(), folders);
    EXPECT_EQ(IniReadString("HtmlPath", "", "Path"), "/meanwhile");
}

} // namespace
} // namespace qb::maker
