// A program that forks after starting the SDK: the child holds a copy of the
// SDK's records but none of its threads, and its clean-up returns without
// touching them, while the parent's SDK goes on and cleans up as usual.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "SdkTypes.h"

TEST(CleanupInForkChild, TheChildsCleanupReturnsAndTheParentsSdkStaysWhole)
{
    ASSERT_TRUE(CLIENT_Init(nullptr, 0));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CLIENT_Cleanup();
        CLIENT_Cleanup();
        _exit(7);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    if (WIFEXITED(status)) {
        EXPECT_EQ(7, WEXITSTATUS(status));
    }
    // The parent's threads were left alone: a login still runs them and fails as it should.
    int error = 0;
    NET_DEVICEINFO info{};
    EXPECT_EQ(0, CLIENT_Login("127.0.0.1", 1, "admin", "admin", &info, &error));
    EXPECT_NE(0, error);
    CLIENT_Cleanup();
    EXPECT_TRUE(CLIENT_Init(nullptr, 0));
    CLIENT_Cleanup();
}
