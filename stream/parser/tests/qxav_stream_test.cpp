/*
 * Checks the QXAV parser against frames assembled byte by byte, so each expected value can be
 * traced to a byte written here. Most tests build a stream, push it through the C API, pull the
 * frames out and compare them by position. Three tests share one mixed stream, so a frame added,
 * removed or moved in it shifts the fixed indexes they use. Streams end in filler where the last
 * frame has to come out without a flush, because a short tail is held back. The last test skips
 * the parser handle and calls the format classes directly on a frame in memory.
 */
#include "ParserTestUtil.h"
#include "QxavBuilder.h"
#include "StreamParser/StreamParserApi.h"
#include "formats/QXAVStream.h"

#include <gtest/gtest.h>

using namespace ParserTest;

namespace {

// Used on both sides: BuildMixedStream enciphers with it and the tests hand the same 16 bytes to
// the parser, so the two uses must stay in step.
const Bytes kKey = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

// A key frame carrying every interpreted extension head.
Bytes KeyFrameWithAllHeads(uint32_t seq, Bytes& bodyOut)
{
    // The body has to be filled before the heads are built, because the final HeadCheck stores the
    // CRC of exactly these bytes.
    bodyOut = Pattern(500, 1);
    QxavFrame f;
    f.type = 0xFD;
    f.seq = seq;
    f.packedTime = PackTime(2016, 5, 17, 13, 45, 30);
    f.timeStamp = 4000;
    // Values wider than a byte are little-endian: 0x2C, 0x01 in head 0xA0 is 0x012C, or 300. The
    // heads from 0xB0 to 0xB3 give their own full length in the second byte, such as 10 for the
    // ten bytes of 0xB0, so adding data to one means changing that byte too.
    f.heads = Concat({
        HeadSize(2, 704, 576),
        HeadVideo(8, 25),
        Head({0x85, 7, 8, 9}),
        Head({0x8A, 0, 8, 0, 30, 0, 1, 0}),    // rate 30/1
        Head({0x8B, 90, 0, 0}),
        Head({0x91, 1, 2, 3, 0, 0, 0, 0}),
        Head({0x92, 0, 0x34, 0x12, 40, 0, 0, 0}),
        Head({0x93, 1, 2, 3, 4, 0, 0, 0}),
        Head({0x96, 0, 0, 0}),
        Head({0x9A, 5, 0x10, 0, 0x20, 0, 0x30, 0}),
        Head({0x9B, 16, 9, 4, 3, 0, 0, 0}),
        Head({0xA0, 0, 0x2C, 0x01}),            // 300 ms
        Head({0xB0, 10, 0x22, 0x11, 0, 0, 0, 2, 0xAA, 0xBB}),
        Head({0xB1, 5, 7, 8, 9}),
        Head({0xB2, 4, 3, 0}),
        Head({0xB3, 8, 0x34, 0x12, 0xA1, 0xA2, 0x78, 0x56}),
        HeadSignature(1234, {1, 2, 3, 4, 5}),
        HeadSlices(2, 1, 352, 288),
        HeadCheck(2, Crc32(bodyOut)),
    });
    f.body = bodyOut;
    return BuildFrame(f);
}

// Builds a frame from heads and body that are already serialised. The packed time, time stamp and
// ZIRU flag keep the defaults of QxavFrame, so a test that needs them fills the struct itself.
Bytes Frame(uint8_t type, uint8_t sub, uint32_t seq, const Bytes& heads, const Bytes& body)
{
    QxavFrame f;
    f.type = type;
    f.sub = sub;
    f.seq = seq;
    f.heads = heads;
    f.body = body;
    return BuildFrame(f);
}

// Keeps the plain bodies beside the stream, since the enciphered one cannot be read back from the
// stream bytes: keyBody is expected in frame 0 and cipherPlain in frame 12.
struct StreamCase {
    Bytes stream;
    Bytes keyBody;
    Bytes cipherPlain;
};

// A stream with good frames of every kind, damaged frames, a sequence gap
// and an enciphered frame.
StreamCase BuildMixedStream()
{
    StreamCase c;
    Bytes key = KeyFrameWithAllHeads(1, c.keyBody);
    // The first argument of HeadCheck selects the kind of data check: 0 is the 32-bit sum used
    // here, 1 the xor and 2 the CRC. The sum must be taken over the same pattern that becomes the
    // body.
    Bytes p = Frame(0xFC, 0, 2, HeadCheck(0, Sum32(Pattern(301, 2))), Pattern(301, 2));
    Bytes audio = Frame(0xF0, 0, 0, Head({0x8C, 8, 1, 26, 8, 10, 0, 0}), Pattern(64, 3));
    // The first byte of the prefix is its length, itself included: 4 here and 11 in the next
    // frame. The parser strips that many bytes, so only the pattern is expected back as the body.
    Bytes prefix21 = Frame(0xF1, 18, 0, {}, Concat({{4, 0xA, 0xB, 0xC}, Pattern(20, 4)}));
    Bytes prefix22 = Frame(0xF1, 17, 0, {}, Concat({{11, 0, 0x01, 0x02, 0x03, 0x04, 0x55, 0x66, 0, 0, 0x77}, Pattern(9, 5)}));
    Bytes text = Frame(0xF1, 6, 0, {}, Watermark("TEXT", Pattern(33, 6)));
    Bytes damagedHeader = Frame(0xFC, 0, 3, {}, Pattern(40, 7));
    // Byte 23 is the last of the 24-byte header. The broken frame is not delivered as one piece:
    // its opening and closing magic come out as two separate error frames, and its sequence number
    // 3 counts as lost.
    damagedHeader[23] ^= 0x5A;                      // header checksum broken
    Bytes xorMismatch = Frame(0xF1, 0, 0, HeadCheck(1, 0x99), Pattern(50, 8));
    Bytes badMark = Frame(0xF1, 6, 0, {}, Watermark("JPEG", Pattern(33, 9)));
    // A frame ends in an 8-byte trailer, magic and then length, so the ninth byte from the end is
    // the last body byte. Changing it leaves header and trailer intact and spoils only the
    // watermark.
    badMark[badMark.size() - 9] ^= 1;               // last watermark byte changed
    Bytes gap = Frame(0xFC, 0, 9, {}, Pattern(20, 10)); // after 2: frames 3..8 lost
    c.cipherPlain = Pattern(40, 11);
    Bytes cipherBody = c.cipherPlain;
    // Only body bytes 4 to 35 are enciphered. The result must be exactly as long as the input:
    // padding would overwrite the last four plain bytes and run past the 40-byte body in the copy
    // below.
    Bytes enciphered = OpensslEncrypt(kKey, Bytes(cipherBody.begin() + 4, cipherBody.begin() + 36));
    std::copy(enciphered.begin(), enciphered.end(), cipherBody.begin() + 4);
    // The cipher head names 36 bytes from offset 4, which is the 32 enciphered bytes plus 4 left
    // plain. The check head holds 0 instead of a computed CRC, and the frame is still expected
    // with status 0.
    Bytes cipher = Frame(0xFC, 0, 10, Concat({HeadCheck(2, 0), HeadCipher(0, 4, 36)}), cipherBody);
    Bytes trailing = Frame(0xF0, 0, 0, HeadAudio(1, 14, 0), Pattern(48, 12));
    Bytes b4 = Concat({Head({0xB4, 20, 1, 2}), Pattern(16, 14)});
    // Head 0x82 carries 0x0780 by 0x0438, that is 1920 x 1080, so the test can tell whether the
    // picture size came from this frame or from the key frame.
    Bytes others = Frame(0xFE, 0, 11,
                         Concat({Head({0x84, 1, 2, 3}), Head({0x82, 1, 0, 0, 0x80, 0x07, 0x38, 0x04}),
                                 Head({0x89, 1, 0, 0}), b4, Head({0xB7, 6, 1, 2, 3, 4}), Head({0x94, 3, 2, 0})}),
                         Pattern(24, 15));
    // The order here is the order of the expected table. The 60 filler bytes keep the last real
    // frame from being held back as a short tail, and they must not produce a frame of their own.
    c.stream = Concat({key, p, audio, prefix21, prefix22, text, damagedHeader, xorMismatch, badMark, gap, cipher,
                       trailing, others, Pattern(60, 13)});
    return c;
}

// Pushes the stream in one block without naming its type, so recognition is exercised too. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value. The frames
// outlive the parser, so callers read the copied body and signature, not the pointers inside info.
std::vector<PulledFrame> ParseWhole(const Bytes& stream, bool withKey)
{
    intptr_t h = SP_CreateStreamParser(0x100000);
    EXPECT_NE(h, 0);
    if (withKey)
        SP_StreamEncryptKey(h, 1, const_cast<uint8_t*>(kKey.data()), static_cast<unsigned>(kKey.size()));
    Bytes copy = stream;
    EXPECT_EQ(SP_ParseData(h, copy.data(), static_cast<int>(copy.size())), 0);
    EXPECT_EQ(copy, stream) << "the pushed block must not be written to";
    std::vector<PulledFrame> frames;
    PullAll(h, frames);
    EXPECT_EQ(SP_Destroy(h), 0);
    return frames;
}

} // namespace

