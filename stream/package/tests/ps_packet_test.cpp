// Program streams: the byte examples of each variant on small frames, and
// ffmpeg-made H.264 + MPEG audio read back by ffprobe and ffmpeg.

#include "WriterFixture.h"

#include "Memory/Packet.h"
#include "PsPacket.h"
#include "StdsPsPacket.h"
#include "StreamPackage/StreamTools.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace PackageTest;

namespace {

// One unit of a program stream as a reader sees it.
struct Unit {
    uint8_t id;       // 0xBA pack, 0xBB system header, 0xBC map, 0xE0/0xC0 PES
    size_t size;      // whole unit in bytes
    Bytes payload;    // PES payload
    int64_t pts = -1; // -1: none
    int64_t dts = -1;
    // Only the base in 90 kHz units is kept, without the extension. It is filled in for pack
    // headers and stays 0 in the other units.
    uint64_t scr = 0;
    size_t headerSize = 0; // PES: bytes before the payload
};

// The 33 bits are split 3, 15 and 15, with a marker bit behind each part that the shifts drop. For
// 31 00 03 F0 E1 this gives 1 << 15, 0xF0 << 7 and 112, together 63600.
int64_t ReadStamp(const unsigned char* b)
{
    return (int64_t(b[0] >> 1) & 7) << 30 | int64_t(b[1]) << 22 | int64_t(b[2] >> 1) << 15 | int64_t(b[3]) << 7 |
           (b[4] >> 1);
}

std::vector<Unit> ReadUnits(const Bytes& s)
{
    std::vector<Unit> units;
    size_t at = 0;
    // Six bytes cover the start code, the id and the length field, which are read before the
    // unit's size is known.
    while (at + 6 <= s.size()) {
        EXPECT_TRUE(s[at] == 0 && s[at + 1] == 0 && s[at + 2] == 1) << "no start code at " << at;
        // The expectation above only records the failure. Leaving the loop keeps the walk from
        // taking sizes out of unrelated bytes.
        if (!(s[at] == 0 && s[at + 1] == 0 && s[at + 2] == 1))
            break;
        Unit u;
        u.id = s[at + 3];
        if (u.id == 0xBA) {
            // A pack header has no length field. 14 is its size without stuffing bytes, which is
            // what these streams use.
            u.size = 14;
            const unsigned char* b = &s[at + 4];
            // Marker bits interrupt the SCR base, so it is put together from pieces of 3, 2, 8, 5,
            // 2, 8 and 5 bits. For 44 00 04 70 84 only 0x70 << 5 and 0x84 >> 3 count: 3584 + 16 =
            // 3600.
            u.scr = uint64_t((b[0] >> 3) & 7) << 30 | uint64_t(b[0] & 3) << 28 | uint64_t(b[1]) << 20 |
                    uint64_t(b[2] >> 3) << 15 | uint64_t(b[2] & 3) << 13 | uint64_t(b[3]) << 5 | (b[4] >> 3);
        } else {
            // The length field counts the bytes behind itself, so the 6 bytes up to its end are
            // added.
            u.size = 6 + (size_t(s[at + 4]) << 8 | s[at + 5]);
            if (u.id == 0xE0 || u.id == 0xC0) {
                const unsigned char flags = s[at + 7];
                // Nine fixed bytes, the last of which gives the length of the optional part that
                // holds the stamps.
                u.headerSize = 9 + s[at + 8];
                if (flags & 0x80)
                    u.pts = ReadStamp(&s[at + 9]);
                // The DTS follows the five bytes of the PTS, so it starts at 9 + 5.
                if (flags & 0x40)
                    u.dts = ReadStamp(&s[at + 14]);
                u.payload.assign(s.begin() + at + u.headerSize, s.begin() + at + u.size);
            }
        }
        EXPECT_LE(at + u.size, s.size());
        units.push_back(u);
        at += u.size;
    }
    // The units must cover the stream exactly, so a wrong length or a few leftover bytes fail
    // here.
    EXPECT_EQ(at, s.size());
    return units;
}

std::vector<Unit> Only(const std::vector<Unit>& units, uint8_t id)
{
    std::vector<Unit> out;
    for (const Unit& u : units)
        if (u.id == id)
            out.push_back(u);
    return out;
}

} // namespace

