// The payload list, the packetisers' cuts, the depacketisers' rebuilt frames
// and the reassembler's loss reports.

#include "SessionFixtures.h"
#include "StreamRuv/Frame2Rtp.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace Velkor::StreamRuv;
using MediaTools::Bytes;

namespace {

// The filler runs from 0x40 to 0x7C and holds no zero, so the packetiser cannot find a false unit
// end in it. n must be at least 1, since the header byte is written in any case.
Bytes Nal(unsigned char header, size_t n)
{
    Bytes b(n);
    b[0] = header;
    for (size_t i = 1; i < n; ++i)
        b[i] = uint8_t(0x40 + i % 61);  // never forms a start code
    return b;
}

Bytes AnnexB(const std::vector<Bytes>& units)
{
    Bytes out;
    for (const Bytes& u : units) {
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), u.begin(), u.end());
    }
    return out;
}

// The first packet is ready after PutFrame, so GetPack comes before NextPack, which returns 0
// while another packet is left. A refused frame gives an empty list.
std::vector<Bytes> Packetize(CFrame2Rtp& cutter, Bytes& frame, int enc, int kind = 'P')
{
    std::vector<Bytes> packets;
    if (cutter.PutFrame(frame.data(), int(frame.size()), enc, 0, kind) != 0)
        return packets;
    do {
        Bytes p(size_t(cutter.GetPackLen() + 20));
        p.resize(size_t(cutter.GetPack(p.data())));
        packets.push_back(p);
    } while (cutter.NextPack() == 0);
    return packets;
}

TEST(PayloadList, WashKeepsExtCountAndMakebufStopsAtEmptyPiece)
{
    RtpPackNode node = {};
    const unsigned char a[] = {1, 2}, b[] = {3};
    ASSERT_EQ(alloc_ext_data(&node, 3), 0);
    node.ext[0] = {a, 2};
    node.ext[1] = {nullptr, 0};
    node.ext[2] = {b, 1};
    node.ext_count = 3;
    unsigned char out[8];
    // Two bytes, not three: the empty second piece ends the copy, so the byte of b behind it is
    // not reached.
    EXPECT_EQ(makebuf(&node, out, nullptr), 2);
    wash_node(&node);
    EXPECT_EQ(node.ext_count, 3);
    EXPECT_EQ(buflen(&node), 0);
    RtpPackNode* cur = &node;
    for (int i = 0; i < 17; ++i)
        cur = next_node(cur);
    // Nodes are allocated in blocks and not every node has a block pointer, so this counts
    // allocations: 17 nodes took two.
    int blocks = 0;
    for (RtpPackNode* n = node.next; n; n = n->next)
        blocks += n->block != nullptr;
    EXPECT_EQ(blocks, 2);
    // Frees what hangs on the first node; that node itself lives on the stack.
    delete_list(&node);
}

TEST(Packetiser, H264UnitsAndFragments)
{
    const Bytes sps = Nal(0x67, 10), pps = Nal(0x68, 4), idr = Nal(0x65, 5000);
    Bytes frame = AnnexB({sps, pps, idr});
    CFrame2Rtp cutter;
    // Starting at 65534, the SPS and PPS packets take 65534 and 65535, and the first fragment gets
    // 0.
    cutter.SetRtpParams(1, 96, 65534, 0, 90000);
    const std::vector<Bytes> packets = Packetize(cutter, frame, 1);
    ASSERT_EQ(packets.size(), 6u);
    EXPECT_EQ(packets[0].size(), 12 + sps.size() + 1);  // the zero of the next start code stays
    // The FU header joins the start bit 0x80, or the end bit 0x40 in the last fragment, with the
    // unit type 5.
    EXPECT_EQ(packets[2][13], 0x85);
    EXPECT_EQ(packets[5][13], 0x45);
    // The FU header stands in for the unit's own first byte, so 4999 of the 5000 bytes are left: 3
    // * 1438 + 685. With the 2 FU bytes a full payload is 1440, the limit that the exact and over
    // cases below probe from both sides.
    const size_t bodies[] = {1438, 1438, 1438, 685};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(packets[size_t(2 + i)].size(), 14 + bodies[i]);
    for (size_t i = 0; i < packets.size(); ++i)
        EXPECT_EQ((packets[i][1] & 0x80) != 0, i + 1 == packets.size());
    EXPECT_EQ(packets[2][2] << 8 | packets[2][3], 0);  // sequence wrapped

    Bytes exact = AnnexB({Nal(0x41, 1440)}), over = AnnexB({Nal(0x41, 1441)});
    EXPECT_EQ(Packetize(cutter, exact, 1).size(), 1u);
    EXPECT_EQ(Packetize(cutter, over, 1).size(), 2u);
    Bytes hevc = AnnexB({Nal(0x02, 3000)});
    // HEVC unit headers have two bytes; index 5 is the second, behind the four-byte start code.
    // Fragments leave both out and add 3 of their own, so 2998 bytes go out as 1437 + 1437 + 124.
    hevc[5] = 0x01;
    const std::vector<Bytes> fu = Packetize(cutter, hevc, 7);
    ASSERT_EQ(fu.size(), 3u);
    EXPECT_EQ(fu[2].size(), 12 + 3 + 124u);
}

