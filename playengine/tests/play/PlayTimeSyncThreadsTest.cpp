// The threads of a time-synced play meet in its clock and its decode stage:
// the audio timer sets the audio clock while the video claim reads it, a
// stop resets the clock beside a timer visit it does not wait for, and a new
// direction comes from the caller while the decoding thread opens frames.
// Under ThreadSanitizer a race among them ends the test with a report.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "VideoDecode.h"
#include "play/PlaySync.h"

using namespace qxplay;

namespace {

constexpr int kRounds = 3000;

TEST(TimeSyncThreads, AudioTimerClaimAndStopShareTheClock)
{
    CPlaySync sync(101);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    // The audio timer: blocks with stamps, sound switched on and off.
    threads.emplace_back([&] {
        while (!go) std::this_thread::yield();
        __SF_AUDIO_DECODE audio;
        std::memset(&audio, 0, sizeof audio);
        audio.nSampleRate = 8000;
        audio.nBitsPerSample = 16;
        audio.nChannels = 1;
        audio.nPCMLen = 320;
        for (int i = 0; i < kRounds; ++i) {
            int skip = 0;
            sync.SetAudioPlayFlag(i / 100 % 2);
            sync.NeedWaitAudio(audio, 1000 + i * 20, i % 3 * 40, skip);
        }
    });
    // The claim of the video timer, under the queue lock in the port.
    threads.emplace_back([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            UNCOMPRESS_FRAME_INFO r;
            std::memset(&r, 0, sizeof r);
            r.stIndex.stFrameInfo.nTimeStamp = static_cast<uint32_t>(1000 + i * 40);
            r.nCostTime = 40000;
            r.fSpeed = 1.0f;
            int wait = 8000;
            sync.NeedWaitVideo(&r, &wait);
            if (i % 50 == 0) sync.TimeReset();
        }
    });
    // A stop and the timer's visit reading the cost time.
    threads.emplace_back([&] {
        while (!go) std::this_thread::yield();
        int sum = 0;
        for (int i = 0; i < kRounds; ++i) {
            sum += sync.GetCostTime() > 0;
            if (i % 20 == 0) sync.Stop();
            if (i % 30 == 0) sync.Start();
        }
        EXPECT_EQ(sum, kRounds);
    });
    go = true;
    for (std::thread& t : threads) t.join();
}

TEST(TimeSyncThreads, NewDirectionBesideTheDecodingThread)
{
    CVideoDecode stage;
    std::atomic<bool> go{false};
    std::thread caller([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) EXPECT_EQ(stage.SetDirection(i % 2 ? PLAY_DIRECTION_BACKWARD : PLAY_DIRECTION_FORWARD), 1);
    });
    std::thread decoding([&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            // A picture that is no key frame: nothing opens, the stage only
            // looks at what the caller asked for.
            __SF_FRAME_INFO frame;
            std::memset(&frame, 0, sizeof frame);
            frame.nFrameType = 1;
            frame.nFrameSubType = 1;
            frame.nEncodeType = VIDEO_ENCODE_H264;
            DEC_INPUT_PARAM in{};
            DEC_OUTPUT_PARAM out{};
            EXPECT_EQ(stage.DecodeBegin(&frame, &in, &out), -1);
        }
    });
    go = true;
    caller.join();
    decoding.join();
    EXPECT_FALSE(stage.HasDecoder());
}

}  // namespace
