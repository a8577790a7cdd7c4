// Layout of the frame records (the index export buffer stores them raw) and
// their filling from the stream parser's records.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <thread>

#include "play/PlayMethod.h"
#include "play/PlayRecords.h"

using namespace qxplay;

// Pins the byte positions inside the frame records, then checks the conversion that fills them and
// the path of one audio block through the play method. The layout tests compare offsetof with
// fixed numbers, so a field moved or resized fails by name. The conversion tests start from zeroed
// records, set only the inputs of interest and read the result back, including values the
// conversion writes into its own source. The last test queues a block in a running CPlayMethod and
// waits for a callback on a stub graph, which keeps what it was handed for the checks made after
// Stop.
TEST(FrameRecords, PackedLayoutOfTheExportedRecords)
{
    // The two pointers near the front fix everything behind them: pHeader takes bytes 8 to 15, so
    // nLength sits at 16. With 4-byte pointers the later offsets would all shift, hence an
    // assertion that ends the test at once.
    ASSERT_EQ(sizeof(void*), 8u) << "the byte positions below are those of a 64-bit build";
    EXPECT_EQ(sizeof(__SF_FRAME_INFO), 524u);
    // The index record is 32 bytes of its own fields followed by a whole frame record: 32 + 524 =
    // 556. Growing the frame record therefore changes both sizes.
    EXPECT_EQ(sizeof(__SF_AVINDEX_INFO), 556u);
    struct Field {
        const char* name;
        size_t offset;
        size_t expected;
    };
// One token supplies both the printed name and the offset, so the two cannot drift apart. The
// record type is fixed inside the macro, which is why it is undefined and defined again for the
// index record.
#define AT(field, where) Field{#field, offsetof(__SF_FRAME_INFO, field), where}
    // Packing puts wide fields on odd or unaligned positions, such as nTimeStamp at 61. Array
    // sizes are checked through the field that follows: byDigitalSignature at 118 plus 256 bytes
    // gives 374, and bySvacKey at 386 plus 32 gives 418.
    const Field frame[] = {
        AT(nStructSize, 0),           AT(nFrameType, 4),          AT(nFrameSubType, 5),
        AT(nEncodeType, 6),           AT(nStreamType, 7),         AT(pHeader, 8),
        AT(nLength, 16),              AT(pContent, 20),           AT(nFrameBodyLength, 28),
        AT(nFrameID, 32),             AT(nRefFrameID, 36),        AT(nDeinterlace, 40),
        AT(nFrameRate, 41),           AT(nWidth, 42),             AT(nHeight, 44),
        AT(nSamplesPerSec, 46),       AT(nBitsPerSample, 50),     AT(nChannels, 51),
        AT(nYear, 52),                AT(nMonth, 54),             AT(nSecond, 58),
        AT(nMilliSecond, 59),         AT(nTimeStamp, 61),         AT(bFogThrough, 65),
        AT(nFogAirLightIntensity, 69), AT(nFrameValid, 70),       AT(nSvcAllLevels, 74),
        AT(nSvcLevelOrder, 75),       AT(nMultiAudioTotalChannels, 77), AT(nMultiAudioCurChannel, 78),
        AT(nEncryptType, 79),         AT(nEncryptLen, 80),        AT(nCustomChangeType, 84),
        AT(nCustomChangeValue, 86),   AT(fFrameRate, 88),         AT(nMSlice, 92),
        AT(nNSlice, 94),              AT(nSliceInfoOffset, 96),   AT(nSliceInfoLength, 98),
        AT(nFishEyeGain, 100),        AT(nFishEyeCorrectMode, 103), AT(nFishEyeCircleX, 104),
        AT(nFishEyeRadius, 108),      AT(nRatioWidth, 110),       AT(nRatioHeight, 114),
        AT(byDigitalSignature, 118),  AT(nDigitalSignatureLen, 374), AT(nDigitalSignatureSampleLen, 378),
        AT(nRotationAngle, 382),      AT(nSvacKeyLen, 383),       AT(nSvacKeyParam, 384),
        AT(bySvacKey, 386),           AT(nBitsPerSec, 418),       AT(nParserValue, 422),
        AT(nParserFlag, 426),         AT(nEncryptOffset, 427),    AT(nKeyCheckCRC, 429),
        AT(byKeyCheckSalt, 433),      AT(nOSDInfoLen, 435),       AT(pOSDInfo, 436),
        AT(nSensorCols, 444),         AT(nSensorRows, 445),       AT(nSensorInfoOffset, 446),
        AT(nSensorInfoLength, 447),   AT(byParserTail, 448),      AT(nExtValue1, 451),
        AT(nExtValue2, 453),          AT(nExtByte1, 455),         AT(nExtByte2, 456),
    };
#undef AT
    for (const Field& f : frame) EXPECT_EQ(+f.offset, f.expected) << f.name;
#define AT(field, where) Field{#field, offsetof(__SF_AVINDEX_INFO, field), where}
    const Field index[] = {
        AT(nFileOffset, 0), AT(nHeaderLength, 8),     AT(nFileIndex, 12), AT(nFrameMode, 16),
        AT(nTime, 20),      AT(nVideoFrameNum, 24),   AT(nFrameTime, 28), AT(stFrameInfo, 32),
    };
#undef AT
    for (const Field& f : index) EXPECT_EQ(+f.offset, f.expected) << f.name;
}

