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
#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "ApiTestSupport.h"
#include "RegistrationFixture.h"
#include "SanitizerBuild.h"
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
std::string runChild(const std::function<void()>& child, int deadlineSeconds = 30)
{
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        child();
        _exit(99); // every child ends itself
    }
    // A child that hangs fails the test, and is ended so the suite goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(deadlineSeconds);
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

namespace {

int onListen(LLONG, char*, uint16_t, int, void*, unsigned int, LLONG) { return 0; }
void onFound(const DEVICE_NET_INFO_EX*, void*) {}

// In the child: each stop of the parent's handles is refused as the copy's
// logins are, and changes nothing; the exit code says which answered wrong.
int stopTheParentsHandles(LLONG login, LLONG waiting, LLONG search, LLONG server)
{
    const auto refused = [](BOOL answer) { return !answer && CLIENT_GetLastError() == CLIENT_ERR_NOT_INITIALISED; };
    if (!refused(CLIENT_Logout(login))) return 30;
    if (!refused(CLIENT_StopLogin(waiting))) return 31;
    if (!refused(CLIENT_StopSearchDevices(search))) return 32;
    if (!refused(CLIENT_StopListenServer(server))) return 33;
    char state[64] = {};
    int returned = 0;
    if (CLIENT_QueryDevState(login, 1, state, sizeof state, &returned, 1000)) return 34;
    if (CLIENT_GetLastError() != CLIENT_ERR_NOT_INITIALISED) return 35;
    return 0;
}

} // namespace

// A parent thread keeps calling into the SDK (each call logs and looks its
// handle up) while the parent forks, round after round, with a live login,
// a pending one, a running search and a listening server. However the fork
// found the SDK's locks, every child ends its own way in time, and its
// stops of the parent's handles are refused.
TEST(CleanupInForkChild, ChildrenOfABusyParentNeverWaitOnItsLocks)
{
    // AddressSanitizer's allocator takes no lock around a fork (glibc's malloc
    // does): a child forked while a parent thread allocates can wait for ever
    // in the sanitizer's own lock at its first free, whatever the SDK does.
    if (testsupport::kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer's allocator is not fork-safe";
    apitest::Session sdk;
    FakeDevice live, pending, childsDevice;
    const LLONG login = sdk.Login(live);
    ASSERT_NE(0, login);
    CLIENT_SetConnectTime(60000, 1);
    const LLONG waiting =
        CLIENT_StartLogin("127.0.0.1", pending.port(), "admin", "secret", 0, nullptr, &onAsyncLogin, 0);
    ASSERT_NE(0, waiting);
    ASSERT_TRUE(pending.acceptClient());
    const LLONG search = CLIENT_StartSearchDevices(&onFound, nullptr, "127.0.0.1");
    char loopback[] = "127.0.0.1";
    const LLONG server = CLIENT_ListenServer(loopback, static_cast<uint16_t>(regtest::freePort()), 0, &onListen, 0);
    ASSERT_NE(0, server);

    std::atomic<bool> busy{true};
    std::thread caller([&] {
        while (busy.load()) {
            CLIENT_Logout(0x7F00);
            CLIENT_StopSearchDevices(0x7F01);
            char state[64] = {};
            int returned = 0;
            CLIENT_QueryDevState(0x7F02, 1, state, sizeof state, &returned, 10);
        }
    });
    const int port = childsDevice.port();
    const struct {
        const char* name;
        std::function<void()> child;
        const char* ending;
    } children[] = {
        {"exits", [] { std::exit(7); }, "exit 7"},
        {"cleans up and exits", [] { CLIENT_Cleanup(); std::exit(7); }, "exit 7"},
        {"starts and logs in", [port] { std::exit(startAndLoginInTheChild(port, false)); }, "exit 0"},
        {"stops the parent's handles",
         [=] { std::exit(stopTheParentsHandles(login, waiting, search, server)); }, "exit 0"},
    };
    int wrong = 0;
    for (int round = 0; round < 10 && wrong < 3; ++round)
        for (const auto& c : children) {
            const std::string ended = runChild(c.child, 10);
            EXPECT_EQ(c.ending, ended) << "round " << round << ": a child that " << c.name;
            if (ended != c.ending) ++wrong;
        }
    busy = false;
    caller.join();
    EXPECT_FALSE(childsDevice.acceptClient(300));

    // The parent's handles are whole: each stops here as it should.
    EXPECT_TRUE(CLIENT_StopListenServer(server));
    if (search) {
        EXPECT_TRUE(CLIENT_StopSearchDevices(search));
    }
    // (The waiting login may have given up by now under a slow checker.)
    CLIENT_StopLogin(waiting);
    EXPECT_TRUE(CLIENT_Logout(login));
}
