// The SDK's own manager at program exit: it is made before the registry its
// configuration module joins, so it is destroyed after it, and its module's
// leaving must still find the registry whole (the sanitizers see it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "manager/ManagerModule.h"

TEST(ManagerHooksDeathTest, TheGlobalManagerEndsCleanlyAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            g_Manager.Init(nullptr, 0, 1);
            if (!dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig))) std::_Exit(2);
            g_Manager.Uninit();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
