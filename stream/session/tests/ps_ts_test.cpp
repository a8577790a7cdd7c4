// Program- and transport-stream writers against the byte layouts they must
// produce and against ffmpeg/ffprobe reading them back; ffmpeg-made
// transport streams read back into frames.
#include "SessionFixtures.h"
#include "StreamRuv/Frame2Ps.h"
#include "StreamRuv/Frame2Ts.h"
#include "StreamRuv/Ts2Frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velkor::StreamRuv;
using MediaTools::Bytes;

namespace {

using SessionTest::H264Fixture;
using SessionTest::Md5;

Bytes Drain(CFrame2Rtp& writer, std::vector<int>* packLengths = nullptr)
{
    Bytes out;
    const int count = writer.GetPackCount();
    for (int i = 0; i < count; ++i) {
        Bytes pack(size_t(writer.GetPackLen()));
        EXPECT_EQ(writer.GetPack(pack.data()), int(pack.size()));
        if (packLengths)
            packLengths->push_back(int(pack.size()));
        out.insert(out.end(), pack.begin(), pack.end());
        writer.NextPack();
    }
    EXPECT_EQ(writer.GetTotalLen(), 0);
    return out;
}

int KindOf(const Bytes& unit)
{
    for (size_t i = 0; i + 4 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1F) == 5)
            return 'I';
    return 'P';
}

// Muxes the fixture with `writer` into `path`, then lets ffmpeg copy the
// video back out as raw H.264.
Bytes MuxAndExtract(CFrame2Rtp& writer, const std::string& path)
{
    const Bytes stream = MediaTools::ReadFile(H264Fixture());
    EXPECT_FALSE(stream.empty()) << "ffmpeg could not make the H.264 fixture";
    Bytes muxed;
    unsigned long long pts = 1000;
    for (Bytes unit : MediaTools::SplitAccessUnits(stream)) {
        EXPECT_EQ(writer.PutFrame(unit.data(), int(unit.size()), 1, pts, KindOf(unit)), 0);
        const Bytes out = Drain(writer);
        muxed.insert(muxed.end(), out.begin(), out.end());
        pts += 40;
    }
    MediaTools::WriteFile(path, muxed.data(), muxed.size());
    const std::string copy = path + ".h264";
    std::remove(copy.c_str());
    EXPECT_EQ(std::system(MediaTools::Ffmpeg("-i " + MediaTools::Quote(path) + " -map 0:v -c copy -f h264 " +
                                             MediaTools::Quote(copy))
                              .c_str()),
              0);
    return MediaTools::ReadFile(copy);
}

std::string Probe(const std::string& path)
{
    const std::string text =
        MediaTools::RunOutput("ffprobe -v error -select_streams v:0 -count_packets -show_entries "
                              "stream=codec_name,width,height,nb_read_packets -of csv=p=0 " +
                              MediaTools::Quote(path));
    return text.substr(0, text.find('\n'));
}

} // namespace

TEST(ProgramStream, SegmentsOfOneFrameFollowTheLayout)
{
    CFrame2Ps ps;
    ps.SetPackParams(2, 6, 8000, 4000000);
    Bytes frame(20000, 0x55);
    ASSERT_EQ(ps.PutFrame(frame.data(), int(frame.size()), 1, 1000, 'P'), 0);
    std::vector<int> lengths;
    const Bytes out = Drain(ps, &lengths);
    EXPECT_EQ(lengths, (std::vector<int>{14, 18, 24, 8019, 8019, 4019}));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0, 0, 1, 0xBA}));
    EXPECT_EQ(out[14 + 3], 0xBB);
    EXPECT_EQ(out[32 + 3], 0xBC);
    EXPECT_EQ(out[32 + 12], 0x1B);  // H.264 in the map
    EXPECT_EQ(out[32 + 13], 0xE0);
    size_t at = 56;
    for (int payload : {8000, 8000, 4000}) {
        EXPECT_EQ(out[at + 3], 0xE0);
        EXPECT_EQ((out[at + 4] << 8) | out[at + 5], payload + 13);
        // PTS and DTS both carry 1000 ms at 90 kHz.
        const uint64_t pts = uint64_t(out[at + 9] & 0x0E) << 29 | uint64_t(out[at + 10]) << 22 |
                             uint64_t(out[at + 11] >> 1) << 15 | uint64_t(out[at + 12]) << 7 | (out[at + 13] >> 1);
        EXPECT_EQ(pts, 90000u);
        at += size_t(payload) + 19;
    }
    EXPECT_EQ(ps.PutFrame(nullptr, 10, 1, 0, 'P'), -1);
    EXPECT_EQ(ps.GetPackCount(), 0);
}

TEST(ProgramStream, PesPayloadIsClampedTo1000Through65000)
{
    struct Case {
        int maxPes;
        int frame;
        int pesPackets;
    } cases[] = {{500, 3000, 3}, {100000, 200000, 4}, {8000, 8000, 1}};
    for (const Case& c : cases) {
        CFrame2Ps ps;
        ps.SetPackParams(2, 6, c.maxPes, 0);
        Bytes frame(size_t(c.frame), 1);
        ASSERT_EQ(ps.PutFrame(frame.data(), c.frame, 1, 0, 'P'), 0);
        EXPECT_EQ(ps.GetPackCount(), 3 + c.pesPackets) << c.maxPes;
    }
}