TEST(PsPacket, StandardAndMakersClocksAt25Frames)
{
    // Both types share the SCR and PTS and differ in the distance from DTS to PTS: 10000 units for
    // 11 and 3600 for 17.
    struct Case {
        unsigned type;
        int64_t firstDts;
    } cases[] = {{11, 53600}, {17, 60000}};
    for (const Case& c : cases) {
        StreamWriter w(c.type);
        Bytes key = Filler(1000), next = Filler(500);
        const std::vector<Unit> first = ReadUnits(w.Put(Video(0, key)));
        ASSERT_GE(first.size(), 4u);
        EXPECT_EQ(first[0].id, 0xBA);
        // The clock advances before the frame is stamped, so the first picture already carries one
        // duration of 90000 / 25 = 3600.
        EXPECT_EQ(first[0].scr, 3600u);
        EXPECT_EQ(first[1].id, 0xBC);
        EXPECT_EQ(first[2].id, 0xBB);
        EXPECT_EQ(first[3].id, 0xE0);
        EXPECT_EQ(first[3].pts, 63600);
        EXPECT_EQ(first[3].dts, c.firstDts) << c.type;
        // Nine fixed bytes and two stamps of five. The predicted frame below has only a PTS, which
        // makes 14.
        EXPECT_EQ(first[3].headerSize, 19u);
        EXPECT_EQ(first[3].payload, key);

        const std::vector<Unit> second = ReadUnits(w.Put(Video(1, next)));
        ASSERT_EQ(second.size(), 2u); // pack header and PES, no map
        EXPECT_EQ(w.sink.chunks.size(), 2u); // one chunk per frame
        EXPECT_EQ(second[0].scr, 7200u);
        EXPECT_EQ(second[1].pts, 67200);
        EXPECT_EQ(second[1].dts, -1);
        EXPECT_EQ(second[1].headerSize, 14u);
    }
}

TEST(PsPacket, StandardHeadersByteForByte)
{
    StreamWriter w(11);
    Bytes key = Filler(100);
    const Bytes out = w.Put(Video(0, key, 1280, 720, 25));
    // The lines hold pack header, map, system header and PES header. The map gives the picture
    // size in units of 8 pixels, so 1280 x 720 appears as 160 and 90. The PES length is 100 bytes
    // of payload, 10 of stamps and 3 of flags and header length.
    const Bytes expected = {
        0x00, 0x00, 0x01, 0xBA, 0x44, 0x00, 0x04, 0x70, 0x84, 0x01, 0x00, 0x60, 0x1B, 0xF8, // SCR 3600
        0x00, 0x00, 0x01, 0xBC, 0x00, 0x1E, 0xE1, 0xFF, 0x00, 0x00, 0x00, 0x18,
        0x1B, 0xE0, 0x00, 0x0C, 0x2A, 0x0A, 0x7F, 0xFF, 0x00, 0x00, 0x07, 0x08, 0x1F, 0xFE, 160, 90,
        0x90, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x01, 0xBB, 0x00, 0x0C, 0x80, 0xCC, 0xF5, 0x04, 0xE1, 0x7F, 0xE0, 0xE0, 0xE8, 0xC0, 0xC0, 0x20,
        0x00, 0x00, 0x01, 0xE0, 0x00, 100 + 13, 0x80, 0xC0, 0x0A,
        0x31, 0x00, 0x03, 0xF0, 0xE1, 0x11, 0x00, 0x03, 0xA2, 0xC1}; // PTS 63,600, DTS 53,600
    // The size is asserted first because the comparison below takes an iterator range of the
    // expected length.
    ASSERT_EQ(out.size(), expected.size() + key.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + expected.size()), expected);
}

