// Stream encoders and decoders: QXAV frames cut into RTP, TS and TS over RTP
// and read back by ffmpeg and GStreamer; RTP and TS made by ffmpeg decoded
// into the frames of the source.

#include "SessionMedia.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;
using Parser = Velkor::Memory::TSharedPtr<CStreamParser>;

namespace {

// The NAL units of an access unit, each with a 4-byte start code and without
// trailing zero bytes: how the depacketiser writes them back.
Bytes FourByteStartCodes(const Bytes& unit)
{
    // Positions just behind each 00 00 01. A 4-byte start code is found at its second zero, so
    // both forms give the same position. Written as i + 2 < size, the bound also holds for units
    // shorter than three bytes.
    std::vector<size_t> starts;
    for (size_t i = 0; i + 2 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1)
            starts.push_back(i + 3);
    Bytes out;
    for (size_t k = 0; k < starts.size(); ++k) {
        size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : unit.size();
        // Strips trailing zeros and with them the extra zero of a following 4-byte code. In 00 00
        // 01 65 AA 00 00 00 01 41 the starts are 3 and 9, the first end is 6 and drops to 5, which
        // leaves 65 AA. Bytes before the first start code are dropped, and a unit without one
        // gives an empty result.
        while (end > starts[k] && unit[end - 1] == 0)
            --end;
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), unit.begin() + long(starts[k]), unit.begin() + long(end));
    }
    return out;
}

Bytes BytesOf(const CMediaFrame& f) { return Bytes(f.getBuffer(), f.getBuffer() + f.size()); }

// Gives every frame to the encoder and collects the packets in order. The encoder keeps its state
// between calls, so a second call with the same one continues the stream.
std::vector<Bytes> Encode(Parser& enc, const std::vector<CMediaFrame>& frames)
{
    std::vector<Bytes> out;
    // Taken by value, because Input gets a frame it may change while the list is const.
    for (CMediaFrame frame : frames) {
        EXPECT_EQ(enc->Input(frame), 1000);
        // The output is drained before the next frame goes in; an invalid or an empty packet ends
        // it.
        for (CMediaFrame p = enc->Output(); p.valid() && p.size() > 0; p = enc->Output())
            out.push_back(BytesOf(p));
    }
    return out;
}

// Feeds packets one by one. 1000 means frames are ready, 0 that the packet was taken without
// completing one, and anything else is an error, which is counted only if the caller passes
// failures.
std::vector<CMediaFrame> Decode(Parser& dec, const std::vector<Bytes>& packets, int* failures = nullptr)
{
    std::vector<CMediaFrame> frames;
    for (const Bytes& packet : packets) {
        CMediaFrame in = FrameOf(packet, 0, 0, 0);
        const int r = dec->Input(in);
        if (r == 1000)
            for (CMediaFrame f = dec->Output(); f.valid(); f = dec->Output())
                frames.push_back(f);
        else if (r != 0 && failures)
            ++*failures;
    }
    return frames;
}

// Works for plain RTP and for TS over RTP; the latter takes a TTsSendParam as well, set by the
// caller.
Parser RtpEncoder(int dst, int enc, int pt)
{
    Parser p = CStreamParser::Create(StreamType_Frame_Auto, dst);
    TRtpSendParam param;
    param.enc_type = enc;
    param.pt = uint8_t(pt);
    EXPECT_EQ(p->SetParam(param), 0);
    return p;
}

// config is a copy whose encoding, payload type and rate are overwritten here; its other fields
// reach the decoder as the caller set them. The rate of 25 is what the QXAV test later finds in
// the first key frame.
Parser RtpDecoder(int dst, int enc, int pt, TFrameConfig config = TFrameConfig())
{
    Parser p = CStreamParser::Create(StreamType_RTP, dst);
    config.enc_type = enc;
    config.pt = uint8_t(pt);
    config.frame_rate = 25;
    EXPECT_EQ(p->SetParam(config), 0);
    return p;
}

std::vector<Bytes> WithInterleaveHeaders(const std::vector<Bytes>& packets, uint8_t channel)
{
    std::vector<Bytes> out;
    for (const Bytes& p : packets) {
        // The length is big-endian and leaves out these 4 bytes: a packet of 1328 bytes gets 05
        // 30. Packets must stay below 65536 bytes.
        Bytes framed = {'$', channel, uint8_t(p.size() >> 8), uint8_t(p.size())};
        framed.insert(framed.end(), p.begin(), p.end());
        out.push_back(framed);
    }
    return out;
}

