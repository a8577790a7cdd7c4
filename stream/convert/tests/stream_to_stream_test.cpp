// "StreamToStream": an ffmpeg-made TS re-packed as program streams, QXAV
// frames and RTP packets, read back by ffprobe and our parser.

#include "StreamConvertor/StreamConvertorComponent.h"

#include "Component/ComPtr.h"
#include "Memory/Packet.h"

#include "MediaFixture.h"
#include "MediaTools.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamConvertor;
using Velkor::Component::TComPtr;
using Velkor::Memory::TSharedPtr;

namespace {

// The two names pick the conversion; the tests pass them in mixed case ("ts" and "TS", "rtp" and
// "RTP"). The library is initialised before each creation, so a test can run alone or in any
// order. A target it cannot convert to still yields an object, whose put and get then fail.
TComPtr<IStreamToStream> Make(const char* source, const char* target)
{
    initStreamConvertorComponentLibrary();
    return Velkor::Component::createComponentObject<IStreamToStream>(
        source, target, Velkor::Component::ClassID::local, Velkor::Component::ServerInfo::none);
}

// Ten seconds at 25 frames a second give the 250 pictures that the counts below rest on.
// stream_to_file_test.cpp makes a fixture at the same path with the same options, so change both
// together.
std::string Source()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("convert") + "/convert_source.ts",
                                MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=r=48000 "
                                                   "-t 10 -c:v libx264 -g 50 -bf 0 -c:a aac -f mpegts {out}"));
}

// Every put followed by gets until none is left; the pieces in order.
std::vector<MediaTools::Bytes> Convert(IStreamToStream& object, const MediaTools::Bytes& input, size_t* gets = nullptr)
{
    std::vector<MediaTools::Bytes> pieces;
    // 9000 is not a multiple of the 188-byte transport packet: the first piece holds 47 packets
    // and 164 bytes of the next, so the converter has to carry a cut packet over to the following
    // put.
    for (size_t at = 0; at < input.size(); at += 9000) {
        const size_t n = std::min<size_t>(9000, input.size() - at);
        EXPECT_TRUE(object.put(input.data() + at, static_cast<unsigned>(n)));
        TSharedPtr<IStreamConvertorData> data;
        while (object.get(data)) {
            // The bytes are copied out here because the next get reuses data.
            const unsigned char* bytes = static_cast<const unsigned char*>(data->getBuffer());
            pieces.emplace_back(bytes, bytes + data->getLen());
            if (gets)
                ++*gets;
        }
    }
    return pieces;
}

