#include "common/app/AboutForm.h"
#include "platform/system/ScopeExit.h"
#include "tests/options/OptionWindow.h"

#include <QPlainTextEdit>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;

using AboutBoxes = OptionWindow;

void FollowLinkAndClose(QWidget& box, const std::string& address)
{
    Click(Find<QLabel>(box, "lblURL"));
    EXPECT_TRUE(WaitUntil([&] { return ShellOpened().ends_with(address + '\n'); }));
    EXPECT_THAT(ClippedControls(box), IsEmpty());
    EXPECT_FALSE(Find<QLabel>(box, "imgIcon").pixmap().isNull());
    Click(Find<QPushButton>(box, "btnOk"));
}

TEST_F(AboutBoxes, ThePreviewShowsTheMemoAsABookWill)
{
    Get<QPlainTextEdit>("mmoAInfo").setPlainText("<b>Tom & Co\nB\ntom@example.org");
    user_.Then([](QWidget& preview) {
        EXPECT_EQ(preview.windowTitle(), "<b>Tom & Co");
        EXPECT_EQ(Find<QLabel>(preview, "lblTitle").text(), "<b>Tom & Co");
        EXPECT_EQ(Find<QLabel>(preview, "lblInfo").text(), "B\n\n");
        FollowLinkAndClose(preview, "mailto:tom@example.org");
    });
    ShowPage(7);
    Get("btnaPrev").click();
}

TEST_F(AboutBoxes, TheMakersOwnLinksToTheHomeAddressOfItsCreation)
{
    TfrmAbout about(nullptr);
    const ScopeExit restore([] { HomeAddress = BuiltInHomeAddress; });
    HomeAddress = "http://moved.example/";

    user_.Then([](QWidget& box) { FollowLinkAndClose(box, BuiltInHomeAddress); });
    EXPECT_EQ(frmAbout->ShowModal(), mrOk);
    EXPECT_EQ(about.windowTitle(), "Quillbinder V1.5");
}

} // namespace
} // namespace qb::test
