// Files opened by path on a port: every picture reaches the decode callback in
// order with ffmpeg's digests, whether play starts while the file is still
// being indexed or after its index is complete; the file-stage callbacks fire;
// the end of the file is reported once; bad files fail cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <future>


#include "Infra/ConsoleLog.h"
#include "SFPlatform.h"

#include "FileSourceTestSupport.h"

using namespace filetest;

namespace {

struct FileCase {
    const char* name;
    const char* ffmpegArgs;  // empty: a QXAV file built here
    bool waitForIndex;
    int indexResult;  // the stream library indexes no transport stream: played in sequence only
};

std::string MakeFixture(const FileCase& c)
{
    // QXAV files: a short one, and one long enough for play to begin well
    // before the index is complete.
    if (c.ffmpegArgs[0] == '\0')
        return std::string(c.name) == "file_kav_long" ? MakeKav("long", 750, 25) : MakeKav("open", 30, 10);
    return videotest::MakeStream(c.name, c.ffmpegArgs);
}

class FileOpenPlay : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileOpenPlay, EveryPictureReachesTheDecodeCallbackInOrder)
{
    const FileCase& c = GetParam();
    const std::string path = MakeFixture(c);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_FALSE(expected.empty());

    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    // Cut progress over the whole file, also across the turn from reading
    // in sequence to reading by the index.
    ASSERT_EQ(PLAY_SetPercentCallBack(port, 0, 0, &OnPercent, &events), 1);
    if (c.waitForIndex) {
        ASSERT_TRUE(WaitForIndex(events));
    }
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    EXPECT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
    ASSERT_TRUE(WaitForIndex(events));
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.pictureMd5, expected);
    }
    EXPECT_EQ(events.indexResult, c.indexResult);
    EXPECT_FLOAT_EQ(events.lastProgress, 1.0f);
    EXPECT_GE(events.fileTimeCalls, 1);
    EXPECT_EQ(events.lastPercent, 100);
    // The end is reported once; later read steps signal nothing more.
    SleepMs(300);
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_EQ(events.received.fileEnds, 1);
    }
    EXPECT_EQ(PLAY_GetLastError(port), PLAY_NOERROR);
    EXPECT_EQ(PLAY_Stop(port), 1);
    EXPECT_EQ(PLAY_CloseFile(port), 1);
    EXPECT_EQ(PLAY_CloseFile(port), 0);
}

const char* kTs =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mpegts";
// ffmpeg ends an FLV file with an end-of-sequence tag.
const char* kFlv =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 2 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f flv";
const char* kMp4 =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mp4";
// H.264 in 4:4:4 (what libx264 makes of an RGB source such as the test
// pattern) and in 4:2:2: the engine's pictures are 4:2:0, as ffmpeg converts them.
const char* kMp4Chroma444 =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mp4";
const char* kMp4Chroma422 =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-pix_fmt yuv422p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mp4";

INSTANTIATE_TEST_SUITE_P(Files, FileOpenPlay,
                         ::testing::Values(FileCase{"file_h264_aac.ts", kTs, false, 0},
                                           FileCase{"file_h264_aac.ts", kTs, true, 0},
                                           FileCase{"file_h264_aac.mp4", kMp4, false, 1},
                                           FileCase{"file_h264_aac.mp4", kMp4, true, 1},
                                           FileCase{"file_h264_aac.flv", kFlv, false, 1},
                                           FileCase{"file_h264_aac.flv", kFlv, true, 1},
                                           FileCase{"file_h264_444.mp4", kMp4Chroma444, false, 1},
                                           FileCase{"file_h264_422.mp4", kMp4Chroma422, false, 1},
                                           FileCase{"file_kav", "", false, 1},
                                           FileCase{"file_kav", "", true, 1},
                                           FileCase{"file_kav_long", "", false, 1}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name + (info.param.waitForIndex ? "_indexed" : "_while_indexing");
                         });

// Seeks in a transport stream played without a window land inside packets
// and inside frames: normal use, so nothing reaches standard error at the
// console's default level, and pictures go on after each seek.
TEST(FileOpen, SeeksInATransportStreamWriteNoWarnings)
{
    if (Velkor::Infra::consoleLogLevel() != 3) GTEST_SKIP() << "judged at the console's default level";
    const std::string path = videotest::MakeStream(
        "file_seek_h264_aac.ts",
        "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 8 "
        "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mpegts");
    ASSERT_FALSE(path.empty());
    testing::internal::CaptureStderr();
    std::string written;
    {
        FileEvents events;
        const int port = OpenFilePort(path, events);
        ASSERT_GE(port, 101);
        ASSERT_EQ(PLAY_Play(port, nullptr), 1);
        auto pictures = [&] {
            std::lock_guard<std::mutex> guard(events.received.lock);
            return events.received.pictureMd5.size();
        };
        auto morePictures = [&](size_t than) {
            return events.received.WaitFor([&](playtest::Received& r) { return r.pictureMd5.size() > than + 5; }, 30);
        };
        EXPECT_TRUE(morePictures(0));
        for (float at : {0.5f, 0.2f, 0.73f, 0.31f, 0.61f, 0.05f, 0.44f}) {
            const size_t before = pictures();
            EXPECT_EQ(PLAY_SetPlayPos(port, at), 1) << at;
            EXPECT_TRUE(morePictures(before)) << "pictures after the seek to " << at;
        }
        PLAY_Stop(port);
        PLAY_CloseFile(port);
        PLAY_ReleasePort(port);
    }
    written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "");
}

