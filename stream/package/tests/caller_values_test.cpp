// A caller's rates, scales and sizes at the edges of their types, through the
// plain writer interface of every writer type: nothing traps, every answer is
// one the interface names, and the header fields that take a product or a
// quotient of such a value hold it, or the field's largest, never a number
// that wrapped around.

#include "PackageTestUtil.h"
#include "WriterFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace PackageTest;

namespace {

const unsigned kWriterTypes[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};
const uint32_t kEdges[] = {0, 1, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};

// Reads every byte of each chunk, so that a chunk reaching past what the
// writer owns shows under the address sanitizer.
struct Toucher {
    size_t chunks = 0;
    unsigned sum = 0;
    static void OnData(SGOutputData* out, void* user)
    {
        Toucher& t = *static_cast<Toucher*>(user);
        ++t.chunks;
        ASSERT_TRUE(out->nDataLen == 0 || out->pData != nullptr);
        for (uint32_t i = 0; i < out->nDataLen; ++i)
            t.sum += out->pData[i];
    }
};

// The members of the frame and header records a caller's value can land in.
enum Field {
    WIDTH, HEIGHT, FRAME_RATE, SAMPLE_RATE, BITS, CHANNELS, BIT_RATE, TIME_STAMP, DEINTERLACE, SLICES,
    RESERVE, RTP_PACKET_LENGTH, RTP_AUDIO_CLOCK, FIELD_COUNT
};

void SetFrameField(SGFrameInfo& frame, Field field, uint32_t v)
{
    switch (field) {
    case WIDTH: frame.nWidth = v; break;
    case HEIGHT: frame.nHeight = v; break;
    case FRAME_RATE: frame.nFrameRate = v; break;
    case SAMPLE_RATE: frame.nSampleRate = v; break;
    case BITS: frame.nBitsPerSample = v; break;
    case CHANNELS: frame.nChannels = v; break;
    case BIT_RATE: frame.nBitRate = v; break;
    case TIME_STAMP: frame.nTimeStamp = v; break;
    case DEINTERLACE: frame.nDeinterlace = v; break;
    case SLICES:
        frame.nSliceFlag = 1;
        frame.nSliceRows = v;
        frame.nSliceCols = v;
        break;
    default: break;
    }
}

// A header record with every value of the video and audio parts set to `v`
// for the fields that have one.
SGHeaderInfo Header(Field field, uint32_t v)
{
    SGHeaderInfo info;
    std::memset(&info, 0, sizeof(info));
    info.dwSize = sizeof(info);
    info.video = {1, 2, 704, 576, 25, {}};
    info.audio = {1, 14, 1, 16, 8000, {}};
    switch (field) {
    case WIDTH: info.video.nWidth = v; break;
    case HEIGHT: info.video.nHeight = v; break;
    case FRAME_RATE: info.video.nFrameRate = v; break;
    case SAMPLE_RATE: info.audio.nSampleRate = v; break;
    case BITS: info.audio.nBitsPerSample = v; break;
    case CHANNELS: info.audio.nChannels = v; break;
    case RESERVE: info.nReserveSize = v; break;
    case TIME_STAMP: info.llTimeStampBase = v; break;
    default: break;
    }
    return info;
}

bool Named(int answer)
{
    return answer == SG_OK || answer == SG_ERR_REFUSED;
}

// H.264 key frame (parameter sets and a slice), a predicted frame, then one
// frame of each audio coding and an extension frame, every one with `v` in
// `field`; then the backup and the tail.
void Drive(unsigned type, Field field, uint32_t v)
{
    SCOPED_TRACE("writer type " + std::to_string(type) + ", field " + std::to_string(field) + ", value " +
                 std::to_string(v));
    Toucher sink;
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.pUserData = &sink;
    param.pfnDataCallback = &Toucher::OnData;
    void* handle = SG_CreateHandle(type, &param);
    ASSERT_NE(handle, nullptr);
    if (field == RTP_PACKET_LENGTH || field == RTP_AUDIO_CLOCK) {
        SGRtpPackageParam rtp;
        std::memset(&rtp, 0, sizeof(rtp));
        rtp.dwSize = sizeof(rtp);
        rtp.nMaxPacketLength = field == RTP_PACKET_LENGTH ? v : 0;
        rtp.nAudioSample = field == RTP_AUDIO_CLOCK ? v : 8000;
        EXPECT_EQ(SG_SetParam(handle, 0, &rtp, sizeof(rtp)), SG_OK);
    }
    SGHeaderInfo info = Header(field, v);
    EXPECT_TRUE(Named(SG_CreateHeader(handle, &info)));

    Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0x8C, 0x8D, 0x40, 0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80,
                 0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x21, 0xFF};
    Bytes predicted = {0, 0, 0, 1, 0x41, 0x9A, 0x02, 0x04};
    Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x7F, 0xFC, 0x21, 0x10, 0x04}; // one 10-byte AAC frame
    Bytes mp2 = {0xFF, 0xFD, 0x84, 0xC4, 1, 2, 3, 4, 5, 6, 7, 8};
    Bytes samples = Filler(320);
    Bytes extension = Filler(24);
    SGSliceBlock blocks[4] = {}; // a grid of more blocks is refused before its blocks are read
    std::vector<SGFrameInfo> frames = {Video(0, key), Video(1, predicted),  Audio(26, 48000, 1, 0, adts),
                                       Audio(31, 48000, 1, 0, mp2), Audio(16, 8000, 1, 0, samples),
                                       Audio(14, 8000, 1, 0, samples), Frame(3, 5, 0, extension)};
    for (int round = 0; round < 2; ++round) {
        for (SGFrameInfo frame : frames) {
            frame.nTimeStamp = 40 * (round + 1);
            frame.pSliceBlocks = blocks;
            SetFrameField(frame, field, v);
            EXPECT_TRUE(Named(SG_InputFrame(handle, &frame))) << "frame type " << frame.nFrameType;
        }
    }
    SGOutputData backup;
    std::memset(&backup, 0, sizeof(backup));
    EXPECT_GE(SG_GetBackup(handle, &backup), 0);
    EXPECT_TRUE(Named(SG_CreateTailer(handle, nullptr)));
    EXPECT_EQ(SG_DestroyHandle(handle), SG_OK);
}

} // namespace

