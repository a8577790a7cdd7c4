// Tunnel threads may still run while the process exits and its statics are
// destroyed: what they share must outlive that. Under ASan a freed object
// touched here ends the child with an error report instead of code 0.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "Tou/P2PLinkThroughLocal.h"

using namespace Velkor;

namespace {

std::atomic<bool> g_changing{false};  // trivially destroyed: safe to touch during exit

[[noreturn]] void exitWhileCredentialsChange() {
    std::thread([] {
        const std::string password(64, 'p');  // longer than any inline string buffer
        for (;;) {
            Tou::CP2PLinkThroughLocal::setCredentials("viewer", password);
            g_changing = true;
        }
    }).detach();
    while (!g_changing)
        std::this_thread::yield();
    std::exit(0);
}

TEST(ExitTeardown, LinkCredentialsOutliveStaticDestruction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 20; ++round)
        EXPECT_EXIT(exitWhileCredentialsChange(), ::testing::ExitedWithCode(0), "") << "round " << round;
}

}  // namespace
