// What the book forbids stays in the book whatever the gesture, and the same gestures work where it allows
// them.
#include "tests/browser/ViewFixture.h"

#include <QClipboard>
#include <QLineEdit>

namespace qb::test {
namespace {

using enum BookFlag;

class BrowserBans : public ViewFixture {
protected:
    FixedOptions Banning(std::initializer_list<BookFlag> bans)
    {
        FixedOptions options = Permissive();
        for (const BookFlag ban : bans)
            options.Set(ban);
        return options;
    }

    const std::vector<Page> Book{
        {"a.htm", Html("A", "<p id=para style='font-size: 30px'>Words of the book</p>"
                            "<a id=link href=b.htm>link</a><div id=blank style='height: 50px'></div>")},
        {"b.htm", Html("B")},
    };
};

TEST_F(BrowserBans, Explore)
{
    Open(Book, Banning({}));
    for (const char* element : {"para", "link", "blank"}) {
        Texts items = ContextMenu(element);
        std::string all;
        for (auto& item : items)
            all += item + " | ";
        std::cerr << element << ": " << all << "\n";
    }
}

TEST_F(BrowserBans, ATripleClickOffersTheTextToTheXSelectionOnlyWhereTheBookAllowsCopying)
{
    for (const bool allowed : {true, false}) {
        Open(Book, allowed ? Banning({}) : Banning({DisableCopy}));
        QApplication::clipboard()->setText("before", QClipboard::Selection);
        PointAtElement(Web(), "para");
        Xdotool({"click", "--repeat", "3", "--delay", "60", "1"});
        EXPECT_TRUE(Becomes("getSelection().toString().trim()", "Words of the book"));
        EXPECT_TRUE(WaitUntil([&] { return SelectionText() != "before"; }));
        EXPECT_EQ(Trim(SelectionText()), allowed ? "Words of the book" : "")
            << (allowed ? "allowed" : "banned");
    }
}

TEST_F(BrowserBans, ADragCarriesTheTextIntoAnotherWindowOnlyWhereTheBookAllowsCopying)
{
    QLineEdit field;
    field.setWindowTitle("Field");
    field.setGeometry(300, 900, 400, 40);
    field.show();
    for (const bool allowed : {true, false}) {
        Open(Book, allowed ? Banning({}) : Banning({DisableCopy}));
        field.clear();
        Value("getSelection().selectAllChildren(para)");
        const QPoint from = PointAtElement(Web(), "para");
        const QPoint to = field.mapToGlobal(field.rect().center());
        DragAt(from.x(), from.y(), to.x(), to.y());
        if (allowed) {
            EXPECT_TRUE(WaitUntil([&] { return !field.text().isEmpty(); }));
        }
        EXPECT_EQ(FromQString(field.text()), allowed ? "Words of the book" : "")
            << (allowed ? "allowed" : "banned");
    }
}

} // namespace
} // namespace qb::test