// Thirteen frames go in and fifteen come out: the damaged header yields two error frames instead
// of one, and the sequence gap adds a loss notice.
TEST(QxavStream, MixedStreamYieldsEveryFrameWithItsStatus)
{
    StreamCase c = BuildMixedStream();
    std::vector<PulledFrame> frames = ParseWhole(c.stream, true);

    struct Expect {
        int type, subType;
        unsigned status;
    };
    const Expect expected[] = {
        {1, 0, 0},   // key frame
        {1, 1, 0},   // predicted, sum32 data check
        {2, 0, 0},   // audio
        {3, 21, 0},  // prefix of sub-type 21
        {3, 22, 0},  // prefix of sub-type 22
        {3, 4, 0},   // TEXT watermark
        {0, 0, 2},   // damaged header: its "QXAV"
        {0, 0, 5},   // ... and its stray "qxav"
        {3, 15, 4},  // xor data check mismatch
        {3, 5, 8},   // JPEG watermark with a wrong CRC
        {1, 0, 7},   // loss notice before sequence 9
        {1, 1, 0},   // sequence 9
        {1, 1, 0},   // enciphered frame
        {2, 0, 0},   // audio frame
        {1, 2, 0},   // bi-predicted frame with the remaining heads
    };
    // This has to stop the test on a mismatch, since the loop and the checks after it index both
    // lists by fixed position.
    ASSERT_EQ(frames.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].info.frameType, expected[i].type);
        EXPECT_EQ(frames[i].info.frameSubType, expected[i].subType);
        EXPECT_EQ(frames[i].info.frameStatus, expected[i].status);
    }

    const SP_FRAME_INFO& k = frames[0].info;
    EXPECT_EQ(k.streamType, 8);
    EXPECT_EQ(k.encodeType, 4);
    EXPECT_EQ(k.mediaFlag, 1u);
    EXPECT_EQ(k.frameRate, 25);
    EXPECT_EQ(k.width, 704);
    EXPECT_EQ(k.height, 576);
    EXPECT_EQ(k.deinterlace, 0u);
    EXPECT_EQ(k.frameSeq, 1);
    EXPECT_EQ(k.timeStamp, 4000);
    EXPECT_EQ(k.frameTime.year, 2016);
    EXPECT_EQ(k.frameTime.month, 5);
    EXPECT_EQ(k.frameTime.second, 30);
    // The packed time was given only down to the second; the 300 comes from head 0xA0.
    EXPECT_EQ(k.frameTime.millisecond, 300);
    EXPECT_EQ(k.customChangeType, 7);
    EXPECT_EQ(k.rateValue, 30);
    EXPECT_EQ(k.rateDenominator, 1);
    EXPECT_EQ(k.rotationAngle, 90);
    EXPECT_EQ(k.fisheyeInstallStyle, 3);
    EXPECT_EQ(k.companyType, 0x1234);
    EXPECT_EQ(k.fogPresent, 1);
    EXPECT_EQ(k.fogAirLightIntensity, 4);
    EXPECT_EQ(k.fisheyeRadius, 0x30);
    EXPECT_EQ(k.ratioWidth, 16);
    EXPECT_EQ(k.b0Value, 0x1122);
    EXPECT_EQ(k.b0DataLen, 2);
    EXPECT_EQ(k.b1DataLen, 3);
    // Head 0xB2 stores a distance back, not a sequence number: 1 - 3 gives -2, so the field can be
    // negative near the start of a stream.
    EXPECT_EQ(k.referenceSeq, 1 - 3);
    // Joined from two separate 16-bit pieces of head 0xB3: 0x34, 0x12 is the low half and 0x78,
    // 0x56 the high half, with the single byte 0xA1 taken from between them.
    EXPECT_EQ(k.keyCheck, 0x56781234u);
    EXPECT_EQ(k.keyCheckByte1, 0xA1);
    EXPECT_EQ(k.signSampleLen, 1234u);
    EXPECT_EQ(frames[0].signature, (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(k.signDigestFlag, 1);
    EXPECT_EQ(k.signCipherFlag, 0);
    EXPECT_EQ(k.sliceColumns, 2);
    EXPECT_EQ(k.sliceRows, 1);
    EXPECT_EQ(k.blockTableLen, 32);
    EXPECT_EQ(frames[0].body, c.keyBody);

    // The predicted frame inherits the key frame's picture values.
    EXPECT_EQ(frames[1].info.width, 704);
    EXPECT_EQ(frames[1].info.frameRate, 25);
    EXPECT_EQ(frames[1].info.encodeType, 4);
    EXPECT_EQ(frames[1].info.rotationAngle, 90);

    EXPECT_EQ(frames[2].info.encodeType, 26);
    // The head holds no such number: 44100 and the 64000 below are looked up from the small codes
    // 8 and 10 in head 0x8C.
    EXPECT_EQ(frames[2].info.samplesPerSec, 44100);
    EXPECT_EQ(frames[2].info.bitsPerSec, 64000u);
    EXPECT_EQ(frames[2].info.channels, 1);

    EXPECT_EQ(frames[3].info.prefixByte1, 0xA);
    EXPECT_EQ(frames[3].info.prefixByte3, 0xC);
    EXPECT_EQ(frames[3].body, Pattern(20, 4));
    EXPECT_EQ(frames[4].ext.infoWord1, 0x0201);
    EXPECT_EQ(frames[4].ext.infoWord2, 0x0403);
    EXPECT_EQ(frames[4].ext.infoByte1, 0x55);
    EXPECT_EQ(frames[4].ext.infoByte2, 0x77);
    EXPECT_EQ(frames[4].body, Pattern(9, 5));
    EXPECT_EQ(frames[5].body, Pattern(33, 6));
    // Only the four magic bytes are given up, so the search goes on right behind them and can find
    // the closing magic as the next error frame.
    EXPECT_EQ(frames[6].info.frameDataLen, 4u);

    // One notice stands for the whole gap and carries the last missing number, 9 - 1 = 8, although
    // 3 to 8 are all missing.
    EXPECT_EQ(frames[10].info.frameSeq, 8);
    EXPECT_EQ(frames[11].info.frameSeq, 9);

    // Enciphered: heads 0x88 and 0x95 present, so no data check; the whole
    // blocks are deciphered and the 4 bytes after them stay as they were.
    const PulledFrame& cf = frames[12];
    EXPECT_EQ(cf.info.encryptType, 1);
    EXPECT_EQ(cf.info.encryptOffset, 4);
    // The length reported is the range named in the head, not the 32 bytes that were really
    // deciphered.
    EXPECT_EQ(cf.info.encryptLen, 36u);
    EXPECT_EQ(cf.body, c.cipherPlain);

    const SP_FRAME_INFO& o = frames[14].info;
    // A bi-predicted frame takes the key frame's picture values over its own.
    EXPECT_EQ(o.width, 704);
    EXPECT_EQ(o.height, 576);
    EXPECT_EQ(o.deinterlace, 0u);
    EXPECT_EQ(o.encryptType, 2);
    EXPECT_EQ(o.encryptLen, 24u);
    EXPECT_EQ(o.b4FirstCount, 1);
    EXPECT_EQ(o.b4SecondCount, 2);
    EXPECT_EQ(o.b4TableLen, 16);
    // Counted from the start of the frame: the 24-byte header, heads 0x84, 0x82 and 0x89 with 4, 8
    // and 4 bytes, then the first 4 bytes of 0xB4 itself, 44 in all.
    EXPECT_EQ(o.b4TableOffset, 24 + 4 + 8 + 4 + 4);
    EXPECT_EQ(o.svcAllLevels, 3);
    // Head 0x94 changes the reported stream type to 13, while the key frame of the same stream
    // reports 8.
    EXPECT_EQ(o.streamType, 13);
    EXPECT_EQ(frames[14].body, Pattern(24, 15));
}

// Where a push ends must not show in the result. The reference pass lets the parser recognise the
// type and the chunked passes name type 8, so both ways of opening have to agree as well.
TEST(QxavStream, ChunkedPushesGiveTheSameFramesAsOneWholePush)
{
    StreamCase c = BuildMixedStream();
    const std::vector<PulledFrame> whole = ParseWhole(c.stream, true);
    const std::vector<std::vector<size_t>> plans = {
        {1}, {2}, {3}, {7}, {47, 1, 24}, RandomSizes(1, 50, 64), RandomSizes(2, 50, 700), RandomSizes(3, 9, 5000)};
    for (const auto& plan : plans) {
        intptr_t h = SP_CreateStreamParserEx(8, 0x100000);
        ASSERT_NE(h, 0);
        SP_StreamEncryptKey(h, 1, const_cast<uint8_t*>(kKey.data()), static_cast<unsigned>(kKey.size()));
        const std::vector<PulledFrame> chunked = PushInChunks(h, c.stream, plan);
        SP_Destroy(h);
        ASSERT_EQ(chunked.size(), whole.size()) << "first chunk size " << plan[0];
        for (size_t i = 0; i < whole.size(); ++i)
            EXPECT_TRUE(SameFrame(chunked[i], whole[i])) << "frame " << i << ", first chunk size " << plan[0];
    }
}

// A missing key is not an error: the frame comes out with status 0 and is still marked as
// encrypted, so a caller has to look at encryptType to know that the body is unreadable.
TEST(QxavStream, WithoutKeyAnEncipheredFrameStaysEnciphered)
{
    StreamCase c = BuildMixedStream();
    std::vector<PulledFrame> frames = ParseWhole(c.stream, false);
    ASSERT_EQ(frames.size(), 15u);
    EXPECT_EQ(frames[12].info.encryptType, 1);
    EXPECT_EQ(frames[12].info.frameStatus, 0u);
    EXPECT_NE(frames[12].body, c.cipherPlain);
}

TEST(QxavStream, IncompleteFrameIsKeptForTheNextPush)
{
    Bytes frame = Frame(0xFD, 0, 1, HeadVideo(8, 25), Pattern(100, 1));
    intptr_t h = SP_CreateStreamParserEx(8, 0);
    // The whole frame is 24 + 4 + 100 + 8 = 136 bytes. The cut at 60 falls inside the body, after
    // the header and the heads have arrived complete.
    Bytes first(frame.begin(), frame.begin() + 60);
    Bytes second(frame.begin() + 60, frame.end());
    EXPECT_EQ(SP_ParseData(h, first.data(), static_cast<int>(first.size())), 0);
    SP_FRAME_INFO info;
    // 14 is the answer while no whole frame is available. The call must not consume anything, so
    // all 60 bytes are still reported as remaining below.
    EXPECT_EQ(SP_GetOneFrame(h, &info), 14);
    unsigned char* remain = nullptr;
    int remainLength = 0;
    EXPECT_EQ(SP_GetRemainData(h, &remain, &remainLength), 0);
    EXPECT_EQ(remainLength, 60);
    EXPECT_EQ(SP_ParseData(h, second.data(), static_cast<int>(second.size())), 0);
    ASSERT_EQ(SP_GetOneFrame(h, &info), 0);
    EXPECT_EQ(info.frameStatus, 0u);
    EXPECT_EQ(Bytes(info.frameBody, info.frameBody + info.frameBodyLen), Pattern(100, 1));
    SP_Destroy(h);
}

// A whole frame under 48 bytes at the end of the stream waits for more bytes
// while streaming; flushing delivers it, but never a frame still cut short.
TEST(QxavStream, FlushDeliversAShortLastFrameButNoCutOne)
{
    const Bytes key = Frame(0xFD, 0, 1, HeadVideo(8, 25), Pattern(100, 1));
    // 24 header bytes, 8 of body and 8 of trailer make 40, which is under the 48 that streaming
    // waits for.
    const Bytes shortLast = Frame(0xFC, 0, 2, {}, Pattern(8, 2));
    ASSERT_LT(shortLast.size(), 48u);
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        Bytes stream = Concat({key, shortLast});
        if (cut)
            stream.pop_back();
        intptr_t h = SP_CreateStreamParserEx(8, 0);
        EXPECT_EQ(SP_ParseData(h, stream.data(), static_cast<int>(stream.size())), 0);
        std::vector<PulledFrame> frames;
        PullAll(h, frames);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(SP_FlushBuffer(h), 0);
        // PullAll appends to the list, so the counts below include the key frame pulled before the
        // flush.
        PullAll(h, frames);
        if (cut) {
            EXPECT_EQ(frames.size(), 1u);
        } else {
            ASSERT_EQ(frames.size(), 2u);
            EXPECT_EQ(frames[1].info.frameSeq, 2);
            EXPECT_EQ(frames[1].info.frameStatus, 0u);
            EXPECT_EQ(frames[1].body, Pattern(8, 2));
        }
        SP_Destroy(h);
    }
}