TEST(PsPacket, FramesAreCutAtFourByteStartCodesAndIntoPieces)
{
    StreamWriter w(11);
    // 150000 bytes are two full pieces of 61440 and a rest of 27120.
    Bytes big = Filler(150000);
    std::vector<Unit> pes = Only(ReadUnits(w.Put(Video(0, big))), 0xE0);
    ASSERT_EQ(pes.size(), 3u);
    EXPECT_EQ(pes[0].payload.size(), 61440u);
    EXPECT_EQ(pes[1].payload.size(), 61440u);
    EXPECT_EQ(pes[2].payload.size(), 27120u);
    for (const Unit& u : pes)
        EXPECT_EQ(u.pts, 63600); // only the first piece advances the clock

    // The first unit begins with a three-byte code and is 7 bytes long. The four-byte codes at 7
    // and 13 start new PES packets, each of which keeps its code in the payload.
    Bytes nal = {0, 0, 1, 0x67, 1, 2, 3, 0, 0, 0, 1, 0x68, 4, 0, 0, 0, 1, 0x65, 5, 6, 7};
    pes = Only(ReadUnits(w.Put(Video(1, nal))), 0xE0);
    ASSERT_EQ(pes.size(), 3u);
    EXPECT_EQ(pes[0].payload, Bytes(nal.begin(), nal.begin() + 7));
    EXPECT_EQ(pes[1].payload, Bytes(nal.begin() + 7, nal.begin() + 13));
    EXPECT_EQ(pes[2].payload, Bytes(nal.begin() + 13, nal.end()));
    EXPECT_EQ(pes[2].pts, 67200);

    // MPEG-4 part 2 is sent whole and announced as stream type 0x10.
    StreamWriter m(11);
    const std::vector<Unit> units = ReadUnits(m.Put(Video(0, nal, 640, 480, 25, 1)));
    EXPECT_EQ(Only(units, 0xE0).size(), 1u);
    const Bytes map = m.sink.chunks[0].data;
    // Behind the 14-byte pack header, the first entry of the map starts after 12 fixed bytes, and
    // its first byte is the stream type.
    EXPECT_EQ(map[14 + 12], 0x10);
}

TEST(PsPacket, StandardAudioCarriesOnlyMpegLayerTwo)
{
    StreamWriter w(11);
    Bytes payload(400, 0x55);
    // The second argument of Put is the return value expected from the writer, here 3 for a
    // refusal.
    EXPECT_TRUE(w.Put(Audio(26, 48000, 1, 0, payload), 3).empty()); // AAC: refused, no chunk
    const std::vector<Unit> units = ReadUnits(w.Put(Audio(31, 48000, 1, 0, payload)));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].size, 14u);
    EXPECT_EQ(units[0].scr, 0u); // audio reuses the current SCR
    EXPECT_EQ(units[1].id, 0xC0);
    // The stamp is still the starting value 60000 because no picture has advanced the clock. The
    // first one would raise it to 63600.
    EXPECT_EQ(units[1].pts, 60000); // the current video PTS
    EXPECT_EQ(units[1].payload, payload);
}

TEST(PsPacket, MakersMapFollowsAudioEveryTwentyFiveFrames)
{
    StreamWriter w(17);
    Bytes key = Filler(200), sound(300, 0x33);
    std::vector<Unit> units = ReadUnits(w.Put(Video(0, key, 704, 576, 25)));
    ASSERT_EQ(units[1].id, 0xBC);
    // Only the video entry is in the map so far. Once sound has been seen, an audio entry of 24
    // bytes raises the size to 64.
    EXPECT_EQ(units[1].size, 40u);

    SGFrameInfo audio = Audio(26, 16000, 1, 0, sound);
    audio.nUtcTime = 1457173230; // the map's date-time word of this moment in local time
    for (int n = 1; n <= 26; ++n) {
        const Bytes out = w.Put(audio);
        units = ReadUnits(out);
        const std::vector<Unit> maps = Only(units, 0xBC);
        // A map goes ahead of the first audio frame and then of the 26th, so 25 frames lie between
        // two maps.
        ASSERT_EQ(maps.size(), n == 1 || n == 26 ? 1u : 0u) << n;
        if (maps.empty())
            continue;
        EXPECT_EQ(maps[0].size, 64u);
        // The 14 bytes of pack header, 12 fixed bytes of the map and the 24-byte video entry come
        // first.
        const unsigned char* a = &out[14 + 12 + 24]; // the audio entry
        const Bytes entry(a, a + 24);
        // The word depends on the local time zone, so it is computed here instead of being written
        // as a constant. It is stored lowest byte first.
        const uint32_t word = Velkor::StreamPackage::get_current_kav_time(audio.nUtcTime);
        // Rate and channels are stored with 0x1234 added, as in the video entry: 16000 is 0x3E80
        // and becomes 0x50B4, one channel becomes 0x1235.
        const Bytes expected = {0x0F, 0xC0, 0x00, 0x14, 'D', 'E', 'Z', 'A', 0x00, 0x01, 0x00, 26,
                                0x00, 0x00, 0x50, 0xB4, 0x12, 0x44, 0x12, 0x35,
                                uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)};
        EXPECT_EQ(entry, expected);
    }
    const Bytes out = w.Put(Video(0, key, 704, 576, 25));
    const Unit map = Only(ReadUnits(out), 0xBC).at(0);
    EXPECT_EQ(map.size, 64u);
    const Bytes video(out.begin() + 14 + 12, out.begin() + 14 + 12 + 20);
    const Bytes expected = {0x1B, 0xE0, 0x00, 0x14, 'D', 'E', 'Z', 'A', 0x00, 0x01, 0x00, 0x02,
                            0x14, 0xF4, 0x14, 0x74, 0x00, 250, 0x00, 0x0A}; // 704+0x1234, 576+0x1234, 25×10
    EXPECT_EQ(video, expected);
}

