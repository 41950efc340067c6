// The keys that the browser acts on by itself, given in the page of a book that allows their commands and in
// one that forbids them.
#include "tests/browser/ViewFixture.h"
#include "tests/support/SilentServer.h"

#include <QClipboard>
#include <QDialog>

namespace qb::test {
namespace {

using enum BookFlag;

class BrowserKeys : public ViewFixture {
protected:
    /// With the book's leave for every command of its own that a book can forbid, or without.
    FixedOptions Leave(bool allowed)
    {
        FixedOptions options = Permissive();
        if (!allowed)
            for (const BookFlag ban :
                 {DisableCopy, DisableSelect, DisableSearch, DisablePrint, DisableFont, DisableSave})
                options.Set(ban);
        return options;
    }

    /// The address of a page of the book can come before its document.
    bool Arrives(const std::string& title)
    {
        return WaitUntil([&] { return Value("document.title") == title && !Web().Busy(); });
    }

    void Keys(const Command& keys)
    {
        Activate(*View);
        PressInPage(keys);
    }
    /// For keys that leave the page.
    void Travel(const Command& keys)
    {
        Activate(*View);
        PressKeys(keys);
    }

    bool ShowsFind()
    {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return window->isVisible() && window->windowTitle() == "Find";
        });
    }

    bool Zoomed(const std::string& ratio, const std::string& size)
    {
        return Becomes("devicePixelRatio.toFixed(2)", ratio) && Checked(("mm" + size).c_str()) &&
               Checked(("pm" + size).c_str());
    }

    const SilentServer Silent;
    const std::vector<Page> Book{
        {"a.htm", Html("A", "<a id=link href=b.htm>link</a> <b id=text>text</b> <input id=field value=xy>"
                            "<div id=blank style='height: 50px'></div>"
                            "<script>copies = 0, document.oncopy = () => { ++copies }</script>")},
        {"b.htm", Html("B", "<script>loads = ++sessionStorage.loads || (sessionStorage.loads = 1)</script>")},
        {"c.htm", Html("C", "<img src=" + Silent.Address() + "x.png>")},
    };
};

struct Row {
    std::string Name;
    std::optional<BookFlag> Ban; // none for a command that every book allows
    /// Gives the keys, in a book with the leave or without it.
    std::function<void(bool allowed)> Give;
    std::function<bool(bool allowed)> Effect;
};