TEST(Packetiser, AudioAndPrivateExtension)
{
    CFrame2Rtp cutter;
    cutter.SetRtpParams(1, 97, 0, 0, 48000);
    Bytes adts(1000, 0x11);
    const std::vector<Bytes> aac = Packetize(cutter, adts, 14);
    ASSERT_EQ(aac.size(), 1u);
    // Two bytes say that 16 bits of AU header follow, and the next two hold the size shifted left
    // by 3: 993 * 8 = 0x1F08. 993 is what remains of 1000 bytes without the 7-byte ADTS header.
    const unsigned char head[] = {0x00, 0x10, 0x1F, 0x08};
    EXPECT_EQ(std::memcmp(aac[0].data() + 12, head, 4), 0);
    EXPECT_EQ(aac[0].size(), 12 + 4 + 993u);

    Bytes frame = AnnexB({Nal(0x65, 100)});
    const std::vector<Bytes> marked = Packetize(cutter, frame, 1, 1);
    ASSERT_EQ(marked.size(), 1u);
    // Kind 1 adds a 16-byte extension at offsets 12 to 27, with the kind in its last byte.
    EXPECT_EQ(marked[0][0] & 0x10, 0x10);
    EXPECT_EQ(marked[0][12], 0xAB);
    EXPECT_EQ(marked[0][13], 0xAC);
    EXPECT_EQ(marked[0][27], 1);

    Bytes any(10, 1);
    EXPECT_EQ(cutter.PutFrame(any.data(), 10, 10, 0, 'P'), -1);
    Bytes odd(3, 1);
    EXPECT_EQ(cutter.PutFrame(odd.data(), 3, 16, 0, 'A'), -1);
}

TEST(Packetiser, PrivateTimeExtensionReachesTheReassembler)
{
    CFrame2Rtp cutter;
    cutter.SetRtpParams(9, 96, 0, 0, 90000);
    // The profile AB AC, a length of 3 words, then the seconds in big-endian order, which
    // GetFrameUtc gives back. The last byte is 0 here, so the 1 found at offset 27 below was put
    // there by the packetiser.
    const unsigned char ext[16] = {0xAB, 0xAC, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x01};  // 1900-based seconds
    cutter.SetRtpParamsEx(1, ext);
    Bytes frame = AnnexB({Nal(0x67, 8), Nal(0x65, 3000)});
    std::vector<Bytes> packets = Packetize(cutter, frame, 1, 1);
    ASSERT_GT(packets.size(), 2u);
    for (const Bytes& p : packets)
        EXPECT_EQ(p[27], 1);  // frame kind in the last two bytes
    CRtp2Frame rtp;
    rtp.SetRtpParams(1, 96, 0, 1, 0);
    const SessionTest::Reassembled out = SessionTest::Reassemble(rtp, packets, false);
    ASSERT_EQ(out.frames.size(), 1u);
    EXPECT_EQ(rtp.GetFrameUtc(), 0xE8000001u);
    // The cut falls before 00 00 01, so the first zero of a four-byte start code stays with the
    // unit before it. The reassembler writes a full start code again, and the frame comes back one
    // byte longer.
    Bytes expected = frame;
    expected.insert(expected.begin() + 4 + 8, 0);  // the SPS unit kept the 00 of the next start code
    EXPECT_EQ(out.frames[0], expected);
}

