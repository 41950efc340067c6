// The entry point of the window tests: each run has its own home and its own display.
#include "platform/system/ScopeExit.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    using namespace qb::test;

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const TempHome home;
    const Desktop desktop;
    WhileWaiting = [] {
        if (!QCoreApplication::instance())
            return;
        // Inside a handler, Qt overlooks the events posted behind it until a further one is posted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    const qb::ScopeExit endQt(EndQtApplication);
    return RUN_ALL_TESTS();
}
