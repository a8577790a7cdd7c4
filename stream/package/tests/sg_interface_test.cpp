// The plain writer interface: handle types, argument checks and the callback contract.

#include "PackageTestUtil.h"

#include "Infra/PrintLog.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace PackageTest;

TEST(SGInterface, TypesWithoutPackerGiveNull)
{
    for (unsigned type : {7u, 10u, 19u, 100u})
        EXPECT_EQ(SG_CreateHandle(type, nullptr), nullptr) << type;
    void* kav = SG_CreateHandle(3, nullptr);
    EXPECT_NE(kav, nullptr);
    EXPECT_EQ(SG_DestroyHandle(kav), 0);
}

TEST(SGInterface, NullHandleAndNullArguments)
{
    SGFrameInfo frame;
    SGOutputData out;
    SGRtpPackageParam rtp;
    unsigned size = 64;
    EXPECT_EQ(SG_DestroyHandle(nullptr), 1);
    EXPECT_EQ(SG_CreateHeader(nullptr, nullptr), 1);
    EXPECT_EQ(SG_InputFrame(nullptr, &frame), 1);
    EXPECT_EQ(SG_CreateTailer(nullptr, nullptr), 1);
    EXPECT_EQ(SG_GetBackup(nullptr, &out), 1);
    EXPECT_EQ(SG_SetParam(nullptr, 0, &rtp, 64), 1);
    EXPECT_EQ(SG_GetParam(nullptr, 0, &rtp, &size), 1);

    void* handle = SG_CreateHandle(3, nullptr);
    EXPECT_EQ(SG_InputFrame(handle, nullptr), 3);
    EXPECT_EQ(SG_SetParam(handle, 0, nullptr, 64), 3);
    EXPECT_EQ(SG_GetParam(handle, 0, &rtp, nullptr), 3);
    SG_DestroyHandle(handle);
}

namespace {
int g_mismatchLines = 0;
bool CountMismatch(const char* text)
{
    if (std::strstr(text, "<StreamPackageAPI> not match!"))
        ++g_mismatchLines;
    return true;
}
} // namespace

TEST(SGInterface, FrameRecordOfWrongSizeIsRefusedAndLogged)
{
    const Velkor::Infra::PrintHookProc hook(&CountMismatch);
    g_mismatchLines = 0;
    Velkor::Infra::attachPrint(hook);
    Collector sink;
    SGCreateParam param = sink.Param();
    void* handle = SG_CreateHandle(3, &param);
    Bytes payload(10, 1);
    SGFrameInfo frame = Video(0, payload);
    for (uint32_t size : {263u, 265u}) {
        frame.dwSize = size;
        EXPECT_EQ(SG_InputFrame(handle, &frame), 3);
    }
    EXPECT_EQ(SG_InputFrame(handle, nullptr), 3); // refused without a line
    Velkor::Infra::detachPrint(hook);
    EXPECT_EQ(g_mismatchLines, 2);
    EXPECT_TRUE(sink.chunks.empty());
    SG_DestroyHandle(handle);
}

TEST(SGInterface, AllNullCallbacksBehaveLikeNoRecord)
{
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    void* handle = SG_CreateHandle(3, &param);
    Bytes payload(100, 7);
    SGFrameInfo frame = Video(0, payload);
    EXPECT_EQ(SG_CreateHeader(handle, nullptr), 0);
    EXPECT_EQ(SG_InputFrame(handle, &frame), 0); // goes to the do-nothing callback
    EXPECT_EQ(SG_CreateTailer(handle, nullptr), 0);
    SG_DestroyHandle(handle);
}

TEST(SGInterface, ParametersOfNonRtpHandlesAreIgnored)
{
    void* handle = SG_CreateHandle(3, nullptr);
    SGRtpPackageParam rtp;
    std::memset(&rtp, 0, sizeof(rtp));
    EXPECT_EQ(SG_SetParam(handle, 0, &rtp, 64), 0);
    unsigned size = 64;
    EXPECT_EQ(SG_GetParam(handle, 0, &rtp, &size), 0);
    EXPECT_EQ(size, 0u);

    SGOutputData backup;
    std::memset(&backup, 0xFF, sizeof(backup));
    EXPECT_EQ(SG_GetBackup(handle, &backup), 0); // QXAV has no header: empty backup
    const unsigned char* data = backup.pData; // a packed field: compared by value
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(backup.nDataLen, 0u);
    SG_DestroyHandle(handle);
}

