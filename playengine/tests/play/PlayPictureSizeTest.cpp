// Stress tests: key frames of two sizes alternate, so that the decoding
// thread records a new picture size at every key frame and, with a picture
// processor running, resets the processors and drains the queued pictures.
// Processors are started meanwhile from the caller's thread (the thread
// sanitizer build showed a race between the two) and from the caller's
// callbacks: neither the callbacks the drain calls on the decoding thread
// nor the render thread's display callback may wait for a lock the other
// thread holds. A callback that stays in past a generous bound is a
// deadlock: the process ends then, since its port can no longer be closed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayFisheyeApi.h"

namespace {

std::atomic<int> g_narrow{0}, g_wide{0};

void CountSizes(int, char*, int, FRAME_INFO* info, void*, int)
{
    ++(info->nWidth == 176 ? g_wide : g_narrow);
}

std::vector<ParserTest::Bytes> Units(const char* size, int gop)
{
    const std::string path = videotest::MakeStream(
        std::string("picture_size_") + size + "_g" + std::to_string(gop) + ".264",
        std::string("-f lavfi -i testsrc=size=") + size + ":rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g " +
            std::to_string(gop) + " -bf 0 -f h264");
    return videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
}

// Groups of `gop` pictures taken in turn from a 176x144 and a 128x96 stream,
// each key frame with its size head; with `sound`, 40 ms of 16-bit PCM after
// each picture.
ParserTest::Bytes AlternatingSizes(int gop, bool sound)
{
    const std::vector<ParserTest::Bytes> sizes[2] = {Units("176x144", gop), Units("128x96", gop)};
    const int width[2] = {176, 128}, height[2] = {144, 96};
    ParserTest::Bytes stream;
    const size_t units = std::min(sizes[0].size(), sizes[1].size());
    for (size_t i = 0; i < units; ++i) {
        const int which = static_cast<int>(i / gop) % 2;
        playtest::AppendQxavPicture(stream, sizes[which][i], i, static_cast<size_t>(gop), width[which], height[which]);
        if (sound) playtest::AppendQxavSilence(stream, i);
    }
    return stream;
}

enum class Start { DeHaze, Ivse, VideoStable, Fisheye, FisheyeMptz, SecondRegion };

const char* Name(Start s)
{
    switch (s) {
    case Start::DeHaze: return "PLAY_StartDeHaze";
    case Start::Ivse: return "PLAY_StartIVSE";
    case Start::VideoStable: return "PLAY_StartVideoStable";
    case Start::Fisheye: return "PLAY_StartFisheye";
    case Start::FisheyeMptz: return "PLAY_StartFisheyeMPTZ";
    case Start::SecondRegion: return "PLAY_FisheyeSecondRegion";
    }
    return "?";
}

void CallStart(int port, Start s)
{
    switch (s) {
    case Start::DeHaze: PLAY_StartDeHaze(port); break;
    case Start::Ivse: PLAY_StartIVSE(port); break;
    case Start::VideoStable: PLAY_StartVideoStable(port); break;
    case Start::Fisheye: PLAY_StartFisheye(port); break;
    case Start::FisheyeMptz: PLAY_StartFisheyeMPTZ(port, 0, 0, nullptr, 0, nullptr); break;
    case Start::SecondRegion: {
        FISHEYE_OPTPARAM options{};
        options.calibrateMode = FISHEYE_CALIB_1R;
        PLAY_FisheyeSecondRegion(port, nullptr, &options, 1);
        break;
    }
    }
}

struct Calls {
    Start start = Start::DeHaze;
    bool slow = false;  // the callback first gives the decoding thread time to reach a new size
    std::atomic<int> entered{0}, returned{0};

    void Run(int port)
    {
        ++entered;
        if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(60));
        CallStart(port, start);
        ++returned;
    }
};

void OnEncChange(int port, void* user, int, int) { static_cast<Calls*>(user)->Run(port); }
void OnSound(int port, char*, int, int, int, void* user) { static_cast<Calls*>(user)->Run(port); }
void OnDisplay(int port, char*, int, int, int, int, int, void* user) { static_cast<Calls*>(user)->Run(port); }