TEST(StreamParserCreate, TypePairsPickTheConverterAndLogTheirNames)
{
    // The source type decides who answers: 1 and 2 lead to the decoders, 7 to the encoders, and 3
    // is turned down by CStreamParser itself, which prints the target as a number instead of a
    // name.
    struct Case {
        int src, dst;
        bool made;
        const char* line;
    } cases[] = {
        {1, 5, true, "CStreamDec::Create [RTP] -> [Raw Frame]"},
        {2, 6, true, "CStreamDec::Create [TS] -> [Private Frame]"},
        {1, 3, false, "CStreamDec::Create dst_type[PS] unsupported!"},
        {3, 5, false, "CStreamParser::Create dst_type[5] unsupported!"},
        {7, 8, true, "CStreamEnc::Create [Frame Auto] -> [Ts Over Rtp]"},
        {7, 5, false, "CStreamEnc::Create dst_type[Raw Frame] unsupported!"},
    };
    for (const Case& c : cases) {
        LogLines log;
        // The count is taken before creation, so the check below also shows that a refused pair
        // leaves no object behind.
        const size_t before = CStreamParser::liveCount();
        Parser p = CStreamParser::Create(c.src, c.dst);
        EXPECT_EQ(p.get() != nullptr, c.made) << c.line;
        EXPECT_EQ(log.count(c.line), 1) << c.line;
        EXPECT_EQ(CStreamParser::liveCount(), before + (c.made ? 1 : 0));
    }
    EXPECT_STREQ(streamTypeName(9), "Unknown");
}

TEST(StreamParserBase, OperationsASubclassLacksAreRefused)
{
    // A transport stream decoder takes neither RTP nor PS send parameters: each call returns 1 and
    // logs a line, two for SetParam and one for GetParam.
    Parser dec = CStreamParser::Create(2, 5);
    TRtpSendParam rtp;
    TPsSendParam ps;
    LogLines log;
    EXPECT_EQ(dec->SetParam(rtp), 1);
    EXPECT_EQ(dec->GetParam(rtp), 1);
    EXPECT_EQ(dec->SetParam(ps), 1);
    EXPECT_EQ(log.count("SetParam Unsup!"), 2);
    EXPECT_EQ(log.count("GetParam Unsup!"), 1);
    Parser enc = CStreamParser::Create(7, 2);
    CMediaFrame empty;
    // An encoder answers a frame without data with 3, not with 1000.
    EXPECT_EQ(enc->Input(empty), 3);
}

// Our RTP encoder's packets, depacketised by GStreamer's rtph264depay, decode
// to the pictures of the source.
TEST(StreamEncoder, RtpPlaysThroughGStreamer)
{
    Parser enc = RtpEncoder(StreamType_RTP, 1, 96);
    const std::vector<Bytes> packets = Encode(enc, QxavFrames());
    // Makes sure that there is a real stream to compare; equal digests of nothing would pass too.
    ASSERT_GT(packets.size(), 30u);
    EXPECT_EQ(GstDigests(packets), MediaTools::FrameMd5("-i " + Quote(H264Fixture())));
}