TEST(TransportStream, SmallAudioFrameFitsOnePacketAfterTheTables)
{
    CFrame2Ts ts;
    ts.SetPackParams(2, 8, 7);
    Bytes adts(100, 0x11);
    adts[0] = 0xFF;
    adts[1] = 0xF1;
    ASSERT_EQ(ts.PutFrame(adts.data(), 100, 14, 0, 'A'), 0);
    const Bytes out = Drain(ts);
    ASSERT_EQ(out.size(), 3u * 188);  // PAT, PMT, one audio packet
    const uint8_t* audio = out.data() + 2 * 188;
    EXPECT_EQ(((audio[1] & 0x1F) << 8) | audio[2], 0x101);
    EXPECT_EQ(audio[4], 64);  // 183 - (19 + 100)
    EXPECT_EQ(audio[5], 0x10);  // PCR present
    adts[1] = 0xF0;
    EXPECT_EQ(ts.PutFrame(adts.data(), 100, 14, 0, 'A'), -1);
}

TEST(TransportStream, AudioOnlyWriterRepeatsItsTables)
{
    CFrame2Ts ts;
    ts.SetPackParams(-1, 8, 7);
    Bytes adts(50, 0x22);
    adts[0] = 0xFF;
    adts[1] = 0xF1;
    std::vector<size_t> sizes;
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(ts.PutFrame(adts.data(), 50, 14, unsigned(i) * 20, 'A'), 0);
        sizes.push_back(Drain(ts).size());
    }
    EXPECT_EQ(sizes.front(), 3u * 188);  // PAT, PMT, audio on PID 0x100
    EXPECT_EQ(sizes[1], 188u);
    EXPECT_EQ(sizes.back(), 3u * 188);
}

TEST(TransportStream, AccessUnitDelimiterIsAddedOnlyWhenMissing)
{
    for (uint8_t nal : {uint8_t(0x65), uint8_t(0x09)}) {
        CFrame2Ts ts;
        ts.SetPackParams(2, -1, 7);
        Bytes frame = {0, 0, 0, 1, nal, 0xAA, 0xBB};
        ASSERT_EQ(ts.PutFrame(frame.data(), int(frame.size()), 1, 0, 'P'), 0);
        const Bytes out = Drain(ts);
        const uint8_t* p = out.data() + 2 * 188;
        const int payload = 4 + 1 + p[4];
        const Bytes es(p + payload + 19, p + 188);
        const Bytes withAud = {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, nal, 0xAA, 0xBB};
        EXPECT_EQ(es, nal == 0x09 ? frame : withAud);
    }
}

TEST(TransportStream, TablesPrecedeEveryTenthFrameAndEveryKeyFrame)
{
    CFrame2Ts ts;
    ts.SetPackParams(2, -1, 7);
    Bytes frame = {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x41, 1, 2, 3};
    std::vector<int> tablesAt;
    int tableCc = -1;
    for (int i = 0; i < 22; ++i) {
        const int kind = i == 5 ? 'I' : 'P';
        ASSERT_EQ(ts.PutFrame(frame.data(), int(frame.size()), 1, unsigned(i) * 40, kind), 0);
        const Bytes out = Drain(ts);
        if (out.size() == 3 * 188) {
            tablesAt.push_back(i);
            EXPECT_EQ(out[3] & 0x0F, (tableCc + 1) & 0x0F);
            EXPECT_EQ(out[188 + 3] & 0x0F, (tableCc + 1) & 0x0F);
            tableCc = out[3] & 0x0F;
        }
    }
    EXPECT_EQ(tablesAt, (std::vector<int>{0, 5, 10, 20}));
}

TEST(TransportStream, FfmpegCopiesOurElementaryStreamIntact)
{
    CFrame2Ts ts;
    ts.SetPackParams(2, -1, 7);
    const std::string path = SessionTest::Dir() + "/ours.ts";
    const Bytes copied = MuxAndExtract(ts, path);
    EXPECT_EQ(Md5(copied), Md5(MediaTools::ReadFile(H264Fixture())));
    EXPECT_EQ(Probe(path), "h264,320,240,30");
}

TEST(ProgramStream, FfmpegCopiesOurElementaryStreamIntact)
{
    CFrame2Ps ps;
    ps.SetPackParams(2, 6, 8000, 2000000);
    const std::string path = SessionTest::Dir() + "/ours.mpg";
    const Bytes copied = MuxAndExtract(ps, path);
    EXPECT_EQ(Md5(copied), Md5(MediaTools::ReadFile(H264Fixture())));
    EXPECT_EQ(Probe(path), "h264,320,240,30");
}

TEST(TransportStreamReader, FfmpegMadeStreamBecomesFrames)
{
    const std::string path = MediaTools::MakeOnce(
        SessionTest::Dir() + "/ffmpeg_aud_420.ts",
        MediaTools::Ffmpeg("-i " + MediaTools::Quote(H264Fixture()) + " -c copy -f mpegts {out}"));
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make the TS fixture";
    const Bytes ts = MediaTools::ReadFile(path);
    const std::vector<Bytes> units = MediaTools::SplitAccessUnits(MediaTools::ReadFile(H264Fixture()));
    CTs2Frame reader;
    std::vector<Bytes> frames;
    auto take = [&] {
        Bytes frame(size_t(reader.GetFrameLen()));
        reader.GetFrame(frame.data());
        frames.push_back(frame);
        reader.Clean();
    };
    for (size_t at = 0; at + 188 <= ts.size(); at += 188) {
        // A file gives no end-of-frame mark: each frame ends with the next
        // frame's first packet (result 2), the last one with the file.
        int result = reader.PutPacket(ts.data() + at, 188, false);
        if (result == 2) {
            take();
            result = reader.PutPacket(ts.data() + at, 188, false);
        }
        ASSERT_EQ(result, 0);
    }
    take();
    ASSERT_EQ(frames.size(), units.size());
    for (size_t i = 0; i < units.size(); ++i)
        EXPECT_TRUE(frames[i] == units[i]) << "frame " << i << ": " << frames[i].size() << " bytes, not "
                                           << units[i].size();
    EXPECT_EQ(reader.GetVideoEncodeType(), 2);
}
