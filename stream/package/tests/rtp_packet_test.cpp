// RTP packager: packet cutting, parameters and the examples of its contract,
// and ffmpeg-made H.264 depacketised and decoded by GStreamer.

#include "WriterFixture.h"

#include "Memory/Packet.h"
#include "RtpPacket.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace PackageTest;

namespace {

// Packages frames as RTP through the writer interface, or through the packer itself, and checks
// the bytes that come out. A test sets parameters on an RtpWriter, puts a frame in, and ReadRtp
// cuts the collected bytes back into RtpUnit records whose header fields and payloads are compared
// with the input. The sequence number and clock live in the handle, so the order of frames within
// a test matters. The last test sends a whole video through GStreamer and compares the decoded
// pictures.
struct RtpUnit {
    Bytes prefix;
    // Counts from the first RTP header byte; the prefix and the two length bytes are not included.
    size_t rtpSize;
    bool extension;
    bool marker;
    uint8_t payloadType;
    uint16_t sequence;
    uint32_t timestamp;
    uint32_t ssrc;
    Bytes extensionData; // with its padding
    Bytes payload;
};

// Reads [prefix][length][RTP packet] units.
std::vector<RtpUnit> ReadRtp(const Bytes& s, size_t prefixLength = 0)
{
    std::vector<RtpUnit> units;
    size_t at = 0;
    while (at < s.size()) {
        RtpUnit u;
        u.prefix.assign(s.begin() + at, s.begin() + at + prefixLength);
        at += prefixLength;
        u.rtpSize = size_t(s[at]) << 8 | s[at + 1];
        const unsigned char* p = &s[at + 2];
        EXPECT_LE(at + 2 + u.rtpSize, s.size());
        u.extension = (p[0] & 0x10) != 0;
        // Apart from the extension bit, the first byte must be version 2 with no padding and no
        // contributing sources. That is why the fixed header below can be taken as 12 bytes.
        EXPECT_EQ(p[0] & 0xEF, 0x80);
        u.marker = (p[1] & 0x80) != 0;
        u.payloadType = p[1] & 0x7F;
        u.sequence = uint16_t(p[2] << 8 | p[3]);
        u.timestamp = uint32_t(p[4]) << 24 | p[5] << 16 | p[6] << 8 | p[7];
        u.ssrc = uint32_t(p[8]) << 24 | p[9] << 16 | p[10] << 8 | p[11];
        size_t header = 12;
        if (u.extension) {
            // The extension's length field counts 32-bit words and leaves out its own 4-byte head.
            // Five data bytes become 2 words, so the header is 12 + 4 + 8 = 24 bytes.
            const size_t words = size_t(p[14]) << 8 | p[15];
            u.extensionData.assign(p + 16, p + 16 + words * 4);
            header += 4 + words * 4;
        }
        u.payload.assign(p + header, p + u.rtpSize);
        units.push_back(u);
        at += 2 + u.rtpSize;
    }
    return units;
}

struct RtpWriter : StreamWriter {
    RtpWriter() : StreamWriter(9) {}
    SGRtpPackageParam Params()
    {
        SGRtpPackageParam p;
        unsigned size = sizeof(p);
        // The size goes in as the room available and comes back as the number of bytes filled in.
        EXPECT_EQ(SG_GetParam(handle, 0, &p, &size), 0);
        EXPECT_EQ(size, 64u);
        return p;
    }
    void Set(const SGRtpPackageParam& p)
    {
        SGRtpPackageParam copy = p;
        EXPECT_EQ(SG_SetParam(handle, 0, &copy, sizeof(copy)), 0);
    }
    // The units the frame produced.
    std::vector<RtpUnit> Put(SGFrameInfo frame, int expected = 0, size_t prefix = 0)
    {
        // The prefix length must match the custom data set on the handle, otherwise the length
        // bytes are read from the wrong place. A refused frame gives an empty list.
        return ReadRtp(StreamWriter::Put(frame, expected), prefix);
    }
};

} // namespace

