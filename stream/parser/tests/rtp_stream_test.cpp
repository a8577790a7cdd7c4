// RTP captures made with GStreamer payloaders (H.264, AAC, JPEG) pushed
// packet by packet: the frames delivered must be the frames that were given
// to the payloader.
#include "MediaFixture.h"

#include <gtest/gtest.h>

namespace ParserTest {
namespace {

std::string Script()
{
    const char* source = std::getenv("STROVIN_SOURCE_DIR");
    return std::string(source ? source : ".") + "/stream/parser/tests/rtp_capture.py";
}

struct Capture {
    std::vector<Bytes> frames;
    std::vector<Bytes> packets;
};

// Length-prefixed records: 4-byte lengths for frames, 2-byte for packets.
std::vector<Bytes> Split(const Bytes& all, size_t prefix)
{
    std::vector<Bytes> out;
    for (size_t at = 0; at + prefix <= all.size();) {
        size_t n = 0;
        for (size_t i = 0; i < prefix; ++i)
            n = (n << 8) | all[at + i];
        if (at + prefix + n > all.size())
            break;
        out.emplace_back(all.begin() + static_cast<long>(at + prefix), all.begin() + static_cast<long>(at + prefix + n));
        at += prefix + n;
    }
    return out;
}

Capture Capture_(const std::string& kind)
{
    Capture c;
    // The frames are written aside and moved in place before the packets
    // are, so that a test program reading them while another makes the same
    // capture never reads a file being written.
    const std::string frames = FixtureDir() + "/" + kind + ".frames";
    const std::string aside = frames + ".tmp" + std::to_string(::getpid());
    const std::string rtp = MakeFile(kind + ".rtp", "/usr/bin/python3 '" + Script() + "' " + kind + " '" + aside +
                                                        "' {out} && mv -f '" + aside + "' '" + frames + "'");
    if (rtp.empty())
        return c;
    c.frames = Split(ReadAll(frames), 4);
    c.packets = Split(ReadAll(rtp), 2);
    return c;
}

intptr_t RtpParser(int videoPt, int videoEncode, int audioPt, int audioEncode, int rate, int channels)
{
    const intptr_t h = SP_CreateStreamParserEx(20, 0);
    SP_RTP_PARAM p{};
    p.payloadType = videoPt;
    p.encodeType = videoEncode;
    p.audioPayloadType = audioPt;
    p.audioEncodeType = audioEncode;
    p.audioSample = rate;
    p.audioChannels = channels;
    EXPECT_EQ(SP_SetParam(h, 0, &p, sizeof(p)), 0);
    return h;
}

std::vector<PulledFrame> PushPackets(intptr_t h, const std::vector<Bytes>& packets)
{
    std::vector<PulledFrame> out;
    for (Bytes packet : packets) {
        SP_ParseData(h, packet.data(), static_cast<int>(packet.size()));
        PullAll(h, out);
    }
    return out;
}

// NAL units of an Annex B buffer without their start codes, access unit
// delimiters left out (the payloader does not send them).
std::vector<Bytes> Units(const Bytes& au)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 <= au.size(); ++i)
        if (au[i] == 0 && au[i + 1] == 0 && au[i + 2] == 1)
            starts.push_back(i + 3);
    std::vector<Bytes> units;
    for (size_t k = 0; k < starts.size(); ++k) {
        size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : au.size();
        while (end > starts[k] && au[end - 1] == 0)
            --end;
        if ((au[starts[k]] & 0x1F) != 9)
            units.emplace_back(au.begin() + static_cast<long>(starts[k]), au.begin() + static_cast<long>(end));
    }
    return units;
}

