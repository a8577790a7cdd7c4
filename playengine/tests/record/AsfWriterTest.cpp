// The ASF builder's packets, times, index and header, read back byte by byte.
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "record/ASFRecorder.h"
#include "record/ASFencode.h"

using namespace qxplay;
using namespace recordtest;

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

std::vector<Bytes> Drain(CASFencode& asf)
{
    std::vector<Bytes> packets;
    while (ASF_INFO* p = asf.get_asf_nextframe()) {
        packets.emplace_back(p->data, p->data + p->length);
        asf.free_asf_frame(p);
    }
    return packets;
}

}  // namespace

TEST(AsfWriter, FramesAreCutInto2048BytePayloads)
{
    struct Case {
        uint32_t length;
        size_t packets;
        uint16_t indexCount;
        uint16_t lastPadding;
    } cases[] = {{5000, 3, 3, 1144}, {4096, 2, 3, 0}, {1, 1, 1, 2047}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CASFencode asf;
        Bytes body(c.length);
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7);
        __SF_FRAME_INFO key = Video(body, true, 1);
        asf.InputData(&key);
        const std::vector<Bytes> packets = Drain(asf);
        ASSERT_EQ(packets.size(), c.packets);
        Bytes joined;
        for (size_t i = 0; i < packets.size(); ++i) {
            const uint8_t* p = packets[i].data();
            ASSERT_EQ(packets[i].size(), 2076u);
            EXPECT_EQ(p[0], 0x82);
            EXPECT_EQ(p[3], 0x90);
            EXPECT_EQ(p[4], 0x5D);
            EXPECT_EQ(p[13], 0x82);  // video, key frame
            EXPECT_EQ(p[14], 1);     // first media object
            EXPECT_EQ(Le32(p + 15), i * 2048);
            EXPECT_EQ(Le32(p + 20), c.length);
            const uint16_t padding = Le16(p + 5);
            EXPECT_EQ(padding, i + 1 == packets.size() ? c.lastPadding : 0);
            joined.insert(joined.end(), p + 28, p + 28 + 2048 - padding);
        }
        EXPECT_EQ(joined, body);
        ASF_HEAD* index = asf.get_asf_end_head();
        ASSERT_NE(index, nullptr);
        ASSERT_EQ(index->length, 62u);
        EXPECT_EQ(Le32(index->data + 48), c.indexCount);  // largest packet count
        EXPECT_EQ(Le32(index->data + 52), 1u);            // entries
        EXPECT_EQ(Le32(index->data + 56), 0u);            // packet number
        EXPECT_EQ(Le16(index->data + 60), c.indexCount);
    }
}

TEST(AsfWriter, VideoTimesFollowSequenceNumbersAndRate)
{
    struct Case {
        uint8_t rate;
        std::vector<int> seqs;
        std::vector<uint32_t> times;
    } cases[] = {
        {25, {9, 10, 11, 14}, {0, 40, 80, 200}},
        {30, {1, 2, 3}, {0, 33, 66}},
        {25, {5, 6, 6}, {0, 40, 80}},  // a repeated number still moves on one interval
    };
    for (const Case& c : cases) {
        CASFencode asf;
        std::vector<uint32_t> times;
        for (size_t i = 0; i < c.seqs.size(); ++i) {
            Bytes body(100, 1);
            __SF_FRAME_INFO f = Video(body, i == 0, c.seqs[i], 352, 288, c.rate);
            asf.InputData(&f);
            for (const Bytes& p : Drain(asf)) times.push_back(Le32(p.data() + 24));
        }
        EXPECT_EQ(times, c.times);
    }
}

