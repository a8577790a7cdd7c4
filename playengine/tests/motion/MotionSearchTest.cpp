// Motion search over a recording whose motion records the test placed: the
// events reported are those records, each with the picture of the key frame
// at its start (compared with ffmpeg's rendering of that frame).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "../filesource/FileSourceTestSupport.h"
#include "play/MotionDetect.h"
#include "play/PlayMotionApi.h"

using namespace filetest;

namespace {

const int kRows = 18, kBitsPerRow = 32, kColumns = 22, kHeader = 16;
const int kRecordSize = 8 + kRows * kBitsPerRow / 8;

uint32_t SecondOf(int second) { return qxplay::CDateTime::ToSecond(2024, 3, 1, 12, 0, second); }

struct MotionRecord {
    int second;
    bool endMarker;
    std::vector<std::pair<int, int>> cells;  // (row, column) set in the grid
};

ParserTest::Bytes Payload(const std::vector<MotionRecord>& records)
{
    ParserTest::Bytes p(kHeader, 0);
    p[0] = kHeader;
    p[1] = kRows;
    p[2] = kBitsPerRow;
    p[8] = 1;
    p[9] = kColumns;
    for (const MotionRecord& r : records) {
        ParserTest::Bytes rec(kRecordSize, 0);
        const uint32_t t = SecondOf(r.second);
        for (int i = 0; i < 4; ++i) rec[i] = static_cast<uint8_t>(t >> (8 * i));
        rec[4] = 7;
        rec[6] = r.endMarker ? 0x80 : 0;
        for (const auto& cell : r.cells) {
            // Cell j of a row is bit 31 - j of the row's little-endian word.
            const uint32_t bit = 1u << (31 - cell.second);
            uint8_t* word = &rec[8 + cell.first * kBitsPerRow / 8];
            for (int i = 0; i < 4; ++i) word[i] |= static_cast<uint8_t>(bit >> (8 * i));
        }
        p.insert(p.end(), rec.begin(), rec.end());
    }
    return p;
}

// 20 s of H.264 pictures (a key frame each second) with motion data frames
// placed after the pictures of the seconds named.
std::string MakeRecording(const std::string& name, const std::map<int, std::vector<MotionRecord>>& motion)
{
    const std::string path = videotest::BinaryDir() + "/motion_" + name + ".kav";
    const std::string es = videotest::MakeStream(
        "motion.264", "-f lavfi -i testsrc=size=352x288:rate=25 -frames:v 500 -pix_fmt yuv420p -c:v libx264 "
                      "-preset ultrafast -g 25 -keyint_min 25 -sc_threshold 0 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(es), AV_CODEC_ID_H264);
    ParserTest::Bytes file;
    uint32_t seq = 1;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        const bool key = i % 25 == 0;
        f.type = key ? 0xFD : 0xFC;
        f.seq = seq++;
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, static_cast<int>(i / 25));
        if (key) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 352, 288), ParserTest::HeadVideo(2, 25)});
        f.body = units[i];
        ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        file.insert(file.end(), frame.begin(), frame.end());
        auto at = motion.find(static_cast<int>(i));
        if (at == motion.end()) continue;
        ParserTest::QxavFrame data;
        data.type = 0x55;
        data.sub = 0x81;
        data.seq = seq++;
        data.timeStamp = f.timeStamp;
        data.packedTime = f.packedTime;
        data.body = Payload(at->second);
        frame = ParserTest::BuildFrame(data);
        file.insert(file.end(), frame.begin(), frame.end());
    }
    const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    std::ofstream(tmp, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                               static_cast<std::streamsize>(file.size()));
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

struct Event {
    int startSecond, endSecond;
    uint16_t startValue;
    std::vector<uint8_t> data, image;
};

struct Events {
    std::mutex lock;
    std::vector<Event> got;
};

int OnEvent(int, __FILE_INFO_IMAGE* image, __FILE_INFO_FRAME* frame, void* user)
{
    auto* e = static_cast<Events*>(user);
    Event ev;
    ev.startSecond = static_cast<int>(frame->pStartTime->nSecond);
    ev.endSecond = static_cast<int>(frame->pEndTime->nSecond);
    ev.startValue = static_cast<uint16_t>(frame->pStartTime->nMilliSecond);
    ev.data.assign(frame->pData, frame->pData + frame->nDataLen);
    ev.image.assign(image->pImageData, image->pImageData + image->nImageSize);
    std::lock_guard<std::mutex> guard(e->lock);
    e->got.push_back(ev);
    return 0;
}

__FILE_INFO_FRAME_SEARCH Window(int from, int to)
{
    __FILE_INFO_FRAME_SEARCH s;
    std::memset(&s, 0, sizeof s);
    s.nSearchFlags = 1;
    s.stStartTime = __DATETIME_INFO{2024, 3, 1, 12, 0, static_cast<uint32_t>(from), 0};
    s.stEndTime = __DATETIME_INFO{2024, 3, 1, 12, 0, static_cast<uint32_t>(to), 0};
    return s;
}

// Runs a search to its end and answers the events found.
std::vector<Event> Search(const std::string& path, const __FILE_INFO_FRAME_SEARCH& condition)
{
    FileEvents events;
    const int port = OpenFilePort(path, events);
    EXPECT_GE(port, 0);
    EXPECT_TRUE(WaitForIndex(events));
    Events found;
    EXPECT_EQ(PLAY_SetFileInfoFrameCallback(port, &OnEvent, 1, &found), 1);
    __FILE_INFO_FRAME_SEARCH search = condition;
    EXPECT_EQ(PLAY_StartFileFrameDetect(port, &search), 1);
    // The walk reads 500 frames; its end is the stop that waits for it.
    for (int i = 0; i < 100 && events.positions < 500; ++i) SleepMs(50);
    EXPECT_EQ(PLAY_StopFileFrameDetect(port), 1);
    EXPECT_EQ(PLAY_CloseFile(port), 1);
    PLAY_ReleasePort(port);
    std::lock_guard<std::mutex> guard(found.lock);
    return found.got;
}