TEST(PlayPictureSize, ProcessorsStartWhileKeyFramesChangeTheSize)
{
    const ParserTest::Bytes stream = AlternatingSizes(5, false);
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the streams";
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &CountSizes, nullptr), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        for (size_t at = 0; at < stream.size(); at += 2000) {
            const size_t n = std::min<size_t>(2000, stream.size() - at);
            while (!PLAY_InputData(p, const_cast<uint8_t*>(stream.data() + at), static_cast<unsigned int>(n)))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        fed = true;
    });
    // Until both sizes were decoded after the whole stream went in, with a
    // bound for a machine that decodes nothing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!(fed && g_wide > 0 && g_narrow > 0) && std::chrono::steady_clock::now() < end) {
        PLAY_StartDeHaze(p);
        PLAY_StopDeHaze(p);
        PLAY_StartVideoStable(p);
        PLAY_StopVideoStable(p);
    }
    feeder.join();
    EXPECT_GT(g_wide.load(), 0);
    EXPECT_GT(g_narrow.load(), 0);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

enum class Road {
    EncodeTypeDrained,  // the encode-type callback, called as the decoding thread drains the queue
    SoundDrained,       // the sound callback, likewise
    Display             // the display callback on the render thread
};

const char* Name(Road r)
{
    switch (r) {
    case Road::EncodeTypeDrained: return "encode-type callback drained";
    case Road::SoundDrained: return "sound callback drained";
    case Road::Display: return "display callback";
    }
    return "?";
}

// Plays the stream with de-haze running and the callback of `road` calling
// the start of `start`; every callback must return.
void PlayWithStartsFromCallback(Road road, Start start)
{
    SCOPED_TRACE(std::string(Name(road)) + " calling " + Name(start));
    const ParserTest::Bytes stream = AlternatingSizes(road == Road::Display ? 5 : 2, road == Road::SoundDrained);
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the streams";
    Calls calls;
    calls.start = start;
    calls.slow = road == Road::Display;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    switch (road) {
    case Road::EncodeTypeDrained: ASSERT_EQ(PLAY_SetEncTypeChangeCallBackEx(p, &OnEncChange, &calls), 1); break;
    case Road::SoundDrained: ASSERT_EQ(PLAY_SetAudioCallBack(p, &OnSound, &calls), 1); break;
    case Road::Display: ASSERT_EQ(PLAY_SetDisplayCallBack(p, &OnDisplay, &calls), 1); break;
    }
    ASSERT_EQ(PLAY_StartDeHaze(p), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    // Paused, the render shows nothing: the pictures and the sound stay queued
    // until the next size's key frame drains them on the decoding thread (its
    // groups are short, so that the decoder's free pictures outlast one).
    if (road != Road::Display) {
        ASSERT_EQ(PLAY_Pause(p, 1), 1);
    }
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        playtest::PushAll(p, stream, 65536, 120);
        fed = true;
    });
    // Until the stream went in and callbacks ran, with the bound a deadlock
    // runs into: no callback that entered may stay in for that long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const int wanted = road == Road::Display ? 20 : 2;
    while (!(fed && calls.returned >= wanted) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool played = fed && calls.returned >= wanted;
    if (!played && calls.entered != calls.returned) {
        ADD_FAILURE() << "deadlocked: " << calls.entered << " callbacks entered, " << calls.returned
                      << " returned, stream " << (fed ? "" : "not ") << "all taken";
        std::fflush(stdout);
        std::_Exit(1);
    }
    feeder.join();
    EXPECT_GE(calls.returned.load(), wanted);
    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

TEST(PlayPictureSize, DrainedCallbacksStartProcessorsOnTheDecodingThread)
{
    for (Start s : {Start::DeHaze, Start::Ivse, Start::VideoStable, Start::Fisheye, Start::FisheyeMptz,
                    Start::SecondRegion})
        PlayWithStartsFromCallback(Road::EncodeTypeDrained, s);
    PlayWithStartsFromCallback(Road::SoundDrained, Start::DeHaze);
}

TEST(PlayPictureSize, DisplayCallbackStartsProcessorsWhileTheSizeChanges)
{
    for (Start s : {Start::DeHaze, Start::Ivse, Start::VideoStable, Start::Fisheye, Start::FisheyeMptz,
                    Start::SecondRegion})
        PlayWithStartsFromCallback(Road::Display, s);
}

}  // namespace