// A seek back after play has reached the end of the file plays on from
// there, and the file end is reported again once play reaches it again: for
// a transport stream (read in sequence, never indexed) and an MP4 file
// (read by its index).
TEST(FileOpen, SeekBackAfterTheEndPlaysOn)
{
    const std::string av = "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                           "-t 8 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k ";
    for (const char* format : {"mpegts", "mp4"}) {
        SCOPED_TRACE(format);
        const bool indexed = std::string(format) == "mp4";
        const std::string path =
            videotest::MakeStream(indexed ? "file_seek_h264_aac.mp4" : "file_seek_h264_aac.ts", av + "-f " + format);
        const std::vector<std::string> expected = videotest::FrameMd5(path);
        ASSERT_FALSE(expected.empty());
        FileEvents events;
        const int port = OpenFilePort(path, events);
        ASSERT_GE(port, 101);
        if (indexed) {
            ASSERT_TRUE(WaitForIndex(events));
        }
        ASSERT_EQ(PLAY_Play(port, nullptr), 1);
        auto pictures = [&] {
            std::lock_guard<std::mutex> guard(events.received.lock);
            return events.received.pictureMd5.size();
        };
        auto fileEnds = [&] {
            std::lock_guard<std::mutex> guard(events.received.lock);
            return events.received.fileEnds;
        };
        auto morePictures = [&](size_t than) {
            return events.received.WaitFor([&](playtest::Received& r) { return r.pictureMd5.size() > than + 5; }, 30);
        };
        auto endsReach = [&](int count) {
            return events.received.WaitFor([&](playtest::Received& r) { return r.fileEnds >= count; }, 60);
        };
        EXPECT_TRUE(morePictures(0));
        // Next to the end, and to the very end: play reaches it either way.
        int ends = 0;
        for (float last : {0.97f, 1.0f}) {
            SCOPED_TRACE(last);
            EXPECT_EQ(PLAY_SetPlayPos(port, last), 1);
            EXPECT_TRUE(endsReach(ends + 1)) << "the end after the seek";
            SleepMs(300);
            ends = fileEnds();
            const size_t before = pictures();
            EXPECT_EQ(PLAY_SetPlayPos(port, 0.44f), 1);
            EXPECT_TRUE(morePictures(before)) << "pictures after the seek back";
            // The rest of the file plays on to its end, reported once.
            EXPECT_TRUE(endsReach(ends + 1)) << "the end after the seek back";
            SleepMs(300);
            EXPECT_EQ(fileEnds(), ends + 1);
            ends = fileEnds();
            // From the first key frame after the seek on, the rest of the
            // file: ffmpeg's last pictures, in order, the very last among them.
            std::vector<std::string> after;
            {
                std::lock_guard<std::mutex> guard(events.received.lock);
                after.assign(events.received.pictureMd5.begin() + static_cast<std::ptrdiff_t>(before),
                             events.received.pictureMd5.end());
            }
            EXPECT_GE(after.size(), expected.size() / 3);
            ASSERT_LE(after.size(), expected.size());
            EXPECT_TRUE(std::equal(after.begin(), after.end(), expected.end() - static_cast<std::ptrdiff_t>(after.size())))
                << "the pictures after the seek back are not the file's last " << after.size();
        }
        EXPECT_EQ(PLAY_GetLastError(port), PLAY_NOERROR);
        EXPECT_EQ(PLAY_Stop(port), 1);
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
}

// A file trimmed by an edit list (ffmpeg -ss with stream copy keeps the key
// frame before the cut and names the cut in the edit list): the pictures
// before the edit's start are decoded as references only, and the pictures
// played (the decode callback's) are ffmpeg's, in number and order, with and
// without B pictures.
TEST(FileOpen, EditListedMp4PlaysFromTheEditsStart)
{
    const std::string source = "-f lavfi -i testsrc=size=320x240:rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 "
                               "-preset ultrafast -g 25 -f mp4 ";
    for (const char* bframes : {"0", "2"}) {
        SCOPED_TRACE(std::string("B pictures: ") + bframes);
        const std::string full =
            videotest::MakeStream(std::string("edit_source_bf") + bframes + ".mp4", source + "-bf " + bframes);
        const std::string trimmed = videotest::MakeStream(std::string("edit_trimmed_bf") + bframes + ".mp4",
                                                          "-ss 0.3 -i " + full + " -c copy -f mp4");
        const std::vector<std::string> expected = videotest::FrameMd5(trimmed);
        // The edit hides pictures: ffmpeg shows fewer than the file holds.
        ASSERT_LT(expected.size(), videotest::FrameMd5(full).size());

        FileEvents events;
        const int port = OpenFilePort(trimmed, events);
        ASSERT_GE(port, 101);
        ASSERT_TRUE(WaitForIndex(events));
        ASSERT_EQ(PLAY_Play(port, nullptr), 1);
        EXPECT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
        {
            std::lock_guard<std::mutex> guard(events.received.lock);
            EXPECT_EQ(events.received.pictureMd5, expected);
        }
        EXPECT_EQ(PLAY_Stop(port), 1);
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
}

TEST(FileOpen, QxavFileTimesAreTheFramesDates)
{
    const std::string path = MakeKav("times", 60, 10);
    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    ASSERT_TRUE(WaitForIndex(events));
    EXPECT_EQ(events.indexResult, 1);
    ASSERT_GE(events.fileTimeCalls, 1);
    const unsigned int begin = qxplay::CDateTime::ToSecond(2024, 3, 1, 12, 0, 0);
    EXPECT_EQ(events.fileBegin, begin);
    // The last key frame (frame 50) is dated 12:00:02.
    EXPECT_EQ(events.fileEnd, begin + 2);
    EXPECT_EQ(PLAY_CloseFile(port), 1);
}

TEST(FileOpen, TheFileEndCallbackMayCloseThePort)
{
    const std::string path = MakeKav("close_on_end", 20, 10);
    FileEvents events;
    events.closeOnEnd = 1;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
    if (events.closeAnswer == 1) {
        EXPECT_EQ(PLAY_CloseFile(port), 0);  // already free
    } else {
        // A display or decode callback of the port still ran as the end was
        // told: the close is refused with its cause and the port left
        // stopped, to be closed outside the callback.
        EXPECT_EQ(events.closeAnswer, 0);
        EXPECT_EQ(events.closeError, PLAY_ERR_CLOSE_IN_CALLBACK);
        EXPECT_EQ(PLAY_CloseFile(port), 1);
    }
    EXPECT_EQ(events.received.fileEnds, 1);
}

TEST(FileOpen, ClosingWhileTheReadThreadRunsReturns)
{
    const std::string path = MakeKav("long", 750, 25);
    // Played at its own pace, paused with the queues full, and at full speed.
    for (void* window : {reinterpret_cast<void*>(-1), static_cast<void*>(nullptr)}) {
        for (int pause : {0, 1}) {
            FileEvents events;
            const int port = OpenFilePort(path, events);
            ASSERT_GE(port, 101);
            ASSERT_EQ(PLAY_Play(port, window), 1);
            if (pause) {
                EXPECT_EQ(PLAY_Pause(port, 1), 1);
            }
            ASSERT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.pictureMd5.size() >= 2; }, 30));
            EXPECT_EQ(PLAY_CloseFile(port), 1);
        }
    }
    // Closed before play, while the index is still being built.
    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    EXPECT_EQ(PLAY_DestroyFile(port), 1);
    EXPECT_EQ(PLAY_DestroyFile(port), 0);
}

