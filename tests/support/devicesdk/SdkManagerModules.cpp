// The SDK's own manager gets its core modules before the first test, as the
// interface's start gives them to it.
#include <gtest/gtest.h>

#include "CoreModules.h"
#include "manager/Manager.h"

namespace {

struct SdkManagerModules : ::testing::Environment {
    void SetUp() override { InstallCoreModules(g_Manager); }
};

::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new SdkManagerModules);

} // namespace