TEST(Packetiser, FirstFrameStampedZeroKeepsItsOwnTimestamp)
{
    CFrame2Rtp cutter;
    cutter.SetRtpParams(1, 96, 0, 1000, 90000);
    Bytes frame = AnnexB({Nal(0x41, 50)});
    const Bytes first = Packetize(cutter, frame, 1)[0];
    cutter.PutFrame(frame.data(), int(frame.size()), 1, 40, 'P');
    Bytes second(200);
    cutter.GetPack(second.data());
    auto ts = [](const Bytes& p) { return uint32_t(p[4]) << 24 | p[5] << 16 | p[6] << 8 | p[7]; };
    // 90000 Hz is 90 ticks per millisecond, so 40 ms after the base of 1000 gives 4600. The first
    // frame's time of 0 must count as a real time, or the second would have nothing to be measured
    // from.
    EXPECT_EQ(ts(first), 1000u);
    EXPECT_EQ(ts(second), 1000u + 40 * 90);
}

// Builds the plain 12-byte header with big-endian fields; 0x80 is version 2 without padding,
// extension or CSRC entries.
Bytes RtpPacket(uint16_t seq, uint32_t ts, bool marker, const Bytes& payload, uint8_t pt = 96, uint32_t ssrc = 5)
{
    Bytes p = {0x80, uint8_t((marker ? 0x80 : 0) | pt), uint8_t(seq >> 8), uint8_t(seq), uint8_t(ts >> 24),
               uint8_t(ts >> 16), uint8_t(ts >> 8), uint8_t(ts), uint8_t(ssrc >> 24), uint8_t(ssrc >> 16),
               uint8_t(ssrc >> 8), uint8_t(ssrc)};
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

struct Notes : IRtpNotify {
    int ssrc = 0, disorder = 0;
    void ssrc_changes(unsigned, unsigned) override { ++ssrc; }
    void seq_disorder(unsigned short, unsigned short) override { ++disorder; }
    void pt_another(unsigned char, unsigned char) override {}
};

TEST(Depacketiser, H264FrameFromParameterSetsAndFragments)
{
    CRtp2Frame rtp;
    Notes notes;
    rtp.SetNotify(&notes);
    rtp.SetRtpParams(1, 96, 0, 1, 0);
    const Bytes sps = {0x67, 0x42, 0xC0, 0x1E, 0xD9, 0x01, 0x40, 0x7B, 0x01, 0x10, 0x00, 0x00, 0x03, 0x00, 0x10};
    const Bytes pps = {0x68, 0xCB, 0x8C, 0xB2};
    // Both fragments start with the indicator 0x7C, type 28. The rebuilt unit header joins its top
    // three bits with the type in the second byte: 0x60 | 5 = 0x65, as expected below.
    Bytes fuStart = {0x7C, 0x85, 0x88, 0x84}, fuEnd = {0x7C, 0x45, 0x11, 0x22};
    std::vector<Bytes> packets = {RtpPacket(65535, 100, false, sps), RtpPacket(0, 100, false, pps),
                                  RtpPacket(1, 100, false, fuStart), RtpPacket(1, 100, false, fuStart),
                                  RtpPacket(2, 100, true, fuEnd)};
    const SessionTest::Reassembled out = SessionTest::Reassemble(rtp, packets, false);
    ASSERT_EQ(out.frames.size(), 1u);
    EXPECT_EQ(out.types[0], 'I');
    // The first SSRC seen is reported as a change too, although all five packets share SSRC 5.
    EXPECT_EQ(notes.ssrc, 1);
    EXPECT_EQ(notes.disorder, 0);  // 65535 -> 0 is in order, the repeat is ignored
    const Bytes expected = [&] {
        Bytes e = AnnexB({sps, pps});
        e.insert(e.end(), {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x11, 0x22});
        return e;
    }();
    EXPECT_EQ(out.frames[0], expected);
    EXPECT_EQ(rtp.GetVideoWidth(), 320);

    // An IDR without parameter sets starts with the stored block.
    packets = {RtpPacket(3, 4000, true, Nal(0x65, 20))};
    const SessionTest::Reassembled next = SessionTest::Reassemble(rtp, packets, false);
    ASSERT_EQ(next.frames.size(), 1u);
    // 8 + 15 = 23 bytes cover the SPS, its start code and the start code of the next unit. None of
    // this was in the packet just put.
    EXPECT_EQ(Bytes(next.frames[0].begin(), next.frames[0].begin() + 8 + long(sps.size())),
              Bytes(expected.begin(), expected.begin() + 8 + long(sps.size())));
}

TEST(Depacketiser, MarkerOnParameterSetsAndMissingMarker)
{
    CRtp2Frame rtp;
    rtp.SetRtpParams(1, 96, 0, 1, 0);
    Bytes sps = {0x67, 0x42, 0xC0, 0x1E, 0xD9, 0x01, 0x40, 0x7B, 0x01, 0x10, 0x00, 0x00, 0x03, 0x00, 0x10};
    Bytes p1 = RtpPacket(10, 0, true, sps);
    // The marker does not end a frame that has only parameter sets so far. They are held and the
    // slice with the same timestamp joins them, hence the 4 + 15 + 4 + 30 = 53 bytes below.
    EXPECT_EQ(rtp.PutPacket(p1.data(), int(p1.size())), CRtp2Frame::putParamsOnly);
    Bytes slice = RtpPacket(11, 0, false, Nal(0x41, 30));
    EXPECT_EQ(rtp.PutPacket(slice.data(), int(slice.size())), CRtp2Frame::putTaken);
    Bytes next = RtpPacket(12, 3000, false, Nal(0x41, 30));
    // A new timestamp ends the earlier frame even without a marker, but this packet is not stored
    // yet. The caller reads the frame, calls Clean and puts the same packet again.
    EXPECT_EQ(rtp.PutPacket(next.data(), int(next.size())), CRtp2Frame::putFrameBefore);
    EXPECT_EQ(rtp.GetFrameLen(), int(4 + sps.size() + 4 + 30));
    rtp.Clean();
    EXPECT_EQ(rtp.PutPacket(next.data(), int(next.size())), CRtp2Frame::putTaken);

    // 0x18 is type 24, STAP-A: each unit follows a two-byte big-endian size, whose first byte is 0
    // for units this short.
    Bytes stap = {0x18};
    for (const Bytes& u : {sps, Bytes{0x68, 0xCB, 0x8C, 0xB2}, Bytes{0x06, 0x05, 0x01, 0x80}}) {
        stap.push_back(0);
        stap.push_back(uint8_t(u.size()));
        stap.insert(stap.end(), u.begin(), u.end());
    }
    CRtp2Frame other;
    other.SetRtpParams(1, 96, 0, 1, 0);
    Bytes s = RtpPacket(1, 0, true, stap);
    EXPECT_EQ(other.PutPacket(s.data(), int(s.size())), CRtp2Frame::putParamsOnly);  // SEI last: 2 -> 3
}

TEST(Depacketiser, LossAndReorderAreReportedNeverFatal)
{
    const MediaTools::RtpCapture capture = MediaTools::CaptureFfmpegRtp(
        SessionTest::Dir(), "loss_h264_640",
        "-f lavfi -i testsrc2=size=640x480:rate=25 -frames:v 20 -c:v libx264 -crf 12 -bf 0 -g 10");
    ASSERT_TRUE(capture.ok);
    ASSERT_GT(capture.rtp.size(), 30u);
    std::vector<Bytes> damaged = capture.rtp;
    size_t fragment = 0;  // a packet inside a fragmented picture
    // Looks for a type 28 packet with neither the marker nor the start bit. The search begins at
    // 5, so 0 is free to mean not found yet.
    for (size_t i = 5; i + 1 < damaged.size() && !fragment; ++i)
        if (!(damaged[i][1] & 0x80) && (damaged[i][12] & 0x1F) == 28 && !(damaged[i][13] & 0x80))
            fragment = i;
    ASSERT_NE(fragment, 0u);
    damaged.erase(damaged.begin() + long(fragment));
    // The erase has moved the list up, so this swaps the packets four and five places behind the
    // gap: one loss and one reorder.
    std::swap(damaged[fragment + 4], damaged[fragment + 5]);

    for (bool drop : {false, true}) {
        CRtp2Frame rtp;
        Notes notes;
        rtp.SetNotify(&notes);
        SessionTest::SetupFromSdp(capture.sdp, rtp);
        rtp.drop_on_loss = drop;
        const SessionTest::Reassembled out = SessionTest::Reassemble(rtp, damaged);
        unsigned total = 0, period = 0;
        rtp.GetStatisInfo(total, period);
        EXPECT_GT(notes.disorder, 0);
        EXPECT_GT(total, 0u);
        EXPECT_GT(period, 0u);
        // Reading the figures clears the period count, so a second call with no packet in between
        // gives 0.
        rtp.GetStatisInfo(total, period);
        EXPECT_EQ(period, 0u);
        // Twenty pictures were sent and one lost a packet. With dropping on, at least that one
        // must be missing; otherwise damaged pictures still come out, and up to 21 frames are
        // allowed.
        EXPECT_LT(out.frames.size(), 20u + (drop ? 0 : 2));
        EXPECT_GT(out.frames.size(), 10u);
    }

    // Truncated and garbled packets are refused or ignored, never read past.
    CRtp2Frame rtp;
    SessionTest::SetupFromSdp(capture.sdp, rtp);
    for (const Bytes& p : capture.rtp)
        for (size_t cut : {size_t(0), size_t(3), size_t(12), size_t(13), p.size() / 2}) {
            // The copy is exactly as long as the cut, so a read beyond the stated length leaves
            // the allocation, where a memory checker can see it. 12 is a header without payload,
            // 13 has one payload byte.
            Bytes copy(p.begin(), p.begin() + long(std::min(cut, p.size())));
            rtp.PutPacket(copy.empty() ? nullptr : copy.data(), int(copy.size()));
        }
}

TEST(Depacketiser, AudioHeadersRebuilt)
{
    RtpPackNode node = {};
    const unsigned char aac[] = {0x00, 0x10, uint8_t(300 >> 5), uint8_t(300 << 3), 1, 2, 3};
    node.data = aac;
    node.data_len = sizeof(aac);
    ASSERT_EQ(velkor_stmp_RtpMakeAacFrame(&node, 1, 48000, 2), 1);
    // The 13-bit frame length spans bytes 3 to 5: 0x26 << 3 | 0x7F >> 5 = 307. That is the 300
    // from the AU header plus 7 for this header, not the 3 bytes present. 0x4C holds rate index 3,
    // which is 48000 Hz.
    const unsigned char adts[] = {0xFF, 0xF1, 0x4C, 0x80, 0x26, 0x7F, 0xFC};
    EXPECT_EQ(std::memcmp(node.head, adts, 7), 0);

    // Four bytes of RTP audio header come before the frame header FF FB 90 44. Its bit rate field
    // is 9 (0x90 >> 4), and rate_index is one lower.
    const unsigned char mp3[] = {0, 0, 0, 0, 0xFF, 0xFB, 0x90, 0x44, 0};
    node.data = mp3;
    node.data_len = sizeof(mp3);
    MpegAudioInfo info = {};
    ASSERT_EQ(velkor_stmp_RtpMakeMpeg1or2Audio(&node, 1, &info), 1);
    EXPECT_EQ(info.layer, 3);
    EXPECT_EQ(info.tone, 2);
    EXPECT_EQ(info.rate_index, 8);

    // The sub type is the first of 8 prefix bytes; behind them only the two 9s count as data.
    const unsigned char assist[] = {13, 0, 0, 0, 0, 0, 0, 0, 9, 9};
    node.data = assist;
    node.data_len = sizeof(assist);
    signed char sub = 0;
    ASSERT_EQ(velkor_stmp_RtpMakeAssistFrame(&node, 1, &sub), 1);
    EXPECT_EQ(sub, 13);
    EXPECT_EQ(buflen(&node), 2);
    delete_list(&node);
}

TEST(Depacketiser, JpegHeaderRebuiltFromQ)
{
    RtpFrameParam param = {};
    // Type 1, Q 50, then width and height in units of 8 pixels: 40 * 8 = 320 and 30 * 8 = 240. The
    // return value is the size of this header.
    unsigned char payload[40] = {0, 0, 0, 0, 1, 50, 40, 30};
    ASSERT_EQ(parse_jpeg_rtp(payload, sizeof(payload), nullptr, 0, &param, true), 8);
    EXPECT_EQ(param.width, 320);
    EXPECT_EQ(param.height, 240);
    static const unsigned char luma50[8] = {16, 11, 12, 14, 12, 10, 16, 14};  // Q 50 keeps Appendix A
    // The coefficients are in zigzag order. Offset 7 fits the SOI and DQT markers (2 + 2), the
    // length (2) and the table id (1).
    EXPECT_EQ(std::memcmp(param.param + 7, luma50, 8), 0);
    payload[0] = 1;
    EXPECT_EQ(parse_jpeg_rtp(payload, sizeof(payload), nullptr, 0, &param, true), -1);
}

TEST(Analysers, BitstreamFacts)
{
    const unsigned char sps[] = {0x67, 0x64, 0x00, 0x28, 0xAC, 0xD9, 0x40, 0x78, 0x02, 0x27, 0xE5, 0xC0,
                                 0x44, 0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x03, 0x00, 0xF0, 0x3C,
                                 0x60, 0xC6, 0x58};
    int w = 0, h = 0, mbs = 0;
    EXPECT_GE(velkor_stmp_H264Analyse(sps, sizeof(sps), &w, &h, 0, &mbs), 4);
    EXPECT_EQ(w, 1920);
    // 1080 is no multiple of 16: the picture is coded as 1088 lines, and the cropping in the SPS
    // takes 8 off.
    EXPECT_EQ(h, 1080);
    EXPECT_EQ(mbs, 1);
    const unsigned char threeByte[] = {0, 0, 1, 0x65, 1, 2, 3, 4};
    EXPECT_EQ(velkor_stmp_H264_GetFrameType(threeByte, sizeof(threeByte)), 'P');
    const unsigned char escaped[] = {0, 0, 3, 1};
    H265Buffer out = {};
    // The 03 behind two zeros is taken out. The result is a separate allocation that the caller
    // must free.
    ASSERT_EQ(emulated_prevention(escaped, 4, &out), 0);
    EXPECT_EQ(Bytes(out.data, out.data + out.len), (Bytes{0, 0, 1}));
    std::free(out.data);
    // Width and height are 12 bits each, 0x140 and 0x0F0. Rate code 1 in 0x11 means 23.976 and is
    // reported as 24. The sequence header is enough for 'I', as no picture header follows.
    const unsigned char mpeg2[] = {0, 0, 1, 0xB3, 0x14, 0x00, 0xF0, 0x11, 0, 0, 0, 0};
    int rate = 0, type = 0;
    ASSERT_EQ(velkor_stmp_Mpeg2_GetFrameInfo(mpeg2, sizeof(mpeg2), &w, &h, &rate, &type), 0);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(rate, 24);
    EXPECT_EQ(type, 'I');

    // A non-first P slice of a 510-CTB picture: a 9-bit address before slice_type.
    H265PpsInfo pps = {0, 0};
    H265SpsInfo spsInfo = {};
    spsInfo.pic_width_in_ctbs = 30;
    spsInfo.pic_height_in_ctbs = 17;
    // 30 * 17 = 510 blocks need 9 address bits. With 8, slice_type would be read one bit early, as
    // 00100, and give 3 instead of 1. The function returns 2 for slice_type 1.
    const unsigned char slice[] = {0x40, 0x08, 0x00};  // 0 | pps 0 (1) | addr 000000000 | ue 1 (010)
    H265Buffer sliceBuf = {const_cast<unsigned char*>(slice), 3};
    EXPECT_EQ(h265_get_frame_type(&sliceBuf, &pps, &spsInfo, 1), 2);
}

} // namespace
