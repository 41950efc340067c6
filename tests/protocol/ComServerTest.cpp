#include "common/protocol/OurNSHandler.h"
#include "platform/system/Registry.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using testing::Each;
using testing::ElementsAre;

const std::string Id(OurNSHandlerId);
const std::string ProgramId = "protocol-tests.OurNSHandler";

std::vector<std::string> Record()
{
    std::vector<std::string> values;
    const std::string key = "CLSID\\" + Id;
    for (const auto& path :
         {key, key + "\\LocalServer32", key + "\\ProgID", ProgramId, ProgramId + "\\Clsid"})
        values.push_back(Registry().Read(RegistryRoot::ClassesRoot, path, ""));
    return values;
}

bool Start(const CommandLine& arguments)
{
    return ComServer(OurNSHandlerClass(ViewerPages)).Start(arguments);
}

TEST(ComServer, TheClassIsRecordedAndKnownWhileTheProgramRuns)
{
    {
        ComServer server(OurNSHandlerClass(ViewerPages));
        ASSERT_TRUE(server.Start({"-Embedding", "/AUTOMATION", "regserver"}));
        EXPECT_THAT(Record(), ElementsAre("OurNSHandler", ExecutablePath(), ProgramId, "OurNSHandler", Id));
        EXPECT_TRUE(GetClassObject(OurNSHandlerId)()->QueryInterface<IInternetProtocol>());
    }
    EXPECT_THAT(Record(), Each(""));
    EXPECT_FALSE(GetClassObject(OurNSHandlerId));
}

TEST(ComServer, TheSwitchesOnlyWriteOrRemoveTheRecord)
{
    EXPECT_FALSE(Start({"book", "/RegServer"}));
    EXPECT_EQ(Record().front(), "OurNSHandler");
    EXPECT_FALSE(Start({"-UNREGSERVER"}));
    EXPECT_THAT(Record(), Each(""));
}

TEST(ComServer, ARegistryThatCannotBeWrittenMattersOnlyToTheSwitch)
{
    const test::TempHome home;
    std::string folder = UserConfigFolder();
    folder.pop_back();
    test::WriteText(folder, "a file in the folder's place");

    EXPECT_TRUE(Start({}));
    EXPECT_THROW(Start({"/regserver"}), ProfileWriteError);
}

} // namespace
} // namespace qb