TEST(PsPacket, GaysClockAndPieces)
{
    StreamWriter w(18);
    // 61440 bytes fill one piece exactly. One byte more must give a second piece with a single
    // byte.
    Bytes exact = Filler(61440), over = Filler(61441);
    std::vector<Unit> units = ReadUnits(w.Put(Video(0, exact)));
    ASSERT_EQ(units.size(), 4u);
    // This variant stamps the frame before it advances the clock, so the first picture is at 0 and
    // the second at 3600.
    EXPECT_EQ(units[0].scr, 0u);
    EXPECT_EQ(units[1].id, 0xBB); // system header before the map in this variant
    EXPECT_EQ(units[2].id, 0xBC);
    EXPECT_EQ(units[3].pts, 0);
    // Bytes 10 to 12 of the pack header, behind the start code and the SCR, hold the mux rate with
    // its marker bits.
    EXPECT_EQ(w.sink.chunks[0].data[10], 0x00);
    EXPECT_EQ(w.sink.chunks[0].data[11], 0x5F);
    EXPECT_EQ(w.sink.chunks[0].data[12], 0x6B);

    units = ReadUnits(w.Put(Video(0, over)));
    const std::vector<Unit> pes = Only(units, 0xE0);
    ASSERT_EQ(pes.size(), 2u);
    EXPECT_EQ(units[0].scr, 3600u);
    EXPECT_EQ(pes[0].pts, 3600);
    // Only the first piece carries a PTS here, while type 11 repeats it on each piece.
    EXPECT_EQ(pes[1].pts, -1);
    EXPECT_EQ(pes[1].payload.size(), 1u);

    Bytes sound(160, 0xD5);
    EXPECT_TRUE(w.Put(Audio(14, 16000, 1, 0, sound), 3).empty()); // A-law only at 8 kHz
    units = ReadUnits(w.Put(Audio(14, 8000, 1, 0, sound)));
    ASSERT_EQ(units.size(), 1u); // no pack header
    EXPECT_EQ(units[0].id, 0xC0);
    // Sound takes over the stamp of the latest picture and does not move the clock.
    EXPECT_EQ(units[0].pts, 3600);
}

TEST(PsPacket, PredictedFramesWaitForAKeyFrameOrAudio)
{
    for (unsigned type : {11u, 17u, 18u}) {
        StreamWriter w(type);
        Bytes p = Filler(100), sound(100, 1);
        EXPECT_TRUE(w.Put(Video(1, p)).empty()) << type;
        // Sound opens the stream just as a key frame does, so the same predicted frame that gave
        // no output before is written now.
        w.Put(Audio(31, 48000, 1, 0, sound));
        EXPECT_FALSE(w.Put(Video(1, p)).empty()) << type;
    }
}

