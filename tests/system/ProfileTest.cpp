#include "platform/system/DataProtection.h"
#include "platform/system/Environment.h"
#include "platform/system/File.h"
#include "platform/system/Registry.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace qb {
namespace {

using namespace test;

TEST(Profile, KeepsOrderAndCommentsAndIgnoresCase)
{
    Profile profile("\xEF\xBB\xBF; top\r\n[One]\r\nb = 2 \r\n;a=0\r\na=x=y\\n\r\n[Gone]\r\nk=v\r\n");
    EXPECT_EQ(profile.ReadString("ONE", "A"), "x=y\\n");
    EXPECT_EQ(profile.ReadInteger("one", "b", 9), 2);
    EXPECT_EQ(profile.ReadInteger("one", "a", 9), 9);

    profile.WriteInteger("one", "B", 3);
    profile.WriteString("Two", "c", "first\n[Injected]");
    profile.EraseSection("gone");
    EXPECT_EQ(profile.Text(), "; top\n\n[One]\nb=3\n;a=0\na=x=y\\n\n\n[Two]\nc=first [Injected]\n");
}

TEST(Profile, GivesBackEveryValueAsItWasWritten)
{
    for (const char* value : {"", "Count: ", " a", "\"%s\" or \"%s\"", "\"", "; no comment", "caf\xE9"}) {
        Profile profile;
        profile.WriteString("s", "k", value);
        EXPECT_EQ(Profile(profile.Text()).ReadString("s", "k", "missing"), value);
    }
}

TEST(ProfileFile, WritersAtOnceLoseNothing)
{
    const TempFolder folder;
    const ProfileFile file(folder / "new/shared.ini");
    {
        std::vector<std::jthread> writers(4);
        for (std::jthread& writer : writers)
            writer = std::jthread([&] {
                for (int i = 0; i < 10; ++i)
                    file.Update([](Profile& p) { p.WriteInteger("s", "n", p.ReadInteger("s", "n", 0) + 1); });
            });
    }
    EXPECT_EQ(file.Read().ReadInteger("s", "n", 0), 40);

    EXPECT_THAT([&] { ProfileFile(folder / "new").Update([](Profile& p) { p.AddSection("s"); }); },
                testing::ThrowsMessage<ProfileWriteError>("Unable to write to " + folder / "new"));
}

TEST(ProfileFile, AFullDiskLeavesItAsItWas)
{
    const TempFolder folder;
    const ProfileFile file(WriteText(folder / "settings.ini", "[s]\nn=1\n"));
    {
        const FullDisk full;
        EXPECT_THROW(file.Update([](Profile& p) { p.WriteInteger("s", "n", 2); }), ProfileWriteError);
    }
    EXPECT_EQ(ReadTree(folder.Path()), (FileTree{{"settings.ini", "[s]\nn=1\n"}}));
}

TEST(Registry, KeepsKeysApartByRoot)
{
    Registry().Write(RegistryRoot::LocalMachine, {{"\\A\\B\\", "", "default"}, {"A\\B", "URL", "named"}});
    EXPECT_EQ(Registry().Read(RegistryRoot::LocalMachine, "a\\b", ""), "default");
    EXPECT_EQ(Registry().Read(RegistryRoot::ClassesRoot, "A\\B", "URL"), "");
    Registry().DeleteKeys(RegistryRoot::LocalMachine, {"A\\B"});
    EXPECT_EQ(Registry().Read(RegistryRoot::LocalMachine, "A\\B", "URL"), "");
}

TEST(DataProtection, OpensOnlyWithTheUsersOwnKey)
{
    const std::string sealed = ProtectData(" sésame ");
    EXPECT_TRUE(IsProtectedData(sealed));
    EXPECT_EQ(UnprotectData(sealed), " sésame ");
    EXPECT_EQ(UnprotectData(ProtectData("")), "");
    EXPECT_EQ(UnprotectData(sealed.substr(0, sealed.size() - 2)), std::nullopt);
    EXPECT_EQ(UnprotectData("plain"), std::nullopt);

    const std::string key = UserConfigFolder() + "protection.key";
    EXPECT_EQ(std::filesystem::status(key).permissions(), std::filesystem::perms(0600));
    WriteText(key, "cut short");
    EXPECT_EQ(UnprotectData(ProtectData("again")), "again");
    EXPECT_EQ(UnprotectData(sealed), std::nullopt);
}

} // namespace
} // namespace qb