TEST(FileOpen, MissingAndGarbageFilesFailCleanly)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    const std::string missing = videotest::BinaryDir() + "/filesource_no_such_file.ts";
    EXPECT_EQ(PLAY_OpenFile(p, const_cast<char*>(missing.c_str())), 0);
    EXPECT_EQ(PLAY_OpenFile(p, nullptr), 0);
    EXPECT_EQ(PLAY_CloseFile(p), 0);  // the failed open freed the port
    EXPECT_EQ(PLAY_CreateFile(const_cast<char*>(missing.c_str())), 0);

    // Bytes that hold no frame: the open succeeds, the index is unusable,
    // play shows nothing and, once the whole file is read, ends; the port
    // closes normally.
    const std::string garbage = videotest::BinaryDir() + "/filesource_garbage.bin";
    {
        std::ofstream out(garbage, std::ios::binary | std::ios::trunc);
        uint32_t x = 12345;
        for (int i = 0; i < 300000; ++i) {
            x = x * 1103515245u + 12345u;
            out.put(static_cast<char>(x >> 24));
        }
    }
    FileEvents events;
    const int g = OpenFilePort(garbage, events);
    ASSERT_GE(g, 101);
    ASSERT_TRUE(WaitForIndex(events));
    EXPECT_EQ(events.indexResult, 0);
    ASSERT_EQ(PLAY_Play(g, nullptr), 1);
    EXPECT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60));
    EXPECT_TRUE(events.received.pictureMd5.empty());
    EXPECT_EQ(PLAY_CloseFile(g), 1);

    // A fragmented MP4 (no samples in its movie box) is not indexed: it
    // reports an unusable index and ends instead of waiting for ever.
    const std::string fragmented = videotest::MakeStream(
        "file_fragmented.mp4", "-f lavfi -i testsrc=size=320x240:rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 "
                               "-preset ultrafast -movflags frag_keyframe+empty_moov -f mp4");
    FileEvents fragmentedEvents;
    const int f = OpenFilePort(fragmented, fragmentedEvents);
    ASSERT_GE(f, 101);
    ASSERT_TRUE(WaitForIndex(fragmentedEvents));
    EXPECT_EQ(fragmentedEvents.indexResult, 0);
    ASSERT_EQ(PLAY_Play(f, nullptr), 1);
    EXPECT_TRUE(fragmentedEvents.received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60));
    EXPECT_EQ(PLAY_CloseFile(f), 1);

    // An empty file.
    const std::string empty = videotest::BinaryDir() + "/filesource_empty.bin";
    { std::ofstream out(empty, std::ios::binary | std::ios::trunc); }
    const int e = PLAY_CreateFile(const_cast<char*>(empty.c_str()));
    if (e != 0) {
        EXPECT_EQ(PLAY_Play(e, nullptr), 1);
        EXPECT_EQ(PLAY_DestroyFile(e), 1);
    }
}

