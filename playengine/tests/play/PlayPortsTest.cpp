// The exported port functions: the state table, the open/feed/close rules,
// play control refusals, and 512 ports open at once.
#include <gtest/gtest.h>

#include <vector>

#include "play/PlayApi.h"
#include "play/PlayGraph.h"
#include "play/PortManager.h"

using namespace qxplay;

namespace {

// The helper returns a value, so it uses EXPECT: an ASSERT needs a function returning void. On
// failure the test goes on with port 0, after the failure is recorded.
int TakePort()
{
    unsigned int port = 0;
    EXPECT_EQ(PLAY_GetFreePort(&port), 1);
    return static_cast<int>(port);
}

// Ports belong to the whole process, not to one test. The exact numbers 101 and 102 hold only if
// every port from 101 up is free at the start, so each test must close what it takes.
TEST(PlayPorts, FreePortsStartAt101AndAllocationHolds)
{
    EXPECT_EQ(PLAY_GetFreePort(nullptr), 0);
    const int port = TakePort();
    EXPECT_EQ(port, 101);
    EXPECT_EQ(PLAY_ReleasePort(port), 1);  // changes nothing
    // Gets 102 because the release left 101 allocated.
    const int next = TakePort();
    EXPECT_EQ(next, 102);
    EXPECT_EQ(PLAY_CloseStream(port), 1);  // an allocated port is freed by a close
    EXPECT_EQ(PLAY_CloseStream(next), 1);
    // The first close already freed this port, so a second one has nothing to close and fails.
    EXPECT_EQ(PLAY_CloseStream(next), 0);
    // The search starts again at the lowest free number, giving 101 rather than 103.
    EXPECT_EQ(TakePort(), 101);
    EXPECT_EQ(PLAY_CloseStream(101), 1);
}

TEST(PlayPorts, StateTableOfOpenPlayStopClose)
{
    const int port = TakePort();
    EXPECT_EQ(PLAY_OpenStream(port, nullptr, 0, 0), 0);  // pool size 0 fails and frees the port
    EXPECT_EQ(g_PortMgr.GetState(port), PORT_STATE_FREE);

    // The failed open above freed the port, yet opening it again works without another
    // PLAY_GetFreePort: an open accepts a free port directly.
    ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 1);
    EXPECT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 0);  // already in use
    unsigned char bytes[16] = {};
    EXPECT_EQ(PLAY_InputData(port, bytes, sizeof bytes), 0);  // not playing yet
    EXPECT_EQ(PLAY_Stop(port), 0);                            // never played
    EXPECT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);
    EXPECT_EQ(g_PortMgr.GetState(port), PORT_STATE_PLAYING);
    EXPECT_EQ(PLAY_InputData(port, bytes, sizeof bytes), 1);
    // Still playing here, so the refusal comes from the null data and not from the port's state.
    EXPECT_EQ(PLAY_InputData(port, nullptr, 10), 0);
    EXPECT_EQ(PLAY_SetStreamOpenMode(port, 1), 0);  // in use
    EXPECT_EQ(PLAY_Stop(port), 1);
    EXPECT_EQ(g_PortMgr.GetState(port), PORT_STATE_STOPPED);
    EXPECT_EQ(PLAY_InputData(port, bytes, sizeof bytes), 0);
    EXPECT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);  // a stopped port plays again
    EXPECT_EQ(PLAY_CloseFile(port), 1);                           // either close frees the port
    EXPECT_EQ(g_PortMgr.GetState(port), PORT_STATE_FREE);
    EXPECT_EQ(PLAY_Play(port, nullptr), 0);
}

TEST(PlayPorts, PortsOutsideTheRangeAreRefused)
{
    // The nearest numbers outside the valid 0 to 511 on either side.
    for (int port : {-1, 512}) {
        EXPECT_EQ(PLAY_OpenStream(port, nullptr, 0, 1024), 0);
        EXPECT_EQ(PLAY_Play(port, nullptr), 0);
        EXPECT_EQ(PLAY_SetPlaySpeed(port, 2.0f), 0);
        EXPECT_EQ(PLAY_CloseStream(port), 0);
        EXPECT_EQ(PLAY_Back(port), 0);
    }
    EXPECT_EQ(PLAY_SetPlayDirection(9999, 2), 0);
}