TEST(CallerValues, EveryWriterTakesEdgeValuesInEveryField)
{
    for (unsigned type : kWriterTypes)
        for (int field = 0; field < FIELD_COUNT; ++field)
            for (uint32_t v : kEdges)
                Drive(type, static_cast<Field>(field), v);
}

namespace {

size_t Find(const Bytes& bytes, const Bytes& pattern, size_t from = 0)
{
    for (size_t i = from; i + pattern.size() <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, pattern.data(), pattern.size()) == 0)
            return i;
    return std::string::npos;
}

size_t Find(const Bytes& bytes, const char* text, size_t from = 0)
{
    return Find(bytes, Bytes(text, text + std::strlen(text)), from);
}

uint32_t Be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

uint32_t Be24(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 16 | uint32_t(b[at + 1]) << 8 | b[at + 2];
}

uint32_t Le32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

Bytes g_key = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0x8C, 0x8D, 0x40, 0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80,
               0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x21, 0xFF};

// The program-stream map of a key frame at `rate` frames per second.
Bytes PsKeyFrame(unsigned type, uint32_t rate)
{
    FileWriter w(type);
    SGFrameInfo key = Video(0, g_key, 704, 576, rate, 4);
    key.nTimeStamp = 40;
    EXPECT_EQ(w.Put(key), SG_OK);
    return w.file.bytes;
}

// The RTP time stamp of the third of three audio frames 40 ms apart: the
// step the audio clock gives 40 ms.
uint32_t RtpAudioStep(uint32_t clock)
{
    StreamWriter w(9);
    SGRtpPackageParam rtp;
    std::memset(&rtp, 0, sizeof(rtp));
    rtp.nAudioSample = clock;
    EXPECT_EQ(SG_SetParam(w.handle, 0, &rtp, sizeof(rtp)), SG_OK);
    Bytes sound = Filler(100);
    Bytes last;
    for (uint32_t t : {40u, 80u, 120u}) {
        SGFrameInfo frame = Audio(14, 8000, 1, 0, sound);
        frame.nTimeStamp = t;
        last = w.Put(frame);
    }
    return last.size() >= 10 ? Be32(last, 6) : 0; // after the two length bytes
}

} // namespace