TEST(QxavStream, LossNoticesFollowVideoSequenceGapsOnly)
{
    struct Case {
        std::vector<uint32_t> seqs;
        bool multiChannel;
        size_t notices;
    };
    // A jump from 6 to 9 gives one notice, numbered 8, and a repeated number gives none. In the
    // last case head 0x96 marks the frames as multi-channel, and jumps are then ignored. The first
    // frame starts at 5 without any notice.
    const Case cases[] = {
        {{5, 6, 9}, false, 1},
        {{5, 5}, false, 0},
        {{5, 6, 9, 20}, true, 0},
    };
    for (const Case& c : cases) {
        Bytes stream;
        for (uint32_t s : c.seqs) {
            Bytes heads = c.multiChannel ? Head({0x96, 2, 1, 0}) : Bytes();
            Bytes f = Frame(0xFC, 0, s, heads, Pattern(16, 1));
            stream.insert(stream.end(), f.begin(), f.end());
        }
        // Puts 48 bytes behind the last frame so that it is delivered without a flush.
        stream.resize(stream.size() + 48, 0);
        std::vector<PulledFrame> frames = ParseWhole(stream, false);
        size_t notices = 0;
        for (const PulledFrame& f : frames)
            if (f.info.frameStatus == 7) {
                ++notices;
                EXPECT_EQ(f.info.frameSeq, 8);
            }
        EXPECT_EQ(notices, c.notices);
    }
}

