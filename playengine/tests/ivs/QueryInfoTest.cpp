// PLAY_QueryInfo about the last frame a port has shown, before and after a
// stream of dated pictures and sound has played.
#include <gtest/gtest.h>

#include <ctime>

#include "IvsTestSupport.h"
#include "PlayTestSupport.h"

using namespace ivstest;
using playtest::Received;

namespace {

int32_t At32(const std::vector<char>& b, size_t offset)
{
    int32_t v;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
}

int16_t At16(const std::vector<char>& b, size_t offset)
{
    int16_t v;
    std::memcpy(&v, b.data() + offset, 2);
    return v;
}

bool AllZero(const std::vector<char>& b, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (b[i] != 0) return false;
    return true;
}

struct Answer {
    int result;
    int answerLength;
    std::vector<char> buffer;
};

// Asks with a buffer of `length` bytes filled with 0x5A; the answer length
// starts at -7 so that an untouched one shows.
Answer Query(int port, int type, int length)
{
    Answer a{0, -7, std::vector<char>(static_cast<size_t>(length > 0 ? length : 64), 0x5A)};
    a.result = PLAY_QueryInfo(port, type, a.buffer.data(), length, &a.answerLength);
    return a;
}

// A port that has shown nothing: only the media information (all zero) and
// the current render number answer; lengths, null buffers and unknown types
// are refused.
TEST(QueryInfo, BeforeAnythingWasShown)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);

    struct Case {
        int type, length, result, answerLength;
    } cases[] = {{1, 100, 0, 24}, {2, 4, 0, 4}, {3, 24, 1, 24}, {4, 4, 0, -7},
                 {5, 56, 0, -7},  {6, 4, 0, -7}, {7, 4, 1, -7},  {8, 64, 0, -7}, {0, 64, 0, -7}};
    for (const Case& c : cases) {
        const Answer a = Query(p, c.type, c.length);
        EXPECT_EQ(a.result, c.result) << "type " << c.type;
        EXPECT_EQ(a.answerLength, c.answerLength) << "type " << c.type;
    }
    EXPECT_TRUE(AllZero(Query(p, 3, 24).buffer, 0, 24));
    EXPECT_EQ(At32(Query(p, 7, 4).buffer, 0), 0);

    for (int type = 1; type <= 7; ++type) {
        EXPECT_EQ(Query(p, type, -1).result, 0) << "negative length, type " << type;
        int length = 0;
        EXPECT_EQ(PLAY_QueryInfo(p, type, nullptr, 64, &length), 0) << "null buffer, type " << type;
    }
    EXPECT_EQ(Query(p, 3, 23).result, 0);
    EXPECT_EQ(Query(-1, 7, 4).result, 0);
    EXPECT_EQ(Query(512, 7, 4).result, 0);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

// Ten pictures of 160 x 120 at 25 per second dated 2050-06-15 10:20:30,
// with 16-bit mono sound at 16 kHz between them.
TEST(QueryInfo, AfterAStreamWasShown)
{
    const auto pictures = BarsPictures(10);
    ASSERT_EQ(pictures.size(), 10u);
    const uint32_t date = ParserTest::PackTime(2050, 6, 15, 10, 20, 30);
    ParserTest::Bytes stream;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const ParserTest::Bytes picture = PictureFrame(pictures, i, date);
        stream.insert(stream.end(), picture.begin(), picture.end());
        ParserTest::QxavFrame sound;
        sound.type = 0xF0;
        sound.seq = static_cast<uint32_t>(100 + i);
        sound.timeStamp = static_cast<uint16_t>(i * 40);
        sound.heads = ParserTest::HeadAudio(1, 16, 4);
        sound.body = ParserTest::Pattern(1280, static_cast<uint8_t>(i));
        const ParserTest::Bytes frame = ParserTest::BuildFrame(sound);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 22), 1);
    Received received;
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &playtest::OnFileEnd, &received), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_TRUE(playtest::PushAll(p, stream, 4096));
    ASSERT_EQ(PLAY_Flush(p), 1);
    ASSERT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));

    // Frame time: the whole buffer is zeroed around the six fields; a short
    // buffer is refused but still told the length it needs.
    Answer a = Query(p, 1, 100);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, 24);
    EXPECT_EQ(std::vector<int32_t>({At32(a.buffer, 0), At32(a.buffer, 4), At32(a.buffer, 8), At32(a.buffer, 12),
                                    At32(a.buffer, 16), At32(a.buffer, 20)}),
              std::vector<int32_t>({2050, 6, 15, 10, 20, 30}));
    EXPECT_TRUE(AllZero(a.buffer, 24, 100));
    a = Query(p, 1, 23);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.answerLength, 24);
    EXPECT_EQ(a.buffer[0], 0x5A);

    a = Query(p, 2, 4);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, 4);
    EXPECT_EQ(At32(a.buffer, 0), 25);

    a = Query(p, 3, 32);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, 24);
    EXPECT_EQ(At16(a.buffer, 0), 160);
    EXPECT_EQ(At16(a.buffer, 4), 120);
    EXPECT_EQ(a.buffer[8], 25);
    EXPECT_EQ(At32(a.buffer, 12), 1);
    EXPECT_EQ(At32(a.buffer, 16), 16);
    EXPECT_EQ(At32(a.buffer, 20), 16000);
    EXPECT_TRUE(AllZero(a.buffer, 24, 32));

    a = Query(p, 4, 8);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, -7);
    EXPECT_EQ(At32(a.buffer, 0), 10);
    EXPECT_TRUE(AllZero(a.buffer, 4, 8));

    a = Query(p, 5, 64);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, 56);
    EXPECT_EQ(std::vector<int32_t>({At32(a.buffer, 0), At32(a.buffer, 4), At32(a.buffer, 8), At32(a.buffer, 12),
                                    At32(a.buffer, 16), At32(a.buffer, 20)}),
              std::vector<int32_t>({30, 20, 10, 15, 6, 2050}));
    EXPECT_TRUE(AllZero(a.buffer, 24, 56));
    EXPECT_EQ(a.buffer[56], 0x5A) << "only the 56-byte record is written";
    EXPECT_EQ(Query(p, 5, 55).result, 0);

    // Source time: the date as local time of this machine, 2050 counted as 2037.
    std::tm local{};
    local.tm_year = 2037 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = 10;
    local.tm_min = 20;
    local.tm_sec = 30;
    local.tm_isdst = -1;
    a = Query(p, 6, 4);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.answerLength, 4);
    EXPECT_EQ(static_cast<uint32_t>(At32(a.buffer, 0)), static_cast<uint32_t>(std::mktime(&local)));

    a = Query(p, 7, 4);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(At32(a.buffer, 0), 10);

    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

}  // namespace
