// H.264 conversion, codec configuration and index boxes on small inputs.

#include "Mp4IndexBoxes.h"
#include "Mp4MovieBoxes.h"
#include "Mp4SampleEntries.h"
#include "StreamPackage/AvcConvert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velkor::StreamPackage;
typedef std::vector<unsigned char> Bytes;

namespace {

// Update runs before Size and Write because the buffer is sized from what Size returns afterwards.
// Comparing Write's return value with that size catches a box whose announced length and written
// content disagree.
Bytes Serialise(CBox& box)
{
    box.Update();
    Bytes out(box.Size());
    EXPECT_EQ(box.Write(out.data()), out.size());
    return out;
}

// Reads four bytes, highest first. The caller must keep at + 3 inside the buffer. The first byte
// is widened before its shift because a promoted int would run into the sign bit for values of
// 0x80 and up.
uint32_t Be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Position of the payload of the first box named `code` inside `b`.
size_t Find(const Bytes& b, const char* code)
{
    // The search runs over raw bytes, so the first occurrence of the four letters counts, wherever
    // it lies. When a name occurs in several tracks, the earliest one in the output is returned.
    const std::string s(b.begin(), b.end());
    const size_t at = s.find(code);
    EXPECT_NE(at, std::string::npos) << code;
    // The result lies just behind the four letters, so a payload field at offset n is read at
    // result + n. For boxes with a version and flags word, those four bytes come first and the
    // fields start at 4.
    return at + 4;
}

// A four-byte start code followed by one IDR slice: the low five bits of 0x65 are 5. The sample
// structures hold raw pointers to these bytes, so they live for the whole run.
const Bytes kKeyFrame = {0, 0, 0, 1, 0x65, 1};

// A 25 fps H.264 track and a 48 kHz mono AAC track.
void SetUpVideoAndAac(CBox_moov& moov)
{
    // The fields are data pointer, length, width, height, frame rate and coding, where 4 is H.264.
    // The length 6 must follow kKeyFrame if that changes.
    BoxVideoInfo video = {kKeyFrame.data(), 6, 320, 240, 25, 4};
    BoxAudioInfo audio = {26, 1, 16, 48000};
    // Each Init adds one track, which is why the duration test later expects 3 as the next track
    // ID.
    moov.Init(TRACK_VIDEO, &video);
    moov.Init(TRACK_AUDIO, &audio);
}

} // namespace

TEST(AvcConvert, StartCodesToLengthPrefixes)
{
    // Three units of 3, 2 and 3 bytes, the first behind a four-byte code and the others behind
    // three-byte codes. Each code becomes a four-byte length, so the 18 bytes grow by one for each
    // short code and come out as 20.
    const Bytes in = {0, 0, 0, 1, 0x67, 0xAA, 0xBB, 0, 0, 1, 0x68, 0xCC, 0, 0, 1, 0x65, 0xDD, 0xEE};
    Bytes out(64);
    ASSERT_EQ(CAvcConvert::H264ToAvc(in.data(), 18, out.data(), 64), 20u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 20),
              (Bytes{0, 0, 0, 3, 0x67, 0xAA, 0xBB, 0, 0, 0, 2, 0x68, 0xCC, 0, 0, 0, 3, 0x65, 0xDD, 0xEE}));
    // Only whole units are written. The first takes 4 + 3 = 7 bytes, and the second would need 6
    // more, which is past the room of 10, so conversion stops at 7.
    EXPECT_EQ(CAvcConvert::H264ToAvc(in.data(), 18, out.data(), 10), 7u);
    // A missing output buffer has its own return value, so a caller can tell it from the 0 that
    // means nothing was converted.
    EXPECT_EQ(CAvcConvert::H264ToAvc(in.data(), 18, nullptr, 10), CAvcConvert::NO_BUFFER);
    // The type is in the low five bits of the unit's first byte: 0x67 gives 7 for the SPS, 0x68
    // gives 8 for the PPS. The copy leaves out the start code and carries no length prefix.
    EXPECT_EQ(CAvcConvert::getSPS(in.data(), 18, out.data(), 256), 3u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3), (Bytes{0x67, 0xAA, 0xBB}));
    EXPECT_EQ(CAvcConvert::getPPS(in.data(), 18, out.data(), 256), 2u);
    EXPECT_EQ(CAvcConvert::getSPS(in.data(), 18, out.data(), 2), 0u); // longer than the room
    // Without a start code there is no unit to convert or search, so each of the three calls
    // yields 0 rather than treating the bytes as one unit.
    const Bytes none = {0x65, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CAvcConvert::H264ToAvc(none.data(), 7, out.data(), 64), 0u);
    EXPECT_EQ(CAvcConvert::getSPS(none.data(), 7, out.data(), 64), 0u);
    EXPECT_EQ(CAvcConvert::getPPS(none.data(), 7, out.data(), 64), 0u);
}