TEST(StreamEncoder, InterleaveHeaderPrecedesEachPacketOrAllPacketsOfAFrame)
{
    std::vector<Bytes> units;
    const std::vector<CMediaFrame> frames = QxavFrames(&units);
    Parser plain = RtpEncoder(StreamType_RTP, 1, 96);
    Parser framed = RtpEncoder(StreamType_RTP, 1, 96);
    Parser packed = RtpEncoder(StreamType_RTP, 1, 96);
    TRtpSendParam same;
    // One parameter set, read from the first encoder, goes to all three. The packets are compared
    // byte for byte, RTP headers included, so the encoders must start from the same values.
    ASSERT_EQ(plain->GetParam(same), 0);
    same.enc_type = 1;
    same.pt = 96;
    framed->SetParam(same);
    packed->SetParam(same);
    plain->SetParam(same);
    TSendHeadParam head;
    head.head_enable = 1;
    head.channel = 2;
    framed->SetParam(head);
    // head still has head_enable and channel from above, so this encoder writes the same headers
    // but gives all packets of a frame as one block.
    head.pack_all = 1;
    packed->SetParam(head);
    const std::vector<Bytes> a = Encode(plain, {frames[0]});
    const std::vector<Bytes> b = Encode(framed, {frames[0]});
    const std::vector<Bytes> c = Encode(packed, {frames[0]});
    // With a single packet per frame the two ways of packing could not be told apart.
    ASSERT_GT(a.size(), 1u);
    ASSERT_EQ(b.size(), a.size());
    ASSERT_EQ(c.size(), 1u);
    Bytes joined;
    for (size_t i = 0; i < a.size(); ++i) {
        // The length in the header is that of the packet without the header, which is the plain
        // encoder's packet.
        const Bytes header = {'$', 2, uint8_t(a[i].size() >> 8), uint8_t(a[i].size())};
        EXPECT_EQ(Bytes(b[i].begin(), b[i].begin() + 4), header);
        EXPECT_EQ(Bytes(b[i].begin() + 4, b[i].end()), a[i]);
        joined.insert(joined.end(), b[i].begin(), b[i].end());
    }
    EXPECT_EQ(c[0], joined);
    // Our own decoder takes the framed packets back into the frame.
    Parser dec = RtpDecoder(StreamType_Raw_Frame, 1, 96);
    std::vector<Bytes> withNext = b;
    // The first packet of the second frame closes the first one in the decoder. It comes from the
    // same encoder, so its sequence number follows on from the packets in b.
    withNext.push_back(Encode(framed, {frames[1]}).front());
    const std::vector<CMediaFrame> back = Decode(dec, withNext);
    ASSERT_EQ(back.size(), 1u);
    // Both sides are brought to 4-byte start codes first, because the decoder writes its own and
    // the source may use the short form.
    EXPECT_EQ(FourByteStartCodes(BytesOf(back[0])), FourByteStartCodes(units[0]));
    EXPECT_EQ(back[0].getType(), 'I');
}

TEST(StreamEncoder, TsKeepsTheElementaryStreamForFfmpeg)
{
    Parser enc = CStreamParser::Create(StreamType_Frame_Auto, StreamType_TS);
    TTsSendParam ts;
    ts.video_type = 1;
    ASSERT_EQ(enc->SetParam(ts), 0);
    Bytes stream;
    for (const Bytes& pack : Encode(enc, QxavFrames())) {
        // At most seven transport packets, 1316 bytes, and always whole ones.
        EXPECT_LE(pack.size(), 7u * 188);
        EXPECT_EQ(pack.size() % 188, 0u);
        stream.insert(stream.end(), pack.begin(), pack.end());
    }
    const std::string ts_path = Dir() + "/streamenc_" + std::to_string(::getpid()) + ".ts";
    const std::string es_path = ts_path + ".h264";
    MediaTools::WriteFile(ts_path, stream.data(), stream.size());
    // -c copy takes the video out of the transport stream without encoding it again, so the
    // checksum below compares the very bytes of the fixture and not just its pictures.
    ASSERT_EQ(std::system(MediaTools::Ffmpeg("-i " + Quote(ts_path) + " -c copy -f h264 " + Quote(es_path)).c_str()), 0);
    EXPECT_EQ(Md5(MediaTools::ReadFile(es_path)), Md5(MediaTools::ReadFile(H264Fixture())));
    ::unlink(ts_path.c_str());
    ::unlink(es_path.c_str());
}

