// The maker's program-stream flavour: map entries, clocks, and the file
// reader that re-extracts payloads by index.
#include "IndexScan.h"
#include "StreamParser/StreamParserApi.h"
#include "formats/QXPSStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace Velkor {
namespace StreamParser {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Pes(unsigned char id, const Bytes& payload)
{
    const int length = static_cast<int>(3 + payload.size());
    Bytes out = {0, 0, 1, id, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length), 0x80, 0, 0};
    return out + payload;
}

struct Frames : IFrameCallBack {
    std::vector<SP_FRAME_INFO> info;
    std::vector<Bytes> body;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        info.push_back(*frame);
        body.emplace_back(frame->frameBody, frame->frameBody + frame->frameBodyLen);
        return 0;
    }
};

// Map (video entry 64 wide, 48 high, rate 50/2, H.264), a video pack, a
// pack with only video, and the closing pack start.
Bytes Stream()
{
    Bytes info(20, 0);
    info[7] = 8;
    info[8] = 0x12, info[9] = 0x74;
    info[10] = 0x12, info[11] = 0x34 + 48;
    info[13] = 50, info[15] = 2;
    Bytes map = {0, 0, 1, 0xBC, 0, 0, 0xE0, 0xFF, 0, 0, 0, 24, 0x1B, 0xE0, 0, 20};
    map = map + info + Bytes{0, 0, 0, 0};
    map[5] = static_cast<unsigned char>(map.size() - 6);
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xC3, 0xF8};
    return pack + map + Pes(0xE0, Bytes(30, 7)) + pack + Pes(0xE0, Bytes(20, 8)) + pack;
}

TEST(QxpsStream, ClockCarriesIntoTheNextMonth)
{
    SP_TIME clock{2015, 2, 28, 23, 59, 59, 990};
    CQXPSStream::AdvanceClock(clock, 20);
    EXPECT_EQ(clock.year, 2015);
    EXPECT_EQ(clock.month, 3);
    EXPECT_EQ(clock.day, 1);
    EXPECT_EQ(clock.hour, 0);
    EXPECT_EQ(clock.millisecond, 10);
    SP_TIME leap{2016, 12, 31, 23, 59, 59, 999};
    CQXPSStream::AdvanceClock(leap, 1);
    EXPECT_EQ(leap.year, 2017);
    EXPECT_EQ(leap.month, 1);
    EXPECT_EQ(leap.day, 1);
}

// A pack with the map (video entry 64 x 0x12 wide, rate 50/2) and a video
// PES gives a key frame; the next pack with only a video PES a predicted one.
TEST(QxpsStream, MapEntriesDescribeFrames)
{
    Bytes stream = Stream();
    CQXPSStream parser;
    CLogicData window;
    window.Init(0);
    window.JoinData(stream.data(), static_cast<int>(stream.size()));
    Frames out;
    parser.ParseData(&window, &out);
    ASSERT_EQ(out.info.size(), 2u);
    EXPECT_EQ(out.info[0].frameSubType, 0);
    EXPECT_EQ(out.info[0].width, 64);
    EXPECT_EQ(out.info[0].height, 48);
    EXPECT_EQ(out.info[0].frameRate, 25);
    EXPECT_EQ(out.info[0].encodeType, 4);
    EXPECT_EQ(out.info[0].frameBodyLen, 30u);
    EXPECT_EQ(out.info[1].frameSubType, 1);
    EXPECT_EQ(out.info[1].width, 64);
}

// Frames are indexed at their packs and read back as the payload of the
// PES packets of their kind.
TEST(QxpsFile, ReadsPayloadsBackByIndex)
{
    const std::string path = testing::TempDir() + "qxps_file_test.ps";
    const Bytes stream = Stream();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(stream.data(), 1, stream.size(), f);
    std::fclose(f);
    ParserTest::ScanDone done;
    const intptr_t h = SP_CreateFileParserEx(31, path.c_str(), ParserTest::ScanDone::OnIndex, &done);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(done.Wait());
    int count = 0;
    ASSERT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    // The closing pack holds no PES: it is a frame of type 0.
    ASSERT_EQ(count, 3);
    const Bytes expected[2] = {Bytes(30, 7), Bytes(20, 8)};
    for (int i = 0; i < 2; ++i) {
        SP_INDEX_INFO index{};
        SP_FRAME_INFO frame{};
        index.index = static_cast<uint32_t>(i);
        ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0);
        EXPECT_EQ(Bytes(frame.frameBody, frame.frameBody + frame.frameBodyLen), expected[i]);
        EXPECT_EQ(frame.frameSubType, i == 0 ? 0 : 1);
    }
    SP_Destroy(h);
    std::remove(path.c_str());
}

} // namespace
} // namespace StreamParser
} // namespace Velkor
