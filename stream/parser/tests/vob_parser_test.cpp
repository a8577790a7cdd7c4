#include "MediaFixtures.h"
#include "formats/VOBStream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// MPEG-2 video and MP2 audio in 2048-byte packs. Rules where we differ from
// ffprobe: audio is delivered per PES packet with fixed parameters (16 kHz,
// mono, encode type 31) and the packet's PTS; pictures carry the PTS of the
// video packet in which they were completed; the flush at the end of the
// stream hands out the last picture.
TEST(VobStream, MatchesFfprobe)
{
    // One encoder thread: with as many as the machine has cores, the file,
    // and which of its video packets have no PTS, differ from one machine to
    // the next.
    const std::string path = Fixture("mpeg2_mp2.vob", "-f lavfi -i testsrc=size=352x288:rate=25 -f lavfi -i "
                                                      "sine=sample_rate=48000 -t 2 -threads 1 -c:v mpeg2video -bf 0 -g 12 "
                                                      "-c:a mp2 -ac 1 -f vob");
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);
    const std::vector<ProbePacket> pv = OfKind(probe, true);
    const std::vector<ProbePacket> pa = OfKind(probe, false);
    for (size_t block : {size_t(3000), size_t(1 << 20)}) {
        SCOPED_TRACE(block);
        const std::vector<OwnedFrame> frames = StreamPass(28, ReadAll(path), block);
        const std::vector<OwnedFrame> video = OfType(frames, SP_FRAME_TYPE_VIDEO);
        const std::vector<OwnedFrame> audio = OfType(frames, SP_FRAME_TYPE_AUDIO);
        ASSERT_EQ(video.size(), pv.size());
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(static_cast<long>(video[i].data.size()), pv[i].size);
            EXPECT_EQ(video[i].info.frameSubType == 0, pv[i].key);
            EXPECT_EQ(video[i].info.encodeType, 9);
            EXPECT_EQ(video[i].info.width, 352);
            EXPECT_GE(video[i].info.timeStamp, static_cast<int>(pv[i].pts * 1000) - 1);
            if (i + 1 < pv.size()) {
                EXPECT_LE(video[i].info.timeStamp, static_cast<int>(pv[i + 1].pts * 1000) + 1);
            }
        }
        long probed = 0;
        for (const ProbePacket& p : pa)
            probed += p.size;
        long ours = 0;
        for (size_t i = 0; i < audio.size(); ++i) {
            ours += static_cast<long>(audio[i].body.size());
            EXPECT_EQ(audio[i].info.frameSeq, static_cast<int>(i + 1));
            EXPECT_EQ(audio[i].info.samplesPerSec, 16000);
        }
        EXPECT_EQ(ours, probed);
        ASSERT_FALSE(audio.empty());
        EXPECT_TRUE(StartsWith(audio[0].body, {0xFF}));
        EXPECT_EQ(audio[0].info.timeStamp, static_cast<int>(pa[0].pts * 1000));
    }
}

Bytes Pack(const Bytes& packets, size_t size = 2048)
{
    Bytes p = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8};
    p.insert(p.end(), packets.begin(), packets.end());
    const size_t pad = size - p.size() - 6;
    p.insert(p.end(), {0, 0, 1, 0xBE, uint8_t(pad >> 8), uint8_t(pad)});
    p.resize(size, 0xFF);
    return p;
}

Bytes AudioPes(uint32_t pts, size_t payload)
{
    const size_t len = payload + 8;
    Bytes p = {0, 0, 1, 0xC0, uint8_t(len >> 8), uint8_t(len), 0x81, 0x80, 5,
               uint8_t(0x21 | ((pts >> 29) & 0x0E)), uint8_t(pts >> 22), uint8_t(((pts >> 14) & 0xFE) | 1),
               uint8_t(pts >> 7), uint8_t(((pts << 1) & 0xFE) | 1)};
    p.resize(p.size() + payload, 0x55);
    return p;
}

// Packs of the wrong size are passed over instead of being waited on.
TEST(VobStream, PackSizes)
{
    Bytes s = Pack(AudioPes(900000, 100));
    s = Concat(s, Pack(AudioPes(903600, 100), 1500)); // too short: dropped
    s = Concat(s, Pack(AudioPes(907200, 100)));
    s = Concat(s, Pack(Bytes{0, 0, 1, 0xBD, 0, 3, 0x81, 0, 0}));
    const std::vector<OwnedFrame> frames = StreamPass(28, s, 700);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].info.timeStamp, 10000);
    EXPECT_EQ(frames[0].info.frameSeq, 1);
    EXPECT_EQ(frames[0].body.size(), 100u);
    EXPECT_EQ(frames[1].info.timeStamp, 10080);
    EXPECT_EQ(frames[1].info.frameSeq, 2);
}

} // namespace
