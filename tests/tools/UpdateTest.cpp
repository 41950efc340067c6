#include "maker/tools/Update.h"

#include "tests/app/MakerFixture.h"
#include "tests/tools/LoopbackProxy.h"

#include <QLabel>
#include <QPushButton>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string Error = "Check for update error!";
const std::string Latest = "You've already used the latest version.";

std::string Head(std::size_t length, const std::string& status = "200 OK")
{
    return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string Answer(const std::string& body)
{
    return Head(body.size()) + body;
}

class UpdateTest : public MakerFixture {
protected:
    void Reply(const std::string& answer)
    {
        ASSERT_TRUE(server.WaitForRequest());
        server.Send(answer);
        server.HangUp();
    }

    /// The messages, once every check has freed itself.
    Texts Outcome()
    {
        EXPECT_TRUE(WaitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window->children().isEmpty();
        }));
        return std::exchange(user.Messages, {});
    }

    void Check() { new TUpdate(window.get()); }

    LoopbackProxy server;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

TEST_F(UpdateTest, OffersANewerVersionAtItsNewAddress)
{
    user.Then([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Update available");
        EXPECT_THAT(FromQString(Find<QLabel>(dialog, "lblInfo").text()),
                    StartsWith("Your current version is V1.5.\r\nThere has a new version V1.10 available"));
        EXPECT_THAT(ClippedControls(dialog), IsEmpty());
        Click(Find<QPushButton>(dialog, "btnDown"));
    });
    Check();
    Reply(Answer("version\r Version = 110 \rVersion=3\nurl=http://new.example/books\r\n"));

    EXPECT_THAT(server.Request, StartsWith("GET http://quillbinder.example/update/update.dat HTTP/1.0\r\n"));
    for (const char* header : {"\nHost: quillbinder.example\r", "\nAccept: */*\r", "\nPragma: no-cache\r",
                               "\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)\r"})
        EXPECT_THAT(server.Request, HasSubstr(header));
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_TRUE(WaitUntil([] { return ShellOpened().ends_with("http://new.example/books/\n"); }));
}

TEST_F(UpdateTest, EveryOtherAnswerEndsInOneMessageAndKeepsTheAddress)
{
    const std::pair<std::string, std::string> cases[] = {
        {Answer("Version=15"), Latest},
        {Answer("Version=new\nURL="), Latest},
        {Answer(std::string(1024, 'x')), Latest},
        {Answer("URL=file:///bin/sh"), Latest},
        {Answer("URL=http://"), Latest},
        {Answer(""), Error},
        {Answer("Version=9"), Error},
        {Answer(std::string(1025, 'x')), Error},
        {"HTTP/1.0 200 OK\r\n\r\nVersion=16", Error},
        {"HTTP/1.0 200 OK\r\nContent-Length: ten\r\n\r\nVersion=16", Error},
        {Head(30) + "URL=http://cut.exam", Error},
        {Head(10, "404 Not Found") + "Version=15", Error},
        {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", Error},
        {"", Error},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer.substr(0, 80));
        Check();
        Reply(answer);
        EXPECT_THAT(Outcome(), ElementsAre(message));
        EXPECT_EQ(HomeAddress, BuiltInHomeAddress);
    }
}

TEST_F(UpdateTest, FailsWithoutAServerOrAPlainAddress)
{
    for (const char* address : {"https://secure.example/", "http://port.example:81/", "file:///tmp/"}) {
        HomeAddress = address;
        Check();
        EXPECT_THAT(Outcome(), ElementsAre(Error)) << address;
    }
    HomeAddress = BuiltInHomeAddress;
    server.Shut();
    Check();
    Check();
    EXPECT_THAT(Outcome(), ElementsAre(Error, Error));
}

TEST_F(UpdateTest, StopsReadingAnOverlongAnswer)
{
    Check();
    ASSERT_TRUE(server.WaitForRequest());
    server.Send(Head(1'000'000) + std::string(1025, 'x'));
    EXPECT_TRUE(server.WaitForHangUp());
    EXPECT_THAT(Outcome(), ElementsAre(Error));
}

TEST_F(UpdateTest, QuittingAbandonsACheckWithoutAWord)
{
    Check();
    ASSERT_TRUE(server.WaitForRequest());
    window.reset();
    EXPECT_TRUE(server.WaitForHangUp());
    QCoreApplication::processEvents();
    EXPECT_THAT(user.Messages, IsEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(UpdateTest, TheDownloaderPostsFollowsAndReportsItsProgressOnThisThread)
{
    auto getter = std::make_unique<THTTPGet>();
    getter->URL = "HTTP://forms.example/send";
    getter->PostData = "a=1";
    getter->Referer = "http://from.example/";
    std::uint64_t progress = 0;
    getter->OnProgress = [&, thread = std::this_thread::get_id()](THTTPGet&, auto total, auto soFar) {
        EXPECT_EQ(std::this_thread::get_id(), thread);
        EXPECT_EQ(total, 6U);
        progress = soFar;
    };
    getter->OnDoneStream = [&](THTTPGet&, const Bytes& stream) {
        EXPECT_EQ(AsText(stream), "abcdef");
        getter.reset();
    };
    getter->GetStream();
    getter->GetString();

    Reply("HTTP/1.0 303 See Other\r\nLocation: /result\r\nContent-Length: 5\r\n\r\nMoved");
    EXPECT_THAT(server.Request, AllOf(StartsWith("POST http://forms.example/send HTTP/1.0"),
                                      HasSubstr("Referer: http://from.example/"),
                                      HasSubstr("application/x-www-form-urlencoded"), EndsWith("a=1")));
    ASSERT_TRUE(server.WaitForRequest());
    server.Send(Head(6) + "abc");
    EXPECT_TRUE(WaitUntil([&] { return progress == 3; }));
    server.Send("def");
    EXPECT_TRUE(WaitUntil([&] { return !getter; }));
}

TEST_F(UpdateTest, AProgressHandlerMayDestroyItsDownloader)
{
    auto getter = std::make_unique<THTTPGet>();
    getter->URL = "http://files.example/large";
    getter->OnProgress = [&](THTTPGet&, auto, auto) { getter.reset(); };
    const auto wentOn = [](auto&&...) { ADD_FAILURE() << "The download went on"; };
    getter->OnError = wentOn;
    getter->OnDoneString = wentOn;
    getter->GetString();

    ASSERT_TRUE(server.WaitForRequest());
    server.Send(Head(6) + "abc");
    EXPECT_TRUE(WaitUntil([&] { return !getter; }));
    EXPECT_TRUE(server.WaitForHangUp());
}

} // namespace
} // namespace qb::maker
