#include "maker/Splash.h"

#include "common/app/Messages.h"
#include "maker/BitmapRgn.h"
#include "platform/system/ScopeExit.h"
#include "platform/windows/qt/QtImages.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <QPushButton>
#include <QWindow>

#include <gmock/gmock.h>

namespace qb::test {
namespace {

using namespace maker;

/// The window's alpha before each step of the fade, until the splash is gone.
std::vector<int> WatchFade()
{
    struct Watcher : QObject {
        std::vector<int> Alphas;

        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Timer)
                Alphas.push_back(qRound(frmFlash->windowOpacity() * 255));
            return false;
        }
    } watcher;
    frmFlash->findChild<QTimer*>()->installEventFilter(&watcher);
    CloseSplash(frmFlash);
    EXPECT_TRUE(WaitUntil([] { return !frmFlash; }));
    return watcher.Alphas;
}

TEST(BitmapRgn, ShapesAWindowLikeTheOpaquePixelsOfItsMask)
{
    NeedQtApplication();
    const char* const picture[] = {"3 4 2 1", ". c #FF00FF", "x c #FF00FE", ".x.", "..x", ".xx", ".x."};
    QWidget window;
    TBitmapRgn region(&window);
    region.Mask = QImage(picture);
    region.TransparentColor = qRgb(255, 0, 255);
    region.Apply();

    EXPECT_EQ(window.mask(), QRegion(1, 0, 1, 1) + QRegion(1, 2, 1, 2) + QRegion(2, 1, 1, 2));
    EXPECT_EQ(window.size(), QSize(3, 4));
    EXPECT_TRUE(region.Mask.isNull());

    // Without a single opaque pixel the window stays as it is.
    region.Mask = QImage(picture).copy(0, 0, 1, 4);
    region.Apply();
    EXPECT_EQ(window.size(), QSize(3, 4));
    EXPECT_TRUE(region.Mask.isNull());
}

TEST(Splash, HasItsPicturesOutlineAndLetsClicksPassBesideIt)
{
    NeedQtApplication();
    QPushButton behind;
    bool clicked = false;
    QObject::connect(&behind, &QPushButton::clicked, [&] { clicked = true; });
    behind.setGeometry(100, 100, 1000, 800);
    behind.show();
    Activate(behind);

    ShowSplash();
    const ScopeExit close([] { delete frmFlash; });
    const QImage picture = ResourceBitmap(9000);
    const QRegion shape = frmFlash->mask();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(shape.contains(QPoint(x, y)), qAlpha(picture.pixel(x, y)) != 0) << x << ", " << y;

    ASSERT_TRUE(WaitUntil([] { return frmFlash->windowHandle()->isExposed(); }));
    const ScreenArea area = AreaOf(frmFlash->winId());
    EXPECT_THAT(area, testing::FieldsAre((1280 - 206) / 2, (1024 - 152) / 2, 206, 152));
    ClickAt(area.X, area.Y);
    EXPECT_TRUE(WaitUntil([&] { return clicked; }));
}

TEST(Splash, FadesIn84StepsAndThenGoes)
{
    NeedQtApplication();
    ShowSplash();
    std::vector<int> alphas{255};
    for (int alpha = 253; alpha >= 4; alpha -= 3)
        alphas.push_back(alpha);
    EXPECT_EQ(WatchFade(), alphas);
}

TEST(Splash, GoesAtTheNextStepWhenTheProgramEnds)
{
    NeedQtApplication();
    const ScopeExit end(EndQtApplication);
    ShowSplash();
    Terminate();
    EXPECT_THAT(WatchFade(), testing::ElementsAre(255));
}

TEST(Splash, GoesAtOnceWhereWindowsCannotBeTranslucent)
{
    EndQtApplication();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    NeedQtApplication();
    qputenv("QT_QPA_PLATFORM", platform);
    const ScopeExit end(EndQtApplication);

    ShowSplash();
    CloseSplash(frmFlash);
    EXPECT_FALSE(frmFlash);
}

} // namespace
} // namespace qb::test
