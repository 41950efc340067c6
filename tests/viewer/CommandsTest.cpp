// Every command of a running executable book, given from its toolbar, its popup menus or its menu bar as a
// reader gives it, with what each visibly does.
#include "common/package/Bookmarks.h"
#include "tests/support/Wait.h"
#include "tests/viewer/RunningBook.h"

#include <gmock/gmock.h>

#include <functional>

namespace qb::test {
namespace {

constexpr const char* Prompt = "Password Requirement!";
constexpr int FirstButton = 97;

/// Something that a reader does with the book, or waits to see; false when it fails.
using Step = std::function<bool(RunningBook& book)>;

Step Click(int x, int y)
{
    return [=](RunningBook& book) {
        book.Click(x, y);
        return true;
    };
}

Step Button(int id)
{
    return Click(ButtonX(id - FirstButton), ButtonY);
}

/// Keys in the menu that a toolbar button opens.
Step ButtonMenu(int id, const Command& keys)
{
    return [=](RunningBook& book) { return book.Popup(ButtonX(id - FirstButton), ButtonY, keys, 1); };
}

/// Keys in the context menu of the page.
Step PageMenu(const Command& keys)
{
    return [=](RunningBook& book) { return book.Popup(500, 200, keys); };
}

/// Keys in the context menu of the content pane.
Step PaneMenu(const Command& keys)
{
    return [=](RunningBook& book) { return book.Popup(60, 300, keys); };
}

Step Menu(const Command& keys)
{
    return [=](RunningBook& book) { return book.MenuKeys(keys); };
}

/// The Font Size submenu of the Edit menu, which has no access key of its own.
Step FontMenu(const std::string& key)
{
    return Menu({"alt+e", "Up", "Up", "Right", key});
}

Step Shows(const std::string& title)
{
    return [=](RunningBook& book) { return book.Shows(title); };
}

/// A click on a row of the content pane, counted from 0, shows this page.
Step RowShows(int row, const std::string& title)
{
    return [=](RunningBook& book) {
        book.Click(60, 104 + 18 * row);
        return book.Shows(title);
    };
}

/// A window with this caption comes up and goes again with the keys.
Step Closes(const std::string& caption, const Command& keys = {"Escape"})
{
    return [=](RunningBook&) { return Press(caption, keys) && WaitUntilGone(caption); };
}

/// The book asks for a password, and is given it.
Step Asks(const std::string& password)
{
    return [=](RunningBook&) {
        if (!Press(Prompt, {"ctrl+a"}))
            return false;
        TypeText(password);
        PressKeys({"Return"});
        return WaitUntilGone(Prompt);
    };
}

Step Copied(const std::string& text)
{
    return [=](RunningBook&) { return WaitUntil([&] { return ClipboardText().starts_with(text); }); };
}

Step All(const std::vector<Step>& steps)
{
    return [=](RunningBook& book) {
        return std::ranges::all_of(steps, [&](const Step& step) { return step(book); });
    };
}

struct Row {
    std::string Command;
    Step Give; // none for what the book does by itself
    Step Effect;
};

struct Group {
    std::vector<Page> Pages;
    std::vector<Row> Rows;
};

TEST(BookCommands, EachDoesSomethingVisible)
{
    const std::string counted =
        "<script>var loads = ++sessionStorage.loads || (sessionStorage.loads = 1)</script>";

    // Each click scrolls the page a little further, and each position is bookmarked in turn.
    std::vector<Row> bookmarks = {{"start", {}, Shows("S 0")}};
    for (int slot = 0; slot < BookmarkSlots::Count; ++slot) {
        // What they store is seen below, when the book goes back to them.
        bookmarks.push_back({"53 Add To Bookmarks", ButtonMenu(104, {"a"}), {}});
        if (slot + 1 < BookmarkSlots::Count)
            bookmarks.push_back({"a click", Click(500, 200), Shows("S " + std::to_string(100 * (slot + 1)))});
    }
    for (int slot = 0; slot < BookmarkSlots::Count; ++slot)
        bookmarks.push_back({std::to_string(56 + slot) + " Bookmark " + std::to_string(slot),
                             ButtonMenu(104, {std::to_string(slot)}),
                             Shows("S " + std::to_string(100 * slot))});
    bookmarks.push_back({"54 Delete Bookmarks", ButtonMenu(104, {"d"}), [](RunningBook& book) {
                             const bool ended = book.Exit() == 0;
                             const std::string saved = ReadText(BookmarkFile().FileName());
                             return ended && saved.find("9=-1;-1;-1;") != std::string::npos &&
                                    saved.find("=3;0;") == std::string::npos;
                         }});

    // Items of the page's menu that share an access key are reached by pressing it again, and Return.
    std::vector<Group> groups = {
        // Moving between pages.
        {{{"a.htm",
           ReportingPage("`A ${history.length}`", "<a href=b.htm style='display:block; height:100vh'>b</a>")},
          {"b.htm", ReportingPage("`B ${loads} ${history.length}`", counted)}},
         {
             {"start", {}, Shows("A 1")},
             {"a link", Click(500, 200), Shows("B 1 2")},
             {"73 Back", PageMenu({"b"}), Shows("A 2")},
             {"74 Forward", PageMenu({"f", "Return"}), Shows("B 2 2")},
             {"75 Refresh", PageMenu({"r"}), Shows("B 3 2")},
             {"4 Back", Menu({"alt+f", "b"}), Shows("A 2")},
             {"98 Forward", Button(98), Shows("B 4 2")},
             {"99 Refresh", Button(99), Shows("B 5 2")},
             // The travel list outlasts Clear History.
             {"42 Clear History", Menu({"alt+t", "h"}), {}},
             {"97 Back", Button(97), Shows("A 2")},
             {"a link", Click(500, 200), Shows("B 6 2")},
             // The home page takes the place of the page shown.
             {"76 Homepage", PageMenu({"h", "Return"}), Shows("A 2")},
         }},
        // The page's text and its size.
        {{{"a.htm", ReportingPage("`${getSelection()}`.trim() + ` ${devicePixelRatio.toFixed(2)} ` + "
                                  "(innerWidth * devicePixelRatio > 700 ? 'wide' : 'narrow')",
                                  "words")}},
         {
             {"start", {}, Shows("1.00 narrow")},
             {"78 Select All", PageMenu({"a"}), Shows("words 1.00 narrow")},
             {"79 Copy", PageMenu({"c", "Return"}), Copied("words")},
             {"22 Smallest", FontMenu("t"), Shows("words 0.67 narrow")},
             {"23 Small", FontMenu("s"), Shows("words 0.80 narrow")},
             {"25 Larger", FontMenu("l"), Shows("words 1.25 narrow")},
             {"26 Largest", FontMenu("g"), Shows("words 1.50 narrow")},
             {"24 Middle", FontMenu("m"), Shows("words 1.00 narrow")},
             {"105 Content pane", Button(105), Shows("words 1.00 wide")},
         }},
        // Commands that open a window.
        {{{"a.htm", Html("A")}},
         {
             {"start", {}, Shows("A")},
             {"102 Find", Button(102), Closes("Find")},
             {"103 Print", Button(103), Closes("Print")},
             {"106 About", Button(106), Closes("About this book", {"alt+F4"})},
             {"80 Find", PageMenu({"f", "f", "Return"}), Closes("Find")},
             {"84 Internet Options", PageMenu({"o"}), Closes("Internet Options")},
             {"85 Properties", PageMenu({"p"}), Closes("Properties")},
             {"89 Export To", PaneMenu({"e"}), Closes("Find Directory")},
         }},
        // Bookmarks, from the toolbar's menu.
        {{{"a.htm", ReportingPage("`S ${scrollY}`", "<script>onclick = () => scrollBy(0, 100)</script>"
                                                    "<div style='height: 5000px'></div>")},
          {"x.txt", "x"},
          {"y.txt", "y"}},
         bookmarks},
        // The content pane's two lists, and the engine's memory of what it was served.
        {{{"a.htm", ReportingPage("`A ${loads}`", counted + "<script src=s.js></script>")},
          {"c.svg", "<svg xmlns='http://www.w3.org/2000/svg'><title>C</title></svg>"},
          {"b.htm", Html("B")},
          {"s.js", "var ran = true", "", "key"}},
         {
             {"start", {}, All({Asks("key"), Shows("A 1")})},
             {"92 All Files", PaneMenu({"a"}), RowShows(1, "C")},
             {"91 Html Files", PaneMenu({"h"}), RowShows(1, "B")},
             // The protected script comes from the engine's memory, or the page would wait for its password.
             {"100 Homepage", Button(100), Shows("A 2")},
             {"83 Clear Cache", PageMenu({"c", "c", "Return"}),
              All({Button(100), Asks("key"), Shows("A 3")})},
         }},
    };

    FixedOptions options;
    options.Set(BookFlag::DisablePopMenu);
    options.Extra.AboutText = "About this book\r\nwww.book.example\r\nby its author";
    const TempFolder folder;
    int books = 0;
    for (const auto& [pages, rows] : groups) {
        RunningBook book(
            WriteExecutable(folder / (std::to_string(++books) + ".exe"), MakePackage(pages, options)));
        const auto failed = std::ranges::find_if(rows, [&](const Row& row) {
            return (row.Give && !row.Give(book)) || (row.Effect && !row.Effect(book));
        });
        if (failed != rows.end()) {
            ADD_FAILURE() << failed->Command << " in book " << books;
            continue;
        }
        if (book.Running()) {
            EXPECT_EQ(book.Exit(), 0);
        }
    }
}

} // namespace
} // namespace qb::test
