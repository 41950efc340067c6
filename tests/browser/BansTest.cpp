// What a book forbids stays in the book whatever the gesture, in its window and in those that its pages open;
// where the book allows it, the same gestures work.
#include "tests/browser/ViewFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace qb::test {
namespace {

using enum BookFlag;

const std::string Words = "Words of the book";

class BrowserBans : public ViewFixture {
protected:
    static FixedOptions Banning(std::initializer_list<BookFlag> bans)
    {
        FixedOptions options = Permissive();
        for (const BookFlag ban : bans)
            options.Set(ban);
        return options;
    }
    static FixedOptions Copying(bool allowed) { return allowed ? Banning({}) : Banning({DisableCopy}); }
    static const char* Leave(bool allowed)
    {
        return allowed ? "where the book allows it" : "where it forbids it";
    }

    bool Arrives(const std::string& title)
    {
        return WaitUntil([&] { return Value("document.title") == title && !Web().Busy(); });
    }

    const std::vector<Page> Book{
        {"a.htm", Html("A", "<p id=para style='font-size: 30px'>" + Words +
                                "</p><a id=link href=b.htm>link</a>"
                                "<div id=blank style='height: 50px'></div>"
                                "<script>ondragend = () => dragged = true</script>")},
        {"b.htm", Html("B", "<p id=para>" + Words + "</p><a id=link href=c.htm>link</a>")},
        {"c.htm", Html("C", "<p id=para>" + Words + "</p>")},
    };
};

TEST_F(BrowserBans, ATripleClickOffersTheTextToTheXSelectionOnlyWhereTheBookAllowsCopying)
{
    for (const bool allowed : {true, false}) {
        Open(Book, Copying(allowed));
        QApplication::clipboard()->setText("before", QClipboard::Selection);
        PointAtElement(Web(), "para");
        Xdotool({"click", "--repeat", "3", "--delay", "60", "1"});
        EXPECT_TRUE(Becomes("getSelection().toString().trim()", Words));
        // The word of the second click comes first.
        const std::string expected = allowed ? Words : "";
        EXPECT_TRUE(WaitUntil([&] { return Trim(SelectionText()) == expected; }));
        EXPECT_EQ(Trim(SelectionText()), expected) << Leave(allowed);
    }
}

TEST_F(BrowserBans, ADragCarriesTheTextIntoAnotherWindowOnlyWhereTheBookAllowsCopying)
{
    QLineEdit field;
    field.setGeometry(300, 900, 400, 40);
    field.show();
    for (const bool allowed : {true, false}) {
        Open(Book, Copying(allowed));
        field.clear();
        Value("getSelection().selectAllChildren(para)");
        const QPoint from = PointAtElement(Web(), "para");
        const QPoint to = field.mapToGlobal(field.rect().center());
        DragAt(from.x(), from.y(), to.x(), to.y());
        EXPECT_TRUE(Becomes("window.dragged", "true"));
        EXPECT_TRUE(WaitUntil([&] { return allowed == !field.text().isEmpty(); }));
        EXPECT_EQ(FromQString(field.text()), allowed ? Words : "") << Leave(allowed);
    }
}

TEST_F(BrowserBans, AWindowKeepsTheBansOfItsBookWhenTheWindowThatOpenedItHasClosed)
{
    for (const bool allowed : {true, false}) {
        Open(Book, Copying(allowed));
        Value("open('b.htm')");
        QWidget* const b = WaitForTopLevel("B");
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return Evaluate(*b, "document.readyState") == "complete"; }));
        Evaluate(*b, "open('c.htm')");
        QWidget* const c = WaitForTopLevel("C");
        ASSERT_NE(c, nullptr);
        b->close();
        ASSERT_TRUE(WaitUntilGone("B"));

        QApplication::clipboard()->setText("before");
        ASSERT_TRUE(WaitUntil([&] { return Evaluate(*c, "document.readyState") == "complete"; }));
        Evaluate(*c, "getSelection().selectAllChildren(para)");
        Activate(*c);
        PressKeys({"ctrl+c"});
        if (allowed) {
            EXPECT_TRUE(WaitUntil([] { return QApplication::clipboard()->text() == ToQString(Words); }));
        } else {
            Evaluate(*c, "done = false, onkeyup = event => done ||= event.key == 'z'");
            PressKeys({"z"});
            EXPECT_TRUE(WaitUntil([&] { return Evaluate(*c, "done") == "true"; }));
            EXPECT_EQ(FromQString(QApplication::clipboard()->text()), "before");
        }
        c->close();
    }
}

