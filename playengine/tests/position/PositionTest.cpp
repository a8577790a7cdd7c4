// Position, time and key-frame queries of file ports, against what ffprobe
// and ffmpeg's frame digests say about the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <chrono>
#include <cstdio>

#include <sys/stat.h>
#include <cstring>

#include "../filesource/FileSourceTestSupport.h"
#include "play/PlayPositionApi.h"

using namespace filetest;

namespace {

const char* kMp4 =
    "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 "
    "-f mp4";
const char* kMkv =
    "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 "
    "-f matroska";

struct FileCase {
    const char* name;
    const char* ffmpegArgs;  // empty: a QXAV file built here
};

bool IsKav(const FileCase& c) { return c.ffmpegArgs[0] == '\0'; }

std::string Fixture(const FileCase& c)
{
    if (IsKav(c)) return MakeKav("position", 75, 10);
    return videotest::MakeStream(c.name, c.ffmpegArgs);
}

// What ffmpeg reads: the QXAV file holds the pictures of its elementary stream.
std::string FfmpegInput(const FileCase& c)
{
    return IsKav(c) ? videotest::BinaryDir() + "/video_fixture_position.264" : Fixture(c);
}

// ffprobe's figures for the video stream: frame count and duration in ms.
struct Probe {
    int frames = 0;
    double durationMs = 0;
};

Probe ProbeFile(const std::string& path, bool rawH264)
{
    const std::string input = rawH264 ? "-f h264 -framerate 25 " : "";
    Probe p;
    p.frames = std::atoi(videotest::RunCommand("ffprobe -v error " + input +
                                               "-count_frames -select_streams v:0 -show_entries "
                                               "stream=nb_read_frames -of csv=p=0 '" + path + "'")
                             .c_str());
    p.durationMs = 1000.0 * std::atof(videotest::RunCommand("ffprobe -v error " + input +
                                                            "-show_entries format=duration -of csv=p=0 '" +
                                                            path + "'")
                                          .c_str());
    return p;
}

// A file port with its index complete and the display callback registered.
struct IndexedPort {
    FileEvents events;
    int port = -1;
    explicit IndexedPort(const std::string& path)
    {
        port = OpenFilePort(path, events);
        if (port < 0) return;
        PLAY_SetDisplayCallBack(port, &OnDisplay, &events);
        if (!WaitForIndex(events)) port = -1;
    }
    ~IndexedPort()
    {
        if (port < 0) return;
        PLAY_Stop(port);
        PLAY_CloseFile(port);
        PLAY_ReleasePort(port);
    }
    bool Ended()
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        return events.received.fileEnds > 0;
    }
    // The first picture shown after the port started playing.
    std::string FirstShown(int seconds = 20)
    {
        for (int i = 0; i < seconds * 100; ++i) {
            {
                std::lock_guard<std::mutex> guard(events.displayLock);
                if (!events.displayed.empty()) return events.displayed.front();
            }
            SleepMs(10);
        }
        return "";
    }
};

class FilePosition : public ::testing::TestWithParam<FileCase> {};

TEST_P(FilePosition, FileTimeAndFrameCountMatchFfprobe)
{
    const FileCase& c = GetParam();
    const std::string path = Fixture(c);
    // The QXAV file holds the same pictures as its elementary stream.
    const bool kav = IsKav(c);
    const Probe probe = ProbeFile(FfmpegInput(c), kav);
    ASSERT_GT(probe.frames, 0);
    IndexedPort p(path);
    ASSERT_GE(p.port, 0);
    EXPECT_EQ(PLAY_GetFileTotalFrames(p.port), static_cast<unsigned int>(probe.frames));
    const double fileMs = kav ? probe.frames * 40.0 : probe.durationMs;
    EXPECT_NEAR(PLAY_GetFileTime(p.port), std::floor(fileMs / 1000.0 + 0.5), 1.0);
}

