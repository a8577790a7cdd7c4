// Files played with a null window (decoded as fast as the engine can, shown
// nowhere): the display callback gets every decoded picture once, in order,
// all of them before the file-end callback and none after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "FileSourceTestSupport.h"

using namespace filetest;

namespace {

// Every display callback of a port, and whether the file end had come
// before it.
struct DisplayLog {
    FileEvents events;
    std::mutex lock;
    std::vector<std::string> pictures;
    std::vector<bool> afterEnd;
    bool ended = false;
};

void LogDisplay(int, char* data, int size, int, int, int, int, void* user)
{
    auto* log = static_cast<DisplayLog*>(user);
    const std::string md5 = playtest::Md5Hex(data, static_cast<size_t>(size));
    std::lock_guard<std::mutex> guard(log->lock);
    log->pictures.push_back(md5);
    log->afterEnd.push_back(log->ended);
}

void LogFileEnd(int port, void* user)
{
    auto* log = static_cast<DisplayLog*>(user);
    {
        std::lock_guard<std::mutex> guard(log->lock);
        log->ended = true;
    }
    OnFileEnd(port, &log->events);
}

struct NullWindowCase {
    const char* name;
    const char* ffmpegArgs;
    int syncType;  // PLAY_AVSYNC_*
    size_t under;  // the file is shorter than this many bytes (0: any length)
};

class FileNullWindow : public ::testing::TestWithParam<NullWindowCase> {};

TEST_P(FileNullWindow, TheDisplayCallbackGetsEveryPictureOnceBeforeTheFileEnd)
{
    const NullWindowCase& c = GetParam();
    const std::string path = videotest::MakeStream(c.name, c.ffmpegArgs);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_FALSE(expected.empty());
    if (c.under) {
        ASSERT_LT(videotest::ReadFile(path).size(), c.under) << "the fixture no longer shows what it is for";
    }

    DisplayLog log;
    FileEvents& events = log.events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    ASSERT_EQ(PLAY_SetDisplayCallBack(port, &LogDisplay, &log), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(port, &LogFileEnd, &log), 1);
    ASSERT_EQ(PLAY_SetAVSyncType(port, c.syncType), 1);
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
    // More than twice as long as a port with nothing queued waits before it
    // shows its last picture again.
    SleepMs(1200);
    EXPECT_EQ(PLAY_Stop(port), 1);
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.pictureMd5, expected) << "the decode callback";
        EXPECT_EQ(events.received.fileEnds, 1);
    }
    std::lock_guard<std::mutex> guard(log.lock);
    EXPECT_EQ(log.pictures, expected) << "the display callback: " << log.pictures.size() << " calls for "
                                      << expected.size() << " pictures";
    EXPECT_EQ(std::count(log.afterEnd.begin(), log.afterEnd.end(), true), 0) << "display callbacks after the file end";
    EXPECT_EQ(PLAY_CloseFile(port), 1);
}

const char* kSoundAndPictures =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 4 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mp4";

// Raw H.264 files of five pictures. The smaller is under 4 KiB, less than
// the type detection judges a raw stream by before its end; the larger
// (its pictures in I B B B P order) holds too few start codes before its end
// for the stream to be told from its bytes, so its frames come only with the
// end of the file, once the file's index is complete.
INSTANTIATE_TEST_SUITE_P(
    Files, FileNullWindow,
    ::testing::Values(NullWindowCase{"nullwin_h264_aac.mp4", kSoundAndPictures, PLAY_AVSYNC_BY_ORDER, 0},
                      NullWindowCase{"nullwin_h264_aac.mp4", kSoundAndPictures, PLAY_AVSYNC_BY_TIME, 0},
                      NullWindowCase{"nullwin_raw_5_small.264",
                                     "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v 5 -pix_fmt yuv420p "
                                     "-c:v libx264 -bf 0 -f h264",
                                     PLAY_AVSYNC_BY_ORDER, 4096},
                      NullWindowCase{"nullwin_raw_5_b.264",
                                     "-f lavfi -i testsrc=size=640x480:rate=25 -frames:v 5 -pix_fmt yuv420p "
                                     "-c:v libx264 -f h264",
                                     PLAY_AVSYNC_BY_ORDER, 8192}),
    [](const ::testing::TestParamInfo<NullWindowCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '.') ch = '_';
        return name + (info.param.syncType == PLAY_AVSYNC_BY_TIME ? "_by_time" : "_by_order");
    });

}  // namespace