// The byte-at-a-time scan the converter must agree with: the first start
// code at from..len-4, a four-byte one preferred where both begin.
uint32_t ReferenceStartCode(const Bytes& s, uint32_t from)
{
    // Four bytes must remain at i, so a three-byte code in the very last three bytes is not a
    // match and stays payload of the unit before it.
    for (uint32_t i = from; i + 4 <= s.size(); ++i) {
        // For 0 0 0 1 the match is at the first zero, not at the second where a three-byte code
        // also begins. This keeps the extra zero out of the preceding unit.
        if (s[i] == 0 && s[i + 1] == 0 && (s[i + 2] == 1 || (s[i + 2] == 0 && s[i + 3] == 1)))
            return i;
    }
    // The size stands for "not found" and also serves as the end of the last unit.
    return uint32_t(s.size());
}

// Bytes ahead of the first start code are dropped because the walk begins at that code. Input
// without a code gives an empty result.
Bytes ReferenceToAvc(const Bytes& s)
{
    Bytes out;
    for (uint32_t at = ReferenceStartCode(s, 0); at < s.size();) {
        // The third byte tells the two forms apart: zero means a four-byte code, one means a
        // three-byte code.
        const uint32_t unit = at + (s[at + 2] == 0 ? 4 : 3);
        // Searching from at + 3 cannot find the same code again. With a four-byte code that
        // position holds the 1, so next is at least unit and the length cannot go negative. Two
        // adjacent codes give a unit of length 0, written as four zero bytes.
        const uint32_t next = ReferenceStartCode(s, at + 3);
        const uint32_t length = next - unit;
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<unsigned char>(length >> shift));
        out.insert(out.end(), s.begin() + unit, s.begin() + next);
        at = next;
    }
    return out;
}

// Streams dense in zeros and ones (codes of both lengths, runs of zeros,
// codes cut off at the end) convert exactly as the byte-at-a-time scan does.
TEST(AvcConvert, FastScanEqualsByteAtATimeScan)
{
    // A fixed seed makes each run use the same 2000 streams, so a reported round number can be
    // reproduced.
    uint32_t state = 12345;
    // The comma operator advances the state first and then returns bits 16 to 23, as the lowest
    // bits of this kind of generator repeat after short periods.
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0xFF; };
    // Zero is listed three times so that start codes turn up often. 0x67 and 0x68 supply parameter
    // sets, the rest other payload.
    const unsigned char alphabet[] = {0, 0, 0, 1, 0x67, 0x68, 0x65, 0x41, 0xFF};
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 4 to 63 bytes, so the input is never empty and any parameter set fits
        // the 64-byte buffer below.
        Bytes in(4 + next() % 60);
        for (auto& b : in)
            b = alphabet[next() % sizeof alphabet];
        const Bytes expected = ReferenceToAvc(in);
        // The spare 16 bytes keep the room from limiting the conversion, so a difference can only
        // come from the scan itself.
        Bytes out(expected.size() + 16);
        const uint32_t written = CAvcConvert::H264ToAvc(in.data(), uint32_t(in.size()), out.data(), uint32_t(out.size()));
        ASSERT_EQ(Bytes(out.begin(), out.begin() + written), expected) << "round " << round;
        for (int type : {7, 8}) {
            Bytes set(64);
            uint32_t reference = 0;
            for (uint32_t i = 0; i + 4 <= in.size(); ++i) {
                // Looking for the three-byte form is enough, since a four-byte code contains one
                // from its second byte on. The first unit of the wanted type counts, and a stream
                // without one leaves the reference at 0.
                if (in[i] == 0 && in[i + 1] == 0 && in[i + 2] == 1 && (in[i + 3] & 0x1F) == type) {
                    reference = ReferenceStartCode(in, i + 3) - (i + 3);
                    break;
                }
            }
            const uint32_t got = type == 7 ? CAvcConvert::getSPS(in.data(), uint32_t(in.size()), set.data(), 64)
                                           : CAvcConvert::getPPS(in.data(), uint32_t(in.size()), set.data(), 64);
            ASSERT_EQ(got, reference) << "round " << round << " type " << type;
        }
    }
}

