// Reading a file by its index: reverse play by key-frame groups, stepping
// backwards and forwards, and a seek by frame number.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <atomic>
#include <thread>

#include "FileSourceTestSupport.h"
#include "play/PlayGraph.h"
#include "play/PlayPositionApi.h"
#include "play/PortManager.h"

using namespace filetest;

namespace {

// A 30-frame file with a key frame every 10 frames, opened, indexed and played
// through once at full speed; `expected` holds ffmpeg's digests.
struct PlayedFile {
    FileEvents events;
    std::vector<std::string> expected;
    int port = -1;

    void Open(const std::string& name)
    {
        const std::string path = MakeKav(name, 30, 10);
        expected = videotest::FrameMd5(path);
        ASSERT_EQ(expected.size(), 30u);
        port = OpenFilePort(path, events);
        ASSERT_GE(port, 101);
        ASSERT_EQ(PLAY_SetDisplayCallBack(port, &OnDisplay, &events), 1);
        ASSERT_TRUE(WaitForIndex(events));
        ASSERT_EQ(events.indexResult, 1);
        ASSERT_EQ(PLAY_Play(port, nullptr), 1);
        ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 120));
        std::lock_guard<std::mutex> guard(events.received.lock);
        ASSERT_EQ(events.received.pictureMd5, expected);
        events.received.pictureMd5.clear();
    }
    void ClearDisplayed()
    {
        std::lock_guard<std::mutex> guard(events.displayLock);
        events.displayed.clear();
    }
    // The pictures shown since the last clear, without a leading repeat of
    // the picture that was on screen before.
    std::vector<std::string> Displayed(const std::string& before)
    {
        std::lock_guard<std::mutex> guard(events.displayLock);
        std::vector<std::string> shown = events.displayed;
        if (!shown.empty() && shown.front() == before) shown.erase(shown.begin());
        return shown;
    }
    ~PlayedFile()
    {
        if (port < 0) return;
        PLAY_Stop(port);
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
};

TEST(FileIndexPlay, BackwardDirectionPlaysTheKeyFrameGroupsInReverse)
{
    PlayedFile file;
    file.Open("reverse");
    EXPECT_EQ(PLAY_SetPlayDirection(file.port, 1), 1);
    EXPECT_EQ(PLAY_SetPlayDirection(file.port, 1), 0);  // already backwards
    ASSERT_TRUE(file.events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 2; }, 120));
    // Each group is decoded from its key frame on; the groups come last first.
    std::vector<std::string> expected;
    for (int group = 20; group >= 0; group -= 10)
        expected.insert(expected.end(), file.expected.begin() + group, file.expected.begin() + group + 10);
    std::lock_guard<std::mutex> guard(file.events.received.lock);
    EXPECT_EQ(file.events.received.pictureMd5, expected);
}

// Stress (for the thread sanitizer): a longer file played backwards,
// so that the render thread frees the stored pictures of many key-frame
// groups while the file's read thread asks how many are free.
TEST(FileIndexPlay, BackwardPlayOfManyGroupsFreesTheGroupStoreWhileItIsRead)
{
    const std::string path = MakeKav("reverse_many", 150, 10);
    const std::vector<std::string> forward = videotest::FrameMd5(path);
    ASSERT_EQ(forward.size(), 150u);
    std::vector<std::string> backward;
    for (int group = 140; group >= 0; group -= 10)
        backward.insert(backward.end(), forward.begin() + group, forward.begin() + group + 10);
    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    ASSERT_TRUE(WaitForIndex(events));
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 120));
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        events.received.pictureMd5.clear();
    }
    ASSERT_EQ(PLAY_SetPlayDirection(port, 1), 1);
    ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 2; }, 120));
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.pictureMd5, backward);
    }
    EXPECT_EQ(PLAY_Stop(port), 1);
    EXPECT_EQ(PLAY_CloseFile(port), 1);
}

TEST(FileIndexPlay, SteppingBackShowsThePicturesLastFirstAcrossGroups)
{
    PlayedFile file;
    file.Open("stepback");
    file.ClearDisplayed();
    for (int i = 0; i < 12; ++i) ASSERT_EQ(PLAY_OneByOneBack(file.port), 1) << "step " << i;
    std::vector<std::string> shown = file.Displayed(file.expected[29]);
    ASSERT_GE(shown.size(), 12u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], file.expected[28 - i]) << "picture " << i;
    const size_t lastBack = 28 - (shown.size() - 1);

    // Stepping forwards turns the file round: from the picture on screen on,
    // the pictures come in file order, none of the reverse queue among them.
    file.ClearDisplayed();
    ASSERT_EQ(PLAY_OneByOne(file.port), 1);
    ASSERT_EQ(PLAY_OneByOne(file.port), 1);
    SleepMs(200);
    std::vector<int> order;
    for (const std::string& md5 : file.Displayed(""))
        order.push_back(static_cast<int>(std::find(file.expected.begin(), file.expected.end(), md5) -
                                         file.expected.begin()));
    ASSERT_GE(order.size(), 2u);
    EXPECT_GE(order.front(), static_cast<int>(lastBack) - 1);
    EXPECT_GE(order.back(), static_cast<int>(lastBack) + 1);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 1] + 1) << "picture " << i;
}

