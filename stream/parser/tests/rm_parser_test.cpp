#include "MediaFixtures.h"
#include "formats/RMStream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// RealVideo 1.0 with AC-3 ("dnet") audio, as ffmpeg writes it (audio on
// stream 0, video on stream 1, as its media properties say): every packet
// gives the frame ffprobe sees, with its size, key flag and millisecond time stamp; pushed
// in small blocks or detected by itself.
TEST(RmStream, MatchesFfprobe)
{
    const std::string path = Fixture("rv10_ac3.rm", "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i "
                                                    "sine=sample_rate=44100 -t 2 -c:v rv10 -g 12 -c:a ac3 -ac 2 -f rm");
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probed = Probe(path);
    const Bytes bytes = ReadAll(path);
    for (size_t block : {size_t(1000), size_t(1 << 20)}) {
        const std::vector<OwnedFrame> all = StreamPass(block == 1000 ? 30 : 0, bytes, block);
        ASSERT_EQ(all.size(), probed.size()) << block;
        // ffprobe lists the packets of equal time in its own order: compare per kind.
        for (bool video : {true, false}) {
            const std::vector<ProbePacket> probe = OfKind(probed, video);
            const std::vector<OwnedFrame> frames = OfType(all, video ? SP_FRAME_TYPE_VIDEO : SP_FRAME_TYPE_AUDIO);
            ASSERT_EQ(frames.size(), probe.size());
            for (size_t i = 0; i < probe.size(); ++i) {
                SCOPED_TRACE(i);
                const OwnedFrame& f = frames[i];
                // ffmpeg hands RealVideo to its decoder behind a 9-byte slice
                // table (count and one entry); we deliver the frame bytes only.
                EXPECT_EQ(static_cast<long>(f.data.size()) + (video ? 9 : 0), probe[i].size);
                EXPECT_EQ(f.info.timeStamp, std::lround(probe[i].dts * 1000));
                EXPECT_EQ(f.info.frameStatus, 0u);
                if (video) {
                    EXPECT_EQ(f.info.frameSubType == 0, probe[i].key);
                    EXPECT_EQ(f.info.encodeType, 42);
                    EXPECT_EQ(f.info.width, 176);
                    EXPECT_EQ(f.info.frameRate, 25);
                } else {
                    EXPECT_EQ(f.info.encodeType, 49);
                    EXPECT_EQ(f.info.samplesPerSec, 44100);
                    EXPECT_EQ(f.info.channels, 2);
                }
            }
        }
    }
}

TEST(RmStream, VariableLengthNumbers)
{
    struct {
        Bytes in;
        int value;
        int used;
    } cases[] = {{{0x40, 0x10}, 16, 2}, {{0x00, 0x01, 0x00, 0x02}, 65538, 4}, {{0x00, 0x01, 0x80, 0x00}, 98304, 4},
                 {{0x00, 0x01}, -1, 0}};
    for (auto& c : cases) {
        unsigned char* cursor = c.in.data();
        int remaining = static_cast<int>(c.in.size());
        EXPECT_EQ(CRMStream::get_num(cursor, &remaining), c.value);
        EXPECT_EQ(cursor - c.in.data(), c.used);
    }
    EXPECT_EQ(CRMStream::GetVideoEncodeType(0x52565432 /* RVT2 */), 44);
}

// Packets whose length is below the header size still move the walk on.
TEST(RmStream, ShortPacketLengthsAdvance)
{
    Bytes s = {'D', 'A', 'T', 'A', 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 50; ++i)
        s.insert(s.end(), {0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0});
    s.insert(s.end(), {0, 0, 0, 14, 0, 1, 0, 0, 0, 9, 0, 0, 7, 7});
    const std::vector<OwnedFrame> frames = StreamPass(30, s, 5);
    ASSERT_EQ(frames.size(), 51u);
    EXPECT_EQ(frames.back().data, (Bytes{7, 7}));
    EXPECT_EQ(frames.back().info.timeStamp, 9);
}

} // namespace