// Pictures the engine cannot decode (10-bit H.264) are the port's last
// error, beside the sound that still plays; the error belongs to that
// opening of the port.
TEST(FileOpen, UndecodablePicturesAreThePortsLastError)
{
    const std::string path = videotest::MakeStream(
        "file_h264_10bit.mp4", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                               "-t 2 -pix_fmt yuv420p10le -c:v libx264 -preset ultrafast -c:a aac -b:a 64k -f mp4");
    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    EXPECT_EQ(PLAY_GetLastError(port), PLAY_NOERROR);
    ASSERT_EQ(PLAY_Play(port, nullptr), 1);
    EXPECT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
    EXPECT_EQ(PLAY_GetLastError(port), PLAY_ERR_VIDEO_DECODE);
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_TRUE(events.received.pictureMd5.empty());
        EXPECT_GT(events.received.audioBlocks, 0);
    }
    EXPECT_EQ(PLAY_Stop(port), 1);
    EXPECT_EQ(PLAY_CloseFile(port), 1);

    // The same port number opened again on a file it decodes starts without it.
    const std::string good = videotest::MakeStream("file_h264_444.mp4", kMp4Chroma444);
    ASSERT_EQ(PLAY_OpenFile(port, const_cast<char*>(good.c_str())), 1);
    EXPECT_EQ(PLAY_GetLastError(port), PLAY_NOERROR);
    EXPECT_EQ(PLAY_CloseFile(port), 1);
    EXPECT_EQ(PLAY_GetLastError(-1), PLAY_NOERROR);
    EXPECT_EQ(PLAY_GetLastError(0x7fffffff), PLAY_NOERROR);
}

// Only regular files are opened: a FIFO without a writer blocked the open for
// ever, a device such as /dev/zero was read without end (and its close waited
// for that read). Both now fail at once and free the port.
TEST(FileOpen, WhatIsNotARegularFileIsRefused)
{
    const std::string fifo = videotest::BinaryDir() + "/filesource_fifo." + std::to_string(getpid());
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), videotest::BinaryDir()}) {
        SCOPED_TRACE(path);
        unsigned int port = 0;
        ASSERT_EQ(PLAY_GetFreePort(&port), 1);
        auto open = std::async(std::launch::async, [&] {
            return PLAY_OpenFile(static_cast<int>(port), const_cast<char*>(path.c_str()));
        });
        if (open.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "PLAY_OpenFile blocked";
            // A writer lets a blocked open of the FIFO go on; its end ends the reads.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        EXPECT_EQ(open.get(), 0);
        EXPECT_EQ(PLAY_CloseFile(static_cast<int>(port)), 0);  // the failed open freed the port
    }
    ::unlink(fifo.c_str());
}

TEST(FileOpen, CreateAndDestroyTakeAndFreeAPort)
{
    const std::string path = MakeKav("create", 10, 10);
    const int port = PLAY_CreateFile(const_cast<char*>(path.c_str()));
    ASSERT_GE(port, 101);
    ASSERT_LE(port, 511);
    EXPECT_EQ(PLAY_GetStreamOpenMode(port), -1);  // a file port
    EXPECT_EQ(PLAY_DestroyFile(port), 1);
    EXPECT_EQ(PLAY_DestroyFile(port), 0);
}

}  // namespace
