// Transformats and their channels: QXAV frames become RTP, TS in RTP and TS
// that GStreamer and ffmpeg play; ffmpeg's RTP becomes QXAV frames whose
// bodies decode like the source.

#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/NetThread.h"
#include "SessionMedia.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/Transformat.h"
#include "StreamRuv/TransformatChannel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// A transformat is released through its own destroy(), not delete, so the owning pointer needs
// this deleter. unique_ptr skips it for null, so a refused create() can be held in the same type.
struct TransformatDeleter {
    void operator()(ITransformat* t) const { t->destroy(); }
};
using Transformat = std::unique_ptr<ITransformat, TransformatDeleter>;

// A sending description: one H.264 video media, sendonly, as track 0.
std::string SendSdp()
{
    // The media port is 0 because nothing here listens on it; only the codec, payload type 96 and
    // the direction matter. CreationOptionsAndInterleavedMarkers turns "sendonly" into "recvonly"
    // by searching for that word, so it must stay in the text.
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=strovin\r\nt=0 0\r\n"
           "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=sendonly\r\n";
}

// Every packet of every frame through the transformat on track.
std::vector<Bytes> Convert(ITransformat& t, const std::vector<CMediaFrame>& frames, int track = 0)
{
    // The return value of putPacket steers the loop: 1 means output is waiting, 0 means the frame
    // was accepted without output, and a negative value fails the test and skips the draining.
    std::vector<Bytes> out;
    // Each frame is taken by value, which gives putPacket a modifiable frame and leaves the
    // caller's list as it was.
    for (CMediaFrame frame : frames) {
        const int r = t.putPacket(track, frame);
        EXPECT_GE(r, 0);
        CMediaFrame packet;
        while (r == 1 && t.getPacket(track, packet) == 0 && packet.valid()) {
            out.push_back(BytesOf(packet));
            // Starting again from an empty frame lets valid() end the loop if getPacket returns 0
            // without filling anything; the previous packet would otherwise be counted twice.
            packet = CMediaFrame();
        }
    }
    return out;
}

// The RTP packets of interleaved output ('$', channel, length, packet ...).
std::vector<Bytes> Deinterleave(const std::vector<Bytes>& outputs, int expectChannel)
{
    // One output can hold several packets back to back, so each is walked to its end. The header
    // bytes 24 04 00 10 (hex) mean channel 4 and 16 bytes of packet: those 16 are kept and the
    // position moves on by 20.
    std::vector<Bytes> packets;
    for (const Bytes& out : outputs) {
        for (size_t at = 0; at < out.size();) {
            EXPECT_EQ(out[at], '$');
            EXPECT_EQ(out[at + 1], expectChannel);
            // The length is big-endian and excludes the four header bytes: 0x05 0x14 gives 1300.
            const size_t n = size_t(out[at + 2] << 8 | out[at + 3]);
            EXPECT_LE(at + 4 + n, out.size());
            packets.emplace_back(out.begin() + long(at) + 4, out.begin() + long(at + 4 + n));
            at += 4 + n;
        }
    }
    return packets;
}

TEST(TransformatQX, RtpWithInterleaveHeadersPlaysThroughGStreamer)
{
    Transformat t(CTransformat::create(PacketType_QX, PacketType_RTP));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->setTrack2Channel(0, 4), 0);
    // The call still returns 0, so only the output shows that 6 was ignored: Deinterleave expects
    // channel 4 in every header, and the track info reports 4 as well.
    ASSERT_EQ(t->setTrack2Channel(0, 6), 0);  // a mapped track keeps its channel
    ASSERT_EQ(t->setParameter(TransformatParameter(SendSdp().c_str(), 1)), 0);
    const std::vector<CMediaFrame> frames = QxavFrames();
    const std::vector<Bytes> outputs = Convert(*t, frames);
    ASSERT_EQ(outputs.size(), frames.size());  // one output frame per input frame
    const std::vector<Bytes> packets = Deinterleave(outputs, 4);
    // Packets cannot be compared with a file, so both sides are decoded and the pictures' digests
    // compared, one per picture and in order.
    EXPECT_EQ(GstDigests(packets), MediaTools::FrameMd5("-i " + Quote(H264Fixture())));

    TrackInfo info;
    ASSERT_EQ(t->getTrackInfo(0, info), 0);
    EXPECT_EQ(info.channel, 4);
    EXPECT_EQ(info.trackId, 0);
    // The octet count covers everything handed out, the 4-byte interleave headers and the RTP
    // headers included, so the sum runs over the outputs and not over the packets cut from them.
    size_t bytes = 0;
    for (const Bytes& o : outputs)
        bytes += o.size();
    EXPECT_EQ(info.octets, bytes);
    const Bytes& last = packets.back();
    // The reported sequence number is the next one to be used, not the last one sent. The cast
    // keeps the check right at the wrap: after 65535 comes 0.
    EXPECT_EQ(info.seq, uint16_t((last[2] << 8 | last[3]) + 1));
    // Bytes 8 to 11 of an RTP header carry the SSRC, most significant byte first.
    EXPECT_EQ(info.ssrc, uint32_t(last[8] << 24 | last[9] << 16 | last[10] << 8 | last[11]));
    // A track number out of range is answered with -1.
    EXPECT_EQ(t->getTrackInfo(8, info), -1);
}

