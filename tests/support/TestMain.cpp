// The entry point of the windowless tests.
#include "tests/support/Files.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const qb::test::TempHome home;
    return RUN_ALL_TESTS();
}