TEST(QxavStream, HeadTables)
{
    struct Case {
        Bytes heads;
        uint8_t type;
        int encodeType;
        unsigned mediaFlag;
        int samples;
        unsigned bitsPerSec;
    };
    // Heads are applied in order. In the first row the second video head sets the encode type to
    // 35, while the flag 1 set by the first one stays.
    const Case cases[] = {
        {Concat({HeadVideo(8, 25), HeadVideo(13, 25)}), 0xFD, 35, 1, 0, 0},   // 13 keeps the media flag
        {HeadVideo(6, 25), 0xFD, 0, 15, 0, 0},
        {HeadVideo(2, 25), 0xFD, 2, 2, 0, 0},
        {Head({0x8C, 8, 2, 10, 4, 22, 0, 0}), 0xF0, 22, 0, 16000, 0},           // 10 stored as 22
        {HeadAudio(1, 7, 14), 0xF0, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Bytes stream = Concat({Frame(c.type, 0, 1, c.heads, Pattern(32, 1)), Pattern(48, 2)});
        std::vector<PulledFrame> frames = ParseWhole(stream, false);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].info.encodeType, c.encodeType);
        EXPECT_EQ(frames[0].info.mediaFlag, c.mediaFlag);
        EXPECT_EQ(frames[0].info.samplesPerSec, c.samples);
        EXPECT_EQ(frames[0].info.bitsPerSec, c.bitsPerSec);
    }
}