// What the display callbacks of one port saw: how many ran at once, and
// how many pictures changed while their callback ran.
struct DisplayWatch {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> changed{0};
    std::atomic<int> shown{0};
};

void WatchDisplay(int, char* data, int size, int, int, int, int, void* user)
{
    auto* w = static_cast<DisplayWatch*>(user);
    if (++w->inside > 1) ++w->overlaps;
    const std::string before = playtest::Md5Hex(data, static_cast<size_t>(size));
    // Long enough for the paused port's re-show to come meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    if (playtest::Md5Hex(data, static_cast<size_t>(size)) != before) ++w->changed;
    --w->inside;
    ++w->shown;
}

// Stress (for the thread sanitizer): steps back and forth and re-shows made
// from two callers' threads while the port plays, paused and running.
TEST(FileIndexPlay, SteppingAndRefreshingWhileThePortPlaysShowOnePictureAtATime)
{
    PlayedFile file;
    file.Open("stepmix");
    DisplayWatch watch;
    ASSERT_EQ(PLAY_SetDisplayCallBack(file.port, &WatchDisplay, &watch), 1);
    std::atomic<bool> stepping{true};
    std::thread refresher([&] {
        while (stepping) {
            PLAY_RefreshPlay(file.port);
            SleepMs(3);
        }
    });
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 5; ++i) PLAY_OneByOneBack(file.port);
        for (int i = 0; i < 3; ++i) PLAY_OneByOne(file.port);
        PLAY_RefreshPlay(file.port);
        // Running again for a while, at the speed of the file.
        EXPECT_EQ(PLAY_Play(file.port, nullptr), 1);
        SleepMs(40);
    }
    stepping = false;
    refresher.join();
    // Play that reached the file's end told it on a thread of its own: it is
    // done with the events before they go.
    EXPECT_EQ(PLAY_Pause(file.port, 1), 1);
    SleepMs(300);
    { std::lock_guard<std::mutex> guard(file.events.received.lock); }
    EXPECT_GT(watch.shown.load(), 0);
    EXPECT_EQ(watch.overlaps.load(), 0) << "two display callbacks of the port ran at once";
    EXPECT_EQ(watch.changed.load(), 0) << "a picture changed while its callback ran";
}

TEST(FileIndexPlay, AnIndexTraversalReportsTheDateOfEveryPicture)
{
    PlayedFile file;
    file.Open("traverse");
    qxplay::CPlayGraph* graph = qxplay::g_PortMgr.GetPlayGraph(file.port);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->FileSource().StartIndexTraverse(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (file.events.positions < 30 && std::chrono::steady_clock::now() < deadline) SleepMs(10);
    EXPECT_EQ(graph->FileSource().StopIndexTraverse(), 1);
    EXPECT_EQ(file.events.positions, 30);
    EXPECT_EQ(file.events.lastPositionSecond, 1u);  // frame 29 is dated 12:00:01
}

TEST(FileIndexPlay, AnExportedIndexPlaysTheSameFileWithoutIndexingIt)
{
    const std::string path = MakeKav("export", 30, 10);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    std::vector<unsigned char> index;
    {
        FileEvents events;
        const int port = OpenFilePort(path, events);
        ASSERT_GE(port, 101);
        ASSERT_TRUE(WaitForIndex(events));
        qxplay::CFileStreamSource& source = qxplay::g_PortMgr.GetPlayGraph(port)->FileSource();
        unsigned int length = 0;
        ASSERT_EQ(source.GetRefValue(nullptr, &length), 1);
        EXPECT_EQ(length, 30u * 556 + 40);
        index.resize(length);
        unsigned int wrong = length + 1;
        EXPECT_EQ(source.GetRefValue(index.data(), &wrong), 0);
        ASSERT_EQ(source.GetRefValue(index.data(), &length), 1);
        // Three key frames of sub-type 0.
        int keyLength = 0;
        ASSERT_EQ(source.GetIRefValue(nullptr, &keyLength), 1);
        EXPECT_EQ(keyLength, 120);
        std::vector<unsigned char> keys(static_cast<size_t>(keyLength));
        ASSERT_EQ(source.GetIRefValue(keys.data(), &keyLength), 1);
        int32_t frameNum = -1;
        std::memcpy(&frameNum, keys.data() + 40 + 12, 4);
        EXPECT_EQ(frameNum, 10);
        // An index is taken only while none is there.
        EXPECT_EQ(source.SetRefValue(index.data(), length), 0);
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
    FileEvents events;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &playtest::OnDecode, &events.received), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &events), 1);
    ASSERT_EQ(PLAY_SetFileRefCallBackEx(p, &OnFileRef, &events), 1);
    qxplay::CPlayGraph* graph = qxplay::g_PortMgr.GetPlayGraph(p);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->FileSource().SetRefValue(index.data(), static_cast<unsigned int>(index.size())), 1);
    ASSERT_EQ(PLAY_OpenFile(p, const_cast<char*>(path.c_str())), 1);
    // The import makes the index complete at once.
    EXPECT_EQ(events.indexResult, 1);
    EXPECT_EQ(graph->FileSource().GetTotalFrames(), 30);
    ASSERT_EQ(PLAY_Play(p, nullptr), 1);
    ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 120));
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.pictureMd5, expected);
    }
    PLAY_Stop(p);
    EXPECT_EQ(PLAY_CloseFile(p), 1);
}

