// What a stop and a close promise where a callback holds: no sound of a
// stopped play after the stop returned, even past the next start; no decode
// callback of pictures the decoder drains after a stop returned; a close made
// in one port's callback answers at once while another stream port's
// decoding thread is in a callback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "../filesource/FileSourceTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "play/PortManager.h"

using namespace playtest;
using Clock = std::chrono::steady_clock;

namespace stoppromise {

constexpr int kFrames = 30;

std::vector<ParserTest::Bytes> Units()
{
    const std::string es = videotest::MakeStream(
        "play_stop_promise.264", "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v " + std::to_string(kFrames) +
                                     " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 10 -bf 0 -f h264");
    return videotest::SplitAccessUnits(videotest::ReadFile(es), AV_CODEC_ID_H264);
}

// Sound only, 40 ms blocks of silence: each render step plays one block, so
// a held callback leaves the rest queued.
std::string SoundFile()
{
    const std::string path = videotest::BinaryDir() + "/play_stop_promise_sound.kav";
    if (std::ifstream(path, std::ios::binary | std::ios::ate).tellg() > 0) return path;
    ParserTest::Bytes file;
    for (size_t i = 0; i < 250; ++i) AppendQxavSilence(file, i);
    const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

// One callback held until released (or a generous while), and what came
// after a mark.
struct Holder {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
    bool marked = false;
    int heldStamp = -1;
    int calls = 0;
    std::vector<int> afterMark;  // time stamps or frame numbers

    void WaitHeld()
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait_for(guard, std::chrono::seconds(30), [&] { return held; });
    }
    void Mark()
    {
        std::lock_guard<std::mutex> guard(lock);
        marked = true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> guard(lock);
        released = true;
        changed.notify_all();
    }
    // Notes a callback; holds it when `hold` and none held yet.
    void Enter(int value, bool hold)
    {
        std::unique_lock<std::mutex> guard(lock);
        if (marked) afterMark.push_back(value);
        if (!hold || held) return;
        held = true;
        heldStamp = value;
        changed.notify_all();
        changed.wait_for(guard, std::chrono::seconds(10), [&] { return released; });
    }
};

void HoldFifthSound(int, char*, int, int timeStamp, int, void* user)
{
    auto* holder = static_cast<Holder*>(user);
    int calls;
    {
        std::lock_guard<std::mutex> guard(holder->lock);
        calls = ++holder->calls;
    }
    holder->Enter(timeStamp, calls == 5);
}

// A stop made while the port's sound callback holds, then a start at once:
// the sound the stop cleared from the queue is never heard after the stop
// returned, neither before nor after the new play's first block.
TEST(PlayStopPromise, NoSoundOfAStoppedPlayAfterTheStopReturnedNorAfterTheNextStart)
{
    const std::string path = SoundFile();
    Holder holder;
    TakenPort port;
    ASSERT_GT(port.p, 0);
    ASSERT_EQ(PLAY_SetAudioCallBack(port.p, &HoldFifthSound, &holder), 1);
    ASSERT_EQ(PLAY_OpenFile(port.p, const_cast<char*>(path.c_str())), 1);
    ASSERT_EQ(PLAY_Play(port.p, PLAY_WINDOW_NONE), 1);
    holder.WaitHeld();
    // Some sound is queued behind the held block by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto begun = Clock::now();
    EXPECT_EQ(PLAY_Stop(port.p), 1);
    holder.Mark();
    EXPECT_EQ(PLAY_Play(port.p, PLAY_WINDOW_NONE), 1);
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds(5)) << "the stop and start waited for the sound callback";
    holder.Release();
    // The new play's sound starts from the file's beginning.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(PLAY_Stop(port.p), 1);
    EXPECT_EQ(PLAY_CloseFile(port.p), 1);
    std::lock_guard<std::mutex> guard(holder.lock);
    ASSERT_GE(holder.heldStamp, 0);
    int stale = 0;
    for (int stamp : holder.afterMark) {
        if (stamp <= holder.heldStamp) break;
        ++stale;
    }
    std::string seen;
    for (size_t i = 0; i < holder.afterMark.size() && i < 12; ++i) seen += " " + std::to_string(holder.afterMark[i]);
    EXPECT_EQ(stale, 0) << stale << " blocks of the stopped play came after the stop returned (held at "
                        << holder.heldStamp << "; after the stop, first:" << seen << ")";
}

// With four decoding threads the decoder holds the last pictures back until
// the end of the pushed stream drains them; a stop made while the first of
// them is in its decode callback ends the drain's callbacks.
void HoldFirstDrained(int, char*, int, FRAME_INFO* info, void* user, int frameID)
{
    if (info->nDataType != PLAY_DATA_YUV420) return;
    static_cast<Holder*>(user)->Enter(frameID, frameID == kFrames - 2);
}