TEST(QxavStream, DataSubTypesAndPredictedFrameBeforeAnyKeyFrame)
{
    // The first frame has its own video head with rate 25, yet its rate is expected to be 0,
    // because a predicted frame takes its picture values from a key frame and none has come. The
    // last frame has a prefix of only 2 bytes, too short for the info fields.
    Bytes stream = Concat({Frame(0xFC, 0, 1, HeadVideo(8, 25), Pattern(8, 1)), Frame(0x55, 0, 0, {}, Pattern(8, 2)),
                           Frame(0x55, 9, 0, {}, Pattern(8, 3)), Frame(0xF1, 17, 0, {}, {2, 0, 1, 2, 3}),
                           Pattern(48, 4)});
    std::vector<PulledFrame> frames = ParseWhole(stream, false);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].info.width, 0);
    EXPECT_EQ(frames[0].info.frameRate, 0);
    // Sub-type 0 of a 0x55 frame is reported as 256, while 9 in the next frame passes through
    // unchanged.
    EXPECT_EQ(frames[1].info.frameSubType, 256);
    EXPECT_EQ(frames[2].info.frameSubType, 9);
    EXPECT_EQ(frames[3].info.frameSubType, 22);
    EXPECT_EQ(frames[3].body, (Bytes{1, 2, 3}));
    SP_FRAME_INFO_EX zero;
    // The memset also clears padding bytes, which the memcmp below compares along with the fields.
    std::memset(&zero, 0, sizeof(zero));
    EXPECT_EQ(std::memcmp(&frames[3].ext, &zero, sizeof(zero)), 0);
}