// Seeks by frame number, time and ratio land on the frame ffmpeg names.
TEST_P(FilePosition, SeeksLandOnTheFrameFfmpegNames)
{
    const FileCase& c = GetParam();
    const std::string path = Fixture(c);
    const std::vector<std::string> expected = videotest::FrameMd5(FfmpegInput(c));
    ASSERT_GT(expected.size(), 40u);
    struct Seek {
        const char* how;
        std::function<int(int)> apply;
        int frame;  // -1: whatever the port reports, near the middle
    };
    const std::vector<Seek> seeks = {
        {"frame", [](int port) { return PLAY_SetCurrentFrameNum(port, 17); }, 17},
        {"time", [](int port) { return PLAY_SetPlayedTimeEx(port, 33 * 40); }, 33},
        {"ratio", [](int port) { return PLAY_SetPlayPos(port, 0.5f); }, -1},
    };
    for (const Seek& s : seeks) {
        SCOPED_TRACE(s.how);
        IndexedPort p(path);
        ASSERT_GE(p.port, 0);
        // Posted before play starts: the first picture shown is the seek's target.
        ASSERT_EQ(s.apply(p.port), 1);
        ASSERT_EQ(PLAY_Play(p.port, nullptr), 1);
        const std::string shown = p.FirstShown();
        ASSERT_FALSE(shown.empty());
        const int frame = s.frame >= 0 ? s.frame
                                       : static_cast<int>(std::find(expected.begin(), expected.end(), shown) -
                                                          expected.begin());
        ASSERT_LT(frame, static_cast<int>(expected.size()));
        EXPECT_EQ(shown, expected[static_cast<size_t>(frame)]);
        if (s.frame < 0) {
            EXPECT_NEAR(frame, expected.size() / 2.0, 2.0);
        }
    }
}

