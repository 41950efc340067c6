#include "platform/windows/Dialogs.h"
#include "platform/windows/SystemIcons.h"
#include "platform/windows/qt/Paced.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtWindow.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <QMessageBox>
#include <QPushButton>

#include <gmock/gmock.h>

namespace qb {
namespace {

using testing::ElementsAre;

class WindowLayer : public testing::Test {
protected:
    QtApplication& qt = test::NeedQtApplication();
};

TEST_F(WindowLayer, GradientStepsTruncateTowardZero)
{
    EXPECT_THAT(GradientSteps(0x0A0000, 0x00000A, 3), ElementsAre(0x0A0000, 0x070003, 0x040006));
    EXPECT_THAT(GradientSteps(clBlue, clNavy, 0), ElementsAre());
    EXPECT_EQ(ToQColor(GradientSteps(clBtnFace, clNavy, 2)[0]), QApplication::palette().window().color());
}

TEST_F(WindowLayer, FileIconsGoByTheLastExtensionAlone)
{
    EXPECT_EQ(ShellIconIndex("a.gif/B.HTM"), ShellIconIndex("index.html"));
    EXPECT_NE(ShellIconIndex("a.gif"), ShellIconIndex("a.htm"));
    for (const char* name : {"", "a.htm\\b", "a.", "a.ht"})
        EXPECT_EQ(ShellIconIndex(name), 0) << name;
    for (const int index : {0, OpenFolderIconIndex, ShellIconIndex("a.htm")})
        EXPECT_FALSE(SystemIcon(index).pixmap(16).isNull());
    EXPECT_TRUE(SystemIcon(-1).isNull());
    EXPECT_TRUE(IconFromFile(AsBytes("not an icon")).isNull());
}

TEST_F(WindowLayer, AMessageBoxAnswersAndSurvivesItsOwner)
{
    const BoxRequest question{"Caption", "<b>Sure?</b>", BoxIcon::Question, BoxButtons::YesNo};
    {
        test::ModalUser user;
        user.Answer(true).Answer(false);
        EXPECT_EQ(MessageBox(question), BoxAnswer::Yes);
        EXPECT_EQ(MessageBox(question), BoxAnswer::No);
    }

    auto widget = std::make_unique<QWidget>();
    auto owner = WrapWidget(*widget);
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(widget->findChild<QMessageBox*>()->textFormat(), Qt::PlainText);
        owner.reset();
        widget.reset();
    });
    EXPECT_EQ(MessageBox(question, owner.get()), BoxAnswer::No);
}

TEST_F(WindowLayer, AWrappedWidgetGetsOnlyWhatItsProcedurePassesOn)
{
    static int releases = 0;
    QPushButton button;
    const auto window = WrapWidget(button);
    window->SetProcedure([](Window& target, MessageId msg, std::uintptr_t wParam, std::intptr_t lParam) {
        if (msg == MessageId::LButtonUp && ++releases == 1)
            return std::intptr_t{0};
        return NativeWndProc(target, msg, wParam, lParam);
    });
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    window->Show();

    test::Click(button);
    test::Click(button);
    ASSERT_TRUE(test::WaitUntil([] { return releases == 2; }));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowLayer, PacedChangesShowTheFirstAtOnceAndTheNewestSoon)
{
    QWidget window;
    PacedTitle title(window);
    std::vector<QString> shown;
    QObject::connect(&window, &QWidget::windowTitleChanged,
                     [&](const QString& text) { shown.push_back(text); });

    title.Set("first");
    EXPECT_THAT(shown, ElementsAre("first"));
    QElapsedTimer clock;
    clock.start();
    for (int file = 0; file < 1000; ++file)
        title.Set(QString("file %1").arg(file));
    ASSERT_TRUE(test::WaitUntil([&] { return window.windowTitle() == "file 999"; }));
    EXPECT_LE(std::ssize(shown), 2 + clock.elapsed() / 40) << "at most one caption a frame";

    PacedProgressBar bar;
    bar.setRange(0, 1000);
    bar.SetPosition(1);
    EXPECT_EQ(bar.value(), 1);
    for (int position = 2; position <= 1000; ++position)
        bar.SetPosition(position);
    EXPECT_EQ(bar.Position(), 1000);
    EXPECT_TRUE(test::WaitUntil([&] { return bar.value() == 1000; }));
}

} // namespace
} // namespace qb
