// A paused port keeps its source running: pushed data is still fed and the
// file is still read while the picture queue fills and the decoder waits for
// picture buffers. Changing the number of decoding threads meanwhile, or
// resuming at a speed that makes the engine choose it, re-creates the decoder.
// After resuming, every picture must still arrive, in order, with the digest
// ffmpeg's framemd5 gives.
#include <gtest/gtest.h>

#include <thread>

#include "../filesource/FileSourceTestSupport.h"

using namespace playtest;

namespace {

enum class Feed { RealTimeStream, PushedFileData, FileInSequence, FileByIndex };

struct PauseCase {
    const char* name;
    Feed feed;
    int threads;         // decoding threads when play starts
    int threadsOnPause;  // set while paused; 0 leaves them
    float resumeSpeed;   // above 4 a file port picks its own thread count
};

// B-frames make the decoder hold pictures back; with several threads it also
// keeps one picture in flight per thread.
const char* kTsArgs =
    "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 "
    "-f mpegts";

int OpenPushedPort(unsigned int mode, Received& received)
{
    unsigned int port = 0;
    if (PLAY_GetFreePort(&port) != 1) return -1;
    const int p = static_cast<int>(port);
    if (PLAY_SetStreamOpenMode(p, mode) != 1 || PLAY_OpenStream(p, nullptr, 0, 4 * 1024 * 1024) != 1) return -1;
    PLAY_SetDecCallBackEx(p, &OnDecode, &received);
    PLAY_SetFileEndCallBack(p, &OnFileEnd, &received);
    return p;
}

class PausedPort : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PausedPort, EveryPictureArrivesInOrderAfterResume)
{
    const PauseCase& c = GetParam();
    const bool pushed = c.feed == Feed::RealTimeStream || c.feed == Feed::PushedFileData;
    const std::string path = c.feed == Feed::FileByIndex ? filetest::MakeKav("pause", 100, 25)
                                                         : videotest::MakeStream("pause_h264.ts", kTsArgs);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_GE(expected.size(), 75u);

    filetest::FileEvents events;
    int port = -1;
    if (pushed) {
        port = OpenPushedPort(c.feed == Feed::RealTimeStream ? 0 : 1, events.received);
    } else {
        port = filetest::OpenFilePort(path, events);
        if (port >= 101 && c.feed == Feed::FileByIndex) {
            ASSERT_TRUE(filetest::WaitForIndex(events));
        }
    }
    ASSERT_GE(port, 101);
    ASSERT_EQ(PLAY_SetDecodeThreadNum(port, c.threads), 1);
    ASSERT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);  // normal speed, no window

    // A caller that keeps pushing, retrying each refused block.
    std::atomic<bool> fed{!pushed};
    std::thread feeder;
    if (pushed) feeder = std::thread([&] { fed = PushAll(port, videotest::ReadFile(path), 65536); });
    // Paused while playing, with the decoder running.
    events.received.WaitFor([](Received& r) { return r.pictureMd5.size() >= 10; }, 60);
    ASSERT_EQ(PLAY_Pause(port, 1), 1);
    if (c.threadsOnPause > 0) {
        ASSERT_EQ(PLAY_SetDecodeThreadNum(port, c.threadsOnPause), 1);
    }
    // Long enough for the source to fill every queue while nothing is shown.
    filetest::SleepMs(1500);
    ASSERT_EQ(PLAY_SetPlaySpeed(port, c.resumeSpeed), 1);
    ASSERT_EQ(PLAY_Pause(port, 0), 1);
    if (feeder.joinable()) feeder.join();
    ASSERT_TRUE(fed);
    if (pushed) {
        ASSERT_EQ(PLAY_Flush(port), 1);
    }
    EXPECT_TRUE(events.received.WaitFor([](Received& r) { return r.fileEnds >= 1; }, 120));
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.pictureMd5, expected);
    }
    EXPECT_EQ(PLAY_Stop(port), 1);
    if (pushed) {
        EXPECT_EQ(PLAY_CloseStream(port), 1);
    } else {
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, PausedPort,
    ::testing::Values(PauseCase{"RealTimeStreamOneThread", Feed::RealTimeStream, 1, 0, 1.0f},
                      PauseCase{"RealTimeStreamThreadsRaisedOnPause", Feed::RealTimeStream, 1, 4, 1.0f},
                      PauseCase{"PushedFileDataThreadsLoweredOnPause", Feed::PushedFileData, 4, 1, 4.0f},
                      PauseCase{"FileFourThreads", Feed::FileInSequence, 4, 0, 4.0f},
                      PauseCase{"FileThreadsRaisedOnPause", Feed::FileInSequence, 1, 4, 4.0f},
                      PauseCase{"FileResumedAtSpeedEight", Feed::FileInSequence, 1, 0, 8.0f},
                      PauseCase{"IndexedFileThreadsRaisedOnPause", Feed::FileByIndex, 1, 4, 4.0f}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

}  // namespace
