// The keys that the browser acts on by itself, given in a running book that allows their commands and in one
// that forbids them.
#include "tests/support/SilentServer.h"
#include "tests/viewer/RunningBook.h"

#include <functional>

namespace qb::test {
namespace {

using enum BookFlag;

/// What the page shows: the page, whether its words are selected, its copies, its zoom and the z keys it got.
const std::string Report = "`A ${getSelection().toString().includes('words') ? 'sel' : 'none'} ${copies} "
                           "${devicePixelRatio.toFixed(2)} ${zs}`";
const std::string Counting = "<script>var copies = 0, zs = 0; document.oncopy = () => ++copies;"
                             "onkeyup = event => { zs += event.key == 'z';"
                             "  if (event.key == 's') getSelection().selectAllChildren(text);"
                             "  if (event.key == 'g') location = 'c.htm' }</script>";

struct Row {
    std::string Name;
    std::function<bool(RunningBook& book, bool allowed)> Step;
};

/// Keys, then a z, after which the page shows this, or the other where the book forbids the command.
Row Keys(const std::string& name, Command keys, const std::string& allowed, const std::string& forbidden = {})
{
    keys.emplace_back("z");
    return {name, [=](RunningBook& book, bool leave) {
                book.Keys(keys);
                return book.Shows(leave || forbidden.empty() ? allowed : forbidden);
            }};
}

/// Keys that open a dialog; where the book forbids its command, the page gets the z instead.
Row Opens(const std::string& name, const std::string& key, const std::string& caption,
          const std::string& allowed, const std::string& forbidden)
{
    return {name, [=](RunningBook& book, bool leave) {
                book.Keys({key});
                if (leave && !(Press(caption, {"Escape"}) && WaitUntilGone(caption)))
                    return false;
                book.Keys({"z"});
                return book.Shows(leave ? allowed : forbidden) && FindWindow(caption) == 0;
            }};
}

Row Travel(const std::string& name, const Command& keys, const std::string& title)
{
    return {name, [=](RunningBook& book, bool) {
                book.Keys(keys);
                return book.Shows(title);
            }};
}

Row Click(const std::string& name, const std::string& title)
{
    return {name, [=](RunningBook& book, bool) {
                book.Click(500, 200);
                return book.Shows(title);
            }};
}

/// In a book that allows every command, or in one that forbids all that a book can forbid.
void GiveEachKey(bool allowed)
{
    const SilentServer silent;
    const std::vector<Page> pages = {
        {"a.htm", ReportingPage(Report, "<b id=text>words</b>"
                                        "<a href=b.htm style='display: block; height: 80vh'>b</a>" +
                                            Counting)},
        {"b.htm",
         ReportingPage("`B ${loads} ${field.value}`",
                       "<script>var loads = ++sessionStorage.loads || (sessionStorage.loads = 1)</script>"
                       "<input id=field value=xy style='width: 100%; height: 90vh; font-size: 40px'>")},
        {"c.htm", ReportingPage("`C ${document.readyState}`", "<img src=" + silent.Address() + "x.png>")},
    };
    const Row rows[] = {
        {"start", [](RunningBook& book, bool) { return book.Shows("A none 0 1.00 0"); }},
        Keys("ctrl+a", {"ctrl+a"}, "A sel 0 1.00 1", "A none 0 1.00 1"),
        Keys("ctrl+c", {"s", "ctrl+c"}, "A sel 1 1.00 2", "A sel 0 1.00 2"),
        Keys("ctrl+plus", {"ctrl+plus"}, "A sel 1 1.25 3", "A sel 0 1.00 3"),
        {"ctrl+wheel",
         [](RunningBook& book, bool leave) {
             book.Keys({});
             const ScreenArea area = AreaOf(book.Window);
             Xdotool({"mousemove", std::to_string(area.X + 500), std::to_string(area.Y + 200)});
             for (const char* step : {"keydown", "click", "keyup"})
                 Xdotool({step, std::string(step) == "click" ? "4" : "ctrl"});
             book.Keys({"z"});
             return book.Shows(leave ? "A sel 1 1.50 4" : "A sel 0 1.00 4");
         }},
        Keys("ctrl+minus", {"ctrl+minus", "ctrl+minus", "ctrl+minus"}, "A sel 1 0.80 5", "A sel 0 1.00 5"),
        Keys("ctrl+0", {"ctrl+0"}, "A sel 1 1.00 6", "A sel 0 1.00 6"),
        Opens("ctrl+f", "ctrl+f", "Find", "A sel 1 1.00 7", "A sel 0 1.00 7"),
        Opens("ctrl+p", "ctrl+p", "Print", "A sel 1 1.00 8", "A sel 0 1.00 8"),
        Click("a link", "B 1 xy"),
        Travel("alt+Left", {"alt+Left"}, "A none 0 1.00 0"),
        Travel("alt+Right", {"alt+Right"}, "B 2 xy"),
        Travel("BackSpace", {"BackSpace"}, "A none 0 1.00 0"),
        Travel("F5", {"alt+Right", "F5"}, "B 4 xy"),
        Click("a click in the field", "B 4 xy"),
        Travel("BackSpace in the field", {"End", "BackSpace"}, "B 4 x"),
        Travel("a page that goes on loading", {"alt+Left", "g"}, "C interactive"),
        Travel("Escape", {"Escape"}, "C complete"),
    };

    FixedOptions options;
    if (!allowed)
        for (const BookFlag ban :
             {DisableCopy, DisableSelect, DisableSearch, DisablePrint, DisableFont, DisableSave})
            options.Set(ban);
    const TempFolder folder;
    RunningBook book(WriteExecutable(folder / "book.exe", MakePackage(pages, options)));
    for (const auto& [name, step] : rows)
        if (!step(book, allowed)) {
            ADD_FAILURE() << name << ", showing: "
                          << Xdotool({"search", "--onlyvisible", "--pid", std::to_string(book.Id()), "--name",
                                      ".", "getwindowname", "%@"});
            break;
        }
    if (book.Running()) {
        EXPECT_EQ(book.Exit(), 0);
    }
}

TEST(BookKeys, EachRunsItsCommandOnceWhereTheBookAllowsIt)
{
    GiveEachKey(true);
}

TEST(BookKeys, NoneRunsACommandThatTheBookForbids)
{
    GiveEachKey(false);
}

} // namespace
} // namespace qb::test