TEST(PsPacket, OversizedFramesAreRefusedWhole)
{
    for (unsigned type : {11u, 17u}) {
        StreamWriter w(type);
        // The 16-bit PES length also covers 8 bytes of header: 3 of flags and header length and 5
        // of PTS. 65527 + 8 is 65535, the largest value, and 65528 would pass it.
        Bytes huge = Filler(1048576), loud(65528, 1), fits(65527, 1);
        EXPECT_TRUE(w.Put(Video(0, huge), 3).empty());
        EXPECT_TRUE(w.Put(Audio(31, 48000, 1, 0, loud), 3).empty());
        const std::vector<Unit> units = ReadUnits(w.Put(Audio(31, 48000, 1, 0, fits)));
        EXPECT_EQ(Only(units, 0xC0).at(0).size, 6 + 65535u); // the length field full
        // The refused key frame moved no clock.
        Bytes key = Filler(10);
        // 63600 is the stamp of a first picture, so neither the refusals nor the accepted sound
        // changed the video clock.
        EXPECT_EQ(Only(ReadUnits(w.Put(Video(0, key))), 0xE0).at(0).pts, 63600);
    }
    StreamWriter g(18);
    Bytes loud(65528, 1);
    EXPECT_TRUE(g.Put(Audio(31, 48000, 1, 0, loud), 3).empty());
}

TEST(PsPacket, RefusedInputs)
{
    StreamWriter w(11);
    Bytes payload(10, 1);
    SGFrameInfo frame = Video(0, payload);
    frame.nFrameType = 3;
    EXPECT_EQ(SG_InputFrame(w.handle, &frame), 3);
    // The frame is built anew before each case, so that each refusal has a single cause.
    frame = Video(0, payload);
    frame.nDataLen = 0;
    EXPECT_EQ(SG_InputFrame(w.handle, &frame), 3);
    frame = Video(0, payload);
    frame.pData = nullptr;
    EXPECT_EQ(SG_InputFrame(w.handle, &frame), 3);
    EXPECT_TRUE(w.sink.chunks.empty());
    // A program stream has no header, trailer or backup.
    EXPECT_EQ(SG_CreateHeader(w.handle, nullptr), 0);
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
    EXPECT_TRUE(w.sink.chunks.empty());
}

TEST(PsPacket, PacketFormWritesIntoTheCallersPacketOnly)
{
    Collector sink;
    SGCreateParam param = sink.Param();
    Velkor::StreamPackage::CPsPacket packer(11, &param);
    Bytes key = Filler(1000);
    SGFrameInfo frame = Video(0, key);
    // 500 bytes cannot hold the 1000-byte payload. The call must fail without the callback seeing
    // part of the frame.
    Velkor::Memory::CPacket small(500);
    EXPECT_EQ(packer.InputData(&frame, small), 3);
    EXPECT_TRUE(sink.chunks.empty());

    Velkor::Memory::CPacket packet(4096);
    ASSERT_TRUE(packet.valid());
    EXPECT_EQ(packer.InputData(&frame, packet), 0);
    ASSERT_EQ(sink.chunks.size(), 1u);
    // The callback gets the same bytes that lie at the start of the caller's packet.
    EXPECT_EQ(sink.chunks[0].data, Bytes(packet.getBuffer(), packet.getBuffer() + sink.chunks[0].data.size()));
    EXPECT_EQ(Only(ReadUnits(sink.chunks[0].data), 0xE0).at(0).pts, 63600); // the refused try moved no clock
}

TEST(PsPacket, AudioFrameDurations)
{
    Velkor::StreamPackage::CStdsPsPacket packer;
    Bytes payload(10, 1);
    struct Case {
        // Units are 1/90000 s. 1024 AAC samples at 48000 Hz give 1920, and 1152 samples of layer
        // II give 2160. Two channels halve the result, so 5760 at 16000 Hz becomes 2880. G.711 and
        // a rate of 0 give 0.
        uint32_t encodeType, rate, channels, units;
    } cases[] = {{26, 48000, 1, 1920}, {31, 48000, 1, 2160}, {26, 16000, 2, 2880}, {14, 8000, 1, 0}, {26, 0, 1, 0}};
    for (const Case& c : cases) {
        SGFrameInfo frame = Audio(c.encodeType, c.rate, c.channels, 0, payload);
        EXPECT_EQ(packer.GetDuration(&frame), c.units) << c.encodeType << " " << c.rate;
    }
}

namespace {

struct ProbedPacket {
    std::string type;
    long long pts;
};

// ffprobe prints one line per packet, such as "video,63600", and the lines are split at the comma.
// Naming the mpeg format keeps ffprobe from guessing it.
std::vector<ProbedPacket> ProbeMpegPackets(const std::string& path)
{
    std::vector<ProbedPacket> packets;
    std::istringstream lines(RunCommand("ffprobe -v error -f mpeg -show_entries packet=codec_type,pts -of csv=p=0 '" +
                                        path + "'"));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t comma = line.find(',');
        packets.push_back({line.substr(0, comma), std::atoll(line.substr(comma + 1).c_str())});
    }
    return packets;
}