TEST(RtpStream, H264PayloaderFramesReassemble)
{
    const Capture c = Capture_("h264");
    ASSERT_FALSE(c.packets.empty());
    const intptr_t h = RtpParser(96, 4, 97, 26, 8000, 1);
    const std::vector<PulledFrame> frames = PushPackets(h, c.packets);
    SP_Destroy(h);
    ASSERT_EQ(frames.size(), c.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const std::vector<Bytes> sent = Units(c.frames[i]);
        EXPECT_EQ(Units(frames[i].data), sent);
        const bool idr = !sent.empty() && std::any_of(sent.begin(), sent.end(), [](const Bytes& u) {
            return (u[0] & 0x1F) == 5;
        });
        EXPECT_EQ(frames[i].info.frameSubType == 0, idr);
        EXPECT_EQ(frames[i].info.width, 320);
        EXPECT_EQ(frames[i].info.height, 240);
        EXPECT_EQ(frames[i].info.timeStamp, static_cast<int>(i * 40));
        EXPECT_EQ(frames[i].info.frameSeq, static_cast<int>(i + 1));
    }
}

// A packet lost from the middle of a picture (its sequence number missing)
// marks that picture; the pictures around it come out intact and unmarked.
TEST(RtpStream, LostPacketMarksThePictureItCuts)
{
    const Capture c = Capture_("h264");
    ASSERT_FALSE(c.packets.empty());
    size_t lost = c.packets.size() / 2;
    while (lost + 1 < c.packets.size() && ((c.packets[lost][1] & 0x80) || (c.packets[lost - 1][1] & 0x80)))
        ++lost;
    ASSERT_LT(lost + 1, c.packets.size()) << "no picture of several packets";
    std::vector<Bytes> packets = c.packets;
    packets.erase(packets.begin() + static_cast<long>(lost));
    const intptr_t h = RtpParser(96, 4, 97, 26, 8000, 1);
    const std::vector<PulledFrame> frames = PushPackets(h, packets);
    SP_Destroy(h);
    ASSERT_EQ(frames.size(), c.frames.size());
    size_t marked = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        if (frames[i].info.frameStatus == static_cast<uint32_t>(SP_FRAME_STATUS_PACKET_LOST)) {
            ++marked;
            EXPECT_NE(Units(frames[i].data), Units(c.frames[i]));
            continue;
        }
        EXPECT_EQ(frames[i].info.frameStatus, static_cast<uint32_t>(SP_FRAME_STATUS_OK));
        EXPECT_EQ(Units(frames[i].data), Units(c.frames[i]));
    }
    EXPECT_EQ(marked, 1u);
}

// AAC access units leave with a 7-byte ADTS header made from the rate and
// channels the caller gave; the bytes after it are the unit that was sent.
TEST(RtpStream, AacPayloaderFramesGetAdtsHeaders)
{
    const Capture c = Capture_("aac");
    ASSERT_FALSE(c.packets.empty());
    const intptr_t h = RtpParser(96, 4, 97, 26, 48000, 1);
    const std::vector<PulledFrame> frames = PushPackets(h, c.packets);
    SP_Destroy(h);
    ASSERT_EQ(frames.size(), c.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        ASSERT_GT(frames[i].data.size(), 7u);
        EXPECT_EQ(Bytes(frames[i].data.begin() + 7, frames[i].data.end()), c.frames[i]);
        const Bytes& adts = frames[i].data;
        EXPECT_EQ(adts[0], 0xFF);
        EXPECT_EQ((adts[2] >> 2) & 0x0F, 3); // 48000
        EXPECT_EQ(((adts[3] & 3) << 11) | (adts[4] << 3) | (adts[5] >> 5), static_cast<int>(adts.size()));
        EXPECT_EQ(frames[i].info.frameType, 2);
        EXPECT_EQ(frames[i].info.timeStamp, static_cast<int>(i * 1024 * 1000 / 48000));
    }
}

// A clear starts the stream afresh with the payload types, codings and
// rates the caller set: after packets from the middle of the capture and a
// clear, the handle gives what a fresh handle gives.
TEST(RtpStream, ClearedHandleKeepsItsSettings)
{
    const Capture c = Capture_("aac");
    ASSERT_GT(c.packets.size(), 10u);
    const intptr_t fresh = RtpParser(96, 4, 97, 26, 48000, 1);
    const std::vector<PulledFrame> expected = PushPackets(fresh, c.packets);
    SP_Destroy(fresh);
    ASSERT_EQ(expected.size(), c.frames.size());
    const intptr_t h = RtpParser(96, 4, 97, 26, 48000, 1);
    PushPackets(h, std::vector<Bytes>(c.packets.begin() + 3, c.packets.begin() + 7));
    ASSERT_EQ(SP_ClearBuffer(h), 0);
    EXPECT_EQ(FirstDifference(PushPackets(h, c.packets), expected), "");
    SP_Destroy(h);
}