TEST(TransformatQX, TsOfAnyTrackGoesThroughOneMuxerThatFfmpegCopies)
{
    Transformat t(CTransformat::create(PacketType_QX, PacketType_TS));
    ASSERT_EQ(t->setParameter(TransformatParameter(SendSdp().c_str(), 1)), 0);
    Bytes stream;
    // The description has only track 0, yet the frames are put and fetched on track 3. For TS
    // output the track number does not select a separate packetizer, so a complete stream must
    // still come out.
    for (const Bytes& o : Convert(*t, QxavFrames(), 3)) {
        EXPECT_EQ(o[0], 0x47);  // no interleave header
        stream.insert(stream.end(), o.begin(), o.end());
    }
    // The process id keeps test processes running side by side from overwriting each other's
    // files. The second name is the first with ".h264" added.
    const std::string ts = Dir() + "/transformat_" + std::to_string(::getpid()) + ".ts", es = ts + ".h264";
    MediaTools::WriteFile(ts, stream.data(), stream.size());
    // With -c copy ffmpeg only unpacks the TS and re-encodes nothing, so the extracted H.264 must
    // equal the source file byte for byte, and one MD5 over each whole file is enough.
    ASSERT_EQ(std::system(MediaTools::Ffmpeg("-i " + Quote(ts) + " -c copy -f h264 " + Quote(es)).c_str()), 0);
    EXPECT_EQ(Md5(MediaTools::ReadFile(es)), Md5(MediaTools::ReadFile(H264Fixture())));
    ::unlink(ts.c_str());
    ::unlink(es.c_str());
}