TEST(Mp4Boxes, AvcConfigurationFromTheFirstKeyFrame)
{
    // An SPS of 5 bytes, a PPS of 3 bytes and an IDR slice, with both code lengths mixed so that
    // the zero of a four-byte code must not end up in the SPS.
    const Bytes frame = {0, 0, 0, 1, 0x67, 0x64, 0x00, 0x28, 0xAC, 0, 0, 0, 1, 0x68, 0xEE, 0x3C, 0, 0, 1, 0x65, 0x88};
    BoxVideoInfo info = {frame.data(), static_cast<uint32_t>(frame.size()), 1920, 1080, 25, 4};
    CBox_avcC avcC(0);
    avcC.Init(TRACK_VIDEO, &info);
    const Bytes b = Serialise(avcC);
    // The first 8 bytes are the box size and name. Then follow version 1, the three profile and
    // level bytes copied from the SPS, 0xFF for four-byte lengths, 0xE1 for one SPS, its length 5
    // and data, and then one PPS with length 3.
    EXPECT_EQ(Bytes(b.begin() + 8, b.end()),
              (Bytes{1, 0x64, 0x00, 0x28, 0xFF, 0xE1, 0, 5, 0x67, 0x64, 0x00, 0x28, 0xAC, 1, 0, 3, 0x68, 0xEE, 0x3C}));
}

TEST(Mp4Boxes, AacDecoderConfiguration)
{
    // The two bytes hold object type 2 in five bits, a rate index in four and the channels in
    // four. 44100 Hz has index 4, so stereo gives 00010 0100 0010 000, or 0x12 0x10. 11000 Hz has
    // no index in the table, so no configuration is expected.
    struct Case {
        uint32_t rate, channels;
        Bytes config; // empty: none
    } cases[] = {{44100, 2, {0x12, 0x10}}, {48000, 1, {0x11, 0x88}}, {8000, 1, {0x15, 0x88}}, {11000, 1, {}}};
    for (const Case& c : cases) {
        BoxAudioInfo info = {26, c.channels, 16, c.rate};
        CBox_esds esds(0);
        esds.Init(TRACK_AUDIO, &info);
        const Bytes b = Serialise(esds);
        if (c.config.empty()) {
            // Without a configuration its whole descriptor is left out: one tag byte, four length
            // bytes and the two data bytes make the difference between 36 and 43.
            EXPECT_EQ(b.size(), 8u + 36) << c.rate;
            continue;
        }
        ASSERT_EQ(b.size(), 8u + 41 + 2) << c.rate;
        EXPECT_EQ(Bytes(b.begin() + 8 + 35, b.begin() + 8 + 37), c.config) << c.rate;
    }
}