// TS over RTP: 1316-byte payloads (seven transport packets), decoded back by
// our RTP decoder for MPEG-2 TS into the access units.
TEST(StreamEncoder, TsOverRtpCarriesSevenTransportPacketsPerPacket)
{
    std::vector<Bytes> units;
    const std::vector<CMediaFrame> frames = QxavFrames(&units);
    Parser enc = RtpEncoder(StreamType_Ts_Over_Rtp, 1, 33);
    // A second SetParam on the same encoder: the RTP parameters were set by RtpEncoder, these are
    // for the transport stream inside.
    TTsSendParam ts;
    ts.video_type = 1;
    ASSERT_EQ(enc->SetParam(ts), 0);
    const std::vector<Bytes> packets = Encode(enc, frames);
    for (const Bytes& p : packets) {
        // An RTP header of 12 bytes and at least one transport packet. It is an ASSERT because the
        // next lines read into the header.
        ASSERT_GE(p.size(), 12u + 188);
        EXPECT_EQ((p.size() - 12) % 188, 0u);
        EXPECT_EQ(p[1] & 0x7F, 33);
        // Only a frame's last packet (marker set) may be short.
        if (!(p[1] & 0x80)) {
            EXPECT_EQ(p.size(), 12u + 1316);
        }
    }
    // Payload type 33 is the standard one for MPEG-2 TS, and encoding 4 selects that format in the
    // decoder, although the video inside is encoding 1.
    Parser dec = RtpDecoder(StreamType_Raw_Frame, 4, 33);
    int failures = 0;
    const std::vector<CMediaFrame> back = Decode(dec, packets, &failures);
    EXPECT_EQ(failures, 0);
    // One unit may be missing, as the last one has no packet behind it to close it.
    ASSERT_GE(back.size(), units.size() - 1);
    for (size_t i = 0; i < back.size(); ++i)
        ASSERT_EQ(FourByteStartCodes(BytesOf(back[i])), FourByteStartCodes(units[i])) << i;
}

struct FfmpegRtp {
    MediaTools::RtpCapture capture;
    TFrameConfig config;
    Bytes sps, pps;
};

// ffmpeg's RTP of the H.264 source that the reassembler tests use.
FfmpegRtp CaptureH264()
{
    FfmpegRtp out;
    out.capture = H264RtpCapture();
    CRtp2Frame probe;
    // The probe serves just for reading the SDP; encoding and payload type are kept, and each test
    // then makes its own decoder from them.
    const StreamSetup setup = SetupFromSdp(out.capture.sdp, probe);
    out.config.enc_type = setup.encType;
    out.config.pt = uint8_t(setup.payloadType);
    return out;
}

TEST(StreamDecoder, FfmpegRtpDecodesToTheSourcePictures)
{
    FfmpegRtp rtp = CaptureH264();
    ASSERT_TRUE(rtp.capture.ok) << "no RTP captured from ffmpeg";
    const std::vector<std::string> expected = MediaTools::FrameMd5("-i " + Quote(Dir() + "/rtpin_h264.h264"));
    ASSERT_EQ(expected.size(), 40u);
    for (bool interleaved : {false, true}) {
        Parser dec = RtpDecoder(StreamType_Raw_Frame, rtp.config.enc_type, rtp.config.pt);
        // Both runs expect the same pictures, so the decoder has to recognise the 4-byte
        // interleave header by itself; no parameter tells it.
        std::vector<Bytes> packets = interleaved ? WithInterleaveHeaders(rtp.capture.rtp, 0) : rtp.capture.rtp;
        // A packet of the next timestamp closes the last frame.
        Bytes closing = rtp.capture.rtp.back();
        // The number after the last packet, cut to 16 bits so that 65535 is followed by 0. A gap
        // here would count as a loss.
        const uint16_t seq = uint16_t((closing[2] << 8 | closing[3]) + 1);
        closing[1] &= 0x7F;
        closing[2] = uint8_t(seq >> 8);
        closing[3] = uint8_t(seq);
        // Flips bits in the lowest timestamp byte. XOR with a value other than zero always changes
        // it, so the packet belongs to another picture whatever the capture held.
        closing[7] ^= 0x55;
        packets.push_back(closing);
        int failures = 0;
        const std::vector<CMediaFrame> frames = Decode(dec, packets, &failures);
        EXPECT_EQ(failures, 0);
        std::vector<Bytes> raw;
        for (size_t i = 0; i < frames.size(); ++i) {
            raw.push_back(BytesOf(frames[i]));
            // Frame numbers start at 0 and rise by one as long as no packet is lost.
            EXPECT_EQ(frames[i].getSequence(), int(i));
        }
        const std::string ours = Dir() + "/streamdec_" + std::to_string(::getpid()) + ".h264";
        WriteFrames(ours, raw);
        EXPECT_EQ(MediaTools::FrameMd5("-f h264 -i " + Quote(ours)), expected) << "interleaved " << interleaved;
        ::unlink(ours.c_str());
    }
}

