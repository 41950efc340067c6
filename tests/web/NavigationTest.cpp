// Moving between pages, and what the host hears of it.
#include "tests/web/BrowserFixture.h"

#include <QWebEngineView>

namespace qb::test {
namespace {

using testing::ElementsAre;

class Navigation : public BrowserFixture {
protected:
    Navigation()
    {
        for (const std::string name : {"a", "b", "c", "d"})
            Site.Files[name + ".htm"] = Html(name, "<a id=link href=b.htm>link</a>");
    }

    std::vector<std::string> Events;
};

TEST_F(Navigation, WithoutHistoryReplacesTheCurrentEntry)
{
    Open("zov://qbk/d.htm");
    Open("zov://qbk/a.htm");
    ClickElement(Frame, "link");
    ASSERT_TRUE(Arrives("b.htm"));
    Open("zov://qbk/c.htm");
    EXPECT_EQ(Value("history.length"), "2");
    Web->GoBack();
    EXPECT_TRUE(Arrives("a.htm"));
    Web->GoForward();
    EXPECT_TRUE(Arrives("c.htm"));

    Web->Method = {};
    Open("zov://qbk/d.htm");
    EXPECT_EQ(Value("history.length"), "3");
    // The travel list is not what it clears.
    Web->ClearHistory();
    EXPECT_EQ(Value("history.length"), "3");
    Web->GoBack();
    EXPECT_TRUE(Arrives("c.htm"));
}

TEST_F(Navigation, OfSeveralInARowOnlyTheLastCompletes)
{
    Web->OnDocumentComplete = [&](WebFrame, const std::string& address) { Events.push_back(address); };
    for (const std::string last : {"zov://qbk/c.htm", "about:blank", "zov://qbk/d.htm"}) {
        Events.clear();
        Web->NavigateWithMethod("zov://qbk/a.htm");
        Web->NavigateWithMethod("zov://qbk/b.htm");
        Open(last);
        EXPECT_THAT(Events, ElementsAre(last));
    }
    EXPECT_THROW(Web->NavigateWithMethod("no address"), EOleError);
}

TEST_F(Navigation, EventsTellTheTopFrameFromOthers)
{
    const auto note = [&](const std::string& what) {
        return [this, what](WebFrame frame, const std::string& address, auto&...) {
            Events.push_back(what + (frame == WebFrame::Top ? " top " : " inner ") + address.substr(10));
        };
    };
    Web->OnBeforeNavigate2 = note("before");
    Web->OnNavigateComplete2 = note("navigated");
    Web->OnDocumentComplete = note("complete");

    Show("<iframe src=a.htm></iframe>");
    EXPECT_THAT(Events,
                ElementsAre("before top page.htm", "navigated top page.htm", "before inner a.htm",
                            "navigated inner a.htm", "complete inner a.htm", "complete top page.htm"));

    Events.clear();
    Value("frames[0].link.click()");
    WaitUntil([&] { return Events.size() >= 3 && !Web->Busy(); });
    Value("location.hash = 'end'");
    WaitUntil([&] { return Events.size() >= 6; });
    EXPECT_THAT(Events, ElementsAre("before inner b.htm", "navigated inner b.htm", "complete inner b.htm",
                                    "before top page.htm#end", "navigated top page.htm#end",
                                    "complete top page.htm#end"));

    Web->OnBeforeNavigate2 = [](WebFrame, const std::string&, bool& cancel) { cancel = true; };
    Open("zov://qbk/c.htm");
    EXPECT_EQ(Web->LocationURL(), "zov://qbk/page.htm#end");
}

TEST_F(Navigation, TheTitleIsThePagesOwnOrEmpty)
{
    Open("zov://qbk/a.htm");
    EXPECT_EQ(Title, "a");
    Show("no title");
    EXPECT_EQ(Title, "");
    Value("document.title = 'Late <b> & bold'");
    EXPECT_TRUE(WaitUntil([&] { return Title == "Late <b> & bold"; }));
}

TEST_F(Navigation, TheStatusTextIsTheLinkUnderTheMouse)
{
    Web->OnStatusTextChange = [&](const std::string& text) { Events.push_back(text); };
    Show("<a id=link href=b.htm onclick='return false'>link</a><p id=text>text");
    ClickElement(Frame, "link");
    EXPECT_TRUE(WaitUntil([&] { return !Events.empty() && Events.back() == "zov://qbk/b.htm"; }));
    ClickElement(Frame, "text");
    EXPECT_TRUE(WaitUntil([&] { return Events.back().empty(); }));

    ClickElement(Frame, "link");
    ASSERT_TRUE(WaitUntil([&] { return Events.back() == "zov://qbk/b.htm"; }));
    Site.Files["bare.htm"] = "no links";
    Open("zov://qbk/bare.htm");
    EXPECT_TRUE(WaitUntil([&] { return Events.back().empty(); })) << "the link has gone";
}

TEST_F(Navigation, RefreshLoadsAgainAndStopGivesUp)
{
    Show("old");
    Site.Files["page.htm"] = Html("new");
    Web->Refresh();
    EXPECT_TRUE(WaitUntil([&] { return Title == "new" && !Web->Busy(); }));

    bool stopped = false;
    Site.OnRequest = [&](const std::string&) {
        EXPECT_TRUE(Web->Busy());
        Web->Stop();
        stopped = WaitUntil([&] { return !Web->Busy(); });
    };
    Open("zov://qbk/a.htm");
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Web->LocationURL(), "zov://qbk/page.htm");
}

TEST_F(Navigation, ANewWindowIsRefusedOrIsAPlainBrowserWindow)
{
    int asked = 0;
    Web->OnNewWindow2 = [&](bool& cancel) { cancel = ++asked == 1; };
    Show("<a id=link href=b.htm target=_blank>link</a>");
    ClickElement(Frame, "link");
    ASSERT_TRUE(WaitUntil([&] { return asked == 1; }));
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 1);