TEST_F(BrowserBans, AnEditKeyInAFieldLeavesTheEngineNothingToRunAtTheNextKey)
{
    const std::vector<Page> book{
        {"a.htm", Html("A", "<p id=para>" + Words +
                                "</p><input id=field value=xy>"
                                "<script>keys = '', onkeyup = event => keys += event.key + ' '</script>")},
    };
    const auto press = [this](const std::string& key, const std::string& seen) {
        Value("keys = ''");
        PressKeys({key});
        EXPECT_TRUE(Becomes("keys", seen)) << key;
    };
    for (const bool allowed : {true, false}) {
        Open(book, allowed ? Banning({}) : Banning({DisableCopy, DisableSelect}));
        const std::string copied = allowed ? "xy" : "before";
        ClickElement(Web(), "field");
        Value("field.select()");
        QApplication::clipboard()->setText("before");
        press("ctrl+c", "Control c ");
        EXPECT_TRUE(WaitUntil([&] { return FromQString(QApplication::clipboard()->text()) == copied; }))
            << Leave(allowed);
        // The page's text, and then any key.
        Value("getSelection().selectAllChildren(para)");
        press("Shift_L", "Shift ");
        EXPECT_EQ(FromQString(QApplication::clipboard()->text()), copied) << Leave(allowed);

        ClickElement(Web(), "field");
        Value("field.setSelectionRange(1, 1)");
        press("ctrl+a", "Control a ");
        EXPECT_EQ(Value("[field.selectionStart, field.selectionEnd].join()"), allowed ? "0,2" : "1,1");
        ClickElement(Web(), "para");
        press("Shift_L", "Shift ");
        EXPECT_EQ(Value("getSelection().toString()"), "") << Leave(allowed);
    }
}

TEST_F(BrowserBans, AFileThatTheEngineCannotShowIsOfferedForSavingOnlyWhereTheBookAllowsSaving)
{
    const std::string manual = "%PDF-1.4 the manual";
    const std::vector<Page> book{
        {"a.htm",
         Html("A", "<a id=link href=docs/manual.pdf>manual</a><a id=script href=data.zip download></a>")},
        {"docs/manual.pdf", manual},
        {"data.zip", "PK\x03\x04 packed"},
    };
    for (const bool allowed : {true, false}) {
        const TempFolder folder;
        Open(book, allowed ? Banning({}) : Banning({DisableSave}));
        // After the program has answered each.
        std::vector<QWebEngineDownloadRequest::DownloadState> answers;
        QObject::connect(Web().findChild<QWebEngineView*>()->page()->profile(),
                         &QWebEngineProfile::downloadRequested, &Web(),
                         [&](QWebEngineDownloadRequest* download) { answers.push_back(download->state()); });
        bool asked = false;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            if (QWidget* const dialog = QApplication::activeModalWidget(); dialog && !allowed)
                asked = true, dialog->close();
        });
        dialogs.start(10);
        std::optional<ModalUser> user;
        if (allowed)
            user.emplace()
                .ThenChoose(folder / "manual.pdf")
                .ThenChoose(folder / "data.zip")
                .ThenChoose(folder / "opened.pdf");

        ClickElement(Web(), "link");
        ASSERT_TRUE(WaitUntil([&] { return answers.size() == 1; })) << Leave(allowed);
        Value("script.click()");
        ASSERT_TRUE(WaitUntil([&] { return answers.size() == 2; })) << Leave(allowed);
        // A window that the page opens keeps the book's ban.
        Value("open('a.htm')");
        QWidget* const opened = WaitForTopLevel("A");
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return Evaluate(*opened, "document.readyState") == "complete"; }));
        ClickElement(*opened, "link");
        ASSERT_TRUE(WaitUntil([&] { return answers.size() == 3; })) << Leave(allowed);
        opened->close();
        if (allowed) {
            EXPECT_TRUE(WaitUntil([&] { return ReadText(folder / "manual.pdf") == manual; }));
            EXPECT_TRUE(WaitUntil([&] { return FileExists(folder / "data.zip"); }));
            EXPECT_TRUE(WaitUntil([&] { return ReadText(folder / "opened.pdf") == manual; }));
        } else {
            EXPECT_THAT(answers, testing::Each(QWebEngineDownloadRequest::DownloadCancelled));
            EXPECT_FALSE(asked);
            EXPECT_THAT(ReadTree(folder.Path()), IsEmpty());
        }
        EXPECT_EQ(Value("document.title"), "A") << Leave(allowed);
    }
}

