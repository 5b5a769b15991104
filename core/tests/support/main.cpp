#include <gtest/gtest.h>

#include "support/machine.h"

int main(int argc, char** argv) {
    torvyn::test::protect_user_profile();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