TEST(RtpPacket, RawFramesFillPacketsOfTheDefaultLimit)
{
    RtpWriter w;
    Bytes sound = Filler(2500);
    const std::vector<RtpUnit> units = w.Put(Audio(31, 48000, 1, 0, sound));
    ASSERT_EQ(units.size(), 3u);
    // The default limit of 1000 includes the two length bytes, which leaves 998 for RTP and 986
    // after the 12-byte header. 2500 is 986 + 986 + 528, and the last packet is 528 + 12 = 540
    // bytes, or 0x021C in its length field.
    const size_t sizes[] = {998, 998, 540};
    Bytes joined;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(units[i].rtpSize, sizes[i]);
        EXPECT_EQ(units[i].sequence, i + 1);
        EXPECT_EQ(units[i].marker, i == 2);
        EXPECT_EQ(units[i].timestamp, 0u);
        joined.insert(joined.end(), units[i].payload.begin(), units[i].payload.end());
    }
    EXPECT_EQ(joined, sound);
    EXPECT_EQ(w.sink.chunks.size(), 3u); // one chunk per packet
    EXPECT_EQ(w.sink.chunks[0].data[0], 0x03);
    EXPECT_EQ(w.sink.chunks[0].data[1], 0xE6);
    EXPECT_EQ(w.sink.chunks[2].data[0], 0x02);
    EXPECT_EQ(w.sink.chunks[2].data[1], 0x1C);

    // Exactly one full payload must not be followed by an empty packet, and the marker must still
    // be set.
    Bytes exact = Filler(986);
    const std::vector<RtpUnit> one = w.Put(Audio(31, 48000, 1, 0, exact));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rtpSize, 998u);
    EXPECT_TRUE(one[0].marker);
    EXPECT_EQ(w.Params().wSequenceNumber, 4);
}

TEST(RtpPacket, H264SingleUnitsAndFragments)
{
    RtpWriter w;
    Bytes frame = {0, 0, 0, 1, 0x67};
    Bytes sps = Filler(9, 1), pps = Filler(3, 2), idr = Filler(2999, 3);
    frame.insert(frame.end(), sps.begin(), sps.end());
    frame.insert(frame.end(), {0, 0, 0, 1, 0x68});
    frame.insert(frame.end(), pps.begin(), pps.end());
    // This start code has three bytes where the earlier ones have four; both forms must be
    // recognised and neither may appear in a payload.
    frame.insert(frame.end(), {0, 0, 1, 0x65});
    frame.insert(frame.end(), idr.begin(), idr.end());
    const std::vector<RtpUnit> units = w.Put(Video(0, frame));
    ASSERT_EQ(units.size(), 2u + 4u); // 3,000 bytes of slice in FU-A fragments of 984
    EXPECT_EQ(units[0].payload.size(), 10u);
    EXPECT_EQ(units[0].payload[0], 0x67);
    EXPECT_EQ(units[1].payload.size(), 4u);
    EXPECT_EQ(units[1].payload[0], 0x68);
    Bytes slice = {0x65};
    for (size_t i = 2; i < units.size(); ++i) {
        const Bytes& p = units[i].payload;
        // The first byte keeps the importance bits of 0x65 (0x60) and replaces its type with 28,
        // the FU-A fragment. The second byte carries the real type, 5, with 0x80 on the first
        // fragment and 0x40 on the last.
        EXPECT_EQ(p[0], 0x60 | 28);
        EXPECT_EQ(p[1] & 0x1F, 5);
        EXPECT_EQ((p[1] & 0x80) != 0, i == 2);
        EXPECT_EQ((p[1] & 0x40) != 0, i == units.size() - 1);
        EXPECT_LE(units[i].rtpSize, 998u);
        slice.insert(slice.end(), p.begin() + 2, p.end());
    }
    // The NAL header byte is not repeated as fragment data, so the joined fragments must equal the
    // slice without its 0x65.
    EXPECT_EQ(Bytes(slice.begin() + 1, slice.end()), idr);
    for (size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(units[i].marker, i + 1 == units.size()) << i;

    Bytes bare = Filler(50, 0x41); // no start code: one NAL unit
    const std::vector<RtpUnit> whole = w.Put(Video(1, bare));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].payload, bare);
}