TEST(Mp4Boxes, MovAudioEntryCarriesWave)
{
    BoxAudioInfo info = {26, 2, 16, 96000};
    CBox_stsd stsd(MP4_VARIANT_MOV);
    stsd.Init(TRACK_AUDIO, &info);
    const Bytes b = Serialise(stsd);
    // The name occurs again inside wave, and the first match is the sample entry itself. Eight
    // bytes of reserved space and data reference index come before the version field.
    const size_t mp4a = Find(b, "mp4a");
    EXPECT_EQ(b[mp4a + 8 + 1], 1);                       // version 1
    EXPECT_EQ(b[mp4a + 20] << 8 | b[mp4a + 21], 0xFFFE); // compression ID
    // The rate is a 16.16 field with only 16 bits for whole hertz, so 96000 leaves 96000 - 65536 =
    // 30464 there.
    EXPECT_EQ(Be32(b, mp4a + 24), 30464u << 16);        // 96000 modulo 65536
    EXPECT_EQ(Be32(b, mp4a + 28), 1024u);
    EXPECT_EQ(Be32(b, mp4a + 40), 2u);
    const size_t wave = Find(b, "wave");
    // The first child of wave starts with its size at offset 0, so the name begins at 4 and the
    // format it names at 8.
    EXPECT_EQ(std::string(b.begin() + wave + 4, b.begin() + wave + 12), "frmamp4a");
    EXPECT_EQ(Be32(b, wave + 12), 12u); // the inner mp4a
    EXPECT_EQ(std::string(b.begin() + wave + 28, b.begin() + wave + 32), "esds");
}

TEST(Mp4Boxes, Mpeg4HeadersMoveIntoTheEsds)
{
    // Ten bytes of headers, B0 and B5 with one byte of data each, come before the picture code B6,
    // which starts the remaining six bytes.
    const Bytes frame = {0, 0, 1, 0xB0, 1, 0, 0, 1, 0xB5, 9, 0, 0, 1, 0xB6, 0x10, 0x20};
    BoxVideoInfo info = {frame.data(), static_cast<uint32_t>(frame.size()), 320, 240, 25, 1};
    CBox_stsd stsd(0);
    stsd.Init(TRACK_VIDEO, &info);
    BoxSampleInfo sample = {frame.data(), static_cast<uint32_t>(frame.size()), 0, 0};
    // InputData edits the sample in place: the pointer moves past the headers and the length
    // shrinks by the same 10 bytes, so 16 becomes 6.
    stsd.InputData(TRACK_VIDEO, &sample);
    EXPECT_EQ(sample.pData, frame.data() + 10);
    EXPECT_EQ(sample.nDataLen, 6u);
    const Bytes b = Serialise(stsd);
    const size_t esds = Find(b, "esds");
    // The tag is followed by four length bytes, whose last one is at 34, and the copied headers
    // start at 35.
    EXPECT_EQ(b[esds + 30], 0x05);
    EXPECT_EQ(b[esds + 34], 10); // d
    EXPECT_EQ(Bytes(b.begin() + esds + 35, b.begin() + esds + 45), Bytes(frame.begin(), frame.begin() + 10));
}