TEST(FrameRecords, DecodedAudioCarriesTheStreamFields)
{
    // The decode stage fills the front; the play graph the fields after the
    // output channel.
    EXPECT_EQ(offsetof(__SF_AUDIO_DECODE, nAudioChannel), 28u);
    EXPECT_EQ(offsetof(__SF_AUDIO_DECODE, nTotalChannels), 30u);
    EXPECT_EQ(offsetof(__SF_AUDIO_DECODE, bRealTime), 32u);
    EXPECT_EQ(offsetof(__SF_AUDIO_DECODE, bNeedResample), 36u);
}

namespace {

// Source, extension and result of one conversion. Zeroed pointers are null and zeroed lengths
// empty, so a test sets only what it is about. An expected 0 in dst is also met by a field the
// conversion leaves alone.
struct Converted {
    SP_FRAME_INFO src;
    SP_FRAME_INFO_EX ext;
    __SF_FRAME_INFO dst;
    Converted()
    {
        std::memset(&src, 0, sizeof src);
        std::memset(&ext, 0, sizeof ext);
        std::memset(&dst, 0, sizeof dst);
    }
};

}  // namespace

TEST(ConvertToSFFrameInfo, CopiesTheParserFields)
{
    Converted c;
    unsigned char data[64] = {};
    unsigned char sign[256];
    unsigned char key[32];
    // Each of the 256 bytes differs from the others, so a shifted or shortened copy fails the
    // memcmp below.
    for (int i = 0; i < 256; ++i) sign[i] = static_cast<unsigned char>(i);
    for (int i = 0; i < 32; ++i) key[i] = static_cast<unsigned char>(0xa0 + i);
    // The source record holds a pointer to this value; the result holds the value itself, 77.
    int32_t parserValue = 77;
    c.src.frameType = 1;
    c.src.frameSubType = 19;
    c.src.encodeType = 0x104;  // only the low byte is kept
    c.src.streamType = 8;
    c.src.frameData = data;
    c.src.frameDataLen = 64;
    // The body starts 16 bytes into the frame, leaving 64 - 16 = 48. The result is expected to
    // hold these same addresses, so it refers to the caller's buffer and is usable only while that
    // buffer lives.
    c.src.frameBody = data + 16;
    c.src.frameBodyLen = 48;
    c.src.frameSeq = 1234;
    c.src.referenceSeq = 1200;
    c.src.width = 1920;
    c.src.height = 1080;
    c.src.frameRate = 25;
    // The exact rate is the quotient 30000 / 1001, about 29.97, and is independent of the
    // whole-number rate of 25 set above.
    c.src.rateValue = 30000;
    c.src.rateDenominator = 1001;
    // 999 does not fit in one byte, so it also shows that the milliseconds keep their two-byte
    // width.
    c.src.frameTime = SP_TIME{2021, 7, 4, 13, 14, 15, 999};
    c.src.sliceRows = 1;
    c.src.sliceColumns = 4;
    c.src.blockTableOffset = 10;
    c.src.blockTableLen = 64;
    c.src.signData = sign;
    // 256 bytes fill the signature array exactly and are still accepted; one more is refused in
    // the edge cases below.
    c.src.signLen = 256;
    c.src.signSampleLen = 4096;
    c.src.b0Data = key;
    // 32 bytes is likewise the full size of the key array.
    c.src.b0DataLen = 32;
    c.src.b0Value = 0x1234;
    c.src.externalValue = &parserValue;
    c.src.b4TableOffset = 0x1ff;  // the low byte is kept
    c.src.prefixByte3 = 9;
    c.ext.infoWord1 = 321;
    c.ext.infoByte2 = 5;
    ConvertToSFFrameInfo(&c.src, &c.ext, &c.dst);
    const __SF_FRAME_INFO& f = c.dst;
    // The unary plus makes a temporary copy, because EXPECT_EQ takes its arguments by reference
    // and a reference cannot be bound to a misaligned packed field. It also turns byte fields into
    // int, so a failure prints a number and not a character.
    EXPECT_EQ(+f.nStructSize, 524u);
    EXPECT_EQ(+f.nFrameType, 1);
    EXPECT_EQ(+f.nFrameSubType, 19);
    EXPECT_EQ(+f.nEncodeType, 4);
    EXPECT_EQ(+f.pHeader, data);
    EXPECT_EQ(+f.nLength, 64u);
    EXPECT_EQ(+f.pContent, data + 16);
    EXPECT_EQ(+f.nFrameBodyLength, 48u);
    EXPECT_EQ(+f.nFrameID, 1234);
    EXPECT_EQ(+f.nRefFrameID, 1200);
    EXPECT_EQ(+f.nYear, 2021);
    EXPECT_EQ(+f.nMilliSecond, 999);
    EXPECT_FLOAT_EQ(+f.fFrameRate, 30000.0f / 1001.0f);
    EXPECT_EQ(+f.nMSlice, 1);
    EXPECT_EQ(+f.nNSlice, 4);
    EXPECT_EQ(+f.nSliceInfoOffset, 10);
    EXPECT_EQ(+f.nSliceInfoLength, 64);
    EXPECT_EQ(CJudgeFrame::IsMultiDecode(&f), 1);
    // No aspect values were set in the source, so the picture size stands in for them.
    EXPECT_EQ(+f.nRatioWidth, 1920u);
    EXPECT_EQ(+f.nRatioHeight, 1080u);
    EXPECT_EQ(+f.nDigitalSignatureLen, 256u);
    EXPECT_EQ(+f.nDigitalSignatureSampleLen, 4096u);
    EXPECT_EQ(std::memcmp(f.byDigitalSignature, sign, 256), 0);
    EXPECT_EQ(+f.nSvacKeyLen, 32);
    EXPECT_EQ(+f.nSvacKeyParam, 0x1234);
    EXPECT_EQ(std::memcmp(f.bySvacKey, key, 32), 0);
    EXPECT_EQ(+f.nParserValue, 77);
    EXPECT_EQ(+f.nSensorInfoOffset, 0xff);
    // The tail is three bytes, 448 to 450, and this value lands in the last of them.
    EXPECT_EQ(+f.byParserTail[2], 9);
    EXPECT_EQ(+f.nExtValue1, 321);
    EXPECT_EQ(+f.nExtByte2, 5);
    // Asserting stops at the first stray byte, where an expectation would report each one.
    for (unsigned char b : f.reserved3) ASSERT_EQ(b, 0);
}