// TS in RTP (payload type 33) played by ffmpeg from an SDP, as a receiver
// on loopback would.
TEST(TransformatQX, TsOverRtpPlaysInFfmpeg)
{
    Transformat t(CTransformat::create(PacketType_QX, PacketType_TsOverRtp));
    ASSERT_EQ(t->setParameter(TransformatParameter(SendSdp().c_str(), 1)), 0);
    // No channel was mapped here, so the interleave headers carry channel 0.
    const std::vector<Bytes> packets = Deinterleave(Convert(*t, QxavFrames()), 0);
    ASSERT_FALSE(packets.empty());
    // The access units serve twice: their number tells ffmpeg when to stop, and their bytes form
    // the expected output.
    const std::vector<Bytes> units = MediaTools::SplitAccessUnits(MediaTools::ReadFile(H264Fixture()));
    // The mask drops the marker bit, which shares this byte with the 7-bit payload type.
    for (const Bytes& p : packets)
        ASSERT_EQ(p[1] & 0x7F, 33);
    // RTP conventionally takes one port and RTCP the one above it, hence a pair.
    const int port = FreePortPair();
    ASSERT_GT(port, 0);
    const std::string base = Dir() + "/transformat_tsrtp_" + std::to_string(::getpid());
    MediaTools::WriteFramed(base + ".rtp", packets);
    // RTP packets do not say what they carry, so ffmpeg learns the port and the MP2T mapping from
    // this SDP, which must name the port the replay sends to.
    const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=strovin\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\nm=video " +
                            std::to_string(port) + " RTP/AVP 33\r\na=rtpmap:33 MP2T/90000\r\n";
    MediaTools::WriteFile(base + ".sdp", sdp.data(), sdp.size());
    // The arguments before "--" are for the replay script, those after it are the player's command
    // line. The protocol whitelist is needed because an SDP read from a file makes ffmpeg open udp
    // and rtp inputs.
    const std::string command =
        "/usr/bin/python3 " + Quote(MediaTools::SourceDir() + "/tests/support/rtp_udp_replay.py") + " " +
        Quote(base + ".rtp") + " " + std::to_string(port) +
        " -- ffmpeg -nostdin -hide_banner -loglevel error -protocol_whitelist file,udp,rtp -i " + Quote(base + ".sdp") +
        " -c copy -frames:v " + std::to_string(units.size() - 1) + " -f h264 -y " + Quote(base + ".h264");
    ASSERT_EQ(std::system(command.c_str()), 0);
    // ffmpeg ends TS over RTP by the frame count (it does not end it on
    // BYE); the last frame would wait for the stream's end.
    Bytes expected;
    // Writing the bound as i + 1 < size leaves out the last unit without subtracting from an
    // unsigned size. Three units give the indexes 0 and 1.
    for (size_t i = 0; i + 1 < units.size(); ++i)
        expected.insert(expected.end(), units[i].begin(), units[i].end());
    EXPECT_EQ(Md5(MediaTools::ReadFile(base + ".h264")), Md5(expected));
    for (const char* ext : {".rtp", ".sdp", ".h264"})
        ::unlink((base + ext).c_str());
}

TEST(TransformatRtpRaw, FfmpegRtpBecomesQxavFramesOfTheSourcePictures)
{
    const std::string source = H264RtpSource();
    const MediaTools::RtpCapture capture = H264RtpCapture();
    ASSERT_TRUE(capture.ok);
    Transformat t(CTransformat::create(PacketType_RTP, PacketType_QX));
    t->setTrack2Channel(0, 0);
    ASSERT_EQ(t->setParameter(TransformatParameter(capture.sdp.c_str(), 1)), 0);
    std::vector<CMediaFrame> packets;
    for (const Bytes& p : capture.rtp)
        packets.push_back(FrameOf(p));
    // The parser holds the last picture until a packet of another one arrives, so one is made from
    // a copy of the last packet: marker cleared, sequence number one higher, timestamp changed.
    // The XOR flips four bits of the timestamp's low byte, so it differs whatever the value was.
    Bytes closing = capture.rtp.back();
    closing[1] &= 0x7F;
    closing[3] = uint8_t(closing[3] + 1);
    closing[7] ^= 0x55;
    packets.push_back(FrameOf(closing));
    std::vector<Bytes> bodies;
    for (const Bytes& frame : Convert(*t, packets)) {
        int body = 0;
        Bytes copy = frame;
        // The call returns the header's length and stores the body's length in body. Both are
        // needed, since only the bytes between header and header + body go into the decodable
        // stream.
        const int header = CQXFrame::GetHeaderLength(copy.data(), int(copy.size()), body);
        ASSERT_GT(header, 0);
        bodies.emplace_back(copy.begin() + header, copy.begin() + header + body);
    }
    const std::string ours = Dir() + "/transformat_raw_" + std::to_string(::getpid()) + ".h264";
    WriteFrames(ours, bodies);
    // The raw stream has no container, so its format is named for ffmpeg. Pictures are compared
    // rather than bytes, because packetizing may change the framing of the NAL units.
    EXPECT_EQ(MediaTools::FrameMd5("-f h264 -i " + Quote(ours)), MediaTools::FrameMd5("-i " + Quote(source)));
    ::unlink(ours.c_str());
    TrackInfo info;
    ASSERT_EQ(t->getTrackInfo(0, info), 0);
    // On the receiving side the SSRC is the sender's, read from the packets, not one made up by
    // the transformat.
    EXPECT_EQ(info.ssrc, uint32_t(capture.rtp[0][8] << 24 | capture.rtp[0][9] << 16 | capture.rtp[0][10] << 8 |
                                  capture.rtp[0][11]));
    // A track whose parser has seen nothing reports the placeholder SSRC.
    Transformat idle(CTransformat::create(PacketType_RTP, PacketType_QX));
    // Together with the capture's own media this describes at least three, so track 2 exists but
    // has received no packet.
    const std::string twoTracks = capture.sdp + "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                                                "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    ASSERT_EQ(idle->setParameter(TransformatParameter(twoTracks.c_str(), 1)), 0);
    ASSERT_EQ(idle->getTrackInfo(2, info), 0);
    EXPECT_EQ(info.ssrc, 4662u);
    EXPECT_EQ(idle->setParameter(TransformatParameter("garbage", 1)), 0);  // configured once
}