TEST(QxavStream, HeadsRunningPastTheExtensionAreaAreNotRead)
{
    // A slice head claiming 16 x 16 blocks and a signature longer than the
    // area: the walk stops there; nothing outside the frame is read.
    const Bytes bad[] = {Head({0x99, 16, 16, 0, 1, 0, 1, 0}), Head({0x9C, 0, 0, 0, 0xFF, 0xFF, 0, 0})};
    for (const Bytes& heads : bad) {
        Bytes stream = Concat({Frame(0xFD, 0, 1, Concat({HeadVideo(8, 25), heads}), Pattern(8, 1)), Pattern(48, 2)});
        std::vector<PulledFrame> frames = ParseWhole(stream, false);
        ASSERT_EQ(frames.size(), 1u);
        // An oversized head does not spoil the frame: the status stays 0, the video head read
        // before it still counts, and the lengths of the rejected head stay 0.
        EXPECT_EQ(frames[0].info.frameStatus, 0u);
        EXPECT_EQ(frames[0].info.encodeType, 4);
        EXPECT_EQ(frames[0].info.blockTableLen, 0);
        EXPECT_EQ(frames[0].info.signLen, 0);
    }
}

// ZIRU frames share the QXAV layout but are read by narrower rules: the millisecond and audio
// heads given here have no effect, and a body that starts like a prefix is returned whole.
TEST(QxavStream, ZiruVariant)
{
    QxavFrame f;
    f.ziru = true;
    f.type = 0xF1;
    f.sub = 18;                         // beyond the ZIRU data table: sub-type 0, prefix kept
    f.seq = 1;
    f.heads = Concat({Head({0xA0, 0, 0x2C, 0x01}), Head({0x8C, 8, 1, 26, 8, 10, 0, 0})});
    f.body = {4, 1, 2, 3, 9, 9};
    Bytes data = BuildFrame(f);
    QxavFrame v = f;
    v.type = 0xFD;
    v.sub = 0;
    v.heads = Head({0x94, 2, 1, 0});
    Bytes svc = BuildFrame(v);
    Bytes wrongTrailer = BuildFrame(v);
    // The last four bytes are the trailer length. The frame is still delivered, with status 11,
    // and not dropped.
    wrongTrailer[wrongTrailer.size() - 4] ^= 1; // trailer length differs
    Bytes stream = Concat({data, svc, wrongTrailer, Pattern(48, 3)});

    intptr_t h = SP_CreateStreamParser(0);
    ASSERT_EQ(SP_ParseData(h, stream.data(), static_cast<int>(stream.size())), 0);
    // The type is already known after the push, before any frame has been pulled.
    int type = 0;
    EXPECT_EQ(SP_GetStreamType(h, &type), 0);
    EXPECT_EQ(type, 150);
    std::vector<PulledFrame> frames;
    PullAll(h, frames);
    SP_Destroy(h);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].info.streamType, 150);
    EXPECT_EQ(frames[0].info.frameSubType, 0);
    EXPECT_EQ(frames[0].info.frameTime.millisecond, 0);
    EXPECT_EQ(frames[0].info.bitsPerSec, 0u);
    EXPECT_EQ(frames[0].body, f.body);
    EXPECT_EQ(frames[1].info.streamType, 13);
    EXPECT_EQ(frames[2].info.frameStatus, 11u);
}