TEST(ConvertToSFFrameInfo, EdgeCasesOfTheParserRecord)
{
    // The check receives the source as well as the result, since the conversion may change both.
    // Lambdas without captures convert to these plain function pointers, which is why the buffer
    // comes in as a parameter.
    struct Case {
        const char* name;
        void (*prepare)(SP_FRAME_INFO&, unsigned char* buffer);
        void (*check)(const SP_FRAME_INFO&, const __SF_FRAME_INFO&);
    };
    const Case cases[] = {
        {"audio without channel counts gets 1, written back",
         [](SP_FRAME_INFO& s, unsigned char*) { s.frameType = 2; },
         [](const SP_FRAME_INFO& s, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nChannels, 1);
             EXPECT_EQ(+f.nMultiAudioTotalChannels, 1);
             // The source itself is changed from 0 to 1, so code that reads the parser's record
             // after the conversion sees the corrected count.
             EXPECT_EQ(s.channels, 1);
             EXPECT_EQ(s.totalChannels, 1);
         }},
        {"video keeps channel counts 0",
         [](SP_FRAME_INFO& s, unsigned char*) { s.frameType = 1; },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nChannels, 0);
             EXPECT_EQ(+f.nMultiAudioTotalChannels, 0);
         }},
        {"signature of 257 bytes is dropped whole",
         [](SP_FRAME_INFO& s, unsigned char* b) {
             s.signData = b;
             s.signLen = 257;
             s.signSampleLen = 9;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nDigitalSignatureLen, 0u);
             EXPECT_EQ(+f.nDigitalSignatureSampleLen, 0u);
             // The buffer begins with 1, so a signature cut to 256 bytes instead of dropped would
             // show here.
             EXPECT_EQ(+f.byDigitalSignature[0], 0);
         }},
        {"signature without a pointer is empty",
         [](SP_FRAME_INFO& s, unsigned char*) { s.signLen = 16; },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) { EXPECT_EQ(+f.nDigitalSignatureLen, 0u); }},
        {"SVAC key block of 33 bytes is dropped",
         [](SP_FRAME_INFO& s, unsigned char* b) {
             s.b0Data = b;
             // One byte more than the array holds; the parameter is then dropped along with the
             // key, although 7 was set.
             s.b0DataLen = 33;
             s.b0Value = 7;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nSvacKeyLen, 0);
             EXPECT_EQ(+f.nSvacKeyParam, 0);
         }},
        {"encrypted frame failing only the data check is valid",
         [](SP_FRAME_INFO& s, unsigned char*) {
             s.encryptType = 1;
             // In nFrameValid 0 means valid. Status 4 becomes 0 only together with an encryption
             // type; the two cases after this one change one condition each and the status passes
             // through.
             s.frameStatus = 4;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) { EXPECT_EQ(+f.nFrameValid, 0); }},
        {"encrypted frame with another verdict stays invalid",
         [](SP_FRAME_INFO& s, unsigned char*) {
             s.encryptType = 1;
             s.frameStatus = 3;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) { EXPECT_EQ(+f.nFrameValid, 3); }},
        {"plain frame failing the data check stays invalid",
         [](SP_FRAME_INFO& s, unsigned char*) { s.frameStatus = 4; },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) { EXPECT_EQ(+f.nFrameValid, 4); }},
        {"rate denominator 0 gives no exact rate",
         [](SP_FRAME_INFO& s, unsigned char*) {
             s.frameRate = 30;
             // The denominator stays 0, so no division may take place: the exact rate is 0 while
             // the whole-number rate of 30 is still copied.
             s.rateValue = 30;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.fFrameRate, 0.0f);
             EXPECT_EQ(+f.nFrameRate, 30);
         }},
        {"aspect bytes 16 and 0 give the picture size",
         [](SP_FRAME_INFO& s, unsigned char*) {
             s.width = 704;
             s.height = 576;
             // The height part stays 0, and half a ratio is not used: both values are replaced,
             // giving 704 and 576 rather than 16 and 576.
             s.ratioWidth = 16;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nRatioWidth, 704u);
             EXPECT_EQ(+f.nRatioHeight, 576u);
         }},
        {"aspect bytes 16 and 9 are kept",
         [](SP_FRAME_INFO& s, unsigned char*) {
             s.width = 704;
             s.ratioWidth = 16;
             s.ratioHeight = 9;
         },
         [](const SP_FRAME_INFO&, const __SF_FRAME_INFO& f) {
             EXPECT_EQ(+f.nRatioWidth, 16u);
             EXPECT_EQ(+f.nRatioHeight, 9u);
         }},
    };
    // Longer than the 257 bytes announced above, so even a conversion that wrongly copied them
    // would read inside the buffer.
    unsigned char buffer[300] = {1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set for each case, because the conversion can write into its source and one case
        // must not feed the next.
        Converted conv;
        c.prepare(conv.src, buffer);
        // The extension record is optional; with null its fields in the result stay 0.
        ConvertToSFFrameInfo(&conv.src, nullptr, &conv.dst);
        c.check(conv.src, conv.dst);
        EXPECT_EQ(+conv.dst.nExtValue1, 0);  // no extension given
    }
}

