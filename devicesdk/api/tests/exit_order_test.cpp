// A program that initialises the SDK and ends, with or without cleaning up:
// the SDK's own manager is made before the burner road its control module
// reaches, so it is destroyed after it, and the control module's leaving
// must still find the road whole (the sanitizers see it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdkTypes.h"

TEST(SdkExitDeathTest, InitThenExitEndsCleanlyWithOrWithoutCleanup)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool cleanup : {true, false}) {
        EXPECT_EXIT(
            {
                if (!CLIENT_Init(nullptr, 0)) std::_Exit(2);
                if (cleanup) CLIENT_Cleanup();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << (cleanup ? "with" : "without") << " CLIENT_Cleanup";
    }
}
