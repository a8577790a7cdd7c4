// PES packet functions and the video frame cutter.
#include "formats/CutFrames.h"
#include "formats/PESParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velkor {
namespace StreamParser {
namespace {

using Bytes = std::vector<unsigned char>;

// The left operand is taken by value, so a chain such as sps + pps + idr grows a copy and leaves
// its parts unchanged for the comparisons that follow.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds one PES packet: six bytes of start code, id and length, three of flags and header size,
// five of time stamp if pts is not negative, then the payload. The length counts what follows its
// own field, so 40 payload bytes with a stamp give 8 + 40 = 48 and a packet of 54. A
// declaredLength of 0 or more is written instead, however many bytes there are. The field has 16
// bits and higher bits are dropped.
Bytes Pes(unsigned char id, const Bytes& payload, long long pts, int declaredLength = -1)
{
    Bytes header = {0x80, static_cast<unsigned char>(pts >= 0 ? 0x80 : 0), static_cast<unsigned char>(pts >= 0 ? 5 : 0)};
    if (pts >= 0) {
        // The 33-bit stamp is spread as 3, 8, 7, 8 and 7 bits, with a marker bit of 1 ending the
        // first, third and fifth byte. 90000 becomes 21 00 05 BF 21 in hex.
        header.push_back(static_cast<unsigned char>(0x21 | ((pts >> 29) & 0x0E)));
        header.push_back(static_cast<unsigned char>(pts >> 22));
        header.push_back(static_cast<unsigned char>(((pts >> 14) & 0xFE) | 1));
        header.push_back(static_cast<unsigned char>(pts >> 7));
        header.push_back(static_cast<unsigned char>(((pts << 1) & 0xFE) | 1));
    }
    const int length = declaredLength >= 0 ? declaredLength : static_cast<int>(header.size() + payload.size());
    const Bytes start = {0, 0, 1, id, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    return start + header + payload;
}

TEST(PesParser, PayloadPtsAndRate)
{
    const Bytes payload(40, 0xAB);
    Bytes pes = Pes(0xE0, payload, 90000);
    unsigned long long pts = 0;
    ASSERT_TRUE(CPESParser::GetPTS(pes.data(), static_cast<int>(pes.size()), pts));
    EXPECT_EQ(pts, 90000u);
    SP_PES_PAYLOAD_INFO info{};
    EXPECT_EQ(CPESParser::GetPayloadWithParse(pes.data(), static_cast<int>(pes.size()), info),
              static_cast<int>(pes.size()));
    EXPECT_EQ(info.length, 40u);
    // A zero packet length yields the rest of the bytes as payload.
    Bytes open = Pes(0xE0, payload, 90000, 0);
    EXPECT_EQ(CPESParser::GetPayloadWithParse(open.data(), static_cast<int>(open.size()), info),
              static_cast<int>(open.size()));
    EXPECT_EQ(info.length, 40u);
    // Longer than the bytes given: measured up to the next start code.
    Bytes cut = Pes(0xE0, payload, 90000, 1000) + Bytes{};
    // The six bytes after the packet start another one, so the parser has to stop at 54 of the 60
    // bytes although 1000 are declared.
    cut.insert(cut.end(), {0, 0, 1, 0xC0, 0, 3});
    EXPECT_EQ(CPESParser::GetPayloadWithParse(cut.data(), static_cast<int>(cut.size()), info), 54);
    EXPECT_EQ(CPESParser::GetPESLength(cut.data(), static_cast<int>(cut.size())), 4);
    // Carries the stamp from one GetRate call to the next, so the order of the three calls
    // matters: the first has nothing to compare with, the second sees 93600 - 90000 = 3600 ticks
    // of the 90 kHz clock, which is 25 a second, and the third goes back in time.
    int last = 0;
    EXPECT_EQ(CPESPacket::GetRate(pes.data(), static_cast<int>(pes.size()), last), -1);
    Bytes next = Pes(0xE0, payload, 93600);
    EXPECT_EQ(CPESPacket::GetRate(next.data(), static_cast<int>(next.size()), last), 25);
    EXPECT_EQ(CPESPacket::GetRate(pes.data(), static_cast<int>(pes.size()), last), 0) << "backwards";
    PesInfo parsed{};
    EXPECT_EQ(CPESPacket::ParsePes(nullptr, 20, parsed), 16);
    // Eleven bytes end inside the 14-byte header, within the time stamp.
    EXPECT_EQ(CPESPacket::ParsePes(pes.data(), 11, parsed), 6);
    EXPECT_EQ(CPESPacket::ParsePes(pes.data(), static_cast<int>(pes.size()), parsed), 0);
    EXPECT_EQ(parsed.headerLength, 14u);
    EXPECT_EQ(parsed.payloadLength, 40u);
    EXPECT_EQ(parsed.pts, 90000u);
}

// Collects what the cutter delivers, with data and info sharing one index. The bytes are copied
// during the callback. The copied info still holds the cutter's own frameData pointer, so later
// checks read the bytes from data.
struct Frames : IFrameCallBack {
    std::vector<Bytes> data;
    std::vector<SP_FRAME_INFO> info;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        data.emplace_back(frame->frameData, frame->frameData + frame->frameDataLen);
        info.push_back(*frame);
        return 0;
    }
};

// The result points into the vector and copies nothing: the vector must outlive it and must not be
// resized while it is in use.
SP_PES_PAYLOAD_INFO Payload(Bytes& bytes)
{
    SP_PES_PAYLOAD_INFO info{};
    info.data = bytes.data();
    info.length = static_cast<uint32_t>(bytes.size());
    return info;
}

// Parameter sets in small packets before the key frame: the codec is found
// from the carried sets and the first frame starts at the first set kept.
TEST(CutFrames, DetectsH264FromSmallParameterSetPackets)
{
    CCutFrames cutter;
    Frames out;
    cutter.SetFrameListener(&out);
    // The sequence set of a 320x240 x264 stream.
    Bytes sps = {0, 0, 0, 1, 0x67, 0xF4, 0x00, 0x0D, 0x91, 0x9B, 0x28, 0x28, 0x3F, 0x60, 0x22, 0x00,
                 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x03, 0x00, 0x64, 0x1E, 0x28, 0x53, 0x2C};
    Bytes pps = {0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80};
    Bytes idr = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x21};
    Bytes p1 = {0, 0, 0, 1, 0x41, 0x9A, 0x10, 0x20};
    for (Bytes* b : {&sps, &pps, &idr, &p1}) {
        SP_PES_PAYLOAD_INFO info = Payload(*b);
        EXPECT_EQ(cutter.InsertVideoPayload(info), 0);
    }
    // No start code follows p1 to show where it ends, so the flush comes before the frames are
    // counted.
    cutter.FlushBuffer();
    ASSERT_EQ(out.data.size(), 2u);
    EXPECT_EQ(out.data[0], sps + pps + idr);
    EXPECT_EQ(out.data[1], p1);
    EXPECT_EQ(cutter.GetEncodeType(), 4);
    EXPECT_EQ(out.info[0].width, 320);
    EXPECT_EQ(out.info[0].frameSubType, 0);
}

// Pictures are cut inside payloads (several small ones share a PES packet,
// a start code may be split between two), a slice that does not start at
// macroblock 0 stays with its picture, and a packet's time stamp goes to the
// first picture that begins inside it.
TEST(CutFrames, CutsPicturesInsideAndAcrossPayloads)
{
    CCutFrames cutter;
    struct Stamped : Frames {
        CCutFrames* cutter = nullptr;
        std::vector<long long> pts;
        // The stamp is asked for during the callback, while the cutter is handing over the picture
        // it belongs to. This keeps pts in step with data and info.
        int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override
        {
            unsigned long long value = 0;
            pts.push_back(cutter->GetFramePts(value) ? static_cast<long long>(value) : -1);
            return Frames::OnFrame(frame, ext);
        }
    } out;
    out.cutter = &cutter;
    cutter.SetFrameListener(&out);
    const Bytes sps = {0, 0, 0, 1, 0x67, 0xF4, 0x00, 0x0D, 0x91, 0x9B, 0x28, 0x28, 0x3F, 0x60, 0x22, 0x00,
                       0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x03, 0x00, 0x64, 0x1E, 0x28, 0x53, 0x2C};
    const Bytes pps = {0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80};
    const Bytes idr = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x21};
    // The byte after 0x41 opens with the slice's first macroblock number in Exp-Golomb code: 0x9A
    // starts with a 1 bit, which is 0, while 0x1A starts with 0001101, which is 12. The second
    // slice therefore continues the picture.
    const Bytes twoSlices = {0, 0, 0, 1, 0x41, 0x9A, 0x10, 0x20, 0, 0, 1, 0x41, 0x1A, 0x55};
    const Bytes straddling = {0, 0, 0, 1, 0x41, 0x9A, 0x11, 0x22};
    const Bytes last = {0, 0, 0, 1, 0x41, 0x9A, 0x30, 0x40};
    // The payload ends with the first two zeros of the next start code, so that picture can only
    // be recognised once the second payload arrives.
    Bytes first = sps + pps + idr + twoSlices + Bytes(straddling.begin(), straddling.begin() + 2);
    Bytes second = Bytes(straddling.begin() + 2, straddling.end()) + last;
    const unsigned long long pts1 = 9000;
    const unsigned long long pts2 = 12600;
    SP_PES_PAYLOAD_INFO info = Payload(first);
    EXPECT_EQ(cutter.InsertVideoPayload(info, &pts1), 0);
    info = Payload(second);
    EXPECT_EQ(cutter.InsertVideoPayload(info, &pts2), 0);
    cutter.FlushBuffer();
    ASSERT_EQ(out.data.size(), 4u);
    EXPECT_EQ(out.data[0], sps + pps + idr);
    EXPECT_EQ(out.data[1], twoSlices);
    EXPECT_EQ(out.data[2], straddling);
    EXPECT_EQ(out.data[3], last);
    // The third picture has no stamp because its first two bytes lie in the first payload, whose
    // 9000 went to the key frame. The first to begin inside the second payload is the last one,
    // which gets 12600.
    EXPECT_EQ(out.pts, (std::vector<long long>{9000, -1, -1, 12600}));
    EXPECT_EQ(out.info[0].frameSubType, 0);
}

// A long payload that completes nothing clears what detection collected.
TEST(CutFrames, LongUnknownPayloadClearsDetection)
{
    CCutFrames cutter;
    Frames out;
    cutter.SetFrameListener(&out);
    Bytes sps = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E};
    // 200 bytes without a start code, pushed between the two parameter sets so that the sequence
    // set is forgotten before the picture set and key slice arrive.
    Bytes noise(200, 0x11);
    Bytes pps = {0, 0, 0, 1, 0x68, 0xCE};
    Bytes idr = {0, 0, 0, 1, 0x65, 0x88};
    for (Bytes* b : {&sps, &noise, &pps, &idr}) {
        SP_PES_PAYLOAD_INFO info = Payload(*b);
        cutter.InsertVideoPayload(info);
    }
    // The picture set and key slice that came after the noise do not settle the codec by
    // themselves, so the type stays 0.
    EXPECT_EQ(cutter.GetEncodeType(), 0);
}

} // namespace
} // namespace StreamParser
} // namespace Velkor