TEST_F(BrowserKeys, EachRunsItsCommandOnceUnlessTheBookForbidsIt)
{
    const auto keys = [this](const Command& keys, const std::string& prepare = {}) {
        return [=, this](bool) {
            Value(prepare + ";");
            QApplication::clipboard()->setText("before");
            Keys(keys);
        };
    };
    const auto copied = [this](bool allowed) {
        return Value("copies") == (allowed ? "1" : "0") &&
               QApplication::clipboard()->text() == (allowed ? "text" : "before");
    };
    const auto zoomed = [this](const std::string& ratio, const std::string& size) {
        return [=, this](bool allowed) { return allowed ? Zoomed(ratio, size) : Zoomed("1.00", "Middle"); };
    };
    const auto travel = [this](const Command& keys) { return [=, this](bool) { Travel(keys); }; };
    const auto arrives = [this](const std::string& title) {
        return [=, this](bool) { return Arrives(title); };
    };
    std::string loads;
    const std::string selectText = "copies = 0, getSelection().selectAllChildren(text)";

    const Row rows[] = {
        {"ctrl+a", DisableSelect, keys({"ctrl+a"}),
         [this](bool allowed) {
             return Value("getSelection().toString().includes('link text')") == (allowed ? "true" : "false");
         }},
        {"ctrl+c", DisableCopy, keys({"ctrl+c"}, selectText), copied},
        {"ctrl+Insert", DisableCopy, keys({"ctrl+Insert"}, selectText), copied},
        {"ctrl+x in a field", DisableCopy,
         [this](bool) {
             ClickElement(Web(), "field");
             Value("field.select()");
             QApplication::clipboard()->setText("before");
             Travel({"ctrl+x"});
             // The key that ends the keys is not to be typed into the field.
             Value("field.blur()");
             Keys({});
         },
         [this](bool allowed) {
             return Value("field.value") == (allowed ? "" : "xy") &&
                    QApplication::clipboard()->text() == (allowed ? "xy" : "before");
         }},
        {"ctrl+plus", DisableFont, keys({"ctrl+plus"}), zoomed("1.25", "Larger")},
        {"ctrl+wheel", DisableFont,
         [this](bool) {
             const QPoint middle = Web().mapToGlobal(Web().rect().center());
             Xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y())});
             for (const char* step : {"keydown", "click", "keyup"})
                 Xdotool({step, std::string(step) == "click" ? "4" : "ctrl"});
             Keys({});
         },
         zoomed("1.50", "Largest")},
        {"ctrl+minus", DisableFont, keys({"ctrl+minus", "ctrl+minus", "ctrl+minus"}),
         zoomed("0.80", "Small")},
        {"ctrl+0", DisableFont, keys({"ctrl+0"}), zoomed("1.00", "Middle")},
        {"ctrl+f", DisableSearch,
         [this](bool allowed) {
             // The dialog would get the key that ends the keys.
             allowed ? Travel({"ctrl+f"}) : Keys({"ctrl+f"});
         },
         [this](bool allowed) {
             if (!allowed)
                 return !ShowsFind();
             QWidget* const find = WaitForTopLevel("Find");
             if (find)
                 find->close();
             return find != nullptr;
         }},
        {"ctrl+p",
         DisablePrint,
         [this](bool allowed) {
             // A second dialog would get the key that ends the keys.
             ModalUser user;
             int dialogs = 0;
             if (allowed)
                 user.Then([&](QWidget& dialog) {
                     dialogs += dialog.windowTitle() == "Print";
                     dynamic_cast<QDialog&>(dialog).reject();
                 });
             Activate(*View);
             PressKeys({"ctrl+p"});
             if (allowed)
                 WaitUntil([&] { return dialogs > 0; });
             Keys({});
             EXPECT_EQ(dialogs, allowed ? 1 : 0);
         },
         {}},
        {"a click", {}, [this](bool) { ClickElement(Web(), "link"); }, arrives("B")},
        {"alt+Left", {}, travel({"alt+Left"}), arrives("A")},
        {"alt+Right", {}, travel({"alt+Right"}), arrives("B")},
        {"BackSpace", {}, travel({"BackSpace"}), arrives("A")},
        {"F5",
         {},
         [&, this](bool) {
             Travel({"alt+Right"});
             ASSERT_TRUE(Arrives("B"));
             loads = Value("loads");
             Travel({"F5"});
         },
         [&](bool) { return Becomes("loads", std::to_string(std::stoi(loads) + 1)); }},
        {"BackSpace in a field",
         {},
         [this](bool) {
             Travel({"alt+Left"});
             ASSERT_TRUE(Arrives("A"));
             ClickElement(Web(), "field");
             Value("field.value = 'xy', field.setSelectionRange(2, 2)");
             Travel({"BackSpace"});
             Value("field.blur()");
             Keys({});
         },
         [this](bool) { return Value("field.value") == "x" && Arrives("A"); }},
        {"Escape while a page loads",
         {},
         [this](bool) {
             Value("location = 'c.htm'");
             ASSERT_TRUE(WaitUntil([&] { return Web().Busy() && Value("document.title") == "C"; }));
             Travel({"Escape"});
         },
         [this](bool) { return WaitUntil([&] { return !Web().Busy(); }); }},
    };

    for (const bool allowed : {true, false}) {
        Open(Book, Leave(allowed));
        for (const auto& [name, ban, give, effect] : rows) {
            const bool leave = allowed || !ban;
            give(leave);
            if (effect) {
                EXPECT_TRUE(effect(leave)) << name << (leave ? " with" : " without") << " leave";
            }
        }
    }
}

TEST_F(BrowserKeys, TheEnginesMenuOffersOnlyWhatTheBookAllows)
{
    const struct {
        std::string Element;
        std::string Selection;
        Texts Forbidden;
        bool NothingElse; // so that without the book's leave no menu comes up at all
    } menus[] = {
        {"text", "getSelection().selectAllChildren(text)", {"Copy"}, true},
        {"field", "field.select()", {"Cut", "Copy", "Select all"}, false},
        {"blank", "getSelection().empty()", {"Save page"}, false},
    };
    for (const bool allowed : {true, false}) {
        Open(Book, Leave(allowed));
        for (const auto& [element, selection, forbidden, nothingElse] : menus) {
            if (!allowed && nothingElse)
                continue;
            Value(selection);
            const Texts items = ContextMenu(element);
            for (const std::string& item : forbidden)
                EXPECT_EQ(std::ranges::count(items, item), allowed ? 1 : 0) << item << " on " << element;
        }
    }
}

TEST_F(BrowserKeys, ClearHistoryLeavesTheWayBack)
{
    Open({{"a.htm", Html("A", "<a id=link href=b.htm>link</a>")}, {"b.htm", Html("B")}});
    ClickElement(Web(), "link");
    ASSERT_TRUE(Arrives("B"));
    Travel({"alt+Left"});
    ASSERT_TRUE(Arrives("A"));
    Choose("mmHistory");
    EXPECT_EQ(Value("history.length"), "2");
    Travel({"alt+Right"});
    EXPECT_TRUE(Arrives("B"));
}

} // namespace
} // namespace qb::test