TEST_P(FilePosition, PlayedTimeAndFramesAdvanceWithPlay)
{
    const std::string path = Fixture(GetParam());
    IndexedPort p(path);
    ASSERT_GE(p.port, 0);
    const unsigned int total = PLAY_GetFileTotalFrames(p.port);
    ASSERT_EQ(PLAY_Play(p.port, nullptr), 1);
    // A port without a window plays at full speed: the figures are sampled
    // often and must only grow.
    std::vector<unsigned int> frames, times;
    std::vector<float> positions;
    while (!p.Ended()) {
        frames.push_back(PLAY_GetPlayedFrames(p.port));
        times.push_back(PLAY_GetPlayedTimeEx(p.port));
        positions.push_back(PLAY_GetPlayPos(p.port));
        // The same count, read a moment later.
        EXPECT_GE(PLAY_GetCurrentFrameNum(p.port), frames.back());
        SleepMs(2);
        ASSERT_LT(frames.size(), 30000u);
    }
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(std::set<unsigned int>(frames.begin(), frames.end()).size(), 3u);
    EXPECT_EQ(PLAY_GetPlayedFrames(p.port), total - 1);
    EXPECT_NEAR(PLAY_GetPlayedTimeEx(p.port), (total - 1) * 40.0, 1.0);
    EXPECT_EQ(PLAY_GetCurrentFrameRate(p.port), 25u);
    int w = 0, h = 0;
    EXPECT_EQ(PLAY_GetPictureSize(p.port, &w, &h), 1);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, FilePosition,
                         ::testing::Values(FileCase{"position_plain.mp4", kMp4}, FileCase{"position_plain.mkv", kMkv},
                                           FileCase{"position_kav", ""}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// A transport stream has no file reader: it plays in sequence and its
// position is the share of the file's bytes read, 1 once its end is played.
TEST(SequentialPosition, TransportStreamAnswersByBytes)
{
    const std::string path = videotest::MakeStream(
        "position.ts", "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 -pix_fmt yuv420p -c:v libx264 -preset "
                       "ultrafast -g 25 -f mpegts");
    IndexedPort p(path);
    ASSERT_GE(p.port, 0);
    EXPECT_EQ(PLAY_GetFileTotalFrames(p.port), 0xFFFFFFFFu);
    ASSERT_EQ(PLAY_Play(p.port, nullptr), 1);
    std::vector<float> positions;
    while (!p.Ended()) {
        positions.push_back(PLAY_GetPlayPos(p.port));
        SleepMs(2);
        ASSERT_LT(positions.size(), 30000u);
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // At its end the file stands at its end.
    EXPECT_EQ(PLAY_GetPlayPos(p.port), 1.0f);
    EXPECT_GT(PLAY_GetPlayedFrames(p.port), 0u);
    // Key frames and index exports need an index.
    FRAME_POS pos;
    unsigned int length = 0;
    EXPECT_EQ(PLAY_GetIRefValue(p.port, nullptr, reinterpret_cast<int*>(&length)), 0);
    EXPECT_EQ(PLAY_GetKeyFramePosByAbsTime(p.port, nullptr, &pos), 0);
}

TEST(KeyFrames, ByFrameNumberTimeAndDate)
{
    // 75 frames, a key frame every 10, dated 12:00:00 + frame / 25 s.
    IndexedPort p(MakeKav("position", 75, 10));
    ASSERT_GE(p.port, 0);
    FRAME_POS pos;
    std::memset(&pos, 0xAB, sizeof pos);
    ASSERT_EQ(PLAY_GetKeyFramePos(p.port, 15, 1, &pos), 1);
    EXPECT_EQ(pos.nFrameNum, 10);
    EXPECT_EQ(pos.nFrameTime, 400);
    EXPECT_GT(pos.nFrameLen, 0);
    EXPECT_EQ(pos.reserved[0], static_cast<int32_t>(0xABABABAB));  // left as the caller had it
    ASSERT_EQ(PLAY_GetNextKeyFramePos(p.port, 15, 1, &pos), 1);
    EXPECT_EQ(pos.nFrameNum, 20);
    // Milliseconds count against the whole seconds of the play length.
    ASSERT_EQ(PLAY_GetKeyFramePos(p.port, 1000, 2, &pos), 1);
    EXPECT_EQ(pos.nFrameNum % 10, 0);
    EXPECT_EQ(pos.nFrameTime, pos.nFrameNum * 40);

    _SYSTEMTIME t{2024, 3, 0, 1, 12, 0, 2, 0};
    ASSERT_EQ(PLAY_GetKeyFramePosByAbsTime(p.port, &t, &pos), 1);
    EXPECT_EQ(pos.reserved[0], 0);
    EXPECT_EQ(pos.nFrameNum / 25, 2) << pos.nFrameNum;  // a key frame dated 12:00:02
    EXPECT_EQ(pos.nFrameNum % 10, 0);
    EXPECT_EQ(t.wHour, 12);
    EXPECT_EQ(t.wSecond, 2);
    _SYSTEMTIME early{2024, 3, 0, 1, 11, 59, 59, 0};
    EXPECT_EQ(PLAY_GetKeyFramePosByAbsTime(p.port, &early, &pos), 0);
    __DATETIME_INFO bad{2024, 13, 1, 12, 0, 1, 0};
    EXPECT_EQ(PLAY_SetPlayedAbsTime(p.port, &bad), 0);
    __DATETIME_INFO good{2024, 3, 1, 12, 0, 1, 0};
    EXPECT_EQ(PLAY_SetPlayedAbsTime(p.port, &good), 1);
}

TEST(IndexExport, ExportedIndexOpensTheSameFileWithoutIndexing)
{
    const std::string path = MakeKav("position", 75, 10);
    std::vector<unsigned char> exported;
    unsigned int keyBytes = 0;
    {
        IndexedPort p(path);
        ASSERT_GE(p.port, 0);
        unsigned int length = 0;
        ASSERT_EQ(PLAY_GetRefValue(p.port, nullptr, &length), 1);
        ASSERT_GE(length, 40u + 75 * 556);
        EXPECT_EQ((length - 40) % 556, 0u);
        exported.resize(length + 1);
        unsigned int tooLong = length + 1;
        EXPECT_EQ(PLAY_GetRefValue(p.port, exported.data(), &tooLong), 0);
        ASSERT_EQ(PLAY_GetRefValue(p.port, exported.data(), &length), 1);
        exported.resize(length);
        int keys = 0;
        ASSERT_EQ(PLAY_GetIRefValue(p.port, nullptr, &keys), 1);
        EXPECT_EQ(keys, 8 * 40);
        keyBytes = static_cast<unsigned int>(keys);
    }
    int64_t complete = 0;
    std::memcpy(&complete, exported.data() + 8, 8);
    EXPECT_EQ(complete, 1);

    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetRefValue(p, exported.data(), static_cast<unsigned int>(exported.size())), 1);
    ASSERT_EQ(PLAY_OpenFile(p, const_cast<char*>(path.c_str())), 1);
    // Complete at once: no parse has to run first.
    EXPECT_EQ(PLAY_GetFileTotalFrames(p), 75u);
    std::vector<unsigned char> keys(keyBytes);
    int keyLength = static_cast<int>(keyBytes);
    ASSERT_EQ(PLAY_GetIRefValue(p, keys.data(), &keyLength), 1);
    uint32_t secondKeyFrame = 0;
    std::memcpy(&secondKeyFrame, keys.data() + 40 + 12, 4);
    EXPECT_EQ(secondKeyFrame, 10u);
    // The queue holds entries now: a second import is refused.
    EXPECT_EQ(PLAY_SetRefValue(p, exported.data(), static_cast<unsigned int>(exported.size())), 0);
    PLAY_CloseFile(p);
    PLAY_ReleasePort(p);
}

TEST(PositionCalls, OutOfRangePortsAndStatesAreRefused)
{
    EXPECT_EQ(PLAY_SetPlayPos(-1, 0.5f), 0);
    EXPECT_EQ(PLAY_GetPlayPos(512), 0.0f);
    EXPECT_EQ(PLAY_GetFileTime(600), 0u);
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    // Only allocated: no position to set.
    EXPECT_EQ(PLAY_SetPlayPos(static_cast<int>(port), 0.5f), 0);
    EXPECT_EQ(PLAY_GetRealFrameBitRate(static_cast<int>(port), nullptr), 0);
    double rate = -1;
    EXPECT_EQ(PLAY_GetRealFrameBitRate(static_cast<int>(port), &rate), 1);
    EXPECT_EQ(rate, 0.0);
    PLAY_ReleasePort(static_cast<int>(port));
}

}  // namespace

namespace {

// The recording twice, the second copy past 4 GiB (a sparse file), opened
// with an index made from the first copy's export (indexing the 4 GiB hole
// would take the parser most of a minute): offsets, sizes and frames there
// must not be cut to 32 bits.
TEST(LargeFile, FramesPastFourGiBAreFoundAndShown)
{
    const std::string small = MakeKav("position", 75, 10);
    const std::vector<std::string> expected = videotest::FrameMd5(videotest::BinaryDir() + "/video_fixture_position.264");
    ASSERT_EQ(expected.size(), 75u);
    std::vector<unsigned char> index;
    {
        IndexedPort p(small);
        ASSERT_GE(p.port, 0);
        unsigned int length = 0;
        ASSERT_EQ(PLAY_GetRefValue(p.port, nullptr, &length), 1);
        index.resize(length);
        ASSERT_EQ(PLAY_GetRefValue(p.port, index.data(), &length), 1);
    }
    const std::string path = videotest::BinaryDir() + "/position_large.kav";
    const long long secondCopy = (4LL << 30) + 4096;
    const std::vector<uint8_t> bytes = videotest::ReadFile(small);
    {
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
        ASSERT_EQ(fseeko(out, secondCopy, SEEK_SET), 0);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
        ASSERT_EQ(std::fclose(out), 0);
    }
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The large file's index: its own header, the entries twice, the second
    // time 4 GiB further on.
    const size_t entries = (index.size() - 40) / 556;
    std::vector<unsigned char> large(index.begin(), index.begin() + 40);
    const int64_t size = info.st_size, modified = info.st_mtime, changed = info.st_ctime;
    std::memcpy(&large[0], &size, 8);
    std::memcpy(&large[16], &modified, 8);
    std::memcpy(&large[24], &changed, 8);
    large.insert(large.end(), index.begin() + 40, index.end());
    for (size_t i = 0; i < entries; ++i) {
        std::vector<unsigned char> entry(index.begin() + 40 + 556 * i, index.begin() + 40 + 556 * (i + 1));
        int64_t offset = 0;
        std::memcpy(&offset, &entry[0], 8);
        offset += secondCopy;
        std::memcpy(&entry[0], &offset, 8);
        if (entry[36] == 1) {  // video: numbered and timed after the first copy
            int32_t number = 0, ms = 0;
            std::memcpy(&number, &entry[24], 4);
            std::memcpy(&ms, &entry[28], 4);
            number += 75;
            ms += 75 * 40;
            std::memcpy(&entry[24], &number, 4);
            std::memcpy(&entry[28], &ms, 4);
        }
        large.insert(large.end(), entry.begin(), entry.end());
    }

    playtest::TakenPort port;
    ASSERT_GE(port.p, 0);
    ASSERT_EQ(PLAY_SetRefValue(port.p, large.data(), static_cast<unsigned int>(large.size())), 1);
    ASSERT_EQ(PLAY_OpenFile(port.p, const_cast<char*>(path.c_str())), 1);
    EXPECT_EQ(PLAY_GetFileTotalFrames(port.p), 150u);
    FRAME_POS pos;
    ASSERT_EQ(PLAY_GetKeyFramePos(port.p, 100, 1, &pos), 1);
    EXPECT_EQ(pos.nFrameNum, 95);  // key frames every 10 from 75 on
    EXPECT_GE(pos.nFilePos, secondCopy);
    // The export keeps the offsets whole.
    unsigned int length = 0;
    ASSERT_EQ(PLAY_GetRefValue(port.p, nullptr, &length), 1);
    std::vector<unsigned char> again(length);
    ASSERT_EQ(PLAY_GetRefValue(port.p, again.data(), &length), 1);
    int64_t exportedSize = 0, lastOffset = 0;
    std::memcpy(&exportedSize, &again[0], 8);
    std::memcpy(&lastOffset, &again[again.size() - 556], 8);
    EXPECT_EQ(exportedSize, size);
    EXPECT_GT(lastOffset, secondCopy);

    // Frame 100 is frame 25 of the second copy, read from past 4 GiB.
    FileEvents events;
    ASSERT_EQ(PLAY_SetDisplayCallBack(port.p, &OnDisplay, &events), 1);
    // The seek is posted before play starts, so the first picture is its target.
    ASSERT_EQ(PLAY_SetCurrentFrameNum(port.p, 100), 1);
    ASSERT_EQ(PLAY_Play(port.p, reinterpret_cast<void*>(-1)), 1);
    std::string shown;
    for (int i = 0; i < 2000 && shown.empty(); ++i) {
        SleepMs(10);
        std::lock_guard<std::mutex> guard(events.displayLock);
        if (!events.displayed.empty()) shown = events.displayed.front();
    }
    EXPECT_EQ(shown, expected[25]);
    // Play goes on from there.
    const unsigned int now = PLAY_GetCurrentFrameNum(port.p);
    EXPECT_GE(now, 100u);
    EXPECT_LE(now, 125u);
    EXPECT_GE(PLAY_GetPlayPos(port.p), 99.0f / 150.0f);
    EXPECT_LE(PLAY_GetPlayPos(port.p), 126.0f / 150.0f);
    PLAY_Stop(port.p);
    PLAY_CloseFile(port.p);
    std::remove(path.c_str());
}

}  // namespace
