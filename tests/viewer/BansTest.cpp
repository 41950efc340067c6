// What a running book forbids stays in it, whatever the gesture and in every window of it; where the book
// allows it, the same gestures work.
#include "tests/support/Ports.h"
#include "tests/support/Widgets.h"
#include "tests/viewer/RunningBook.h"

#include <QClipboard>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace qb::test {
namespace {

using enum BookFlag;

const std::string Words = "Words of the book";

/// A paragraph that fills the page, with the keys that select it, count its copies and open another page.
std::string Page(const std::string& name, const std::string& opens = {})
{
    std::string words;
    for (int repeat = 0; repeat < 200; ++repeat)
        words += Words + ' ';
    return ReportingPage(
        "`" + name + " ${getSelection().toString().length > 100 ? 'sel' : 'none'} ${copies} ${state}`",
        "<p id=text style='font-size: 30px; margin: 0'>" + words +
            "</p>"
            "<script>var copies = 0, state = 0; document.oncopy = () => ++copies;"
            "ondragend = () => state = 'dragged';"
            "onkeyup = event => { if (event.key == 's') getSelection().selectAllChildren(text);"
            "  if (event.key == 'z') ++state; if (event.key == 'x') close();"
            "  if (event.key == 'o') open('" +
            opens + "') }</script>");
}

class BookBans : public testing::TestWithParam<bool> {
protected:
    bool Allowed() const { return GetParam(); }

    std::string Write()
    {
        FixedOptions options;
        options.Set(DisablePopWnd, false).Set(DisableCopy, !Allowed());
        return WriteExecutable(
            folder_ / "book.exe",
            MakePackage({{"a.htm", Page("A", "b.htm")}, {"b.htm", Page("B", "c.htm")}, {"c.htm", Page("C")}},
                        options));
    }