MediaTools::Bytes Join(const std::vector<MediaTools::Bytes>& pieces)
{
    MediaTools::Bytes all;
    for (const MediaTools::Bytes& p : pieces)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(StreamToStream, ProgramStreamsPlayLikeTheSource)
{
    const std::string source = Source();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    // Three target names whose output is held to the same check: a program stream that decodes to
    // the source's pictures.
    for (const char* target : {"ps", "QXPS", "gaysps"}) {
        TComPtr<IStreamToStream> object = Make("ts", target);
        ASSERT_TRUE(object);
        const MediaTools::Bytes out = Join(Convert(*object.get(), MediaTools::ReadFile(source)));
        TSharedPtr<IStreamConvertorData> data;
        EXPECT_FALSE(object->get(data)); // everything was taken
        const std::string path = MediaTools::FixtureDir("convert") + "/sts_" + target + ".mpg";
        MediaTools::WriteFile(path, out.data(), out.size());
        // Without an end step the stream's last frame stays behind.
        std::vector<std::string> ours = MediaTools::FrameMd5("-f mpeg -i " + MediaTools::Quote(path), "0:v:0");
        std::vector<std::string> theirs = MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v:0");
        // 250 source pictures less the one still held back. The count is asserted before the lists
        // are compared, so a short output fails with its target's name.
        ASSERT_EQ(ours.size(), 249u) << target;
        // Drops the source's last picture, which has no counterpart in the output.
        theirs.resize(249);
        EXPECT_EQ(ours, theirs) << target;
    }
}

TEST(StreamToStream, QxavFramesAndRtpPackets)
{
    const std::string source = Source();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    TComPtr<IStreamToStream> kav = Make("TS", "kav");
    const MediaTools::Bytes frames = Join(Convert(*kav.get(), MediaTools::ReadFile(source)));
    const std::vector<ParserTest::PulledFrame> back = ParserTest::StreamPass(8, frames, 4096);
    // The QXAV target also holds back the last video frame, hence 249 again.
    EXPECT_EQ(ParserTest::OfFrameType(back, 1).size(), 249u);

    TComPtr<IStreamToStream> rtp = Make("ts", "RTP");
    size_t gets = 0;
    const std::vector<MediaTools::Bytes> packets = Convert(*rtp.get(), MediaTools::ReadFile(source), &gets);
    ASSERT_GT(packets.size(), 1000u);
    EXPECT_EQ(gets, packets.size()); // one packet per get
    uint16_t sequence = 0;
    for (const MediaTools::Bytes& p : packets) {
        // Two length bytes plus the 12-byte fixed RTP header; this also guards the indexing below.
        ASSERT_GE(p.size(), 14u);
        // The big-endian length does not count itself: a piece of 1402 bytes starts with 05 78,
        // which is 1400. As each piece is the result of one get, equality also shows that no
        // second packet follows in it.
        EXPECT_EQ(size_t(p[0]) << 8 | p[1], p.size() - 2); // length field and RTP packet
        // The RTP sequence number sits at bytes 2 and 3 of the packet, so at 4 and 5 behind the
        // length field.
        const uint16_t number = uint16_t(p[4] << 8 | p[5]);
        // With sequence starting at 0, the first packet must carry number 1. The cast lets 65535
        // be followed by 0.
        EXPECT_EQ(number, uint16_t(sequence + 1)); // oldest first
        sequence = number;
    }

    TComPtr<IStreamToStream> none = Make("ts", "ts_new");
    // A frame-by-frame target refuses put; it is fed through putOneFrame.
    EXPECT_FALSE(none->put("x", 1));
    TComPtr<IStreamToStream> unknown = Make("ts", "mp4");
    TSharedPtr<IStreamConvertorData> data;
    EXPECT_FALSE(unknown->put("x", 1));
    EXPECT_FALSE(unknown->get(data));
}

TEST(StreamToStream, NamedRtpParameters)
{
    TComPtr<IStreamToStream> rtp = Make("ts", "rtp");
    // -7 is a marker no parameter here is set to, so finding it again means getParam left the
    // variable alone.
    long long value = -7;
    EXPECT_TRUE(rtp->setParam("package_rtp_ssrc", 5));
    EXPECT_TRUE(rtp->getParam("package_rtp_ssrc", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(rtp->setParam("package_rtp_all_output_flag", 1));
    value = -7;
    rtp->getParam("package_rtp_all_output_flag", value);
    EXPECT_EQ(value, -7); // read under the other spelling
    rtp->getParam("packet_rtp_all_output_flag", value);
    EXPECT_EQ(value, 1);
    rtp->getParam("package_rtp_audio_ssrc", value);
    // value still held 1 from the read above, so the 0 was written by this call.
    EXPECT_EQ(value, 0); // not kept

    unsigned char custom[] = {0x24, 0x02};
    EXPECT_TRUE(rtp->setExtInfo("package_rtp_custom_data", custom, 2));
    unsigned char buffer[8] = {};
    // length goes in as the buffer's capacity and comes back as the number of bytes copied. The
    // call returns true even when the data does not fit, so a caller has to look at length.
    unsigned length = 1;
    EXPECT_TRUE(rtp->getExtInfo("package_rtp_custom_data", buffer, length));
    EXPECT_EQ(length, 0u); // too small: nothing copied
    length = sizeof(buffer);
    EXPECT_TRUE(rtp->getExtInfo("package_rtp_custom_data", buffer, length));
    ASSERT_EQ(length, 2u);
    EXPECT_EQ(buffer[1], 0x02);

    // Setting a parameter between frames keeps the packets' numbering going.
    rtp->setParam("package_rtp_all_output_flag", 0); // one packet per get again
    const MediaTools::Bytes input = MediaTools::ReadFile(Source());
    // 90000 is ten whole puts of 9000, so both halves are cut just as one uninterrupted run would
    // be. The source must hold at least 180000 bytes.
    const std::vector<MediaTools::Bytes> first = Convert(*rtp.get(), MediaTools::Bytes(input.begin(), input.begin() + 90000));
    ASSERT_FALSE(first.empty());
    rtp->setParam("package_rtp_payload_type", 96);
    const std::vector<MediaTools::Bytes> second =
        Convert(*rtp.get(), MediaTools::Bytes(input.begin() + 90000, input.begin() + 180000));
    ASSERT_FALSE(second.empty());
    // The two custom bytes set above now lead each packet, which moves the sequence number from 4
    // and 5 to 6 and 7.
    auto number = [](const MediaTools::Bytes& p) { return uint16_t(p[6] << 8 | p[7]); }; // after "$", channel, length
    EXPECT_EQ(first.front()[0], 0x24);
    // Had the change of payload type restarted the packer, the second half would not continue from
    // the first half's last number.
    EXPECT_EQ(uint16_t(number(first.back()) + 1), number(second.front()));
    // Byte 5 is the second RTP header byte; the mask removes the marker bit above the 7-bit
    // payload type.
    EXPECT_EQ(second.front()[5] & 0x7F, 96);

    TComPtr<IStreamToStream> ps = Make("ts", "ps");
    EXPECT_TRUE(ps->setParam("package_rtp_ssrc", 5)); // no effect on other targets
    value = -7;
    ps->getParam("package_rtp_ssrc", value);
    EXPECT_EQ(value, -7);
}

TEST(StreamToStream, FrameByFrameProgramStream)
{
    const std::string source = Source();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    TComPtr<IStreamToStream> object = Make("UNKNOWN", "ps_new");
    Velkor::Memory::CPacket packet(1 << 20);
    ASSERT_TRUE(packet.valid());
    // A recognisable fill, so that the get before any input can be shown to write nothing.
    std::memset(packet.getBuffer(), 0xEE, 16);
    EXPECT_TRUE(object->getOneFrame(packet)); // nothing put: the packet stays as it was
    EXPECT_EQ(packet.getBuffer()[0], 0xEE);
    EXPECT_FALSE(object->put("x", 1)); // a frame-by-frame conversion takes no stream
    const MediaTools::Bytes input = MediaTools::ReadFile(source);
    // One call takes a run of transport stream, here 319 whole packets and 28 bytes.
    ASSERT_TRUE(object->putOneFrame(input.data(), 60000));
    ASSERT_TRUE(object->getOneFrame(packet));
    const unsigned char pack[] = {0x00, 0x00, 0x01, 0xBA};
    EXPECT_EQ(std::memcmp(packet.getBuffer(), pack, 4), 0); // a program-stream pack

    TComPtr<IStreamToStream> transport = Make("UNKNOWN", "ts_new");
    ASSERT_TRUE(transport->putOneFrame(input.data(), 60000));
    // The packet still holds the program-stream output, so the checks below also show that its
    // content and size were replaced.
    ASSERT_TRUE(transport->getOneFrame(packet));
    ASSERT_GT(packet.size(), 0u);
    EXPECT_EQ(packet.size() % 188, 0u); // transport packets of the last frame
    EXPECT_EQ(packet.getBuffer()[0], 0x47);
}

TEST(StreamToStream, RtpSourceBecomesAProgramStream)
{
    // ffmpeg's RTP packets of an H.264 stream, one packet per put, read as
    // the parser keys describe them: each get gives that put's PS bytes.
    // Slices fit a packet and go one NAL unit each (packetization mode 0).
    const std::string dir = MediaTools::FixtureDir("convert");
    const std::string source = MediaTools::MakeOnce(
        dir + "/convert_rtp_source.h264",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -t 4 -c:v libx264 -g 25 -bf 0 "
                           "-slice-max-size 1200 -f h264 {out}"));
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const MediaTools::RtpCapture capture = MediaTools::CaptureFfmpegRtp(
        dir, "convert_rtp_h264", "-re -i " + MediaTools::Quote(source) + " -c copy -rtpflags h264_mode0");
    ASSERT_TRUE(capture.ok) << "no RTP capture";
    TComPtr<IStreamToStream> ps = Make("rtp", "ps");
    long long value = 0;
    EXPECT_TRUE(ps->setParam("parser_rtp_payload_type", 96));
    EXPECT_TRUE(ps->setParam("parser_rtp_encode_type", 2));
    EXPECT_TRUE(ps->setParam("parser_rtp_frame_rate", 25));
    // Set as frame_rate but read back as framerate; the two spellings reach the same value.
    EXPECT_TRUE(ps->getParam("parser_rtp_framerate", value));
    EXPECT_EQ(value, 25);
    MediaTools::Bytes out;
    size_t withOutput = 0;
    for (const MediaTools::Bytes& packet : capture.rtp) {
        ASSERT_TRUE(ps->put(packet.data(), static_cast<unsigned>(packet.size())));
        TSharedPtr<IStreamConvertorData> data;
        // A get may find nothing after a put, since a packet need not complete a frame; that is no
        // failure.
        if (ps->get(data)) {
            ++withOutput;
            const unsigned char* bytes = static_cast<const unsigned char*>(data->getBuffer());
            out.insert(out.end(), bytes, bytes + data->getLen());
            EXPECT_FALSE(ps->get(data)); // everything that put made came at once
        }
    }
    // Four seconds at 25 frames a second are 100 pictures, and the last may stay behind for want
    // of an end step.
    EXPECT_GE(withOutput, 99u);
    const std::string path = dir + "/sts_rtp_ps.mpg";
    MediaTools::WriteFile(path, out.data(), out.size());
    std::vector<std::string> ours = MediaTools::FrameMd5("-f mpeg -i " + MediaTools::Quote(path), "0:v:0");
    std::vector<std::string> theirs = MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v:0");
    ASSERT_GE(ours.size(), 99u);
    // Cuts the source's list to the pictures that came out. Should there be more of ours than of
    // the source, resize adds empty strings and the comparison fails.
    theirs.resize(ours.size());
    EXPECT_EQ(ours, theirs);
}