// The JPEG container takes plain JPEG bytes. Pictures sent that way come
// back whole with their size; the payloader's RFC 2435 form carries no
// frame header, so its pictures are dropped one by one instead of piling
// up into one ever-growing buffer.
TEST(RtpStream, JpegPicturesAsPlainBytesAndPayloaderForm)
{
    const Capture c = Capture_("jpeg");
    ASSERT_FALSE(c.frames.empty());
    std::vector<Bytes> plain;
    uint16_t seq = 1;
    for (const Bytes& picture : c.frames) {
        for (size_t at = 0; at < picture.size(); at += 1000) {
            const size_t n = std::min<size_t>(1000, picture.size() - at);
            Bytes packet = {0x80, static_cast<uint8_t>(26 | (at + n == picture.size() ? 0x80 : 0)),
                            static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq), 0, 0, 0, 0, 0, 0, 0, 1};
            ++seq;
            packet.insert(packet.end(), picture.begin() + static_cast<long>(at),
                          picture.begin() + static_cast<long>(at + n));
            plain.push_back(packet);
        }
    }
    intptr_t h = RtpParser(26, 3, 97, 26, 8000, 1);
    const std::vector<PulledFrame> frames = PushPackets(h, plain);
    SP_Destroy(h);
    ASSERT_EQ(frames.size(), c.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].data, c.frames[i]);
        EXPECT_EQ(frames[i].info.width, 320);
        EXPECT_EQ(frames[i].info.height, 240);
        EXPECT_EQ(frames[i].info.frameSubType, 8);
    }
    h = RtpParser(26, 3, 97, 26, 8000, 1);
    EXPECT_TRUE(PushPackets(h, c.packets).empty());
    SP_Destroy(h);
}

// Parameter sets sent with the marker bit but no slice wait for the next
// slice; a stream that never sends one does not grow without bound.
TEST(RtpStream, PendingParameterSetsAreBounded)
{
    const intptr_t h = RtpParser(96, 4, 97, 26, 8000, 1);
    Bytes sps = {0x80, 0x80 | 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x67};
    sps.resize(12 + 1000, 0x42);
    std::vector<Bytes> packets;
    for (int i = 0; i < 3000; ++i) {
        sps[2] = static_cast<unsigned char>((i + 1) >> 8);
        sps[3] = static_cast<unsigned char>(i + 1);
        packets.push_back(sps);
    }
    EXPECT_TRUE(PushPackets(h, packets).empty());
    Bytes slice = {0x80, 0x80 | 96, 0x0B, 0xB9, 0, 0, 0x0E, 0x10, 0, 0, 0, 1, 0x65, 0x88, 0x84};
    const std::vector<PulledFrame> frames = PushPackets(h, {slice});
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_LT(frames[0].data.size(), 1100u * 1024u);
    SP_Destroy(h);
}

TEST(RtpStream, RefusedPackets)
{
    const intptr_t h = RtpParser(96, 4, 0, 0, 0, 0);
    Bytes shortPacket = {0x80, 96, 0, 1};
    EXPECT_EQ(SP_ParseData(h, shortPacket.data(), static_cast<int>(shortPacket.size())), 6);
    Bytes audio = {0x80, 0x80 | 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0xD5};
    EXPECT_EQ(SP_ParseData(h, audio.data(), static_cast<int>(audio.size())), 6) << "no audio container";
    Bytes version1 = {0x40, 96, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0x65};
    EXPECT_EQ(SP_ParseData(h, version1.data(), static_cast<int>(version1.size())), 6);
    SP_Destroy(h);
}

} // namespace
} // namespace ParserTest