TEST(Transformat, CreationOptionsAndInterleavedMarkers)
{
    // A pair of types with no conversion gives null at creation.
    EXPECT_EQ(CTransformat::create(4, 0), nullptr);
    Transformat rtpToTs(CTransformat::create(PacketType_RTP, PacketType_TS));
    // RTP to TS can be created but is refused when it is configured, so a caller must check both
    // steps.
    EXPECT_EQ(rtpToTs->setParameter(TransformatParameter(SendSdp().c_str(), 1)), -1);
    Transformat inter(CTransformat::create(PacketType_QXInterleave, PacketType_RTP));
    int size = 1200, bad = 0;
    EXPECT_EQ(inter->setOption("PKTSIZE", &size, sizeof(size)), 0);
    // A size of 0 is answered with 0 but does not replace 1200, as the packet count at the end of
    // this block shows. A null option name is refused.
    EXPECT_EQ(inter->setOption("PKTSIZE", &bad, sizeof(bad)), 0);
    EXPECT_EQ(inter->setOption(nullptr, &size, sizeof(size)), -1);
    ASSERT_EQ(inter->setParameter(TransformatParameter(SendSdp().c_str(), 1)), 0);
    // Six bytes are accepted on the interleaved input and give no output, hence 0 and not the 1
    // that a real frame returns below.
    CMediaFrame marker = FrameOf(Bytes(6, 1));
    EXPECT_EQ(inter->putPacket(0, marker), 0);
    CMediaFrame invalid;
    EXPECT_EQ(inter->putPacket(0, invalid), -1);
    CMediaFrame frame = QxavFrames().front();
    EXPECT_EQ(inter->putPacket(8, frame), -1);
    EXPECT_EQ(inter->putPacket(0, frame), 1);
    CMediaFrame out;
    ASSERT_EQ(inter->getPacket(0, out), 0);
    TrackInfo info;
    inter->getTrackInfo(0, info);
    // Packets are counted by rounding the output size up to units of 1200: 3000 bytes count as
    // (3000 + 1199) / 1200 = 3, and exactly 1200 as 1.
    EXPECT_EQ(info.packets, (out.size() + 1199) / 1200);
    // A track id that names no track of ours is refused, not used as an index.
    Transformat qx(CTransformat::create(PacketType_QX, PacketType_RTP));
    std::string recv = SendSdp();
    recv.replace(recv.find("sendonly"), 8, "recvonly");
    // Added after the media's own lines, the attribute belongs to the only media there is, which
    // is track 0.
    recv += "a=control:track9\r\n";
    EXPECT_EQ(qx->setParameter(TransformatParameter(recv.c_str(), 0)), -1);
}

// A receiver for the channel's output. The callback holds a plain pointer to it, so it must
// outlive its attachment.
struct ConvertedPackets {
    std::vector<std::pair<int, Bytes>> packets;
    // The bytes are copied with their track, so what two receivers got can be compared by value
    // later.
    void take(int track, CMediaFrame& packet) { packets.emplace_back(track, BytesOf(packet)); }
};

