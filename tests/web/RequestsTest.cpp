// What may happen while a request waits for a prompt, and when one book follows another.
#include "tests/web/BrowserFixture.h"

#include <QDialog>
#include <QLineEdit>

namespace qb::test {
namespace {

using Requests = BrowserFixture;

TEST_F(Requests, NeverNest)
{
    Site.Files = {{"one.htm", "first"}, {"two.htm", "second"}};
    Show("<iframe></iframe><iframe></iframe>");
    int secondAnnounced = 0;
    Web->OnBeforeNavigate2 = [&](WebFrame, const std::string& address, bool&) {
        secondAnnounced += address.ends_with("two.htm");
    };

    std::vector<std::string> prompts;
    Site.OnRequest = [&](const std::string& name) {
        prompts.push_back("open " + name);
        if (name == "one.htm") {
            Value("frames[1].location = 'two.htm'");
            WaitUntil([&] { return secondAnnounced > 0; });
            // Gives the request the time of some round trips to reach the line.
            for (int trip = 0; trip < 10; ++trip)
                Value("0");
        }
        prompts.push_back("close " + name);
    };
    Value("frames[0].location = 'one.htm'");

    EXPECT_TRUE(
        Becomes("frames[0].document.body.innerText + frames[1].document.body.innerText", "firstsecond"));
    EXPECT_THAT(prompts,
                testing::ElementsAre("open one.htm", "close one.htm", "open two.htm", "close two.htm"));
}

TEST_F(Requests, WaitForAPasswordPromptOfTheHostsOwn)
{
    Site.Files["next.htm"] = "next";
    Show("page");
    QDialog prompt;
    (new QLineEdit(&prompt))->setEchoMode(QLineEdit::Password);
    prompt.setModal(true);
    prompt.show();
    Site.OnRequest = [&](const std::string&) { EXPECT_FALSE(prompt.isVisible()); };

    Web->NavigateWithMethod("zov://qbk/next.htm");
    for (int trip = 0; trip < 10; ++trip)
        Value("0");
    prompt.hide();
    EXPECT_TRUE(Arrives("next.htm"));
}

TEST_F(Requests, OneThatDiesUnderItsPromptDoesNoHarm)
{
    Site.Files = {{"locked.htm", "locked"}, {"other.htm", "other"}};
    const std::function<void()> deaths[] = {
        [&] { Web->Stop(); },
        [&] { Web->DropCachedPages(); },
        [&] { Frame.setCentralWidget(Web = (delete Web, new maker::TMyWebBrowser)); },
    };
    for (const auto& death : deaths) {
        bool prompted = false;
        Site.OnRequest = [&](const std::string& name) {
            if (name != "locked.htm")
                return;
            death();
            prompted = WaitUntil([&] { return Web->isVisible() && !Web->Busy(); });
        };
        Web->NavigateWithMethod("zov://qbk/locked.htm");
        ASSERT_TRUE(WaitUntil([&] { return prompted; }));
        Open("zov://qbk/other.htm");
        EXPECT_EQ(Text(), "other");
    }
}

TEST_F(Requests, NothingOfOneBookIsShownInTheNext)
{
    for (const std::string book : {"first", "second"}) {
        Site.Files["a.js"] = "var script = '" + book + "'";
        Site.Files["a.css"] = "body { font-family: " + book + " }";
        Show("<script src=a.js></script><link rel=stylesheet href=a.css><body>");
        EXPECT_EQ(Value("script"), book);
        EXPECT_EQ(Value("getComputedStyle(document.body).fontFamily"), book);
        EXPECT_EQ(Value("localStorage.length"), "0");
        Value("localStorage.book = script");
        Web->DropCachedPages();
    }
}

// The test's end is the program's: a crash or a hang there fails it.
TEST_F(Requests, TheProgramEndsWhileAPageIsLoading)
{
    std::string page;
    for (int number = 0; number < 200; ++number) {
        const std::string name = std::to_string(number) + ".js";
        Site.Files[name] = "document.title = 'loading'";
        page += ReplaceAll("<script src=*></script><iframe src=*></iframe>", "*", name);
    }
    Site.Files["page.htm"] = page;
    Web->NavigateWithMethod("zov://qbk/page.htm");
    ASSERT_TRUE(WaitUntil([&] { return Title == "loading"; }));
    EXPECT_TRUE(Web->Busy());
}

} // namespace
} // namespace qb::test
