// A program that forks after starting the SDK: the child holds a copy of the
// SDK's records but none of its threads. However it ends (its clean-up, its
// exit with the static objects' ends, a start and a login of its own), it
// touches none of them, and the parent's SDK goes on and cleans up as usual.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "ApiTestSupport.h"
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

using devsdktest::FakeDevice;

namespace {
const pid_t g_testProcess = getpid();
} // namespace

// The leak check cannot judge a forked child of a process with threads: it
// counts the parent's threads, which the child lacks, and takes blocks that
// only their stacks held for leaks ("False leaks are possible"); what a child
// holds at its end is the parent's anyway. The test program itself is checked.
extern "C" __attribute__((visibility("default"), used)) int __lsan_is_turned_off()
{
    return getpid() != g_testProcess;
}

namespace {

// The child's outcome: its exit code, or a description of how it ended.
std::string runChild(const std::function<void()>& child)
{
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        child();
        _exit(99); // every child ends itself
    }
    // A child that hangs fails the test, and is ended so the suite goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0) return "lost";
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

void onAsyncLogin(LLONG, char*, int, unsigned int, NET_DEVICEINFO_Ex, int, LLONG, void*) {}

// In the child: what a start and a login there answer, as its exit code.
int startAndLoginInTheChild(int port, bool cleanUpFirst)
{
    if (cleanUpFirst) CLIENT_Cleanup();
    int error = 0;
    NET_DEVICEINFO info{};
    // Before a start of its own, a login fails at once.
    if (CLIENT_Login("127.0.0.1", port, "admin", "secret", &info, &error) != 0) return 10;
    if (CLIENT_GetLastError() != CLIENT_ERR_NOT_INITIALISED) return 11;
    // The start is refused, and says so.
    if (CLIENT_Init(nullptr, 0)) return 12;
    if (CLIENT_GetLastError() != CLIENT_ERR_INIT_FAILED) return 13;
    if (CLIENT_Login("127.0.0.1", port, "admin", "secret", &info, &error) != 0) return 14;
    if (CLIENT_GetLastError() != CLIENT_ERR_NOT_INITIALISED) return 15;
    if (CLIENT_StartLogin("127.0.0.1", port, "admin", "secret", 0, nullptr, &onAsyncLogin, 0) != 0) return 16;
    if (CLIENT_GetLastError() != CLIENT_ERR_NOT_INITIALISED) return 17;
    CLIENT_Cleanup();
    return 0;
}

} // namespace

// The parent holds a live login and one still waiting for its reply at each
// fork; each child ends its own way.
TEST(CleanupInForkChild, ChildrenEndingEachWayLeaveTheParentsSdkWhole)
{
    apitest::Session sdk;
    FakeDevice live, pending, childsDevice;
    const LLONG login = sdk.Login(live);
    ASSERT_NE(0, login);
    CLIENT_SetConnectTime(60000, 1); // the waiting login waits out every child
    const LLONG waiting =
        CLIENT_StartLogin("127.0.0.1", pending.port(), "admin", "secret", 0, nullptr, &onAsyncLogin, 0);
    ASSERT_NE(0, waiting);
    ASSERT_TRUE(pending.acceptClient());

    const int port = childsDevice.port();
    const struct {
        const char* name;
        std::function<void()> child;
    } children[] = {
        // exit runs the static objects' ends, as a return from main does.
        {"exits", [] { std::exit(7); }},
        {"cleans up and exits", [] { CLIENT_Cleanup(); CLIENT_Cleanup(); std::exit(7); }},
        {"cleans up and _exits", [] { CLIENT_Cleanup(); _exit(7); }},
        {"starts and logs in", [port] { std::exit(startAndLoginInTheChild(port, false)); }},
        {"cleans up, starts and logs in", [port] { std::exit(startAndLoginInTheChild(port, true)); }},
    };
    for (const auto& c : children) {
        const std::string ended = runChild(c.child);
        const bool logsIn = std::string(c.name).find("logs in") != std::string::npos;
        EXPECT_EQ(logsIn ? "exit 0" : "exit 7", ended) << "a child that " << c.name;
    }
    // No child reached the device: its logins failed before any connect.
    EXPECT_FALSE(childsDevice.acceptClient(300));

    // The parent's threads were left alone: the live login still answers
    // for itself, the waiting one stops, and a new login goes through.
    EXPECT_TRUE(CLIENT_StopLogin(waiting));
    EXPECT_TRUE(CLIENT_Logout(login));
    const LLONG again = sdk.Login(live);
    EXPECT_NE(0, again);
    EXPECT_TRUE(CLIENT_Logout(again));
}

// A parent whose SDK was cleaned up to the end before the fork leaves its
// child nothing to copy: the child starts an SDK of its own.
TEST(CleanupInForkChild, AChildOfAParentThatCleanedUpStartsItsOwn)
{
    ASSERT_TRUE(CLIENT_Init(nullptr, 0));
    CLIENT_Cleanup();
    FakeDevice device;
    const std::string ended = runChild([&device] {
        if (!CLIENT_Init(nullptr, 0)) _exit(20);
        auto login = std::async(std::launch::async, [&device] {
            return CLIENT_Login("127.0.0.1", device.port(), "admin", "secret", nullptr, nullptr);
        });
        device.serveLogin(apitest::newerDeviceLogin());
        const LLONG handle = login.get();
        if (handle == 0) _exit(21);
        if (!CLIENT_Logout(handle)) _exit(22);
        CLIENT_Cleanup();
        std::exit(0);
    });
    EXPECT_EQ("exit 0", ended);
    EXPECT_TRUE(CLIENT_Init(nullptr, 0));
    CLIENT_Cleanup();
}