TEST(RtpPacket, CustomPrefixAndExtensionStayWithinTheMaximum)
{
    RtpWriter w;
    SGRtpPackageParam p = w.Params();
    unsigned char interleaved[] = {0x24, 0x01};
    unsigned char extension[] = {1, 2, 3, 4, 5};
    p.pCustomData = interleaved;
    p.cCustomLen = 2;
    p.pExtensionData = extension;
    p.nExtensionLen = 5;
    // The limit covers prefix, length and RTP packet together: 500 - 2 - 2 leaves 496, and the
    // 24-byte header leaves 472 bytes of payload for each full packet.
    p.nMaxPacketLength = 500;
    p.nPayloadType = 96;
    w.Set(p);
    const SGRtpPackageParam back = w.Params();
    EXPECT_EQ(back.nMaxPacketLength, 500u);
    ASSERT_EQ(back.cCustomLen, 2);
    EXPECT_EQ(Bytes(back.pCustomData, back.pCustomData + 2), Bytes(interleaved, interleaved + 2));
    ASSERT_EQ(back.nExtensionLen, 5u);
    EXPECT_NE(back.pExtensionData, extension); // the packer's own copy

    Bytes sound = Filler(2000);
    const std::vector<RtpUnit> units = w.Put(Audio(31, 48000, 1, 0, sound), 0, 2);
    ASSERT_GT(units.size(), 1u);
    Bytes joined;
    for (const RtpUnit& u : units) {
        EXPECT_EQ(u.prefix, Bytes({0x24, 0x01}));
        EXPECT_LE(2 + 2 + u.rtpSize, 500u);
        EXPECT_TRUE(u.extension);
        EXPECT_EQ(u.extensionData, Bytes({1, 2, 3, 4, 5, 0, 0, 0}));
        EXPECT_EQ(u.payloadType, 96);
        joined.insert(joined.end(), u.payload.begin(), u.payload.end());
    }
    EXPECT_EQ(units[0].rtpSize, 496u);
    EXPECT_EQ(joined, sound);

    // A limit that leaves no payload room refuses the frame and uses no number.
    p = w.Params();
    // Reading gives the last number used, while setting takes the next one to use. Writing the
    // record back therefore needs last + 1; passing last unchanged would move the counter back by
    // one. As the refused frame uses no number, reading gives last again.
    const uint16_t last = p.wSequenceNumber;
    p.nMaxPacketLength = 28; // 2 prefix + 2 length + 24 header
    p.wSequenceNumber = static_cast<uint16_t>(last + 1);
    w.Set(p);
    EXPECT_TRUE(w.Put(Audio(31, 48000, 1, 0, sound), 3, 2).empty());
    EXPECT_EQ(w.Params().wSequenceNumber, last);
}

TEST(RtpPacket, SequenceNumbersAndParametersThroughTheInterface)
{
    RtpWriter w;
    SGRtpPackageParam p = w.Params();
    EXPECT_EQ(p.nMaxPacketLength, 1000u);
    EXPECT_EQ(p.wSequenceNumber, 0);
    unsigned small = 63;
    // A record size one byte short of 64 is refused for reading and for writing.
    EXPECT_EQ(SG_GetParam(w.handle, 0, &p, &small), 3);
    EXPECT_EQ(SG_SetParam(w.handle, 0, &p, 63), 3);
    unsigned other = 64;
    EXPECT_EQ(SG_GetParam(w.handle, 1, &p, &other), 0); // another kind: nothing
    EXPECT_EQ(other, 0u);

    // Setting 1 announces 1 as the next number, so the last used number reads back as 0.
    p.wSequenceNumber = 1;
    w.Set(p);
    EXPECT_EQ(w.Params().wSequenceNumber, 0);
    p.wSequenceNumber = 100;
    p.nTimestamp = 5000;
    p.nSsrc = 0x11223344;
    w.Set(p);
    Bytes sound = Filler(10);
    const std::vector<RtpUnit> units = w.Put(Audio(31, 48000, 1, 0, sound));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].sequence, 100);
    EXPECT_EQ(units[0].timestamp, 5000u);
    EXPECT_EQ(units[0].ssrc, 0x11223344u);
    // RTP writes no header or trailer; both are refused without an information record.
    EXPECT_EQ(SG_CreateHeader(w.handle, nullptr), 3);
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 3);
}

TEST(RtpPacket, TimestampsFollowTheFrameClock)
{
    struct Case {
        uint32_t audioRate;
        uint32_t step;
    } cases[] = {{0, 0}, {8000, 320}};
    for (const Case& c : cases) {
        RtpWriter w;
        SGRtpPackageParam p = w.Params();
        p.nAudioSample = c.audioRate;
        p.wSequenceNumber = 1;
        w.Set(p);
        std::vector<uint32_t> stamps;
        Bytes sound = Filler(320);
        // Five frames 40 ms apart. At 8000 Hz each gap is worth 40 * 8 = 320 ticks, so the stamps
        // are base, base, base + 320, base + 640 and base + 960. With a rate of 0 the clock stands
        // still.
        for (uint32_t ms = 1000; ms <= 1160; ms += 40) {
            SGFrameInfo frame = Audio(14, 8000, 1, 0, sound);
            frame.nTimeStamp = ms;
            stamps.push_back(w.Put(frame).at(0).timestamp);
        }
        EXPECT_EQ(stamps[0], stamps[1]); // the first two share the base
        for (size_t i = 2; i < stamps.size(); ++i)
            EXPECT_EQ(stamps[i] - stamps[i - 1], c.step) << c.audioRate;
    }
    // Video: 90 kHz; an unsupported codec is refused but its time still counts.
    RtpWriter w;
    Bytes payload = Filler(20);
    SGFrameInfo frame = Video(0, payload);
    frame.nTimeStamp = 40;
    // The first frame only sets the remembered time. The refused one at 80 ms adds 40 * 90 = 3600
    // ticks, which the frame at 120 ms then carries before adding 3600 of its own.
    w.Put(frame);
    frame.nTimeStamp = 80;
    frame.nEncodeType = 12;
    EXPECT_TRUE(w.Put(frame, 3).empty());
    frame.nTimeStamp = 120;
    frame.nEncodeType = 2;
    EXPECT_EQ(w.Put(frame).at(0).timestamp, 3600u); // the time reached after the previous frame
    frame.nFrameType = 7; // unknown type: only the remembered time moves
    frame.nTimeStamp = 1000;
    EXPECT_TRUE(w.Put(frame, 3).empty());
    frame.nFrameType = 1;
    frame.nTimeStamp = 1040;
    // The stamp is 7200 because the jump from 120 to 1000 ms was remembered but not added;
    // counting those 880 ms would have given 86400.
    EXPECT_EQ(w.Put(frame).at(0).timestamp, 3600u * 2);
}

