/*
 * Sets up the profile and the watchdog before GoogleTest runs any test.
 */
#include <gtest/gtest.h>

#include "support/machine.h"
#include "support/watchdog.h"

int main(int argc, char** argv) {
    torvyn::test::protect_user_profile();
    testing::InitGoogleTest(&argc, argv);
    torvyn::test::start_watchdog();
    return RUN_ALL_TESTS();
}