class PsVariants : public ::testing::TestWithParam<unsigned> {};

} // namespace

TEST_P(PsVariants, H264AndMp2PlayLikeTheSource)
{
    const Source& source = H264Mp2();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    StreamWriter w(GetParam());
    for (const SourceFrame& f : source.frames)
        w.Put(f.info);
    const std::string path = SaveTemp("out_ps_" + std::to_string(GetParam()) + ".mpg", w.sink.Stream());

    std::vector<ProbedPacket> video, audio;
    for (const ProbedPacket& p : ProbeMpegPackets(path))
        (p.type == "video" ? video : audio).push_back(p);
    ASSERT_EQ(video.size(), 500u);
    // A layer II frame lasts 1152 / 48000 = 24 ms, so 20 seconds hold about 833 of them. The bound
    // leaves some room at the start and the end.
    EXPECT_GT(audio.size(), 800u);
    // The GA/YS clock starts at 0, the others' video PTS at 63,600.
    const long long first = GetParam() == 18 ? 0 : 63600;
    for (size_t i = 0; i < video.size(); ++i)
        ASSERT_EQ(video[i].pts, first + 3600 * static_cast<long long>(i)) << i;
    // Sorting and joining the names into one line makes the comparison independent of the order in
    // which ffprobe lists the streams.
    const std::string codecs = RunCommand("ffprobe -v error -f mpeg -show_entries stream=codec_name -of csv=p=0 '" +
                                          path + "' | sort | tr '\\n' ' '");
    EXPECT_EQ(codecs, "h264 mp2 ");
    EXPECT_EQ(VideoFrameMd5(path, "-f mpeg"), VideoFrameMd5(source.path));
}

INSTANTIATE_TEST_SUITE_P(Types, PsVariants, ::testing::Values(11u, 17u, 18u));

// The GA/YS map names the sound's coding: AAC as AAC (a map goes ahead of the
// first AAC frame after a key frame's map said G.711), G.711 as before.
TEST(PsPacket, GaysMapNamesTheSoundsCoding)
{
    StreamWriter w(18);
    Bytes key = {0, 0, 0, 1, 0x65, 1, 2, 3};
    const std::vector<Unit> head = ReadUnits(w.Put(Video(0, key, 704, 576, 25)));
    const std::vector<Unit> maps = Only(head, 0xBC);
    ASSERT_EQ(maps.size(), 1u);
    // Counted from the start of the chunk: pack header 14, system header 18, fixed part of the map
    // 12 and video entry 4 + 12. The byte behind them is the stream type of the sound.
    EXPECT_EQ(w.sink.chunks[0].data[14 + 18 + 12 + 12 + 4], 0x90);
    Bytes aac = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x7F, 0xFC, 0x21, 0x10, 0x04};
    const Bytes first = w.Put(Audio(26, 48000, 1, 0, aac));
    const std::vector<Unit> units = ReadUnits(first);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].id, 0xBC);
    // This chunk starts with the map itself, without pack or system header, so the same byte is 32
    // positions earlier than in the key frame's chunk.
    EXPECT_EQ(first[12 + 12 + 4], 0x0F);
    EXPECT_EQ(units[1].id, 0xC0);
    EXPECT_EQ(ReadUnits(w.Put(Audio(26, 48000, 1, 0, aac))).size(), 1u); // named once
    const Bytes next = w.Put(Video(0, key, 704, 576, 25));
    const size_t map = 14 + 18;
    // The length is asserted first because the next check reads the byte at map + 28.
    ASSERT_GT(next.size(), map + 28u);
    EXPECT_EQ(next[map + 12 + 12 + 4], 0x0F); // later maps keep the name

    StreamWriter g711(18);
    g711.Put(Video(0, key, 704, 576, 25));
    Bytes sound = Filler(160);
    // The first sound already matches the name in the map, so the chunk is the audio PES alone.
    const std::vector<Unit> alaw = ReadUnits(g711.Put(Audio(14, 8000, 1, 0, sound)));
    ASSERT_EQ(alaw.size(), 1u); // no map ahead: the key frame's map said G.711 already
    EXPECT_EQ(alaw[0].id, 0xC0);
}