// QXAV output: the body is the raw frame, key frames carry the configured
// rate until the statistics have measured one.
TEST(StreamDecoder, QxavFramesWrapTheRawFrames)
{
    FfmpegRtp rtp = CaptureH264();
    ASSERT_TRUE(rtp.capture.ok);
    Parser raw = RtpDecoder(StreamType_Raw_Frame, rtp.config.enc_type, rtp.config.pt);
    Parser qx = RtpDecoder(StreamType_Private_Frame, rtp.config.enc_type, rtp.config.pt);
    LogLines log;
    const std::vector<CMediaFrame> a = Decode(raw, rtp.capture.rtp);
    const std::vector<CMediaFrame> b = Decode(qx, rtp.capture.rtp);
    // No closing packet is added here, but both decoders get the same input and so must give the
    // same number of frames.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 30u);
    for (size_t i = 0; i < a.size(); ++i) {
        int body = 0;
        const Bytes whole = BytesOf(b[i]);
        // Returns the length of the header and sets body to that of the data behind it, so the raw
        // frame is whole[header, header + body).
        const int header = CQXFrame::GetHeaderLength(const_cast<unsigned char*>(whole.data()), int(whole.size()), body);
        ASSERT_GT(header, 0);
        EXPECT_EQ(Bytes(whole.begin() + header, whole.begin() + header + body), BytesOf(a[i]));
        // Byte 4 tells key frames (0xFD) from the others (0xFC).
        EXPECT_EQ(whole[4], a[i].getType() == 'I' ? 0xFD : 0xFC);
    }
    // The first key frame comes before a second of statistics: rate 25.
    EXPECT_EQ(BytesOf(b[0])[27], 25);
    EXPECT_GE(log.count("invalid, frame_rate:25"), 1);
}

TEST(StreamDecoder, SequenceGapsShowInTheFrameNumbers)
{
    FfmpegRtp rtp = CaptureH264();
    ASSERT_TRUE(rtp.capture.ok);
    std::vector<Bytes> packets = rtp.capture.rtp;
    // Drop the two middle packets of the first frame of four packets: the
    // frame is damaged, and the numbers of the following frames jump.
    size_t cut = 0;
    for (size_t run = 0, i = 1; i < packets.size() && cut == 0; ++i) {
        // Bytes 4 to 7 are the RTP timestamp; run counts how many packets in a row share it with
        // the one before. At run 3 the packets i - 3 to i belong together: for i = 10 these are 7
        // to 10, cut becomes 8, and packets 8 and 9 are erased. The first and last packet of the
        // group remain.
        run = std::equal(packets[i].begin() + 4, packets[i].begin() + 8, packets[i - 1].begin() + 4) ? run + 1 : 0;
        if (run == 3)
            cut = i - 2;
    }
    // 0 can stand for "not found", since a run of 3 needs i to be at least 3 and so cut at least
    // 1.
    ASSERT_GT(cut, 0u);
    packets.erase(packets.begin() + long(cut), packets.begin() + long(cut) + 2);
    Parser dec = RtpDecoder(StreamType_Raw_Frame, rtp.config.enc_type, rtp.config.pt);
    const std::vector<CMediaFrame> frames = Decode(dec, packets);
    ASSERT_GT(frames.size(), 2u);
    int jumps = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        jumps += frames[i].getSequence() - frames[i - 1].getSequence() - 1;
    // Sums the numbers skipped between neighbours, as 4 then 6 adds 1. Two lost packets of one
    // frame skip one number, not two; the packets themselves are counted in lost_total.
    EXPECT_EQ(jumps, 1);
    TStreamStatis statis;
    EXPECT_EQ(dec->GetStatis(statis), 0);
    EXPECT_GE(statis.lost_total, 2u);
    // The SSRC is in bytes 8 to 11 of the RTP header, highest byte first.
    EXPECT_EQ(statis.ssrc, uint32_t(rtp.capture.rtp[0][8] << 24 | rtp.capture.rtp[0][9] << 16 |
                                    rtp.capture.rtp[0][10] << 8 | rtp.capture.rtp[0][11]));
}

