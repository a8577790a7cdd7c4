// Elementary-stream readers: bit reader, coding probe, ADTS reader and the
// video header parsers on hand-built headers.
#include "es/AudioParser.h"
#include "es/BitsStream.h"
#include "es/ESParser.h"
#include "es/FLV1ESParser.h"
#include "es/FrameHelper.h"
#include "es/H264ESParser.h"
#include "es/H265ESParser.h"
#include "es/MPEG2ESParser.h"
#include "es/MPEG4ESParser.h"
#include "Utils/StartCodeSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace Velkor {
namespace StreamParser {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes syntax elements most significant bit first.
class BitWriter {
public:
    // Writes the low n bits of v and ignores higher ones. Returning the writer lets a whole header
    // be chained in stream order.
    BitWriter& U(unsigned n, uint64_t v)
    {
        // The signed index matters when n is 0, as in Ue(0): i starts at -1 and nothing is
        // written, while an unsigned index would wrap round.
        for (int i = static_cast<int>(n) - 1; i >= 0; --i)
            Bit((v >> i) & 1);
        return *this;
    }
    // Exp-Golomb code: v + 1 in binary, preceded by one zero fewer than it has digits. Ue(4) gives
    // x = 5 and bits = 2, so 00 and then 101 are written.
    BitWriter& Ue(uint32_t v)
    {
        // Widened before the addition, so that the largest 32-bit value does not wrap to 0.
        const uint64_t x = static_cast<uint64_t>(v) + 1;
        int bits = 0;
        while ((x >> bits) > 1)
            ++bits;
        U(static_cast<unsigned>(bits), 0);
        return U(static_cast<unsigned>(bits + 1), x);
    }
    // Ends the payload with a 1 bit and zeros up to the byte boundary. A payload that already
    // fills its last byte gains a whole extra 0x80. A second call would append another stop bit.
    Bytes Done()
    {
        Bit(1); // stop bit
        while (m_bits % 8)
            Bit(0);
        return m_out;
    }

private:
    void Bit(int b)
    {
        // A fresh zero byte is added at every eighth bit, so m_out.back() exists below and only 1
        // bits need setting.
        if (m_bits % 8 == 0)
            m_out.push_back(0);
        if (b)
            m_out.back() |= static_cast<unsigned char>(0x80 >> (m_bits % 8));
        ++m_bits;
    }
    Bytes m_out;
    size_t m_bits = 0;
};

// The body is appended unescaped, with no 03 inserted after zero pairs, so field values must not
// happen to form 00 00 01 inside it.
Bytes Unit(Bytes prefix, const Bytes& body)
{
    prefix.insert(prefix.end(), body.begin(), body.end());
    return prefix;
}

// Vectors have no operator+ of their own. The left side is taken by value, so chains of + leave
// their operands unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Against a byte-by-byte reference, from every start and to every end of a
// buffer of compressed-looking bytes (01s, zero pairs, 00 00 00 01 and
// 00 00 01 planted across the sixteen-byte steps): the first code found
// lies wholly inside the range and is the first there is.
TEST(StartCodeSearch, FindsTheFirstCodeInsideTheRange)
{
    // The fixed seed gives the same buffer on every run, so a failing pair of offsets can be
    // reproduced.
    std::mt19937 random(7);
    Bytes data(200);
    for (auto& byte : data)
        byte = static_cast<unsigned char>(random() % 4 == 0 ? random() % 3 : random());
    // The first three writes overlap: afterwards bytes 13 to 16 are 0 and byte 17 is 1, which
    // leaves one code at 15 with two more zeros before it.
    for (size_t at : {13u, 14u, 15u, 31u, 47u, 64u, 100u, 150u, 196u})
        data[at] = data[at + 1] = 0, data[at + 2] = 1;
    // With three zeros the code starts at 81, not at 80.
    data[80] = data[81] = data[82] = 0, data[83] = 1;
    // The bound is written as p + 3 <= end because end - 3 would wrap for ends below 3.
    auto reference = [&](size_t from, size_t end) -> long {
        for (size_t p = from; p + 3 <= end; ++p)
            if (data[p] == 0 && data[p + 1] == 0 && data[p + 2] == 1)
                return static_cast<long>(p);
        return -1;
    };
    // The start runs to one past the end, so empty and inverted ranges are covered too; the
    // reference gives -1 for both.
    for (size_t end = 0; end <= data.size(); ++end)
        for (size_t from = 0; from <= end + 1; ++from)
            ASSERT_EQ(Utils::FindStartCode(data.data(), from, end), reference(from, end)) << from << " to " << end;
}

TEST(BitsStream, GolombCodesAndPositions)
{
    // 0x38 is 00111 and then padding: two zeros, then 111 = 7, less one is 6. The signed reading
    // maps code 1 to 1 and code 2 to -1.
    struct Case {
        Bytes data;
        bool isSigned;
        int expected;
    } cases[] = {
        {{0x80}, false, 0}, {{0x40}, false, 1}, {{0x60}, false, 2}, {{0x38}, false, 6},
        {{0x40}, true, 1},  {{0x60}, true, -1},
    };
    for (const Case& c : cases) {
        CBitsStream bits;
        bits.Init(c.data.data(), static_cast<unsigned>(c.data.size()));
        EXPECT_EQ(c.isSigned ? bits.GetSeGolomb() : static_cast<int>(bits.GetUeGolomb()), c.expected);
    }
    // Exactly 12 bytes on the heap: reads past the end must give zeros, not
    // touch the bytes after the buffer.
    std::unique_ptr<unsigned char[]> data(new unsigned char[12]);
    // Byte i holds i + 1, so each value read tells which position it came from.
    for (int i = 0; i < 12; ++i)
        data[i] = static_cast<unsigned char>(i + 1);
    CBitsStream bits;
    bits.Init(data.get(), 12);
    EXPECT_EQ(bits.ShowBits(32), 0x01020304u);
    EXPECT_EQ(bits.Pos(), 0u);
    bits.GetBits(12);
    bits.GetBits(12);
    // Two reads of 12 bits end at 24, already a byte boundary, so aligning must not move the
    // position.
    bits.ByteAlign();
    EXPECT_EQ(bits.Pos(), 24u);
    // 24 + 48 = 72 bits is byte 9, which holds 10.
    bits.Skip(48);
    EXPECT_EQ(bits.Pos(), 72u);
    EXPECT_EQ(bits.GetBits(8), 10u);
    // This takes the last two bytes and leaves the reader at bit 96, the end; the reads after it
    // lie wholly outside the buffer.
    EXPECT_EQ(bits.GetBits(16), 0x0B0Cu);
    EXPECT_EQ(bits.GetBits(32), 0u);
    EXPECT_EQ(bits.GetUeGolomb(), 0u) << "a run of zeros past the end ends";
}

TEST(BitsStream, FieldsOfOneValue)
{
    // The last two arguments are a start and an exclusive end, counted from the top bit. Bits 0 to
    // 2 of 0x47 (0100 0111) are 010 = 2; the range 3 to 3 in the next check is empty and gives 0.
    EXPECT_EQ(CBitsOperate::GetBitsFromByte(0x47, 0, 3), 2);
    EXPECT_EQ(CBitsOperate::GetBitsFromByte(0x47, 3, 3), 0);
    const unsigned char mem[2] = {0x12, 0x34};
    unsigned short loaded;
    // The copy keeps memory order, so a little-endian machine holds 0x3412 here. The expected 0x23
    // is bits 4 to 11 of the bytes as they lie in memory, 12 34.
    std::memcpy(&loaded, mem, 2);
    EXPECT_EQ(CBitsOperate::GetBitsFromShort(loaded, 4, 12), 0x23);
}

TEST(ESParser, CodingProbe)
{
    // For H.264 the unit type is the low five bits (0x67 gives 7); for H.265 it is the six bits
    // below the top one (0x40 gives 32). A start code with no byte after it stays unknown, and the
    // last case puts a delimiter before the sequence set.
    struct Case {
        Bytes data;
        int type;
    } cases[] = {
        {{0, 0, 0, 1, 0x67, 0x42}, ES_TYPE_H264},
        {{0, 0, 1, 0x40, 0x01, 0}, ES_TYPE_H265},
        {{0, 0, 1, 0xB3, 0x16}, ES_TYPE_MPEG2},
        {{0, 0, 1, 0xB6, 0x10}, ES_TYPE_MPEG4},
        {{0, 0, 1}, ES_TYPE_UNKNOWN},
        {{0, 0, 1, 0x09, 0xF0, 0, 0, 1, 0x67, 0x42}, ES_TYPE_H264},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CESParser::GetESType(c.data.data(), static_cast<unsigned>(c.data.size())), c.type);
    // The length is not zero here, so the pointer itself has to be checked.
    EXPECT_EQ(CESParser::GetESType(nullptr, 8), ES_TYPE_UNKNOWN);
}

TEST(AudioParser, AdtsRateAndChannels)
{
    SP_FRAME_INFO frame{};
    // Byte 2, 0x50, holds rate index 4 (44100); the channel count spans the last bit of byte 2 and
    // the top two bits of 0x80, giving 2.
    const unsigned char adts[7] = {0xFF, 0xF1, 0x50, 0x80, 0, 0x1F, 0xFC};
    EXPECT_EQ(CAudioParser::ParseAAC(adts, 7, &frame), 0);
    EXPECT_EQ(frame.samplesPerSec, 44100);
    EXPECT_EQ(frame.channels, 2);
    // 0x74 holds rate index 13, which names no rate: the call still succeeds and sets the
    // channels, but leaves the earlier rate of 1234 alone.
    const unsigned char index13[7] = {0xFF, 0xF1, 0x74, 0x40, 0, 0x1F, 0xFC};
    frame.samplesPerSec = 1234;
    EXPECT_EQ(CAudioParser::ParseAAC(index13, 7, &frame), 0);
    EXPECT_EQ(frame.samplesPerSec, 1234);
    EXPECT_EQ(frame.channels, 1);
    EXPECT_EQ(CAudioParser::ParseAAC(adts, 6, &frame), 6);
    EXPECT_EQ(CAudioParser::ParseAAC(nullptr, 7, &frame), 16);
}

// A 1920x1080 baseline sequence set (1088 coded, 8 lines cropped) with the
// given VUI timing (units 0: no timing).
Bytes H264Sps(uint32_t units, uint32_t scale)
{
    BitWriter w;
    // Sizes are in macroblocks less one: (119 + 1) * 16 = 1920 and (67 + 1) * 16 = 1088.
    w.U(8, 66).U(8, 0).U(8, 40).Ue(0).Ue(0).Ue(0).Ue(0).Ue(1).U(1, 0).Ue(119).Ue(67).U(1, 1).U(1, 1);
    // Crop offsets are left, right, top, bottom in units of two lines here: 1088 - 4 * 2 = 1080.
    w.U(1, 1).Ue(0).Ue(0).Ue(0).Ue(4);
    w.U(1, units ? 1 : 0);
    if (units)
        w.U(1, 0).U(1, 0).U(1, 0).U(1, 0).U(1, 1).U(32, units).U(32, scale).U(1, 1);
    return Unit({0, 0, 0, 1, 0x67}, w.Done());
}

Bytes H264Slice(unsigned char header, uint32_t sliceType)
{
    BitWriter w;
    // The frame number takes four bits because H264Sps writes 0 for its length less four; change
    // both together. The 0x55 filler in the next line cannot form a start code.
    w.Ue(0).Ue(sliceType).Ue(0).U(4, 0);
    return Unit({0, 0, 0, 1, header}, w.Done() + Bytes(20, 0x55));
}

TEST(H264ESParser, KeyFrameValuesCarryToFollowingFrames)
{
    CH264ESParser parser;
    Bytes key = H264Sps(1, 50) + Bytes{0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80} + H264Slice(0x65, 7);
    SP_FRAME_INFO frame{};
    EXPECT_EQ(parser.Parse(key.data(), static_cast<unsigned>(key.size()), frame), 0);
    EXPECT_EQ(frame.frameSubType, 0);
    EXPECT_EQ(frame.width, 1920);
    EXPECT_EQ(frame.height, 1080);
    // One frame lasts two ticks: 50 / (2 * 1) = 25.
    EXPECT_EQ(frame.frameRate, 25);
    Bytes p = H264Slice(0x41, 5);
    // Starts zeroed, so the size and rate checked below can only come from what the same parser
    // kept from the key frame.
    SP_FRAME_INFO next{};
    parser.Parse(p.data(), static_cast<unsigned>(p.size()), next);
    EXPECT_EQ(next.frameSubType, 1);
    EXPECT_EQ(next.width, 1920);
    EXPECT_EQ(next.frameRate, 25);
    EXPECT_EQ(parser.GetFrameSubType(p.data(), static_cast<unsigned>(p.size())), 1);
    // An IDR frame without its own sequence set takes the last one's values.
    Bytes idr = H264Slice(0x65, 7);
    SP_FRAME_INFO again{};
    parser.Parse(idr.data(), static_cast<unsigned>(idr.size()), again);
    EXPECT_EQ(again.width, 1920);
    EXPECT_EQ(again.frameRate, 25);
}

TEST(H264ESParser, FrameRateFromTiming)
{
    // 30000 / (2 * 1001) is 14.98, cut to 14. Without timing the rate is 25. Doubling 0x80000000
    // in 32 bits gives 0, a divisor that must not be used; 25 is expected there as well.
    struct Case {
        uint32_t units, scale;
        int rate;
    } cases[] = {{1, 50, 25}, {1001, 30000, 14}, {0, 0, 25}, {0x80000000u, 50, 25}};
    for (const Case& c : cases) {
        CH264ESParser parser;
        Bytes sps = H264Sps(c.units, c.scale);
        h264SPS out{};
        parser.ParseSPS(sps.data(), static_cast<unsigned>(sps.size()), out);
        EXPECT_EQ(out.frameRate, c.rate) << c.units << "/" << c.scale;
    }
}

TEST(H264ESParser, NextFrameProbe)
{
    CH264ESParser parser;
    // 0x9A starts with a 1 bit, so the first macroblock is 0 and a picture begins. 0x1A starts
    // with 0001101, macroblock 12, which continues a picture.
    const Bytes firstSlice = {0, 0, 1, 0x41, 0x9A, 0};
    const Bytes laterSlice = {0, 0, 1, 0x41, 0x1A, 0};
    const Bytes sei = {0, 0, 1, 0x06, 0x05};
    EXPECT_TRUE(parser.IsNextFrame(firstSlice.data(), static_cast<unsigned>(firstSlice.size())));
    EXPECT_FALSE(parser.IsNextFrame(laterSlice.data(), static_cast<unsigned>(laterSlice.size())));
    EXPECT_TRUE(parser.IsNextFrame(sei.data(), static_cast<unsigned>(sei.size())));
    EXPECT_FALSE(parser.IsNextFrame(nullptr, 0));
}

TEST(H265ESParser, ForbiddenBitAndMissingStartCodes)
{
    CH265ESParser parser;
    SP_FRAME_INFO frame{};
    // 0x80 sets the bit that must be zero in a unit header; without it, 0x40 would be an ordinary
    // parameter set.
    const Bytes forbidden = {0, 0, 1, 0x80 | 0x40, 0x01, 0x0C};
    EXPECT_EQ(parser.Parse(const_cast<unsigned char*>(forbidden.data()), static_cast<unsigned>(forbidden.size()), frame),
              -1);
    // Data without a start code is no error: the result is 0, and the subtype -1 marks that no
    // picture was found.
    const Bytes noCode = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(parser.Parse(const_cast<unsigned char*>(noCode.data()), static_cast<unsigned>(noCode.size()), frame), 0);
    EXPECT_EQ(frame.frameSubType, -1);
    EXPECT_EQ(parser.Parse(nullptr, 0, frame), -1);
}

Bytes Mpeg2Picture(int rateCode, int fForward)
{
    BitWriter seq;
    seq.U(12, 720).U(12, 576).U(4, 2).U(4, static_cast<unsigned>(rateCode)).U(18, 0).U(1, 1).U(10, 0).U(3, 0);
    BitWriter ext;
    ext.U(4, 1).U(8, 0x48).U(1, 0).U(2, 1).U(2, 0).U(2, 0).U(12, 0).U(1, 1).U(8, 0).U(1, 0).U(2, 0).U(5, 0);
    BitWriter pic;
    // The picture type is 1 (intra) in every case, so the differing subtypes in the test come from
    // the forward codes written below.
    pic.U(10, 0).U(3, 1).U(16, 0xFFFF).U(3, 0);
    BitWriter coding;
    // A code of 15 means the direction is unused. The backward pair stays at 15, and the 3 after
    // the two-bit precision marks a whole frame picture.
    coding.U(4, 8).U(4, static_cast<unsigned>(fForward)).U(4, static_cast<unsigned>(fForward)).U(4, 15).U(4, 15)
        .U(2, 0).U(2, 3).U(6, 0);
    return Bytes{0, 0, 1, 0xB3} + seq.Done() + Bytes{0, 0, 1, 0xB5} + ext.Done() + Bytes{0, 0, 1, 0x00} + pic.Done() +
           Bytes{0, 0, 1, 0xB5} + coding.Done() + Bytes{0, 0, 1, 0x01, 0x10, 0x20};
}

TEST(MPEG2ESParser, SequenceAndPictureCoding)
{
    // Rate code 4 is 30000/1001, cut to 29. Code 13 is reserved and fails with -3; the loop then
    // skips the frame checks, so that row's last two values are not used.
    struct Case {
        int rateCode, fForward, result, rate, subType;
    } cases[] = {{3, 15, 0, 25, 0}, {4, 15, 0, 29, 0}, {3, 1, 0, 25, 1}, {13, 15, -3, 0, 0}};
    for (const Case& c : cases) {
        CMPEG2ESParser parser;
        Bytes data = Mpeg2Picture(c.rateCode, c.fForward);
        SP_FRAME_INFO frame{};
        EXPECT_EQ(parser.Parse(data.data(), static_cast<unsigned>(data.size()), frame), c.result);
        if (c.result != 0)
            continue;
        EXPECT_EQ(frame.width, 720);
        EXPECT_EQ(frame.height, 576);
        EXPECT_EQ(frame.frameRate, c.rate);
        EXPECT_EQ(frame.frameSubType, c.subType);
        EXPECT_EQ(frame.pictureStructure, 3u);
    }
}

Bytes Mpeg4Vol(uint32_t resolution, uint32_t increment, unsigned incrementBits)
{
    BitWriter w;
    // The increment has no fixed width: it takes as many bits as resolution - 1 needs, 5 for 25
    // and 15 for 30000. A wrong incrementBits would shift the width and height that follow.
    w.U(1, 0).U(8, 1).U(1, 0).U(4, 1).U(1, 0).U(2, 0).U(1, 1).U(16, resolution).U(1, 1).U(1, 1)
        .U(incrementBits, increment).U(1, 1).U(13, 352).U(1, 1).U(13, 288).U(1, 1);
    return Bytes{0, 0, 1, 0x20} + w.Done();
}

TEST(MPEG4ESParser, VideoObjectLayerAndFixedLayouts)
{
    struct Case {
        uint32_t resolution, increment;
        unsigned bits;
        int rate;
    } cases[] = {{25, 1, 5, 25}, {30000, 1001, 15, 29}};
    for (const Case& c : cases) {
        CMPEG4ESParser parser;
        Bytes vol = Mpeg4Vol(c.resolution, c.increment, c.bits);
        SP_FRAME_INFO frame{};
        EXPECT_EQ(parser.Parse(vol.data(), static_cast<unsigned>(vol.size()), frame), 0);
        EXPECT_EQ(frame.frameRate, c.rate);
        EXPECT_EQ(frame.width, 352);
        EXPECT_EQ(frame.height, 288);
    }
    // Passed straight to the static block parser, without a start code or a parser object; the
    // zeroed frame shows that the 25 is set by the call.
    const unsigned char layouts[2][8] = {{0, 0x86, 0, 0, 0x64, 0, 0, 0}, {0, 0x86, 0, 1, 0, 0, 0, 0}};
    for (const auto& p : layouts) {
        SP_FRAME_INFO frame{};
        bool flag = false;
        CMPEG4ESParser::ParseBlock20(p, frame, flag);
        EXPECT_EQ(frame.frameRate, 25);
    }
}

TEST(FLV1ESParser, PictureSizes)
{
    // Size code 5 stands for 320x240 with no size fields; code 0 is followed by eight bits each of
    // width and height. The header carries no frame rate, so 25 is the parser's default.
    struct Case {
        Bytes header;
        int width, height;
    } cases[] = {
        {BitWriter().U(17, 1).U(5, 0).U(8, 0).U(3, 5).U(2, 1).U(1, 0).U(5, 4).U(1, 0).Done(), 320, 240},
        {BitWriter().U(17, 1).U(5, 0).U(8, 0).U(3, 0).U(8, 100).U(8, 50).U(2, 0).U(1, 0).U(5, 4).U(1, 0).Done(), 100, 50},
    };
    for (Case& c : cases) {
        CFLV1ESParser parser;
        SP_FRAME_INFO frame{};
        parser.Parse(c.header.data(), static_cast<unsigned>(c.header.size()), frame);
        EXPECT_EQ(frame.width, c.width);
        EXPECT_EQ(frame.height, c.height);
        EXPECT_EQ(frame.frameRate, 25);
        EXPECT_TRUE(parser.IsFullFrame(c.header.data(), static_cast<unsigned>(c.header.size())));
    }
}

TEST(FrameHelper, KeyFrameCarryOver)
{
    CFrameHelper helper;
    SP_FRAME_INFO key{};
    key.frameType = 1;
    key.encodeType = 4;
    key.width = 640;
    // The key frame has to go in first: the call stores its values for later records and also
    // fills its missing rate with 25.
    helper.fillPFrameByKeyFrameInfo(key);
    EXPECT_EQ(key.frameRate, 25);
    SP_FRAME_INFO audio{};
    audio.frameType = 2;
    audio.encodeType = 26;
    helper.fillPFrameByKeyFrameInfo(audio);
    EXPECT_EQ(audio.encodeType, 4) << "every record that is no key frame takes the key frame's values";
    EXPECT_EQ(audio.width, 640);
}

} // namespace
} // namespace StreamParser
} // namespace Velkor