TEST(AsfWriter, MediaObjectNumbersWrapAndAudioLastsByItsFormat)
{
    CASFencode asf;
    Bytes body(10, 2);
    std::vector<uint8_t> numbers;
    for (int i = 0; i < 257; ++i) {
        __SF_FRAME_INFO f = Video(body, i == 0, i + 1);
        asf.InputData(&f);
        for (const Bytes& p : Drain(asf)) numbers.push_back(p[14]);
    }
    ASSERT_EQ(numbers.size(), 257u);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[255], 0);
    EXPECT_EQ(numbers[256], 1);

    // 320 bytes of 8 kHz 16-bit mono last 20 ms: a repeated sequence number
    // moves the audio time on by that.
    Bytes pcm(320, 3);
    __SF_FRAME_INFO audio = Frame(pcm, 2, 0, 300);
    audio.nEncodeType = 16;
    audio.nSamplesPerSec = 8000;
    audio.nBitsPerSample = 16;
    audio.nChannels = 1;
    std::vector<uint32_t> times;
    for (int i = 0; i < 2; ++i) {
        asf.InputData(&audio);
        for (const Bytes& p : Drain(asf)) {
            EXPECT_EQ(p[13], 0x81);
            times.push_back(Le32(p.data() + 24));
        }
    }
    const uint32_t video = 256 * 40;
    EXPECT_EQ(times, (std::vector<uint32_t>{video, video + 20}));
    // A zero in the format makes no packet instead of dividing by zero.
    audio.nChannels = 0;
    audio.nFrameID = 400;
    asf.InputData(&audio);
    EXPECT_TRUE(Drain(asf).empty());
}

TEST(AsfWriter, HeaderKeeps768BytesWithAndWithoutAudio)
{
    struct Case {
        _FILE_PROPERTIES properties;
        uint32_t extension, objects;
    } cases[] = {
        {{2, 0, 25, 352, 288, 0, 0, 0}, 487, 3},
        {{2, 1, 25, 352, 288, 1, 16, 8000}, 371, 4},
    };
    for (const Case& c : cases) {
        CASFencode asf;
        ASF_HEAD* head = asf.get_asf_head(c.properties);
        ASSERT_NE(head, nullptr);
        ASSERT_EQ(head->length, 818u);
        EXPECT_EQ(Le32(head->data + 16), 768u);
        EXPECT_EQ(Le32(head->data + 24), c.objects);
        EXPECT_EQ(Le32(head->data + 134 + 16), c.extension);
        EXPECT_EQ(Le32(head->data + 768 + 16), 50u);  // data object without packets
    }
}

// 40 key frames of 25 packets each: the file is the header, 1000 packets and
// an index of 40 entries, and says so in its file properties.
TEST(AsfWriter, ClosedFileCarriesItsFinalSize)
{
    const std::string dir = TestDir("asf_size");
    std::string path = dir + "/size.asf";
    CASFRecorder recorder;
    ASSERT_EQ(recorder.Open(&path[0], 0, 0, nullptr), 1);
    Bytes body(2048 * 24 + 100, 5);
    for (int i = 0; i < 40; ++i) {
        __SF_FRAME_INFO f = Video(body, true, i + 1);
        EXPECT_EQ(recorder.Write(&f, nullptr, nullptr), 1);
    }
    EXPECT_EQ(recorder.Close(), 1);
    const Bytes file = ReadAll(path);
    const uint64_t size = 818 + 1000 * 2076 + 56 + 40 * 6;
    ASSERT_EQ(file.size(), size);
    EXPECT_EQ(Le32(file.data() + 30 + 40), size);
    EXPECT_EQ(Le32(file.data() + 30 + 56), 1000u);               // packets
    EXPECT_EQ(Le32(file.data() + 30 + 64), 39u * 40 * 10000);    // play duration
    EXPECT_EQ(Le32(file.data() + 768 + 16), 1000u * 2076 + 50);  // data object

    // Closed before any key frame: the file stays empty.
    std::string empty = dir + "/empty.asf";
    CASFRecorder none;
    ASSERT_EQ(none.Open(&empty[0], 0, 0, nullptr), 1);
    Bytes p(10, 1);
    __SF_FRAME_INFO pf = Video(p, false, 1);
    EXPECT_EQ(none.Write(&pf, nullptr, nullptr), 0);
    none.Close();
    EXPECT_TRUE(ReadAll(empty).empty());
}