// A free port, closed or never taken, has nothing to control: the controls
// fail, and neither they nor the queries leave a graph behind on it.
TEST(PlayPorts, FreePortsRefuseControlsAndKeepNoGraph)
{
    // One port has had a graph and lost it on close, while 42 lies below 101, where allocation
    // starts. Both must behave the same.
    const int closed = TakePort();
    ASSERT_EQ(PLAY_OpenStream(closed, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_Play(closed, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_CloseStream(closed), 1);
    for (int port : {closed, 42}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(PLAY_Pause(port, 1), 0);
        EXPECT_EQ(PLAY_Pause(port, 0), 0);
        EXPECT_EQ(PLAY_Fast(port), 0);
        EXPECT_EQ(PLAY_Slow(port), 0);
        EXPECT_EQ(PLAY_SetPlaySpeed(port, 2.0f), 0);
        EXPECT_EQ(PLAY_OneByOne(port), 0);
        EXPECT_EQ(PLAY_OneByOneBack(port), 0);
        EXPECT_EQ(PLAY_SetPlayDirection(port, 1), 0);
        EXPECT_EQ(PLAY_RefreshPlay(port), 0);
        char buffer[64] = {};
        int length = 0;
        EXPECT_EQ(PLAY_QueryInfo(port, 2, buffer, sizeof buffer, &length), 0);
        EXPECT_EQ(PLAY_GetStreamOpenMode(port), 0);
        // Checked after the controls and queries above, so a graph created by one of them would
        // show here.
        EXPECT_EQ(g_PortMgr.FindPlayGraph(port), nullptr);
        EXPECT_EQ(g_PortMgr.GetState(port), PORT_STATE_FREE);
    }
    // A setting on a free port still reaches the graph its next open uses.
    EXPECT_EQ(PLAY_SetStreamOpenMode(42, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(42, nullptr, 0, 1 << 20), 1);
    EXPECT_EQ(PLAY_GetStreamOpenMode(42), 1);
    EXPECT_EQ(PLAY_CloseStream(42), 1);
    // The close drops the graph together with the open mode set on it.
    EXPECT_EQ(g_PortMgr.FindPlayGraph(42), nullptr);
}

TEST(PlayPorts, StreamSettingsAndBufferTypes)
{
    const int port = TakePort();
    EXPECT_EQ(PLAY_GetStreamOpenMode(port), 0);
    // An unknown mode is refused and the mode already set stays in force.
    EXPECT_EQ(PLAY_SetStreamOpenMode(port, 2), 0);
    EXPECT_EQ(PLAY_GetStreamOpenMode(port), 0);
    ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 1);
    EXPECT_EQ(PLAY_ResetBuffer(port, 2), 1);
    EXPECT_EQ(PLAY_ResetBuffer(port, 5), 0);
    EXPECT_EQ(PLAY_GetBufferValue(port, 1), 0u);

    CPlayGraph* graph = g_PortMgr.GetPlayGraph(port);
    int start, slow, fast, failed;
    EXPECT_EQ(PLAY_SetDelayTime(port, 100, 0), 0);  // fast time below the start time
    // The graph keeps these times multiplied by 1000: 240 is read back as 240000 and 2000 as
    // 2000000. A failed time of 0 is accepted although it is below the fast time.
    EXPECT_EQ(PLAY_SetPlayMethod(port, 240, 0, 2000, 0), 1);
    graph->GetPlayMethodTimes(&start, &slow, &fast, &failed);
    EXPECT_EQ(start, 240000);
    EXPECT_EQ(fast, 2000000);
    EXPECT_EQ(failed, 0);
    // Refused because the start time, 300, is above the fast time, 200.
    EXPECT_EQ(PLAY_SetPlayMethod(port, 300, 0, 200, 0), 0);
    // Start and fast are in order here, but a failed time that is not 0 must not lie below the
    // fast time, and 150 is less than 200.
    EXPECT_EQ(PLAY_SetPlayMethod(port, 100, 0, 200, 150), 0);
    EXPECT_EQ(PLAY_AdjustFluency(port, 2501), 0);
    // Level 0 does not give zero times: the start becomes 1000, which is 1 in the callers' unit,
    // and the failed time is eight times that.
    EXPECT_EQ(PLAY_AdjustFluency(port, 0), 1);
    graph->GetPlayMethodTimes(&start, &slow, &fast, &failed);
    EXPECT_EQ(start, 1000);
    EXPECT_EQ(failed, 8000);
    // Two zeros select defaults instead of failing the order check: 120, 0, 240 and 1920 in the
    // callers' unit, replacing the times the fluency call left.
    EXPECT_EQ(PLAY_SetDelayTime(port, 0, 0), 1);
    graph->GetPlayMethodTimes(&start, &slow, &fast, &failed);
    EXPECT_EQ(start, 120000);
    EXPECT_EQ(slow, 0);
    EXPECT_EQ(fast, 240000);
    EXPECT_EQ(failed, 1920000);
    EXPECT_EQ(PLAY_CloseStream(port), 1);

    const int filePort = TakePort();
    // The mode has to be set before the open, since a port in use refuses the change.
    ASSERT_EQ(PLAY_SetStreamOpenMode(filePort, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(filePort, nullptr, 0, 1 << 20), 1);
    EXPECT_EQ(PLAY_GetStreamOpenMode(filePort), 1);
    EXPECT_EQ(PLAY_SetDelayTime(filePort, 0, 0), 0);  // real-time streams only
    EXPECT_EQ(PLAY_CloseStream(filePort), 1);
}

TEST(PlayControl, SpeedStepsDirectionAndSyncType)
{
    const int port = TakePort();
    ASSERT_EQ(PLAY_SetStreamOpenMode(port, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);
    // Borrowed pointer: the graph goes away when the port is closed, so it must not be used after
    // PLAY_CloseStream.
    CPlayGraph* graph = g_PortMgr.GetPlayGraph(port);
    // Each step doubles the speed, so six steps from 1 give 2, 4, 8, 16, 32 and 64, the upper
    // limit. The seventh is refused and leaves 64.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PLAY_Fast(port), 1);
    EXPECT_FLOAT_EQ(graph->GetPlaySpeed(), 64.0f);
    EXPECT_EQ(PLAY_Fast(port), 0);
    EXPECT_FLOAT_EQ(graph->GetPlaySpeed(), 64.0f);
    // This is 1/64, the lower limit, which is itself allowed. It is exact in a float, so comparing
    // against the limit has no rounding error.
    EXPECT_EQ(PLAY_SetPlaySpeed(port, 0.015625f), 1);
    EXPECT_EQ(PLAY_Slow(port), 0);
    EXPECT_EQ(PLAY_SetPlaySpeed(port, 0.015f), 0);
    EXPECT_EQ(PLAY_SetPlaySpeed(port, 64.5f), 0);
    // Neither refused value, one just under 1/64 and one just over 64, was clamped or stored.
    EXPECT_FLOAT_EQ(graph->GetPlaySpeed(), 0.015625f);
    EXPECT_EQ(PLAY_ChangeRate(port, 50), 0);  // no frame rate known yet
    EXPECT_EQ(PLAY_Pause(port, 1), 1);
    EXPECT_EQ(graph->PlayMethod().IsPaused(), 1);
    EXPECT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);  // resumes at speed 1
    EXPECT_EQ(graph->PlayMethod().IsPaused(), 0);
    EXPECT_FLOAT_EQ(graph->GetPlaySpeed(), 1.0f);
    EXPECT_EQ(PLAY_OneByOne(port), 1);  // leaves the port paused
    EXPECT_EQ(graph->PlayMethod().IsPaused(), 1);
    EXPECT_EQ(PLAY_OneByOneBack(port), 0);  // streams do not step back
    EXPECT_EQ(PLAY_SetPlayDirection(port, 2), 0);
    // Value 1 means backward. Asking for the direction already in force is an error, not a call
    // without effect.
    EXPECT_EQ(PLAY_SetPlayDirection(port, 1), 1);  // a file stream turns
    EXPECT_EQ(PLAY_SetPlayDirection(port, 1), 0);  // already backward
    EXPECT_EQ(PLAY_SetPlayMethod(port, 120, 0, 240, 1920), 0);  // file streams refuse
    EXPECT_EQ(PLAY_SetAVSyncType(port, 1), 1);
    EXPECT_EQ(PLAY_Stop(port), 1);
    EXPECT_FLOAT_EQ(graph->GetPlaySpeed(), 1.0f);
    EXPECT_EQ(PLAY_CloseStream(port), 1);

    // The talk port refuses time sync on a real-time stream.
    ASSERT_EQ(PLAY_OpenStream(TALK_PORT, nullptr, 0, 1 << 16), 1);
    EXPECT_EQ(PLAY_SetAVSyncType(TALK_PORT, 1), 0);
    EXPECT_EQ(PLAY_CloseStream(TALK_PORT), 1);
}

// A null window and the window value -1 differ: -1 plays at normal speed, null sets the speed to
// 60.
TEST(PlayControl, NullWindowDecodesAtSpeed60)
{
    const int port = TakePort();
    ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    EXPECT_FLOAT_EQ(g_PortMgr.GetPlayGraph(port)->GetPlaySpeed(), 60.0f);
    EXPECT_EQ(PLAY_CloseStream(port), 1);  // a close stops a playing port first
}

TEST(PlayPorts, All512PortsOpenAtOnce)
{
    // Opens every number directly, including those below 101. The small pools keep the total
    // request at 512 times 64 KiB, or 32 MiB.
    for (int port = 0; port < PORT_COUNT; ++port) ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 65536), 1) << port;
    unsigned int free = 0;
    EXPECT_EQ(PLAY_GetFreePort(&free), 0);
    // Stepping by 37 plays 14 ports, 0 to 481, so the closes below meet playing ports among ports
    // that were only opened.
    for (int port = 0; port < PORT_COUNT; port += 37) EXPECT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);
    for (int port = 0; port < PORT_COUNT; ++port) ASSERT_EQ(PLAY_CloseStream(port), 1) << port;
    // Shows that the closes made ports available to allocation again.
    EXPECT_EQ(PLAY_GetFreePort(&free), 1);
    EXPECT_EQ(PLAY_CloseStream(static_cast<int>(free)), 1);
}

}  // namespace
