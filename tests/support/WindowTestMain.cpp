// The entry point of the window tests: each run has its own home and its own display.
#include "platform/system/ScopeExit.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers ask for these names.
/// The web engine deletes one of its own objects through a base class without a virtual destructor.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions='" QB_SOURCE_DIR "tests/support/leaks.supp'";
}
// NOLINTEND(bugprone-reserved-identifier)

int main(int argc, char** argv)
{
    using namespace qb::test;

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // For the programs that the tests start. Other builds ignore these.
    setenv("ASAN_OPTIONS", __asan_default_options(), 0);
    setenv("LSAN_OPTIONS", __lsan_default_options(), 0);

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