    Value("popup = open('c.htm'); 0");
    const QPointer<QWidget> own = WaitForTopLevel("c");
    ASSERT_TRUE(own);
    Value("popup.close()");
    EXPECT_TRUE(WaitUntil([&] { return !own || !own->isVisible(); }));

    ClickElement(Frame, "link");
    const QPointer<QWidget> linked = WaitForTopLevel("b");
    ASSERT_TRUE(linked);
    EXPECT_EQ(Web->LocationURL(), "zov://qbk/page.htm");
    delete Web;
    EXPECT_FALSE(linked);
}

TEST_F(Navigation, TheHookKeepsAPageFromClosingTheControl)
{
    Web->OnMessage = [&](const QEvent& message, bool& handled) {
        handled = message.type() == QEvent::Close;
        Events.emplace_back(handled ? "close" : "other");
    };
    Show("<body onkeyup='keys += event.key'><p id=text>text<script>keys = ''</script>");
    ClickElement(Frame, "text");
    PressKeys({"c"});
    EXPECT_TRUE(Becomes("keys", "c"));

    Value("close()");
    WaitUntil([&] { return !Events.empty(); });
    EXPECT_THAT(Events, ElementsAre("close"));
    EXPECT_TRUE(Web->isVisible());
    Open("zov://qbk/a.htm");
    EXPECT_EQ(Title, "a");
}

TEST_F(Navigation, APageCannotCloseTheControlItIsShownIn)
{
    Show("<p>page");
    Value("close()");
    Open("zov://qbk/a.htm");
    EXPECT_EQ(Title, "a");
    EXPECT_TRUE(Web->isVisible());
}

TEST_F(Navigation, AHiddenControlStartsNoEngineUntilItIsShown)
{
    maker::TMyWebBrowser hidden;
    hidden.NavigateWithMethod("zov://qbk/a.htm");
    hidden.NavigateWithMethod("zov://qbk/b.htm");
    hidden.Print();
    hidden.ShowFindDialog();
    EXPECT_FALSE(hidden.findChild<QWebEngineView*>());

    hidden.show();
    ASSERT_TRUE(WaitUntil([&] { return !hidden.Busy(); }));
    EXPECT_EQ(hidden.LocationURL(), "zov://qbk/b.htm");
}

TEST_F(Navigation, TheFirstPageDoesNotMakeTheWindowAnew)
{
    const WId window = Frame.winId();
    Show("page");
    EXPECT_EQ(Frame.winId(), window);
}

} // namespace
} // namespace qb::test
