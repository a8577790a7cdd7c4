// The playback buffer's water marks and pause reasons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media/NetPlayBack.h"

namespace {

struct Hook {
    std::vector<bool> calls;
};

bool onPause(bool pause, void* user)
{
    static_cast<Hook*>(user)->calls.push_back(pause);
    return true;
}

struct Buffer {
    explicit Buffer(int size) : block(static_cast<size_t>(size)), playback({&onPause, &hook})
    {
        EXPECT_TRUE(playback.InitBuffer(block.data(), size));
    }
    bool add(int n, char fill = 'a')
    {
        std::vector<unsigned char> bytes(static_cast<size_t>(n), static_cast<unsigned char>(fill));
        return playback.AddData(bytes.data(), n);
    }
    std::vector<char> block;
    Hook hook;
    CNetPlayBack playback;
};

} // namespace

TEST(PlaybackBuffer, WaterMarksPauseOnceAndResumeWhenDrained)
{
    Buffer b(1000);
    EXPECT_TRUE(b.playback.InitBuffer(nullptr, 5)); // a second init changes nothing
    EXPECT_TRUE(b.add(799));
    EXPECT_TRUE(b.hook.calls.empty());
    EXPECT_TRUE(b.add(1)); // 800: the high mark
    EXPECT_EQ(std::vector<bool>{true}, b.hook.calls);
    EXPECT_TRUE(b.add(100));
    EXPECT_EQ(1u, b.hook.calls.size());

    unsigned char out[1000];
    EXPECT_EQ(900, b.playback.GetData(out, 1000));
    EXPECT_EQ(900, b.playback.GetData(out, 1000)); // not consumed
    b.playback.DecDataLength(800);
    EXPECT_EQ(100, b.playback.GetSize());
    EXPECT_EQ((std::vector<bool>{true, false}), b.hook.calls); // drained to the low mark: compacted, resumed
    EXPECT_EQ(0, b.playback.IsPaused(0));
}

TEST(PlaybackBuffer, PacketsThatDoNotFitAreDroppedWhole)
{
    Buffer b(1000);
    EXPECT_TRUE(b.add(1000)); // exactly full from empty
    EXPECT_FALSE(b.add(1));
    EXPECT_EQ(1000, b.playback.GetSize());
    unsigned char out[10];
    b.playback.GetData(out, 10);
    b.playback.DecDataLength(10);
    // After compaction a packet must leave one byte free.
    EXPECT_FALSE(b.add(10));
    EXPECT_EQ(990, b.playback.GetSize());
    EXPECT_TRUE(b.add(9));
    EXPECT_FALSE(b.add(0));
    EXPECT_FALSE(b.playback.AddData(nullptr, 5));
    unsigned char few[4] = {};
    EXPECT_FALSE(b.playback.AddData(few, 0x7FFFFFFF - 4)); // refused before a byte is read: no wrap-around
    b.playback.DecDataLength(5000); // never past what is held
    EXPECT_EQ(0, b.playback.GetSize());
}

TEST(PlaybackBuffer, PauseReasonsHoldTheDeviceUntilTheLastIsCleared)
{
    Buffer b(1000);
    b.playback.Pause(2); // the user's pause
    b.add(850);          // the water mark joins
    EXPECT_EQ(std::vector<bool>{true}, b.hook.calls);
    unsigned char out[1000];
    b.playback.GetData(out, 1000);
    b.playback.DecDataLength(850);
    EXPECT_EQ(0, b.playback.IsPaused(0));
    EXPECT_EQ(1, b.playback.IsPaused(2));
    EXPECT_EQ(1u, b.hook.calls.size()); // still paused for the user
    b.playback.Resume(1);                // not set: nothing
    EXPECT_EQ(1u, b.hook.calls.size());
    b.playback.Pause_SpecialAdapter();   // after a file switch the user's pause is sent again
    EXPECT_EQ((std::vector<bool>{true, true}), b.hook.calls);
    b.playback.Resume(2);
    EXPECT_EQ((std::vector<bool>{true, true, false}), b.hook.calls);

    b.add(900);
    b.playback.Reset(); // a reset resumes a water-mark pause
    EXPECT_EQ((std::vector<bool>{true, true, false, true, false}), b.hook.calls);
    EXPECT_EQ(0, b.playback.GetSize());
}

TEST(PlaybackBuffer, MarksOfAMegabyteAndRefusedInit)
{
    std::vector<char> block(1000000);
    Hook hook;
    CNetPlayBack playback({&onPause, &hook});
    EXPECT_FALSE(playback.AddData(reinterpret_cast<const unsigned char*>("x"), 1)); // no block yet
    ASSERT_TRUE(playback.InitBuffer(block.data(), 1000000));
    std::vector<unsigned char> bytes(799999, 'b');
    playback.AddData(bytes.data(), 799999);
    EXPECT_TRUE(hook.calls.empty());
    playback.AddData(bytes.data(), 1);
    EXPECT_EQ(std::vector<bool>{true}, hook.calls);
    CNetPlayBackBuffer bare;
    EXPECT_FALSE(bare.init(0, 0, 0, &onPause, nullptr, block.data()));
    EXPECT_FALSE(bare.init(10, 8, 1, nullptr, nullptr, block.data()));
    EXPECT_FALSE(bare.IsInited());
}