    /// The text that they hold, or where the book forbids copying what they hold before.
    std::string Expected(const std::string& text) const { return Allowed() ? text : "before"; }

private:
    TempFolder folder_;
};

/// Held by this process.
void SetSelections(const std::string& text)
{
    NeedQtApplication();
    for (const QClipboard::Mode mode : {QClipboard::Selection, QClipboard::Clipboard})
        QApplication::clipboard()->setText(ToQString(text), mode);
}

TEST_P(BookBans, ATripleClickOffersTheTextToTheXSelectionOnlyWhereTheBookAllowsCopying)
{
    RunningBook book(Write());
    ASSERT_TRUE(book.Shows("A none 0 0"));
    SetSelections("before");
    Activate(book.Window);
    const ScreenArea area = AreaOf(book.Window);
    Xdotool({"mousemove", std::to_string(area.X + 500), std::to_string(area.Y + 200), "click", "--repeat",
             "3", "--delay", "60", "1"});
    ASSERT_TRUE(book.Shows("A sel 0 0"));
    // The word of the second click comes first.
    const auto offered = [this] {
        const std::string text = SelectionText();
        return Allowed() ? text.starts_with(Words + ' ' + Words) : text.empty();
    };
    EXPECT_TRUE(WaitUntil(offered)) << SelectionText();
    EXPECT_EQ(book.Exit(), 0);
}

TEST_P(BookBans, ADragCarriesTheTextIntoAnotherProgramOnlyWhereTheBookAllowsCopying)
{
    NeedQtApplication();
    QLineEdit field;
    field.setWindowFlag(Qt::WindowStaysOnTopHint);
    field.setGeometry(300, 940, 400, 40);
    field.show();
    RunningBook book(Write());
    ASSERT_TRUE(book.Shows("A none 0 0"));
    book.Keys({"s"});
    ASSERT_TRUE(book.Shows("A sel 0 0"));

    const ScreenArea area = AreaOf(book.Window);
    const QPoint to = field.mapToGlobal(field.rect().center());
    DragAt(area.X + 500, area.Y + 200, to.x(), to.y());
    ASSERT_TRUE(book.Shows("A sel 0 dragged"));
    if (Allowed()) {
        EXPECT_TRUE(WaitUntil([&] { return field.text().startsWith(ToQString(Words)); }));
    } else {
        EXPECT_EQ(FromQString(field.text()), "");
    }
    EXPECT_EQ(book.Exit(), 0);
}

TEST_P(BookBans, AWindowKeepsTheBansOfItsBookWhenTheWindowThatOpenedItHasClosed)
{
    RunningBook book(Write());
    ASSERT_TRUE(book.Shows("A none 0 0"));
    book.Keys({"o"});
    ASSERT_TRUE(Press("B none 0 0", {"o"}));
    ASSERT_NE(WaitForWindow("C none 0 0"), 0);
    ASSERT_TRUE(Press("B none 0 0", {"x"}));
    ASSERT_TRUE(WaitUntilGone("B none 0 0"));

    SetSelections("before");
    ASSERT_TRUE(Press("C none 0 0", {"s", "ctrl+c", "z"}));
    ASSERT_NE(WaitForWindow(Allowed() ? "C sel 1 1" : "C sel 0 1"), 0);
    EXPECT_THAT(ClipboardText(), testing::StartsWith(Expected(Words)));
    ASSERT_TRUE(Press("C sel " + std::string(Allowed() ? "1" : "0") + " 1", {"x"}));
    EXPECT_EQ(book.Exit(), 0);
}

TEST_P(BookBans, AnEditKeyInAFieldLeavesTheEngineNothingToRunAtTheNextKey)
{
    // The keys are noted by their first letters; the field is left, and the page's text selected, after "c".
    const std::string page = ReportingPage(
        "`${copies} ${keys} ${field.selectionStart}-${field.selectionEnd} "
        "${getSelection().toString().includes('Words') ? 'page' : 'none'}`",
        "<p id=para>" + Words +
            "</p><input id=field value=xy>"
            "<script>var copies = 0, keys = '-'; document.oncopy = () => ++copies; field.focus(), "
            "field.select();"
            "onkeyup = event => { keys += event.key[0];"
            "  if (event.key == 'c') field.blur(), getSelection().selectAllChildren(para);"
            "  if (event.key == 'f') getSelection().removeAllRanges(), field.focus(), "
            "field.setSelectionRange(1, 1);"
            "  if (event.key == 'a') field.blur(), getSelection().removeAllRanges() }</script>");
    FixedOptions options;
    options.Set(DisableCopy, !Allowed()).Set(DisableSelect, !Allowed());
    const TempFolder folder;
    RunningBook book(WriteExecutable(folder / "book.exe", MakePackage({{"a.htm", page}}, options)));
    ASSERT_TRUE(book.Shows("0 - 0-2 none"));
    SetSelections("before");
    const std::string copies = Allowed() ? "1" : "0";

    book.Keys({"ctrl+c"});
    ASSERT_TRUE(book.Shows(copies + " -Cc 0-2 page"));
    book.Keys({"Shift_L"});
    ASSERT_TRUE(book.Shows(copies + " -CcS 0-2 page"));
    EXPECT_EQ(ClipboardText(), Expected("xy"));

    book.Keys({"f"});
    ASSERT_TRUE(book.Shows(copies + " -CcSf 1-1 none"));
    book.Keys({"ctrl+a"});
    const std::string field = Allowed() ? "0-2" : "1-1";
    ASSERT_TRUE(book.Shows(copies + " -CcSfCa " + field + " none"));
    book.Keys({"Shift_L"});
    EXPECT_TRUE(book.Shows(copies + " -CcSfCaS " + field + " none"));
    EXPECT_EQ(book.Exit(), 0);
}

TEST(BookEngine, OpensNoDeveloperToolsWhateverTheEnvironmentOrTheCommandLineSays)
{
    const TempFolder folder;
    const std::string path = WriteExecutable(folder / "book.exe", MakePackage({{"a.htm", Page("A")}}));
    for (const auto& [variable, value] : DeveloperToolsRequests()) {
        const int port = FreePort();
        const std::string text = ReplaceAll(value, "PORT", std::to_string(port));
        if (variable)
            setenv(variable, text.c_str(), 1);
        RunningBook book(path, variable ? std::string() : text);
        if (variable)
            unsetenv(variable);
        ASSERT_TRUE(book.Shows("A none 0 0"));
        EXPECT_FALSE(Listens(port)) << text;
        EXPECT_EQ(book.Exit(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, BookBans, testing::Bool(), [](const auto& info) {
    return info.param ? "WhereTheBookAllowsCopying" : "WhereItForbidsCopying";
});

} // namespace
} // namespace qb::test