TEST(QxavStream, RedescribesAFrameReadBack)
{
    QxavFrame f;
    f.type = 0xFD;
    f.heads = HeadVideo(12, 30);
    f.body = Pattern(64, 3);
    Bytes bytes = BuildFrame(f);
    Velkor::StreamParser::CQXAVStream qxav;
    Velkor::StreamParser::CZLAVStream ziru;
    SP_INDEX_INFO index{};
    SP_FRAME_INFO frame{};
    // The frame struct is still zeroed, so there are no bytes to describe and the call answers 6,
    // the same code the ZIRU reader gives below for a foreign magic.
    EXPECT_EQ(qxav.ParseData(&index, &frame), 6);
    frame.frameData = bytes.data();
    // The full frame is 100 bytes. Dropping 10 removes the 8-byte trailer and 2 body bytes, and
    // with the body starting at 28 that leaves 90 - 28 = 62.
    frame.frameDataLen = static_cast<uint32_t>(bytes.size()) - 10; // cut short: body limited to what is there
    ASSERT_EQ(qxav.ParseData(&index, &frame), 0);
    EXPECT_EQ(frame.frameType, 1);
    EXPECT_EQ(frame.encodeType, 12);
    EXPECT_EQ(frame.frameRate, 30);
    // The body pointer leads into the caller's own buffer, so that buffer has to outlive the
    // described frame.
    EXPECT_EQ(frame.frameBody, bytes.data() + 28);
    EXPECT_EQ(frame.frameBodyLen, 62u);
    EXPECT_EQ(ziru.ParseData(&index, &frame), 6) << "the ZIRU reader wants its own magic";
}