double LumaPsnr(const std::vector<uint8_t>& jpeg, int frame)
{
    const std::string dir = videotest::BinaryDir();
    const std::string shown = dir + "/motion_event_" + std::to_string(frame) + ".jpg";
    const std::string reference = dir + "/motion_frame_" + std::to_string(frame) + ".png";
    std::ofstream(shown, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()),
                                                 static_cast<std::streamsize>(jpeg.size()));
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f h264 -i '" + dir +
                          "/video_fixture_motion.264' -vf 'select=eq(n\\," + std::to_string(frame) +
                          ")' -frames:v 1 '" + reference + "'");
    videotest::RunCommand("convert '" + shown + "' -colorspace Gray '" + shown + ".png'");
    videotest::RunCommand("convert '" + reference + "' -colorspace Gray '" + reference + ".gray.png'");
    const std::string out = videotest::RunCommand("compare -metric PSNR '" + shown + ".png' '" + reference +
                                                  ".gray.png' null: 2>&1 >/dev/null; true");
    return std::atof(out.c_str());
}

TEST(MotionSearch, WholePictureEventsComeWithTheirKeyFrames)
{
    // Events 4-8 s and 12-14 s; one record before the window opens nothing.
    const std::string path = MakeRecording("whole", {{10, {{0, false, {}}}},
                                                     {100, {{4, false, {}}}},
                                                     {200, {{8, true, {}}}},
                                                     {300, {{12, false, {}}, {13, false, {}}}},
                                                     {350, {{14, true, {}}}}});
    const std::vector<Event> got = Search(path, Window(2, 19));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].startSecond, 4);
    EXPECT_EQ(got[0].endSecond, 8);
    EXPECT_EQ(got[0].startValue, 7);
    EXPECT_EQ(got[1].startSecond, 12);
    EXPECT_EQ(got[1].endSecond, 14);
    // The event as one frame: header, the payload's header, the records
    // from the one that opened it to the one that closed it, trailer.
    const size_t total = kHeader + 32 + 3 * kRecordSize;
    ASSERT_EQ(got[1].data.size(), total);
    EXPECT_EQ(std::string(got[1].data.begin(), got[1].data.begin() + 4), "QXAV");
    EXPECT_EQ(std::string(got[1].data.end() - 8, got[1].data.end() - 4), "qxav");
    EXPECT_EQ(got[1].data[total - 4], static_cast<uint8_t>(total));
    // The pictures are those of the key frames at 4 s and 12 s.
    EXPECT_GE(LumaPsnr(got[0].image, 100), 30);
    EXPECT_GE(LumaPsnr(got[1].image, 300), 30);
}

TEST(MotionSearch, RegionModeOpensOnlyOnMotionInTheRegion)
{
    // Region 64,32-128,96 of 704 x 576 over a 22 x 18 grid: rows 1 and 2,
    // cells 12 and 13 (the scan is ten cells to the right).
    const std::string path = MakeRecording("region", {{100, {{4, false, {{1, 5}, {5, 12}}}}},
                                                      {150, {{6, false, {{2, 13}}}}},
                                                      {225, {{9, true, {}}}}});
    __FILE_INFO_FRAME_SEARCH search = Window(0, 19);
    search.nRefRight = 704;
    search.nRefBottom = 576;
    search.nRegionLeft = 64;
    search.nRegionTop = 32;
    search.nRegionRight = 128;
    search.nRegionBottom = 96;
    const std::vector<Event> got = Search(path, search);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].startSecond, 6);
    EXPECT_EQ(got[0].endSecond, 9);
}

TEST(MotionSearch, AnEventStillOpenAtTheEndEndsWithTheWindow)
{
    const std::string path = MakeRecording("open", {{100, {{4, false, {}}}}});
    const std::vector<Event> got = Search(path, Window(0, 10));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].startSecond, 4);
    EXPECT_EQ(got[0].endSecond, 10);
}

// Payloads the detector must refuse or read within their bounds.
TEST(MotionDetector, RefusesShortPayloadsAndStaysInsideTheGrid)
{
    qxplay::CMotionDetect detector;
    __FILE_INFO_FRAME_SEARCH search = Window(0, 59);
    search.nRefRight = 704;
    search.nRefBottom = 576;
    search.nRegionRight = 704;
    search.nRegionBottom = 576;  // rows and cells past the grid
    detector.SetSearchCondition(&search);
    std::vector<uint8_t> header(40, 0);
    header[0] = 40;
    EXPECT_EQ(detector.InputData(header.data(), 40), 0);
    EXPECT_EQ(detector.InputData(nullptr, 100), 0);
    ParserTest::Bytes payload = Payload({{3, false, {{17, 31}}}});
    EXPECT_EQ(detector.InputData(payload.data(), static_cast<unsigned int>(payload.size())), 1);
    // A last record cut short is not read.
    ParserTest::Bytes two = Payload({{3, false, {}}, {4, false, {{17, 31}}}});
    EXPECT_EQ(detector.InputData(two.data(), static_cast<unsigned int>(two.size() - 1)), 1);
    payload[9] = 0;  // no columns: no motion, no division by zero
    EXPECT_EQ(detector.InputData(payload.data(), static_cast<unsigned int>(payload.size())), 1);
}

}  // namespace