TEST(CallerValues, FieldsOfProductsAndQuotientsNeitherTrapNorWrap)
{
    // Half a frame's time in 90 kHz units: a rate of 0x80000000 used to
    // double to 0 and divide by it.
    struct PsCase {
        unsigned type;
        uint32_t rate;
        uint32_t halfFrame;
    } psCases[] = {{11, 25, 1800}, {11, 0x80000000u, 0}, {11, 0xFFFFFFFFu, 0}, {18, 0x80000000u, 0},
                   {11, 0, 0}};
    for (const PsCase& c : psCases) {
        const Bytes out = PsKeyFrame(c.type, c.rate);
        const size_t map = Find(out, Bytes{0x00, 0x00, 0x01, 0xBC});
        ASSERT_NE(map, std::string::npos) << c.type << " " << c.rate;
        EXPECT_EQ(Be24(out, map + 12 + 9), c.halfFrame) << c.type << " " << c.rate;
    }
    // The maker's map keeps ten times the rate in 16 bits.
    const Bytes maker = PsKeyFrame(17, 0x80000000u);
    const size_t map = Find(maker, "DEZA");
    ASSERT_NE(map, std::string::npos);
    EXPECT_EQ(maker[map + 12], 0xFF);
    EXPECT_EQ(maker[map + 13], 0xFF);

    // 40 ms of an RTP audio clock, modulo 2^32 as RTP time stamps run.
    EXPECT_EQ(RtpAudioStep(8000), 320u);
    EXPECT_EQ(RtpAudioStep(0x80000000u), 85899345u);
    EXPECT_EQ(RtpAudioStep(0xFFFFFFFFu), 171798691u);

    // ASF: the audio stream's average byte rate (rate × bits / 8).
    {
        FileWriter w(1);
        Bytes sound = Filler(160);
        EXPECT_EQ(w.Put(Video(0, g_key)), SG_OK);
        SGFrameInfo alaw = Audio(14, 0x80000000u, 1, 0, sound);
        EXPECT_EQ(w.Put(alaw), SG_OK);
        const Bytes& file = w.Finish();
        // Header object, file properties, header extension (634 - both
        // streams), the video stream, then the audio stream's wave format.
        const size_t wave = 30 + 104 + (634 - 129 - 116) + 129 + 78;
        ASSERT_GT(file.size(), wave + 12);
        EXPECT_EQ(Le32(file, wave + 4), 0x80000000u);
        EXPECT_EQ(Le32(file, wave + 8), 0xFFFFFFFFu);
    }

    // AVI: the picture size (width × height × 3), and the PCM stream's rate
    // (2 × sample rate) and average byte rate.
    {
        FileWriter w(2);
        SGFrameInfo key = Video(0, g_key, 0x10000, 0x10000, 25, 4);
        EXPECT_EQ(w.Put(key), SG_OK);
        Bytes sound = Filler(320);
        EXPECT_EQ(w.Put(Audio(16, 0x80000000u, 1, 0, sound)), SG_OK);
        const Bytes& file = w.Finish();
        const size_t vids = Find(file, "strf");
        ASSERT_NE(vids, std::string::npos);
        EXPECT_EQ(Le32(file, vids + 8 + 20), 0xFFFFFFFFu);
        const size_t auds = Find(file, "auds");
        ASSERT_NE(auds, std::string::npos);
        EXPECT_EQ(Le32(file, auds + 24), 0xFFFFFFFFu);
        const size_t wave = Find(file, "strf", auds);
        ASSERT_NE(wave, std::string::npos);
        EXPECT_EQ(Le32(file, wave + 8 + 8), 0xFFFFFFFFu);
    }

    // MP4: the track header's 16.16 picture size.
    {
        FileWriter w(0);
        SGFrameInfo key = Video(0, g_key, 0x10000, 0x7FFF, 25, 4);
        EXPECT_EQ(w.Put(key), SG_OK);
        const Bytes& file = w.Finish();
        const size_t tkhd = Find(file, "tkhd");
        ASSERT_NE(tkhd, std::string::npos);
        EXPECT_EQ(Be32(file, tkhd + 80), 0xFFFF0000u);
        EXPECT_EQ(Be32(file, tkhd + 84), 0x7FFF0000u);
    }
}