TEST(PlayStopPromise, NoDecodeCallbackOfDrainedPicturesAfterTheStopReturned)
{
    const auto units = Units();
    ASSERT_FALSE(units.empty());
    const ParserTest::Bytes stream = QxavPictures(units, QxavSize(176, 144));
    Holder holder;
    TakenPort port;
    ASSERT_GT(port.p, 0);
    ASSERT_EQ(PLAY_SetStreamOpenMode(port.p, PLAY_STREAM_FILE_STREAM), 1);
    ASSERT_EQ(PLAY_OpenStream(port.p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDecodeThreadNum(port.p, 4), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(port.p, &HoldFirstDrained, &holder), 1);
    ASSERT_EQ(PLAY_Play(port.p, nullptr), 1);
    ASSERT_TRUE(PushAll(port.p, stream, 4096));
    ASSERT_EQ(PLAY_Flush(port.p), 1);
    holder.WaitHeld();
    {
        std::lock_guard<std::mutex> guard(holder.lock);
        ASSERT_TRUE(holder.held) << "the drained picture never reached its callback";
    }
    const auto begun = Clock::now();
    EXPECT_EQ(PLAY_Stop(port.p), 1);
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds(5)) << "the stop waited for the decode callback";
    holder.Mark();
    holder.Release();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(PLAY_CloseStream(port.p), 1);
    std::lock_guard<std::mutex> guard(holder.lock);
    EXPECT_TRUE(holder.afterMark.empty()) << holder.afterMark.size()
                                          << " decode callbacks of drained pictures after the stop returned";
}

// A stream port B whose decoding thread holds in its decode callback; A's
// display callback closes B: the close answers at once (refused, with B
// stopped) instead of waiting for B's frame thread.
struct CrossClose {
    Holder bDecode;
    std::atomic<int> otherPort{-1};
    std::atomic<bool> called{false};
    std::atomic<int> answer{-1};
    std::atomic<int> error{-1};
    std::atomic<long long> tookMs{-1};
};

void HoldDecode(int, char*, int, FRAME_INFO* info, void* user, int frameID)
{
    if (info->nDataType == PLAY_DATA_YUV420) static_cast<CrossClose*>(user)->bDecode.Enter(frameID, frameID >= 3);
}

void CloseOtherOnDisplay(int, char*, int, int, int, int, int, void* user)
{
    auto* c = static_cast<CrossClose*>(user);
    if (c->called.exchange(true)) return;
    const auto begun = Clock::now();
    c->answer = PLAY_CloseStream(c->otherPort);
    c->tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count();
    c->error = PLAY_GetLastError(c->otherPort);
}

TEST(PlayStopPromise, ACloseFromACallbackAnswersAtOnceWhileAStreamPortsDecodingThreadIsInACallback)
{
    const auto units = Units();
    ASSERT_FALSE(units.empty());
    const ParserTest::Bytes stream = QxavPictures(units, QxavSize(176, 144));
    CrossClose cross;
    TakenPort a, b;
    ASSERT_GT(a.p, 0);
    ASSERT_GT(b.p, 0);
    cross.otherPort = b.p;
    ASSERT_EQ(PLAY_SetStreamOpenMode(b.p, PLAY_STREAM_FILE_STREAM), 1);
    ASSERT_EQ(PLAY_OpenStream(b.p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(b.p, &HoldDecode, &cross), 1);
    ASSERT_EQ(PLAY_Play(b.p, PLAY_WINDOW_NONE), 1);
    ASSERT_TRUE(PushAll(b.p, stream, 4096));
    cross.bDecode.WaitHeld();
    ASSERT_EQ(PLAY_SetStreamOpenMode(a.p, PLAY_STREAM_FILE_STREAM), 1);
    ASSERT_EQ(PLAY_OpenStream(a.p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(a.p, &CloseOtherOnDisplay, &cross), 1);
    ASSERT_EQ(PLAY_Play(a.p, PLAY_WINDOW_NONE), 1);
    ASSERT_TRUE(PushAll(a.p, stream, 4096));
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (cross.tookMs < 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cross.bDecode.Release();
    ASSERT_GE(cross.tookMs.load(), 0) << "the close never answered";
    EXPECT_LT(cross.tookMs.load(), 4000) << "the close waited for the other port's decode callback";
    EXPECT_EQ(cross.answer.load(), 0);
    EXPECT_EQ(cross.error.load(), PLAY_ERR_CLOSE_IN_CALLBACK);
    PLAY_Stop(a.p);
    EXPECT_EQ(PLAY_CloseStream(a.p), 1);
    EXPECT_EQ(PLAY_CloseStream(b.p), 1);
}

}  // namespace stoppromise
