// Two file ports of the same period in one play group: the one ahead is held
// back until both show the same second, also after a pause and a seek.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../filesource/FileSourceTestSupport.h"
#include "play/PlayGroup.h"
#include "play/PlayGroupApi.h"
#include "play/PlayPositionApi.h"

using namespace filetest;

namespace {

// A file port of the 30 s QXAV recording dated 12:00:00 on, playing at
// normal speed without a window.
struct GroupPort {
    FileEvents events;
    int port = -1;
    GroupPort()
    {
        port = OpenFilePort(MakeKav("group", 750, 25), events);
        if (port < 0 || !WaitForIndex(events) || !PLAY_Play(port, reinterpret_cast<void*>(-1))) port = -1;
    }
    ~GroupPort()
    {
        if (port < 0) return;
        PLAY_Stop(port);
        PLAY_CloseFile(port);
        PLAY_ReleasePort(port);
    }
    long Ms() const { return static_cast<long>(PLAY_GetPlayedTimeEx(port)); }
};

TEST(PlayGroup, PortsPlayInStepWhilePlayingPausingAndSeeking)
{
    GroupPort a, b;
    ASSERT_GE(a.port, 0);
    ASSERT_GE(b.port, 0);
    // b starts 3 s ahead.
    ASSERT_EQ(PLAY_SetPlayedTimeEx(b.port, 3000), 1);
    SleepMs(500);
    ASSERT_GT(b.Ms() - a.Ms(), 2000);
    void* group = PLAY_OpenPlayGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(PLAY_AddToPlayGroup(group, a.port), 1);
    ASSERT_EQ(PLAY_AddToPlayGroup(group, b.port), 1);

    // Held back at 0.4 and 0.8 times the speed, b is caught up within a few
    // seconds; from then on the two stay within the second the group works in.
    long gap = 0;
    for (int i = 0; i < 100; ++i) {
        SleepMs(100);
        gap = std::labs(b.Ms() - a.Ms());
        ASSERT_LT(gap, 5000) << "sample " << i;
        if (i > 70) {
            EXPECT_LE(gap, 1500) << "sample " << i;
        }
    }
    __DATETIME_INFO now{};
    ASSERT_EQ(PLAY_QueryGroupPlayingTime(group, &now), 1);
    EXPECT_EQ(now.nHour, 12u);

    // Paused: neither moves.
    ASSERT_EQ(PLAY_PausePlayGroup(group, 1), 1);
    SleepMs(300);
    const long pausedA = a.Ms(), pausedB = b.Ms();
    SleepMs(800);
    EXPECT_EQ(a.Ms(), pausedA);
    EXPECT_EQ(b.Ms(), pausedB);
    ASSERT_EQ(PLAY_PausePlayGroup(group, 0), 1);
    SleepMs(2500);
    EXPECT_GT(a.Ms() + b.Ms(), pausedA + pausedB);
    EXPECT_LE(std::labs(b.Ms() - a.Ms()), 1500);

    // A seek moves both to the second asked for.
    __SF_DATETIME_INFO target{2024, 3, 1, 12, 0, 20};
    ASSERT_EQ(PLAY_SeekPlayGroup(group, &target), 1);
    SleepMs(1500);
    for (const GroupPort* p : {&a, &b}) {
        EXPECT_GE(p->Ms(), 19500);
        EXPECT_LE(p->Ms(), 23000);
    }
    EXPECT_LE(std::labs(b.Ms() - a.Ms()), 1500);

    ASSERT_EQ(PLAY_DelFromPlayGroup(group, b.port), 1);
    EXPECT_EQ(PLAY_ClosePlayGroup(group), 1);
}

TEST(PlayGroup, HandlesPortsAndSpeeds)
{
    EXPECT_EQ(PLAY_AddToPlayGroup(nullptr, 200), 0);
    EXPECT_EQ(PLAY_ClosePlayGroup(nullptr), 0);
    void* group = PLAY_OpenPlayGroup();
    ASSERT_NE(group, nullptr);
    __DATETIME_INFO now{};
    EXPECT_EQ(PLAY_QueryGroupPlayingTime(group, &now), 0);  // no base time yet
    EXPECT_EQ(PLAY_AddToPlayGroup(group, 512), 0);
    EXPECT_EQ(PLAY_AddToPlayGroup(group, -1), 0);
    EXPECT_EQ(PLAY_AddToPlayGroup(group, 300), 1);
    EXPECT_EQ(PLAY_AddToPlayGroup(group, 300), 0);
    EXPECT_EQ(PLAY_SeekPlayGroup(group, nullptr), 0);
    EXPECT_EQ(PLAY_SetPlayGroupSpeed(group, 100.0f), 1);
    EXPECT_EQ(static_cast<qxplay::CPlayGroup*>(group)->SyncPeriodMs(), 10u);
    EXPECT_EQ(PLAY_SetPlayGroupSpeed(group, 4.0f), 1);
    EXPECT_EQ(static_cast<qxplay::CPlayGroup*>(group)->SyncPeriodMs(), 250u);
    EXPECT_EQ(PLAY_SetPlayGroupDirection(group, 1), 1);
    EXPECT_EQ(PLAY_StepPlayGroup(group), 1);
    // Port 300 was never opened: removing it reports the closed port.
    EXPECT_EQ(PLAY_DelFromPlayGroup(group, 300), 0);
    EXPECT_EQ(PLAY_ClosePlayGroup(group), 1);
}

}  // namespace
