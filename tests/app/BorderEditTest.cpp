#include "common/app/BorderEdit.h"

#include "platform/system/ScopeExit.h"
#include "tests/app/MakerFixture.h"

#include <QApplication>
#include <QStyle>

namespace qb::maker {
namespace {

using namespace test;

using BorderEditTest = MakerFixture;

TEST_F(BorderEditTest, IsFlatOnlyWithoutVisualThemes)
{
    const TBorderEdit themed(nullptr);
    EXPECT_TRUE(themed.hasFrame());
    EXPECT_EQ(themed.textMargins(), QMargins());

    const ScopeExit restore([style = QApplication::style()->name()] { QApplication::setStyle(style); });
    QApplication::setStyle("windows");
    const TBorderEdit flat(nullptr);
    EXPECT_FALSE(flat.hasFrame());
    EXPECT_TRUE(flat.autoFillBackground());
    EXPECT_EQ(flat.textMargins(), QMargins(2, 2, 2, 2));
    EXPECT_GE(flat.height(), 19);
    EXPECT_GE(flat.height(), flat.fontMetrics().height() + 4); // its text is never cut
}

} // namespace
} // namespace qb::maker