TEST(TransformatChannel, ConvertsOnceForEveryAttachedSession)
{
    // The new transformat is handed straight to the channel and no other pointer to it is kept;
    // the test destroys only the channel.
    CTransformatChannel* channel = CTransformatChannel::create(CTransformat::create(PacketType_QX, PacketType_RTP));
    ConvertedPackets a, b;
    const CTransformatChannel::PacketProc procA(&ConvertedPackets::take, &a), procB(&ConvertedPackets::take, &b);
    // attach returns the number of attached receivers, and detach below the number left. A
    // duplicate gives -1 and is not counted, so one detach brings two down to 1.
    EXPECT_EQ(channel->attach(procA, nullptr), 1);
    EXPECT_EQ(channel->attach(procB, nullptr), 2);
    EXPECT_EQ(channel->attach(procB, nullptr), -1);
    CMediaFrame frame = QxavFrames().front();
    // Without the stream's description every frame is dropped.
    EXPECT_EQ(channel->putPacket(0, frame), 0);
    EXPECT_TRUE(a.packets.empty());
    ASSERT_EQ(channel->updateStreamInfo(TransformatParameter(SendSdp().c_str(), 1)), 0);
    EXPECT_EQ(channel->putPacket(0, frame), 1);
    ASSERT_EQ(a.packets.size(), 1u);
    EXPECT_EQ(a.packets, b.packets);
    EXPECT_EQ(a.packets[0].second[0], '$');
    EXPECT_EQ(channel->detach(procA, nullptr), 1);
    EXPECT_EQ(channel->getattachNum(), 1);
    EXPECT_EQ(channel->putPacket(0, frame), 1);
    EXPECT_EQ(a.packets.size(), 1u);
    EXPECT_EQ(b.packets.size(), 2u);
    channel->destroy();

    // Without a transformat the frames themselves go out.
    CTransformatChannel* plain = CTransformatChannel::create(nullptr);
    ConvertedPackets c;
    plain->attach(CTransformatChannel::PacketProc(&ConvertedPackets::take, &c), nullptr);
    EXPECT_EQ(plain->putPacket(3, frame), 0);
    ASSERT_EQ(c.packets.size(), 1u);
    EXPECT_EQ(c.packets[0].first, 3);
    EXPECT_EQ(c.packets[0].second, BytesOf(frame));
    TrackInfo info;
    EXPECT_EQ(plain->getTrackInfo(info, 1), 0);
    // The starting values are not fixed, so only their ranges are checked.
    EXPECT_LT(info.seq, 1000);
    EXPECT_LT(info.ssrc, 65536u);
    plain->destroy();
}

TEST(TransformatChannel, AttachedSenderTakesPacketsThroughTheFanOutBuffer)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    CTransformatChannel* channel = CTransformatChannel::create(CTransformat::create(PacketType_QX, PacketType_RTP));
    Velkor::DudEzevorovu::CMediaStreamSender* sender = Velkor::DudEzevorovu::CMediaStreamSender::Create();
    ASSERT_NE(sender, nullptr);
    ConvertedPackets a;
    const CTransformatChannel::PacketProc proc(&ConvertedPackets::take, &a);
    EXPECT_EQ(channel->attach(proc, sender), 1);
    EXPECT_EQ(channel->attach(proc, sender), -1);
    // The receiver and the sender together identify an attachment, so the same callback with a
    // null sender is a second one. That is why detaching the sender below returns 1 and not 0.
    channel->attach(proc, nullptr);
    ASSERT_EQ(channel->updateStreamInfo(TransformatParameter(SendSdp().c_str(), 1)), 0);
    CMediaFrame frame = QxavFrames().front();
    EXPECT_EQ(channel->putPacket(0, frame), 1);
    // Even the attachment without a sender gets nothing through its callback while a sender is
    // attached.
    EXPECT_TRUE(a.packets.empty());  // the buffer took it instead
    EXPECT_EQ(channel->detach(proc, sender), 1);
    EXPECT_EQ(channel->detach(proc, sender), -1);
    channel->destroy();
    // The sender is closed only after the channel it was attached to is gone.
    sender->Close();
}

TEST(StreamParseCreater, RegistersOnceAndMakesTransformats)
{
    initStreamRuvParseCreaterComponent();
    // Registering a second time must do no harm, as several users may each call it.
    initStreamRuvParseCreaterComponent();
    CStreamParseCreaterFactory factory;
    IStreamParseCreater* creater = factory.create();
    EXPECT_STREQ(creater->getVersion().name, "IStreamRuvStreamParseCreater");
    ITransformat* t = creater->create(PacketType_QX, PacketType_TS);
    ASSERT_NE(t, nullptr);
    t->destroy();
    creater->destroy();
}

} // namespace
