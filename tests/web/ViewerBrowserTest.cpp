// The real web control, hosted in a form of the viewer's framework.
#include "platform/windows/qt/QtWindow.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/web/ServedSite.h"
#include "viewer/framework/MyWebBrowser.h"
#include "viewer/framework/ZovCtrls/Application.h"
#include "viewer/framework/ZovCtrls/Menu.h"

#include <QMenu>

#include <gmock/gmock.h>

namespace qb::viewer {
namespace {

using namespace test;
using testing::ElementsAre;

class ViewerBrowser : public testing::Test {
protected:
    ViewerBrowser()
    {
        Browser.SetAlign(TAlign::Client);
        Form.Show();
    }

    void Show(const std::string& page)
    {
        Site.Files["page.htm"] = page;
        Browser.Navigate("zov://qbk/page.htm");
        ASSERT_TRUE(WaitUntil([&] { return !Browser.Busy(); }));
    }

    QWidget& Widget() { return WidgetOf(*Form.Handle()); }
    std::string Value(const std::string& script) { return Evaluate(Widget(), script); }

    QtApplication& Qt = NeedQtApplication();
    ServedSite Site;
    std::vector<std::string> Events;
    TAppilcation App;
    TForm& Form = App.CreateForm<TForm>();
    TMyWebBrowser& Browser = Form.InsertControl<TMyWebBrowser>();
};

TEST_F(ViewerBrowser, FillsItsBoundsAndOffersItsPage)
{
    EXPECT_FALSE(Browser.Document());
    EXPECT_TRUE(Form.Handle()->Contains(Browser.Handle()));
    Show("<body style='margin: 0; background: #00f'><div style='height: 3000px'></div>");
    EXPECT_EQ(Browser.LocationURL(), "zov://qbk/page.htm");
    EXPECT_EQ(Browser.Document()->ScrollHeight(), 3000);

    const int before = Browser.GetHeight();
    Widget().resize(500, 300);
    ASSERT_TRUE(WaitUntil([&] { return Browser.GetHeight() < before; }));
    EXPECT_TRUE(WaitUntil([&] { return Browser.Document()->ClientHeight() == Browser.GetHeight(); }));
    EXPECT_EQ(Value("innerWidth"), std::to_string(Browser.GetWidth()));
    EXPECT_TRUE(WaitUntil([&] { return Widget().grab().toImage().pixelColor(100, 100) == Qt::blue; }));

    Browser.SetZoom(4);
    EXPECT_TRUE(WaitUntil([&] { return Value("devicePixelRatio") == "1.5"; }));
}

TEST_F(ViewerBrowser, EventsArriveWithTheirArguments)
{
    const auto note = [&](const std::string& what) {
        return [this, what](TWinControl& sender, WebFrame frame, const std::string& address, auto&...) {
            EXPECT_EQ(&sender, &Browser);
            if (frame == WebFrame::Top)
                Events.push_back(what + " " + address);
        };
    };
    std::string title;
    std::string status;
    int newWindows = 0;
    Browser.OnBeforeNavigate2 = note("before");
    Browser.OnNavigateComplete2 = note("navigated");
    Browser.OnDocumentComplete = note("complete");
    Browser.OnTitleChange = [&](TWinControl&, const std::string& text) { title = text; };
    Browser.OnStatusTextChange = [&](TWinControl&, const std::string& text) { status = text; };
    Browser.OnNewWindow2 = [&](TWinControl&, bool& cancel) { cancel = ++newWindows > 0; };

    Show(Html("Title", "<a id=link href=b.htm target=_blank>link</a><iframe src=c.htm></iframe>"));
    EXPECT_THAT(Events, ElementsAre("before zov://qbk/page.htm", "navigated zov://qbk/page.htm",
                                    "complete zov://qbk/page.htm"));
    EXPECT_EQ(title, "Title");

    ClickElement(Widget(), "link");
    EXPECT_TRUE(WaitUntil([&] { return newWindows == 1 && status == "zov://qbk/b.htm"; }));
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 1);
}

TEST_F(ViewerBrowser, APagesCloseRequestIsAMessageThatTheFilterCanDrop)
{
    int dropped = 0;
    App.OnMessage = [&](Message& msg, bool& handled) {
        handled = msg.Msg == MessageId::Close && Browser.Handle()->Contains(msg.Target);
        dropped += handled;
    };
    Show("<script>close()</script>");
    ASSERT_TRUE(WaitUntil([&] { return dropped == 1; }));
    EXPECT_TRUE(Browser.Handle()->IsVisible());
    Show("still here");
    EXPECT_EQ(Value("document.body.innerText"), "still here");
}

TEST_F(ViewerBrowser, TheContextMenuIsTheHostsOrTheEngines)
{
    struct Recorder : TPopupMenu {
        using TPopupMenu::TPopupMenu;
        bool Popup(int x, int y) override { return (At = QPoint(x, y)).isNull(); }
        QPoint At;
    };
    auto& own = Form.AddMenu<Recorder>();
    Browser.PopupMenu = &own;
    Show("<p id=text>text");

    ClickElement(Widget(), "text", 3);
    ASSERT_TRUE(WaitUntil([&] { return !own.At.isNull(); }));
    EXPECT_EQ(own.At, QCursor::pos());
    EXPECT_FALSE(QApplication::activePopupWidget());

    own.At = {};
    Browser.EnableContext = true;
    ClickElement(Widget(), "text", 3);
    EXPECT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    EXPECT_TRUE(own.At.isNull());
}

TEST_F(ViewerBrowser, WithHourglassDropsAnErrorAndPutsTheCursorBack)
{
    Form.SetCursor(TCursor::Cross);
    TCursor meanwhile{};
    const auto failing = [&](TMyWebBrowser& browser) {
        meanwhile = Form.Cursor();
        browser.Navigate("no address");
    };
    WithHourglass(&Form, failing, Browser);
    EXPECT_EQ(meanwhile, TCursor::Wait);
    EXPECT_EQ(Form.Cursor(), TCursor::Cross);
}

TEST_F(ViewerBrowser, TheLoopEndsWhenTheFormIsClosedWhileAPageIsLoading)
{
    Site.Files = {{"page.htm", "<img src=a.png><img src=b.png>"}, {"a.png", "a"}, {"b.png", "b"}};
    Site.OnRequest = [&](const std::string& name) {
        if (name != "page.htm" && !App.Terminated() && Events.empty()) {
            Events.push_back(name);
            Form.Close();
        }
    };
    Browser.Navigate("zov://qbk/page.htm");
    App.Run();
    EXPECT_FALSE(App.HasMainForm());
}

} // namespace
} // namespace qb::viewer
