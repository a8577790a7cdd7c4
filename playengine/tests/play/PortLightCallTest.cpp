// Functions polled without the port's lock: a port's graph is created once
// however many callers ask at the same time, and is not deleted under a
// caller that is still using it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "Logger.h"
#include "play/PlayApi.h"
#include "play/PortManager.h"

using namespace qxplay;

namespace {
std::atomic<int> g_graphsCreated{0};

void CountCreations(const char*, int, const char*, int, const char*, const char* text)
{
    if (std::strncmp(text, "new one port", 12) == 0) ++g_graphsCreated;
}

int QueryFrameRate(int port)
{
    char buffer[4] = {};
    int length = 0;
    return PLAY_QueryInfo(port, 2, buffer, sizeof buffer, &length);
}
}  // namespace

TEST(PortLightCalls, ConcurrentFirstCallsCreateOneGraph)
{
    const int port = 509;
    // A port that is taken: on a free one the queries make no graph at all.
    g_PortMgr.SetState(port, PORT_STATE_ALLOCATED);
    CLogger::GetInstance()->SetLogFunction(&CountCreations);
    g_graphsCreated = 0;
    std::atomic<bool> go{false};
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back([&] {
            while (!go) std::this_thread::yield();
            QueryFrameRate(port);
        });
    }
    go = true;
    for (auto& caller : callers) caller.join();
    CLogger::GetInstance()->SetLogFunction(nullptr);
    EXPECT_EQ(g_graphsCreated.load(), 1);
    // The graph made for the lock-free calls serves the next open and goes with its close.
    EXPECT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 16), 1);
    EXPECT_EQ(PLAY_CloseStream(port), 1);
}

// Run under AddressSanitizer: a graph deleted under a polling caller is a
// use after free.
TEST(PortLightCalls, ClosingWaitsForPollingCallers)
{
    const int port = 510;
    std::atomic<bool> stop{false};
    std::vector<std::thread> pollers;
    for (int i = 0; i < 4; ++i) {
        pollers.emplace_back([&] {
            while (!stop) QueryFrameRate(port);
        });
    }
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 16), 1);
        ASSERT_EQ(PLAY_CloseStream(port), 1);
    }
    stop = true;
    for (auto& poller : pollers) poller.join();
    PLAY_CloseStream(port);
}