TEST(StreamDecoder, UntakenFrameAndPacketFloodStartAFreshFrame)
{
    FfmpegRtp rtp = CaptureH264();
    ASSERT_TRUE(rtp.capture.ok);
    Parser dec = RtpDecoder(StreamType_Raw_Frame, rtp.config.enc_type, rtp.config.pt);
    LogLines log;
    int ready = 0;
    for (const Bytes& p : rtp.capture.rtp) {
        CMediaFrame in = FrameOf(p, 0, 0, 0);
        ready += dec->Input(in) == 1000;  // never read out
    }
    EXPECT_GT(ready, 1);
    // Each ready frame but the first meets one that was not taken, which gives at least ready - 1
    // lines; decoding goes on regardless.
    EXPECT_GE(log.count("frame not taken yet, take it first."), ready - 1);

    // 1025 packets of one timestamp without a marker: the 1025th starts over.
    Parser flood = RtpDecoder(StreamType_Raw_Frame, rtp.config.enc_type, rtp.config.pt);
    // A 12-byte RTP header with marker clear, timestamp 1 and SSRC 7, then a fragment of an H.264
    // unit: 0x7C has type 28 (FU-A) in its low five bits, and 0x85 is the start bit with unit type
    // 5.
    Bytes packet = {0x80, 96, 0, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0x7C, 0x85, 1, 2, 3, 4};
    for (int i = 0; i < 1025; ++i) {
        packet[2] = uint8_t(i >> 8);
        packet[3] = uint8_t(i);
        // Only the first packet has the start bit and none has the end bit, so the unit never ends
        // and the decoder has to go on collecting.
        packet[13] = i == 0 ? 0x85 : 0x05;
        CMediaFrame in = FrameOf(packet, 0, 0, 0);
        // The packet beyond the limit returns 0 like the others; the log line is the one sign of
        // the fresh start.
        ASSERT_EQ(flood->Input(in), 0) << i;
    }
    EXPECT_EQ(log.count("frame packet count exceed 1024! clean to go ahead."), 1);
}

TEST(StreamDecoder, FfmpegTransportStreamBecomesTheAccessUnits)
{
    const std::string path = MediaTools::MakeOnce(
        Dir() + "/ffmpeg_aud_420.ts", MediaTools::Ffmpeg("-i " + Quote(H264Fixture()) + " -c copy -f mpegts {out}"));
    ASSERT_FALSE(path.empty());
    const Bytes ts = MediaTools::ReadFile(path);
    const std::vector<Bytes> units = MediaTools::SplitAccessUnits(MediaTools::ReadFile(H264Fixture()));
    Parser dec = CStreamParser::Create(StreamType_TS, StreamType_Raw_Frame);
    Parser qx = CStreamParser::Create(StreamType_TS, StreamType_Private_Frame);
    std::vector<Bytes> packets;
    // The decoder takes one transport packet of 188 bytes per call; an incomplete rest at the end
    // of the file is left out.
    for (size_t at = 0; at + 188 <= ts.size(); at += 188)
        packets.emplace_back(ts.begin() + long(at), ts.begin() + long(at) + 188);
    int failures = 0;
    const std::vector<CMediaFrame> frames = Decode(dec, packets, &failures);
    const std::vector<CMediaFrame> wrapped = Decode(qx, packets);
    EXPECT_EQ(failures, 0);
    // The file's last frame has no end mark.
    ASSERT_EQ(frames.size(), units.size() - 1);
    ASSERT_EQ(wrapped.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        // Compared without evening out the start codes: a transport stream carries the elementary
        // stream as it is, so every byte must match.
        ASSERT_EQ(BytesOf(frames[i]), units[i]) << i;
        EXPECT_EQ(frames[i].getSequence(), int(i));
        EXPECT_EQ(BytesOf(wrapped[i])[0], 'Q');
    }
    // 0x47 is the sync byte of a transport packet, so the length of 100 instead of 188 is what
    // Input turns down, with 4.
    Bytes shortPacket(100, 0x47);
    CMediaFrame bad = FrameOf(shortPacket, 0, 0, 0);
    EXPECT_EQ(dec->Input(bad), 4);
}

TEST(StreamSenderCreater, RegistersOnceAndLogsEachCall)
{
    LogLines log;
    initStreamSenderCreaterComponent();
    // The second call must do no harm and still write its line, hence the count of 2.
    initStreamSenderCreaterComponent();
    EXPECT_EQ(log.count("[StreamRuvComponent] initStreamRuvSenderCreaterComponent"), 2);
    CStreamSenderCreaterFactory factory;
    CStreamSenderCreater* creater = factory.create();
    EXPECT_STREQ(factory.clsid(), "Local");
    EXPECT_STREQ(creater->getVersion().name, "CStreamSenderCreater");
    // The object is given back through its own destroy, not with delete.
    creater->destroy();
}

} // namespace