TEST(RtpPacket, OutputAllAndTheOutputLimits)
{
    RtpWriter w;
    SGRtpPackageParam p = w.Params();
    // With this flag the three units reach the callback joined in one chunk, each still with its
    // own length and header.
    p.nOutputAllFlag = 1;
    p.wSequenceNumber = 1;
    w.Set(p);
    Bytes sound = Filler(2500);
    EXPECT_EQ(w.Put(Audio(31, 48000, 1, 0, sound)).size(), 3u);
    EXPECT_EQ(w.sink.chunks.size(), 1u);

    // 1,048,000 bytes in 986-byte pieces would need more than the 1 MiB buffer.
    Bytes huge = Filler(1048000);
    // The payload alone would fit in 1,048,576 bytes. It needs 1063 packets, though, and their 14
    // bytes each of length and header bring the total to 1,062,882. The refusal leaves the last
    // number at 3.
    EXPECT_TRUE(w.Put(Audio(31, 48000, 1, 0, huge), 3).empty());
    EXPECT_EQ(w.Params().wSequenceNumber, 3);

    // The packet form fills the caller's packet and sets its size.
    Velkor::StreamPackage::CRtpPacket packer(9, nullptr);
    SGFrameInfo frame = Audio(31, 48000, 1, 0, sound);
    Velkor::Memory::CPacket tooSmall(2000);
    // The three units need 2542 bytes. The refused attempt must use no numbers, as the next frame
    // is expected to start at 1.
    EXPECT_EQ(packer.InputData(&frame, tooSmall), 3);
    Velkor::Memory::CPacket packet(4096);
    EXPECT_EQ(packer.InputData(&frame, packet), 0);
    EXPECT_EQ(packet.size(), 3u * 2 + 998 + 998 + 540);
    EXPECT_EQ(ReadRtp(Bytes(packet.getBuffer(), packet.getBuffer() + packet.size())).at(0).sequence, 1);
}

TEST(RtpPacket, H264DecodesThroughGStreamer)
{
    const Source& source = H264Aac();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    RtpWriter w;
    SGRtpPackageParam p = w.Params();
    p.nPayloadType = 96;
    p.wSequenceNumber = 1;
    p.nMaxPacketLength = 1400;
    w.Set(p);
    size_t videoFrames = 0;
    for (const SourceFrame& f : source.frames) {
        // The pipeline below takes a single H.264 stream, so the source's audio frames are left
        // out.
        if (f.info.nFrameType != 1)
            continue;
        SGFrameInfo frame = f.info;
        ASSERT_EQ(SG_InputFrame(w.handle, &frame), 0);
        ++videoFrames;
    }
    ASSERT_EQ(videoFrames, 500u);
    // The two-byte length before each packet is the framing that rtpstreamdepay reads, so the
    // collected output can be saved as it is, without a container.
    const std::string rtp = SaveTemp("out_h264.rtp", w.sink.Stream());
    const std::string yuv = rtp + ".yuv";
    int status = -1;
    RunCommand("gst-launch-1.0 -q filesrc location='" + rtp +
                   "' ! 'application/x-rtp-stream,media=video,clock-rate=90000,encoding-name=H264' ! rtpstreamdepay "
                   "! rtph264depay ! h264parse ! avdec_h264 ! video/x-raw,format=I420 ! filesink location='" +
                   yuv + "' 2>&1",
               &status);
    ASSERT_EQ(status, 0) << "gst-launch-1.0 failed";
    // Raw pictures carry no description of themselves, so their format and size have to be given
    // here, while the source file describes itself. Matching checksums mean no picture was lost or
    // changed on the way.
    EXPECT_EQ(VideoFrameMd5(yuv, "-f rawvideo -pix_fmt yuv420p -s 1280x720"), VideoFrameMd5(source.path));
    std::remove(yuv.c_str());  // 690 MB of decoded pictures
}
