// The video-algorithm chains of a port: defog driven by the stream's own
// settings (against the stand-in dehazing library), and the second fisheye
// view's chain drawn into the second picture of the display callback.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <sstream>

#include "../algorithm/AlgorithmTestSupport.h"
#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavKeyFrames.h"
#include "algorithm/FisheyeProc.h"
#include "play/PlayGraph.h"
#include "play/PortManager.h"

using namespace playtest;

namespace {

using Bytes = std::vector<uint8_t>;

// Key frames of a 320 x 240 test picture; frame i carries the defog head
// `fog(i)` when that answers a mode of 0..2.
Bytes QxavStream(int frames, const std::function<int(int)>& fogMode)
{
    // With -g 1 each picture is coded on its own, so any access unit can become a key frame with
    // its own heads. The frame count in the name keeps the 16-frame and 6-frame streams in
    // separate files.
    const std::string path = videotest::MakeStream(
        "algoroad_" + std::to_string(frames) + ".264",
        "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v " + std::to_string(frames) +
            " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 1 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    // Defog head: mode, through intensity, air-light mode, air-light intensity.
    const Bytes stream = postroad::QxavKeyFrames(units, 320, 240, 1, [&](size_t i) {
        const int mode = fogMode(int(i));
        // A negative mode yields no head at all, so that frame says nothing about defog; mode 0
        // yields 0x93, 0, 20, 1, 30, 0, 0, 0.
        return mode >= 0 ? ParserTest::Head({0x93, uint8_t(mode), 20, 1, 30, 0, 0, 0}) : ParserTest::Bytes{};
    });
    // EXPECT, not ASSERT: a fatal check returns without a value, which a function returning Bytes
    // cannot do.
    EXPECT_EQ(units.size(), size_t(frames)) << "ffmpeg could not make the stream";
    return stream;
}

// A stream-mode port for one playthrough. The destructor body stops play and closes the stream
// before the members go, so `ends` still exists while the port can report to it.
struct Port {
    TakenPort port;
    Received ends;
    Port()
    {
        EXPECT_EQ(PLAY_SetStreamOpenMode(port.p, 1), 1);
        EXPECT_EQ(PLAY_OpenStream(port.p, nullptr, 0, 4 * 1024 * 1024), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(port.p, &OnFileEnd, &ends), 1);
    }
    // Meant for one call per Port: a second call would find fileEnds already 1 and return without
    // waiting.
    void PlayAll(const Bytes& stream)
    {
        EXPECT_EQ(PLAY_Play(port.p, nullptr), 1);
        EXPECT_TRUE(PushAll(port.p, stream, 65536));
        EXPECT_EQ(PLAY_Flush(port.p), 1);
        EXPECT_TRUE(ends.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    }
    ~Port()
    {
        PLAY_Stop(port.p);
        PLAY_CloseStream(port.p);
    }
};

// getline drops the newline, so a log ending in one gives no empty last entry and back() is the
// last call logged.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AlgorithmRoad, StreamDefogStartsWithItsFourValuesAndStopsOnModeTwo)
{
    // Emptied first, so that log[0] below is this test's own first call.
    algotest::ClearFakeLog("libqxdehaze.so");
    // Four frames ask for defog (mode 0), the rest to stop it (mode 2).
    const Bytes stream = QxavStream(16, [](int i) { return i < 4 ? 0 : 2; });
    {
        // The block closes the port before the log is read, so calls made while it shuts down are
        // in the log too.
        Port port;
        port.PlayAll(stream);
    }
    const std::vector<std::string> log = Lines(algotest::FakeLog("libqxdehaze.so"));
    // Create, set and delete are the least a full run logs; the fatal check also protects the
    // indexing below.
    ASSERT_GE(log.size(), 3u) << algotest::FakeLog("libqxdehaze.so");
    EXPECT_EQ(log[0], "DehCreateHandle 320 240");
    // Air-light intensity, through intensity, air-light mode, mode.
    EXPECT_EQ(log[1], "DehSetParameter 30 20 1 0");
    // Frames 0 to 3 carry the same values, so the parameters may be set more than once but must
    // not differ.
    for (const std::string& line : log) {
        if (line.rfind("DehSetParameter", 0) == 0) {
            EXPECT_EQ(line, "DehSetParameter 30 20 1 0");
        }
    }
    EXPECT_EQ(log.back(), "DehDeleteHandle");
}

// The second view's dewarper stands in with a flat grey picture of 64 x 48.
int SecondCreate(void** handle, FISHEYE_CreatParam*)
{
    static int token;
    *handle = &token;
    return 0;
}
std::atomic<int> g_lastSourceWidth{0};
// Notes the source width the chain asks for, which is how the test sees the change from 352 to
// 320.
int SecondGetMemSize(FISHEYE_CreatParam* p)
{
    g_lastSourceWidth = p->srcWidth;
    p->memTabNum = 1;
    p->memTab[0] = {256, 64, 3, 2, nullptr, {}};
    return 0;
}
int SecondDelete(void*) { return 0; }
// Ignores the source. plane[0] must have room for 64 * 48 * 3 / 2 = 4608 bytes: luma at 0, the
// chroma planes at 3072 and 3840, all filled with 77.
int SecondDeWarp(void*, FISHEYE_Img*, FISHEYE_Img* dst, FISHEYE_Img*)
{
    const int w = 64, h = 48;
    std::memset(dst->plane[0], 77, w * h * 3 / 2);
    dst->plane[1] = dst->plane[0] + w * h;
    dst->plane[2] = dst->plane[1] + w * h / 4;
    for (int p = 0; p < 3; ++p) {
        dst->width[p] = dst->pitch[p] = p ? w / 2 : w;
        dst->height[p] = p ? h / 2 : h;
    }
    return 0;
}

struct Twin {
    std::mutex lock;
    int calls = 0;
    int firstWidth = 0, secondWidth = 0, secondHeight = 0;
    // Stays -1 until a second picture arrives; the cast in OnTwin keeps samples in 0..255, so none
    // can be mistaken for it.
    int secondSample = -1;
};

void OnTwin(int, char*, int, int firstWidth, int, char* second, int secondSize, int secondWidth, int secondHeight,
            void* user)
{
    auto* t = static_cast<Twin*>(user);
    std::lock_guard<std::mutex> guard(t->lock);
    ++t->calls;
    t->firstWidth = firstWidth;
    t->secondWidth = secondWidth;
    t->secondHeight = secondHeight;
    if (second && secondSize > 0) t->secondSample = static_cast<uint8_t>(second[0]);
}

TEST(AlgorithmRoad, SecondFisheyeViewFillsTheSecondPicture)
{
    // Loaded before the pointers are saved, so that what is put back at the end is what was in
    // force after loading.
    qxplay::CFisheyeProc::LoadLibrary();
    const auto savedCreate = qxplay::CFisheyeProc::sfCreateHandle_;
    const auto savedSize = qxplay::CFisheyeProc::sfGetMemSize_;
    const auto savedDelete = qxplay::CFisheyeProc::sfDeleteHandle_;
    const auto savedDeWarp = qxplay::CFisheyeProc::sfDeWarp_;
    qxplay::CFisheyeProc::sfCreateHandle_ = SecondCreate;
    qxplay::CFisheyeProc::sfGetMemSize_ = SecondGetMemSize;
    qxplay::CFisheyeProc::sfDeleteHandle_ = SecondDelete;
    qxplay::CFisheyeProc::sfDeWarp_ = SecondDeWarp;

    const Bytes stream = QxavStream(6, [](int) { return -1; });
    Twin twin;
    {
        Port port;
        ASSERT_EQ(PLAY_SetDoubleVisibleDecCallBack(port.port.p, &OnTwin, &twin), 1);
        qxplay::CPlayGraph* graph = qxplay::g_PortMgr.GetPlayGraph(port.port.p);
        ASSERT_NE(graph, nullptr);
        // Started without a size (352 x 288): the first key frame resets it
        // with the main chain to the stream's size.
        qxplay::FISHEYE_STARTPARAM start = {0, 0, 0, 0, nullptr, 0, 1280, 1024};
        ASSERT_EQ(graph->SecondVideoAlgorithm().Start(qxplay::ALGORITHM_FISHEYE, &start, nullptr), 0);
        // The size query has already run inside Start; play must later change this to 320.
        EXPECT_EQ(g_lastSourceWidth, 352);
        port.PlayAll(stream);
        // Waits up to 200 * 25 ms = 5 s for one call per frame. The lock is dropped before each
        // sleep so that the callback can get in.
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard<std::mutex> guard(twin.lock);
                if (twin.calls >= 6) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        graph->SecondVideoAlgorithm().Stop(qxplay::ALGORITHM_FISHEYE);
    }
    // These pointers are static, shared by every fisheye chain in the process; later tests need
    // the library's own functions back.
    qxplay::CFisheyeProc::sfCreateHandle_ = savedCreate;
    qxplay::CFisheyeProc::sfGetMemSize_ = savedSize;
    qxplay::CFisheyeProc::sfDeleteHandle_ = savedDelete;
    qxplay::CFisheyeProc::sfDeWarp_ = savedDeWarp;

    std::lock_guard<std::mutex> guard(twin.lock);
    EXPECT_EQ(g_lastSourceWidth, 320);
    EXPECT_GE(twin.calls, 1);
    EXPECT_EQ(twin.firstWidth, 320);  // the main view is untouched
    EXPECT_EQ(twin.secondWidth, 64);
    EXPECT_EQ(twin.secondHeight, 48);
    EXPECT_EQ(twin.secondSample, 77);
}

}  // namespace
