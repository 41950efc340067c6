#include "common/protocol/Protocol.h"
#include "platform/system/Resources.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

struct Sink : IInternetProtocolSink {
    MOCK_METHOD(void, ReportData, (unsigned, std::size_t, std::size_t), (override));
    MOCK_METHOD(void, ReportResult, (HResult), (override));
};

/// What a program with this lookup serves for an address, when a page's text is the path that was asked for.
std::string Served(PageLookup lookup, const std::string& address)
{
    ComServer server(OurNSHandlerClass(lookup));
    EXPECT_TRUE(server.Start({}));
    TProtocol protocol;
    protocol.Register();
    protocol.OnGetData = [](const std::string& path) {
        return std::make_shared<const Bytes>(ToBytes(path == "empty" ? "" : "<" + path + ">"));
    };

    const SharedBytes page = InternetSession().Fetch(address);
    if (!page)
        return "not served";
    const std::string text(AsText(*page));
    return text.size() == 225 && text.find("I am sorry!") != std::string::npos ? "apology" : text;
}

TEST(Handler, EachProgramServesItsOwnAddresses)
{
    static const Resource resources[] = {{ResourceType::RcData, "MY_PAGE_HTM", AsBytes("welcome")}};
    ThisModule().Add(resources);

    const struct {
        const char* Address;
        const char* Maker;
        const char* Viewer;
    } cases[] = {
        {"ZOV://QBK/Index.htm", "<Index.htm>", "<Index.htm>"},
        {"zov://qbk/", "<>", "<>"},
        {"zov://qbk/a%20b.htm?x#y", "<a%20b.htm?x#y>", "<a%20b.htm?x#y>"},
        {"zov://qbk/dir\\page.htm", "<dir\\page.htm>", "<dir/page.htm>"},
        {"zov://qbk/empty", "not served", "apology"},
        {"zov://res/my.page.htm", "welcome", "not served"},
        {"zov://res/my.page.htm#top", "welcome", "not served"},
        {"zov://res/unknown.htm", "not served", "not served"},
        {"zov://other/x", "not served", "not served"},
        {"zov:other", "not served", "not served"},
        {"http://qbk/x", "not served", "not served"},
    };
    for (const auto& [address, maker, viewer] : cases) {
        EXPECT_EQ(Served(MakerPages, address), maker) << address;
        EXPECT_EQ(Served(ViewerPages, address), viewer) << address;
    }
}

TEST(Handler, ReportsTheWholePageInStartAndThenHandsItOutInPieces)
{
    TOurNSHandler handler([](const std::string&) { return std::make_shared<const Bytes>(ToBytes("abcde")); });
    testing::StrictMock<Sink> sink;
    EXPECT_EQ(handler.Start("http://qbk/a", sink), HResult::UseDefaultProtocolHandler);

    const testing::InSequence order;
    EXPECT_CALL(sink, ReportData(13, 5, 5));
    EXPECT_CALL(sink, ReportResult(HResult::Ok));
    ASSERT_EQ(handler.Start("zov://qbk/a", sink), HResult::Ok);

    for (const auto& [piece, result] :
         {std::pair{"abc", HResult::Pending}, {"de", HResult::False}, {"", HResult::False}}) {
        std::array<std::uint8_t, 3> buffer{};
        std::size_t count = 9;
        EXPECT_EQ(handler.Read(buffer, count), result);
        EXPECT_EQ(AsText(ByteSpan(buffer).first(count)), piece);
    }
    EXPECT_EQ(handler.Terminate(), HResult::Ok);
}

TEST(Handler, TheProtocolObjectMayGoWhileItsEventRuns)
{
    ComServer server(OurNSHandlerClass(MakerPages));
    ASSERT_TRUE(server.Start({}));
    auto protocol = std::make_unique<TProtocol>();
    protocol->Register();
    EXPECT_FALSE(InternetSession().Fetch("zov://qbk/no-event-yet"));

    protocol->OnGetData = [&protocol, page = std::string(100, 'x')](const std::string&) {
        protocol.reset();
        return std::make_shared<const Bytes>(ToBytes(page));
    };
    EXPECT_EQ(*InternetSession().Fetch("zov://qbk/a"), Bytes(100, 'x'));
    EXPECT_FALSE(InternetSession().Fetch("zov://qbk/a"));
}

} // namespace
} // namespace qb
