// The entry point of the window tests: each run has its own home and its own display.
#include "platform/system/ScopeExit.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

// The web engine deletes one of its own objects through a base class without a virtual destructor.
#define ENGINE_OPTIONS "new_delete_type_mismatch=0"

#ifdef __SANITIZE_ADDRESS__
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return ENGINE_OPTIONS;
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions='" QB_SOURCE_DIR "tests/support/leaks.supp'";
}

/// Libraries stay loaded, so that a leak can be traced to the one that made it.
extern "C" [[gnu::visibility("default")]] int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    using namespace qb::test;

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // The programs that the tests start unload the graphics driver, so its leaks cannot be told from theirs.
    setenv("ASAN_OPTIONS", ENGINE_OPTIONS ":detect_leaks=0", 0);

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