TEST(Mp4Boxes, DurationsOfVideoAndAacTracks)
{
    CBox_moov moov(0);
    SetUpVideoAndAac(moov);
    for (int i = 0; i < 10; ++i) {
        // The third field is 0 for a key frame and 1 otherwise. Only the first sample is a key
        // frame, which gives the single stss entry checked below.
        BoxSampleInfo s = {kKeyFrame.data(), 6, static_cast<uint32_t>(i == 0 ? 0 : 1), uint64_t(100 + i)};
        moov.InputData(TRACK_VIDEO, &s);
    }
    // The frame length spans 13 bits of bytes 3 to 5: 0x01 << 3 plus 0x3F >> 5 is 9. It equals the
    // sample length, so the 7-byte header is removed and 2 bytes stay.
    const Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC, 1, 2}; // frame length 9
    for (int i = 0; i < 100; ++i) {
        BoxSampleInfo s = {adts.data(), 9, 0, 0};
        moov.InputData(TRACK_AUDIO, &s);
        ASSERT_EQ(s.nDataLen, 2u); // the ADTS header without CRC comes off
    }
    const Bytes b = Serialise(moov);
    const size_t mvhd = Find(b, "mvhd");
    EXPECT_EQ(Be32(b, mvhd + 12), 90000u);
    // Ten pictures at 3600 units make 36000. A hundred AAC frames of 1024 samples make 102400 at
    // 48000 Hz, which is 192000 in units of 90000.
    EXPECT_EQ(Be32(b, mvhd + 16), 192000u); // the longer of 36000 and 192000
    EXPECT_EQ(Be32(b, mvhd + 96), 3u);      // next track ID
    const size_t stts = Find(b, "stts");
    // Equal durations share one entry, so the table has a single run of 10 samples with 3600 units
    // each.
    EXPECT_EQ(Be32(b, stts + 8), 10u);
    EXPECT_EQ(Be32(b, stts + 12), 3600u);
    const size_t tkhd = Find(b, "tkhd");
    EXPECT_EQ(Be32(b, tkhd + 12), 1u);
    EXPECT_EQ(Be32(b, tkhd + 20), 36000u);
    const std::string text(b.begin(), b.end());
    // Find would return the video track's mdhd, as that comes first in the output. Searching
    // backwards from the sound handler gives the audio one, whose time scale is the sample rate.
    const size_t audioMdhd = text.rfind("mdhd", text.find("soun")) + 4; // mdhd comes before the audio hdlr
    EXPECT_EQ(Be32(b, audioMdhd + 12), 48000u);
    EXPECT_EQ(Be32(b, audioMdhd + 16), 102400u);
    const size_t stss = Find(b, "stss");
    EXPECT_EQ(Be32(b, stss + 4), 1u);
    // Sample numbers in the sync table count from 1, so the first sample is 1 and not 0.
    EXPECT_EQ(Be32(b, stss + 8), 1u);
}

// The ADTS header is removed only if its announced length fits the sample and it has no CRC. In
// both cases here the sample must come back with its full 9 bytes.
TEST(Mp4Boxes, AdtsLengthBeyondTheSampleIsNotUsed)
{
    CBox_moov moov(0);
    SetUpVideoAndAac(moov);
    const Bytes longer = {0xFF, 0xF1, 0x50, 0x80, 0x20, 0x1F, 0xFC, 1, 2}; // announces 256 bytes
    BoxSampleInfo s = {longer.data(), 9, 0, 0};
    moov.InputData(TRACK_AUDIO, &s);
    EXPECT_EQ(s.nDataLen, 9u);
    const Bytes crc = {0xFF, 0xF0, 0x50, 0x80, 0x01, 0x3F, 0xFC, 1, 2};
    BoxSampleInfo t = {crc.data(), 9, 0, 0};
    moov.InputData(TRACK_AUDIO, &t);
    EXPECT_EQ(t.nDataLen, 9u); // with a CRC the header stays
}

TEST(Mp4Boxes, SyncTableGrowsPastItsFirstRoom)
{
    CBox_stbl stbl(0);
    const Bytes key = {0, 0, 0, 1, 0x65, 1};
    BoxVideoInfo video = {key.data(), 6, 320, 240, 25, 4};
    stbl.Init(TRACK_VIDEO, &video);
    // Third field 0 makes each sample a key frame, so the table gets one entry per sample, and
    // 2049 is one more than 2048.
    for (uint32_t i = 0; i < 2049; ++i) {
        BoxSampleInfo s = {key.data(), 6, 0, i};
        stbl.InputData(TRACK_VIDEO, &s);
    }
    const Bytes b = Serialise(stbl);
    const size_t stss = Find(b, "stss");
    EXPECT_EQ(Be32(b, stss + 4), 2049u);
    // The last entry has index 2048 and holds sample number 2049, which shows that entries stay in
    // order after the table has grown.
    EXPECT_EQ(Be32(b, stss + 8 + 4 * 2048), 2049u);
    // A box that got neither Init nor samples must report 0 bytes, and the null target shows that
    // nothing may be written.
    CBox_stts nothing(0);
    EXPECT_EQ(nothing.Write(nullptr), 0u);
}