// A caller's positions, times, frame numbers and offsets at their type's
// edges (0, 1, 0x7fffffff, 0x80000000, 0xffffffff), and speeds as floats,
// on an indexed file: each answers 0 or 1 without trapping or wrapping (the
// undefined-behaviour sanitizer build judges the arithmetic), and the file
// still plays to its end from its start afterwards.
TEST(FileIndexPlay, CallersPositionsAtTheirEdges)
{
    PlayedFile file;
    file.Open("edge_positions");
    const uint32_t edges[] = {0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    const float floats[] = {0.0f, 1.0f, 2147483647.0f, 2147483648.0f, 4294967295.0f, -2147483648.0f, -1.0f, 0.5f};
    auto answers = [](int answer) { return answer == 0 || answer == 1; };
    for (uint32_t v : edges) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(answers(PLAY_SetPlayedTimeEx(file.port, v)));
        EXPECT_TRUE(answers(PLAY_SetCurrentFrameNum(file.port, v)));
        EXPECT_TRUE(answers(PLAY_SetPlayPosByFileOffset(file.port, v)));
        for (unsigned int kind : {1u, 2u, v}) {
            FRAME_POS pos{};
            EXPECT_TRUE(answers(PLAY_GetKeyFramePos(file.port, v, kind, &pos)));
            EXPECT_TRUE(answers(PLAY_GetNextKeyFramePos(file.port, v, kind, &pos)));
        }
        EXPECT_TRUE(answers(PLAY_SetPlayDirection(file.port, v)));
        PLAY_SetPlayDirection(file.port, 0);
    }
    for (float v : floats) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(answers(PLAY_SetPlayPos(file.port, v)));
        EXPECT_TRUE(answers(PLAY_SetPlaySpeed(file.port, v)));
    }
    ASSERT_EQ(PLAY_SetPlaySpeed(file.port, 1.0f), 1);
    {
        std::lock_guard<std::mutex> guard(file.events.received.lock);
        file.events.received.pictureMd5.clear();
    }
    const int endsBefore = file.events.received.fileEnds;
    ASSERT_EQ(PLAY_SetPlayPos(file.port, 0.0f), 1);
    EXPECT_TRUE(file.events.received.WaitFor([&](playtest::Received& r) {
        return r.fileEnds > endsBefore && !r.pictureMd5.empty() && r.pictureMd5.back() == file.expected.back();
    }, 120));
}

TEST(FileIndexPlay, SteppingBackIsRefusedOnStreams)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    ASSERT_EQ(PLAY_OpenStream(static_cast<int>(port), nullptr, 0, 1 << 20), 1);
    EXPECT_EQ(PLAY_OneByOneBack(static_cast<int>(port)), 0);
    EXPECT_EQ(PLAY_CloseStream(static_cast<int>(port)), 1);
}

TEST(FileIndexPlay, ASeekByFrameNumberLandsOnThatFrame)
{
    PlayedFile file;
    file.Open("seek");
    ASSERT_EQ(PLAY_Pause(file.port, 1), 1);
    file.ClearDisplayed();
    qxplay::CPlayGraph* graph = qxplay::g_PortMgr.GetPlayGraph(file.port);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->FileSource().SeekByIndex(15), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (file.Displayed(file.expected[29]).empty() && std::chrono::steady_clock::now() < deadline) SleepMs(10);
    SleepMs(300);
    // Paused: the target is shown, and nothing after it.
    const std::vector<std::string> shown = file.Displayed(file.expected[29]);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], file.expected[15]);
    // The frames from the group's key frame up to the target are decoded
    // (decode only) so that the target is whole.
    std::lock_guard<std::mutex> guard(file.events.received.lock);
    ASSERT_GE(file.events.received.pictureMd5.size(), 6u);
    EXPECT_EQ(file.events.received.pictureMd5[0], file.expected[10]);
    EXPECT_EQ(file.events.received.pictureMd5[5], file.expected[15]);
}

}  // namespace