namespace {

// Keeps what the play method hands over for the first audio block.
struct AudioGraph : IPlayMethod {
    // Atomic because the test polls it while the play method may be calling back from another
    // thread.
    std::atomic<int> played{0};
    __SF_AUDIO_DECODE first{};
    // Taken during the callback, since the record copied into first holds only a pointer to the
    // samples, which need not outlive the call.
    uint8_t firstSample = 0;
    int OnPlayVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayLastVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayAudio(__SF_AUDIO_DECODE* audio, __SF_FRAME_INFO*, int) override
    {
        if (played == 0) {
            first = *audio;
            firstSample = audio->pPCM ? audio->pPCM[0] : 0;
        }
        // Counted last, so a reader that sees a nonzero count also finds first and firstSample
        // filled in.
        ++played;
        return 1;
    }
    int OnPlayFinished(__SF_PLAY_DIRECTION) override { return 1; }
    int GetRenderBufTime(__SF_AUDIO_DECODE*) override { return 0; }
    int ReleaseBuffer(DEC_OUTPUT_PARAM*, bool) override { return 1; }
    int GetAudioFrameNum() override { return 0; }
    int GetSourceDelayTime() override { return 0; }
    int GetLiveBufferLimit() override { return 0; }
};

}  // namespace

// A queued audio block takes its output channel and the stream's channel count
// from its frame; the samples are the play method's own copy.
TEST(FrameRecords, QueuedAudioCarriesTheFramesChannels)
{
    // Declared before the method that keeps a pointer to it, so it is destroyed after that method.
    AudioGraph graph;
    CPlayMethod method(301, &graph);
    method.SetStreamOpenMode(1);
    ASSERT_EQ(method.Start(), 1);
    __SF_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof frame);
    frame.nFrameType = SF_FRAME_TYPE_AUDIO;
    // The total of 3, the current channel 2 and the block's own channel count of 1 all differ, so
    // a mix-up shows. The audio record leaves its stream fields at 0, hence the 2 and 3 expected
    // below can only come from the frame.
    frame.nMultiAudioTotalChannels = 3;
    frame.nMultiAudioCurChannel = 2;
    uint8_t pcm[320];
    std::memset(pcm, 0x5a, sizeof pcm);
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    audio.pPCM = pcm;
    // 320 bytes are 160 samples of 16 bits, or 20 ms of mono sound at 8000 Hz.
    audio.nPCMLen = sizeof pcm;
    audio.nSampleRate = 8000;
    audio.nBitsPerSample = 16;
    audio.nChannels = 1;
    ASSERT_EQ(method.AddAudioFrame(SF_PLAY_FORWARD, &frame, &audio), 1);
    pcm[0] = 0;  // the queued copy must not follow the caller's buffer
    // Waits at most 2000 x 10 ms, about 20 s, and leaves as soon as a block has been played.
    for (int i = 0; i < 2000 && graph.played == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    method.Stop();
    // Without a played block the record would still hold its initial zeros, so the comparisons
    // below would mean nothing.
    ASSERT_GE(graph.played.load(), 1);
    EXPECT_EQ(graph.first.nAudioChannel, 2);
    EXPECT_EQ(graph.first.nTotalChannels, 3);
    EXPECT_EQ(graph.first.nPCMLen, sizeof pcm);
    EXPECT_EQ(graph.firstSample, 0x5a);
}