// A frame whose coding the writer does not carry is refused with
// SG_ERR_REFUSED and writes nothing; the codings it does carry are taken.
// Each writer has its header and, where it needs one to start, a key frame.
TEST(SGInterface, CodingsAWriterDoesNotCarryAreRefused)
{
    Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0x8C, 0x8D, 0x40, 0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80,
                 0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x21, 0xFF};
    Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x7F, 0xFC, 0x21, 0x10, 0x04};
    Bytes mp2 = {0xFF, 0xFD, 0x84, 0xC4, 1, 2, 3, 4, 5, 6, 7, 8};
    Bytes samples = Filler(320), mpeg4 = Filler(40), hevc = {0, 0, 0, 1, 0x26, 0x01, 0xAF};
    const SGFrameInfo aac = Audio(26, 48000, 1, 0, adts), layer2 = Audio(31, 48000, 1, 0, mp2),
                      pcm = Audio(16, 8000, 1, 0, samples), alaw = Audio(14, 8000, 1, 0, samples),
                      alaw16k = Audio(14, 16000, 1, 0, samples), mulaw = Audio(22, 8000, 1, 0, samples),
                      h265 = Video(0, hevc, 352, 288, 25, 12), part2 = Video(0, mpeg4, 352, 288, 25, 1);
    struct Case {
        unsigned type;
        SGFrameInfo frame;
        int answer;
    } cases[] = {
        {16, aac, 3}, {16, mulaw, 3}, {16, alaw, 0},                   // WAV: A-law and 16-bit PCM
        {1, aac, 3},  {5, layer2, 3}, {1, alaw, 0},   {5, pcm, 0},     // ASF: codings with a WAVE tag
        {2, aac, 3},  {2, layer2, 3}, {2, mulaw, 0},                   // AVI: the same
        {4, aac, 3},  {8, alaw, 3},   {8, part2, 3},  {4, pcm, 0},     // FLV: H.264 and PCM
        {0, pcm, 3},  {12, alaw, 3},  {6, h265, 3},   {14, aac, 0},    // MP4 family: AAC and layer II
        {11, aac, 3}, {11, layer2, 0},                                 // standard program stream: layer II
        {17, alaw, 3}, {17, aac, 0},                                   // the maker's: AAC and layer II
        {18, alaw16k, 3}, {18, alaw, 0},                               // GA/YS: A-law at 8 kHz only
        {13, aac, 3},                                                  // Matroska: video only
        {3, aac, 0},  {9, aac, 0},                                     // QXAV and RTP carry any frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("writer type " + std::to_string(c.type) + ", encode type " +
                     std::to_string(c.frame.nEncodeType));
        Collector sink;
        SGCreateParam param = sink.Param();
        void* handle = SG_CreateHandle(c.type, &param);
        ASSERT_NE(handle, nullptr);
        SG_CreateHeader(handle, nullptr);
        if (c.frame.nFrameType == 2 && c.type != 16) {
            SGFrameInfo start = Video(0, key, 352, 288, 25, 4);
            EXPECT_EQ(SG_InputFrame(handle, &start), SG_OK);
        }
        const size_t before = sink.chunks.size();
        SGFrameInfo frame = c.frame;
        EXPECT_EQ(SG_InputFrame(handle, &frame), c.answer);
        if (c.answer != SG_OK) {
            bool wrote = false;
            for (size_t i = before; i < sink.chunks.size(); ++i)
                wrote = wrote || !sink.chunks[i].data.empty();
            EXPECT_FALSE(wrote);
        }
        SG_DestroyHandle(handle);
    }
}

// Records are read no further than the dwSize their caller declares: the
// members past it take their defaults; 0 counts as the whole record.
TEST(SGInterface, RecordsAreReadNoFurtherThanTheirSize)
{
    Bytes payload(10, 1);
    const uint32_t sizes[] = {4, offsetof(SGCreateParam, pfnDataCallback), sizeof(SGCreateParam), 0};
    const bool used[] = {false, false, true, true};
    for (size_t i = 0; i < 4; ++i) {
        Collector sink;
        SGCreateParam param = sink.Param();
        param.dwSize = sizes[i];
        void* handle = SG_CreateHandle(3, &param);
        SGFrameInfo frame = Video(0, payload);
        EXPECT_EQ(SG_CreateHeader(handle, nullptr), SG_OK);
        EXPECT_EQ(SG_InputFrame(handle, &frame), SG_OK);
        EXPECT_EQ(!sink.chunks.empty(), used[i]) << sizes[i];
        SG_DestroyHandle(handle);
    }
    // A header record that declares only its video part leaves the MP4
    // family's reserve at 0, whatever lies behind it.
    for (uint32_t size : {uint32_t(offsetof(SGHeaderInfo, nReserveSize)), uint32_t(sizeof(SGHeaderInfo))}) {
        Collector sink;
        SGCreateParam param = sink.Param();
        void* handle = SG_CreateHandle(0, &param);
        SGHeaderInfo info;
        std::memset(&info, 0, sizeof(info));
        info.dwSize = size;
        info.nReserveSize = 1000;
        EXPECT_EQ(SG_CreateHeader(handle, &info), SG_OK);
        size_t bytes = 0;
        for (const Chunk& c : sink.chunks)
            bytes += c.data.size();
        EXPECT_EQ(bytes, size == sizeof(SGHeaderInfo) ? 32u + 8 + 1000 + 8 : 32u + 8 + 8) << size;
        SG_DestroyHandle(handle);
    }
}
