// A caller's numbers at their type's edges (0, 1, 0x7fffffff, 0x80000000,
// 0xffffffff) given to the calls that set a port's pacing, rates, buffers and
// picture sizes while it plays: each answers 0 or 1, none traps, and none
// wraps into a value that stops the port (the undefined-behaviour sanitizer
// build is the judge of the arithmetic). The port still plays afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayDisplayApi.h"
#include "play/PlayRecordApi.h"
#include "play/PlaySettingsApi.h"
#include "play/PlaySnapshotApi.h"
#include "play/PlaySoundApi.h"

using namespace playtest;

namespace {

// Each edge value goes through tables of named calls to a port that is playing, and every answer
// must be 0 or 1. Pool sizes come first, each on a port of its own, because they can only be given
// at the open. Then one port gets the first half of a stream, and the tables run once a picture
// has been decoded and another callback has counted one shown. After that a few settings are put
// back, the second half is pushed, and more decoded pictures must arrive before the close.
const uint32_t kEdges[] = {0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu};

// Keeps the 32 bits and reads them as signed: 0x7fffffff stays 2147483647, 0x80000000 becomes
// -2147483648 and 0xffffffff becomes -1. The unsigned table therefore covers the negative edges of
// int parameters too.
int AsInt(uint32_t v) { return static_cast<int>(v); }

// The same values as a caller's floats would carry them, with the signed view too.
const float kFloatEdges[] = {0.0f, 1.0f, 2147483647.0f, 2147483648.0f, 4294967295.0f, -2147483648.0f, -1.0f};

// The encoded clip is 4 seconds at 25 pictures a second, so 100 pictures, with a key picture at
// least every 10 and no B-frames.
ParserTest::Bytes CallerValuesStream(int frames)
{
    const std::string path = videotest::MakeStream(
        "caller_values.264", "-f lavfi -i testsrc=size=176x144:rate=25 -t 4 -pix_fmt yuv420p -c:v libx264 "
                             "-preset ultrafast -g 10 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    QxavShape shape = QxavSize(176, 144);
    // Clamped before the cast, since a negative count would turn into a huge size_t.
    shape.frames = static_cast<size_t>(std::max(frames, 0));
    return QxavPictures(units, shape);
}

// Atomic because the display callback adds to it while the test thread polls it. It is never set
// back to zero, so a second test using it would start from this one's count.
std::atomic<int> g_shown{0};
void CountShown(int, char*, int, int, int, int, int, void*) { ++g_shown; }

// The name only labels a failed check; the call returns the port's own answer, which the loop
// below compares with 0 and 1.
struct IntCall {
    const char* name;
    std::function<int(int port, uint32_t value)> call;
};

struct FloatCall {
    const char* name;
    std::function<int(int port, float value)> call;
};

TEST(PlayCallerValues, PacingRatesBuffersAndSizesAtTheirEdges)
{
    const ParserTest::Bytes stream = CallerValuesStream(100);
    ASSERT_FALSE(stream.empty());
    const std::string folder = videotest::BinaryDir() + "/caller_values_prerecord";
    const std::string snapshot = videotest::BinaryDir() + "/caller_values_snapshot.bmp";
    // Static storage keeps a megabyte off the stack and lets the GetPicBMPEx lambda use the array
    // without capturing it.
    static unsigned char picture[1 << 20];
    // Most entries vary one argument and hold the others at ordinary values, so a failure points
    // at that argument; "all" sends the same edge through the four together, where sums and
    // differences between them are at their most extreme.
    const std::vector<IntCall> ints = {
        {"SetPlayMethod start", [](int p, uint32_t v) { return PLAY_SetPlayMethod(p, AsInt(v), 0, 240, 1920); }},
        {"SetPlayMethod slow", [](int p, uint32_t v) { return PLAY_SetPlayMethod(p, 120, AsInt(v), 240, 1920); }},
        {"SetPlayMethod fast", [](int p, uint32_t v) { return PLAY_SetPlayMethod(p, 0, 0, AsInt(v), 0); }},
        {"SetPlayMethod failed", [](int p, uint32_t v) { return PLAY_SetPlayMethod(p, 120, 0, 240, AsInt(v)); }},
        {"SetPlayMethod all", [](int p, uint32_t v) { return PLAY_SetPlayMethod(p, AsInt(v), AsInt(v), AsInt(v), AsInt(v)); }},
        {"SetDelayTime delay", [](int p, uint32_t v) { return PLAY_SetDelayTime(p, AsInt(v), 200); }},
        {"SetDelayTime threshold", [](int p, uint32_t v) { return PLAY_SetDelayTime(p, 0, AsInt(v)); }},
        {"AdjustFluency", [](int p, uint32_t v) { return PLAY_AdjustFluency(p, AsInt(v)); }},
        {"ChangeRate", [](int p, uint32_t v) { return PLAY_ChangeRate(p, AsInt(v)); }},
        {"SetDecodeThreadNum", [](int p, uint32_t v) { return PLAY_SetDecodeThreadNum(p, AsInt(v)); }},
        {"ResolutionScale", [](int p, uint32_t v) { return PLAY_ResolutionScale(p, AsInt(v), AsInt(v)); }},
        {"ResolutionScale width", [](int p, uint32_t v) { return PLAY_ResolutionScale(p, AsInt(v), 72); }},
        {"SetColor", [](int p, uint32_t v) { return PLAY_SetColor(p, 0, AsInt(v), AsInt(v), AsInt(v), AsInt(v)); }},
        {"SetRotateAngle", [](int p, uint32_t v) { return PLAY_SetRotateAngle(p, AsInt(v)); }},
        {"SetVolume", [](int p, uint32_t v) { return PLAY_SetVolume(p, AsInt(v)); }},
        {"AdjustWaveAudio", [](int p, uint32_t v) { return PLAY_AdjustWaveAudio(p, AsInt(v)); }},
        {"GetBufferValue", [](int p, uint32_t v) {
             // The result is a buffer amount, not a 0 or 1 status, so it is dropped and only the
             // return of the call is tested.
             PLAY_GetBufferValue(p, v);
             return 1; }},
        {"ResetBuffer", [](int p, uint32_t v) { return PLAY_ResetBuffer(p, v); }},
        {"SetupPrepareTime",
         [&](int p, uint32_t v) { return PLAY_SetupPrepareTime(p, AsInt(v), folder.c_str()); }},
        {"GetPicBMPEx",
         [](int p, uint32_t v) {
             unsigned int size = 0;
             return PLAY_GetPicBMPEx(p, picture, sizeof picture, &size, AsInt(v), AsInt(v), 0);
         }},
        {"CatchResizePic", [&](int p, uint32_t v) { return PLAY_CatchResizePic(p, snapshot.c_str(), AsInt(v), AsInt(v), 0); }},
    };
    // A float has 24 significant bits, so 2147483647.0f is really 2147483648 and 4294967295.0f is
    // 4294967296: both lie just past the integer range they are named after.
    const std::vector<FloatCall> floats = {
        {"SetPlaySpeed", [](int p, float v) { return PLAY_SetPlaySpeed(p, v); }},
        {"SetDisplayScale", [](int p, float v) { return PLAY_SetDisplayScale(p, v, 0); }},
        {"Scale", [](int p, float v) { return PLAY_Scale(p, v, 0); }},
        {"SetAudioRenderScaling", [](int p, float v) { return PLAY_SetAudioRenderScaling(p, v); }},
    };

    // Pool sizes are taken at the open.
    for (uint32_t v : kEdges) {
        TakenPort port;
        ASSERT_GE(port.p, 0);
        const int opened = PLAY_OpenStream(port.p, nullptr, 0, v);
        // Only zero must be refused; a pool of one byte and one of 0xffffffff must both open.
        EXPECT_EQ(opened, v == 0 ? 0 : 1) << "pool size " << v;
        if (opened) {
            EXPECT_EQ(PLAY_Play(port.p, reinterpret_cast<void*>(-1)), 1);
            // Of the edges, 0x7fffffff and above pass this test and are fed the whole stream. The
            // one-byte pool is just opened, played and closed.
            if (v >= 1u << 16) {
                EXPECT_TRUE(PushAll(port.p, stream, 4096, 60)) << "pool size " << v;
            }
            EXPECT_EQ(PLAY_CloseStream(port.p), 1);
        }
    }

    TakenPort port;
    ASSERT_GE(port.p, 0);
    Received received;
    ASSERT_EQ(PLAY_OpenStream(port.p, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(port.p, &OnDecode, &received), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(port.p, &CountShown, nullptr), 1);
    ASSERT_EQ(PLAY_Play(port.p, reinterpret_cast<void*>(-1)), 1);
    // The cut falls at a byte, not at a picture boundary; the later push starts at the very next
    // byte.
    const size_t half = stream.size() / 2;
    ASSERT_TRUE(PushAll(port.p, ParserTest::Bytes(stream.begin(), stream.begin() + half), 4096));
    ASSERT_TRUE(received.WaitFor([](Received& r) { return !r.pictureMd5.empty(); }, 60));
    // A picture shown: the snapshot calls work on it.
    const auto shownBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polled, because CountShown raises the counter without signalling anything.
    while (g_shown == 0 && std::chrono::steady_clock::now() < shownBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(g_shown.load(), 0);
    // Nothing is restored between calls, so each one meets the settings left by those before it,
    // and reordering the table changes what is tested.
    for (const IntCall& c : ints)
        for (uint32_t v : kEdges) {
            const int answer = c.call(port.p, v);
            EXPECT_TRUE(answer == 0 || answer == 1) << c.name << " " << v << " answered " << answer;
        }
    for (const FloatCall& c : floats)
        for (float v : kFloatEdges) {
            const int answer = c.call(port.p, v);
            EXPECT_TRUE(answer == 0 || answer == 1) << c.name << " " << v << " answered " << answer;
        }
    // Twice as many steps back as forward, so the speed is pushed towards both of its ends; the
    // answers are not checked.
    for (int i = 0; i < 40; ++i) PLAY_Fast(port.p);
    for (int i = 0; i < 80; ++i) PLAY_Slow(port.p);
    // Back to the defaults: the rest of the stream still plays to its end.
    EXPECT_EQ(PLAY_SetDelayTime(port.p, 0, 0), 1);
    // Also undoes the speed steps above. Volume, colour and play method are not set again, so the
    // second half plays with whatever the edge calls left there.
    EXPECT_EQ(PLAY_SetPlaySpeed(port.p, 1.0f), 1);
    EXPECT_EQ(PLAY_ResolutionScale(port.p, 0, 0), 1);
    EXPECT_EQ(PLAY_SetRotateAngle(port.p, 0), 1);
    size_t before = 0;
    {
        // The decode callback may be adding to the list on another thread, so its size is read
        // under the lock.
        std::lock_guard<std::mutex> guard(received.lock);
        before = received.pictureMd5.size();
    }
    ASSERT_TRUE(PushAll(port.p, ParserTest::Bytes(stream.begin() + half, stream.end()), 4096));
    EXPECT_EQ(PLAY_Flush(port.p), 1);
    // Asks for growth rather than an exact total, as the edge calls include buffer resets.
    EXPECT_TRUE(received.WaitFor([&](Received& r) { return r.pictureMd5.size() > before; }, 60));
    EXPECT_EQ(PLAY_CloseStream(port.p), 1);
}

}  // namespace