TEST_F(BrowserBans, TheEnginesMenuOffersNothingThatTheBookForbids)
{
    const Texts onText = {"Back", "Forward", "Reload", "Save page", "View page source"};
    const Texts onLink = {"Back",
                          "Forward",
                          "Reload",
                          "Save page",
                          "Open link in new tab",
                          "Open link in new window",
                          "Save link",
                          "Copy link address"};
    const struct {
        std::initializer_list<BookFlag> Bans;
        Texts Forbidden;
    } rows[] = {
        {{}, {}},
        {{DisableCopy}, {"View page source", "Copy link address"}},
        {{DisablePopWnd}, {"View page source", "Open link in new tab", "Open link in new window"}},
        {{DisableSave}, {"Save page", "Save link"}},
    };
    const auto without = [](Texts items, const Texts& forbidden) {
        std::erase_if(items,
                      [&](const std::string& item) { return std::ranges::count(forbidden, item) > 0; });
        return items;
    };
    for (const auto& [bans, forbidden] : rows) {
        Open(Book, Banning(bans));
        EXPECT_EQ(ContextMenu("para"), without(onText, forbidden)) << forbidden.size();
        EXPECT_EQ(ContextMenu("link"), without(onLink, forbidden)) << forbidden.size();
    }
}

TEST_F(BrowserBans, TheMouseButtonsAndTheEnginesMenuTravelOnceByTheBooksCommands)
{
    Open(Book);
    for (const char* title : {"B", "C"}) {
        ClickElement(Web(), "link");
        ASSERT_TRUE(Arrives(title));
    }
    const struct {
        std::function<void()> Give;
        std::string Title;
    } steps[] = {
        {[this] { ClickElement(Web(), "para", 8); }, "B"},
        {[this] { ClickElement(Web(), "para", 9); }, "C"},
        {[this] {
             ASSERT_NE(OpenContextMenu(Web(), "para"), nullptr);
             PressKeys({"Down", "Return"}); // Back
         },
         "B"},
    };
    for (const auto& [give, title] : steps) {
        give();
        EXPECT_TRUE(Arrives(title)) << title;
        EXPECT_EQ(Value("history.length"), "3");
    }
}

TEST_F(BrowserBans, APinchChangesTheTextSizeByTheBooksCommandsOnlyWhereTheBookAllowsIt)
{
    // Where the engine takes its input. The X server of the tests makes neither a touchpad's gesture nor a
    // touchscreen's touches.
    const auto target = [this] { return Web().focusProxy()->focusProxy(); };
    const auto touchpad = [&](Qt::NativeGestureType type, double value) {
        const QPointF middle = target()->rect().center();
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, middle, middle,
                                  target()->mapToGlobal(middle), value, {});
        QApplication::sendEvent(target(), &event);
    };
    const QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2,
                                 0);
    const auto touchscreen = [&](QEvent::Type type, double span) {
        const QPointF middle = target()->rect().center();
        QList<QEventPoint> points;
        for (const int finger : {0, 1}) {
            const QPointF at = middle + QPointF((finger ? span : -span) / 2, 0);
            const auto state = type == QEvent::TouchBegin ? QEventPoint::State::Pressed
                               : type == QEvent::TouchEnd ? QEventPoint::State::Released
                                                          : QEventPoint::State::Updated;
            points.append(QEventPoint(finger, state, at, target()->mapToGlobal(at)));
        }
        QTouchEvent event(type, &screen, Qt::NoModifier, points);
        QApplication::sendEvent(target(), &event);
    };
    const std::pair<std::function<void()>, std::string> pinches[] = {
        {[&] {
             touchpad(Qt::BeginNativeGesture, 0);
             for (int step = 0; step < 3; ++step)
                 touchpad(Qt::ZoomNativeGesture, 0.1);
             touchpad(Qt::EndNativeGesture, 0);
         },
         "Larger"},
        {[&] {
             touchscreen(QEvent::TouchBegin, 100);
             for (const double span : {110, 120, 130})
                 touchscreen(QEvent::TouchUpdate, span);
             touchscreen(QEvent::TouchEnd, 130);
         },
         "Largest"},
    };
    // The text size lasts from book to book.
    for (const bool allowed : {false, true}) {
        Open(Book, allowed ? Banning({}) : Banning({DisableFont}));
        for (const auto& [pinch, larger] : pinches) {
            pinch();
            const std::string size = allowed ? larger : "Middle";
            EXPECT_TRUE(Becomes("devicePixelRatio.toFixed(2)", allowed && larger == "Larger" ? "1.25"
                                                               : allowed                     ? "1.50"
                                                                                             : "1.00"))
                << size << ", " << Leave(allowed);
            EXPECT_TRUE(Checked(("mm" + size).c_str()) && Checked(("pm" + size).c_str())) << Leave(allowed);
            EXPECT_EQ(Value("visualViewport.scale"), "1");
        }
    }
}

} // namespace
} // namespace qb::test
