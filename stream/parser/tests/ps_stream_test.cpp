// Program streams written the way cameras write them (one pack per frame,
// a stream map in front of key frames) from transport streams made by
// ffmpeg; the frames read back must be the packets ffprobe reads from the
// transport stream, and the A-law frames the samples that were put in.
// Program streams that ffmpeg writes itself (2048-byte packs, several small
// pictures in one PES packet, large ones split over several with audio
// packs between the pieces) must give the pictures ffprobe reads from them.
#include "MediaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ParserTest {
namespace {

const int kPS = 7;

std::string Script()
{
    const char* source = std::getenv("STROVIN_SOURCE_DIR");
    return std::string(source ? source : ".") + "/stream/parser/tests/ts_to_ps.py";
}

struct PsCase {
    const char* name;
    std::string tsArgs;
    int videoEncode;
    int audioEncode;
};

class PsFromTs : public ::testing::TestWithParam<PsCase> {};

TEST_P(PsFromTs, FramesMatchProbeOfSource)
{
    const PsCase& c = GetParam();
    const std::string ts = MakeMedia(std::string(c.name) + ".ts", c.tsArgs);
    const std::string alaw = MakeMedia("tone.alaw", "-f lavfi -i sine=frequency=300:sample_rate=8000 -t 2 -f alaw");
    ASSERT_FALSE(ts.empty());
    ASSERT_FALSE(alaw.empty());
    const std::string ps = MakeFile(std::string(c.name) + ".ps", "/usr/bin/python3 '" + Script() + "' '" + ts +
                                                                     "' {out} --alaw '" + alaw + "'");
    ASSERT_FALSE(ps.empty());
    const std::vector<ProbePacket> probe = Probe(ts);
    const Bytes samples = ReadAll(alaw);
    for (size_t chunk : {size_t(777), size_t(1 << 20)}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        const std::vector<PulledFrame> frames = StreamPass(0, ReadAll(ps), chunk);
        const std::vector<PulledFrame> video = OfFrameType(frames, 1);
        const std::vector<ProbePacket> probeVideo = OfType(probe, "video");
        ASSERT_EQ(video.size(), probeVideo.size());
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE("video " + std::to_string(i));
            // ffprobe's H.265 parser hands a zero byte that ends one PES to
            // the next packet (as the first byte of a 4-byte start code);
            // our frames are the PES payloads as written.
            const double slack = c.videoEncode == 12 ? 1.0 : 0.0;
            EXPECT_NEAR(static_cast<double>(video[i].data.size()), static_cast<double>(probeVideo[i].size), slack);
            EXPECT_EQ(video[i].info.frameSubType == 0, probeVideo[i].key);
            EXPECT_EQ(video[i].info.encodeType, c.videoEncode);
            EXPECT_EQ(video[i].info.width, 320);
            EXPECT_EQ(video[i].info.streamType, kPS);
            EXPECT_NEAR(video[i].info.timeStamp, probeVideo[i].pts * 1000.0, 1.0);
        }
        std::vector<PulledFrame> audio, g711;
        for (const PulledFrame& f : OfFrameType(frames, 2))
            (f.info.encodeType == 14 ? g711 : audio).push_back(f);
        const std::vector<ProbePacket> probeAudio = OfType(probe, "audio");
        ASSERT_EQ(audio.size(), probeAudio.size());
        for (size_t i = 0; i < audio.size(); ++i) {
            SCOPED_TRACE("audio " + std::to_string(i));
            EXPECT_EQ(audio[i].data.size(), probeAudio[i].size);
            EXPECT_EQ(audio[i].info.encodeType, c.audioEncode);
            EXPECT_NEAR(audio[i].info.timeStamp, probeAudio[i].pts * 1000.0, 1.0);
            if (c.audioEncode == 26) {
                EXPECT_EQ(audio[i].info.samplesPerSec, 48000);
            }
        }
        ASSERT_EQ(g711.size(), samples.size() / 320);
        for (size_t i = 0; i < g711.size(); ++i) {
            EXPECT_TRUE(std::equal(g711[i].data.begin(), g711[i].data.end(), samples.begin() + 320 * i));
            EXPECT_EQ(g711[i].info.samplesPerSec, 8000);
        }
    }
}

const std::string kBoth =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 ";

INSTANTIATE_TEST_SUITE_P(
    Codecs, PsFromTs,
    ::testing::Values(
        PsCase{"ps_h264_aac", kBoth + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 2 -c:a aac -pes_payload_size 0 -f mpegts", 4, 26},
        PsCase{"ps_h265_mp2",
               kBoth + "-c:v libx265 -x265-params log-level=none:keyint=25 -c:a mp2 -pes_payload_size 0 -f mpegts", 12, 31},
        PsCase{"ps_mpeg2_mp2", kBoth + "-c:v mpeg2video -g 12 -bf 2 -c:a mp2 -pes_payload_size 0 -f mpegts", 9, 31},
        // ffmpeg's default packets: several audio frames in each PES.
        PsCase{"ps_h264_aac_default", kBoth + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 2 -c:a aac -f mpegts", 4, 26},
        PsCase{"ps_h264_mp3_default", kBoth + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 2 -c:a libmp3lame -f mpegts", 4,
               31}),
    [](const ::testing::TestParamInfo<PsCase>& info) { return std::string(info.param.name); });

struct StandardPsCase {
    const char* name;
    std::string args;
    int videoEncode;
};

class StandardPs : public ::testing::TestWithParam<StandardPsCase> {};

TEST_P(StandardPs, PicturesMatchProbe)
{
    const StandardPsCase& c = GetParam();
    const std::string ps = MakeMedia(std::string(c.name) + ".vob", c.args);
    ASSERT_FALSE(ps.empty());
    const std::string mp2 = MakeFile(std::string(c.name) + "_audio.mp2",
                                     "ffmpeg -nostdin -y -loglevel error -i '" + ps + "' -map 0:a -c copy -f mp2 {out}");
    ASSERT_FALSE(mp2.empty());
    // Without fill-in ffprobe shows only the stamps written in PES headers.
    const std::vector<ProbePacket> probe = Probe(ps, "-fflags +nofillin -select_streams v");
    ASSERT_GT(probe.size(), 40u);
    const Bytes audioStream = ReadAll(mp2);
    for (size_t chunk : {size_t(100), size_t(1 << 20)}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        const std::vector<PulledFrame> frames = StreamPass(0, ReadAll(ps), chunk);
        const std::vector<PulledFrame> video = OfFrameType(frames, 1);
        ASSERT_EQ(video.size(), probe.size());
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE("video " + std::to_string(i));
            EXPECT_EQ(video[i].data.size(), probe[i].size);
            EXPECT_EQ(video[i].info.frameSubType == 0, probe[i].key);
            EXPECT_EQ(video[i].info.encodeType, c.videoEncode);
            EXPECT_EQ(video[i].info.width, 320);
            EXPECT_EQ(video[i].info.streamType, kPS);
            // A picture that shares its packet with an earlier one has no
            // stamp of its own and keeps the one before.
            if (probe[i].hasPts) {
                EXPECT_NEAR(video[i].info.timeStamp, probe[i].pts * 1000.0, 1.0);
            } else if (i > 0) {
                EXPECT_EQ(video[i].info.timeStamp, video[i - 1].info.timeStamp);
            }
        }
        // One audio frame per PES packet: together they are the audio
        // stream. (Without a stream map the audio coding stays unknown.)
        Bytes audio;
        for (const PulledFrame& f : OfFrameType(frames, 2))
            audio.insert(audio.end(), f.data.begin(), f.data.end());
        EXPECT_TRUE(audio == audioStream) << audio.size() << " audio bytes, expected " << audioStream.size();
    }
}

const std::string kSource =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 ";

// Bytes lost from the middle of a video packet: its stated length runs past
// the next pack's start code. Where in the packet the bytes went is not
// known, so the pictures that hold its bytes come out marked (one of them
// lost its start with the cut and joined the one before); every other
// picture is as in the whole file.
TEST(StandardPsDamage, PackCutShortMarksThePictureItCuts)
{
    const std::string ps = MakeMedia("std_ps_h264_mp2.vob",
                                     kSource + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 0 -c:a mp2 -f vob");
    ASSERT_FALSE(ps.empty());
    const Bytes clean = ReadAll(ps);
    size_t at = clean.size() / 3;
    for (; at + 6 < clean.size(); ++at)
        if (clean[at] == 0 && clean[at + 1] == 0 && clean[at + 2] == 1 && (clean[at + 3] & 0xF0) == 0xE0 &&
            ((clean[at + 4] << 8) | clean[at + 5]) > 600)
            break;
    ASSERT_LT(at + 600, clean.size());
    Bytes bytes = clean;
    bytes.erase(bytes.begin() + static_cast<long>(at + 300), bytes.begin() + static_cast<long>(at + 400));
    const std::vector<PulledFrame> reference = OfFrameType(StreamPass(0, clean, 4096), 1);
    const std::vector<PulledFrame> video = OfFrameType(StreamPass(0, bytes, 4096), 1);
    ASSERT_EQ(video.size() + 1, reference.size());
    size_t marked = 0;
    size_t first = video.size();
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE("video " + std::to_string(i));
        EXPECT_EQ(reference[i].info.frameStatus, static_cast<uint32_t>(SP_FRAME_STATUS_OK));
        if (video[i].info.frameStatus == static_cast<uint32_t>(SP_FRAME_STATUS_PACKET_LOST)) {
            first = std::min(first, i);
            EXPECT_EQ(i, first + marked) << "the marked pictures follow each other";
            ++marked;
            continue;
        }
        EXPECT_EQ(video[i].info.frameStatus, static_cast<uint32_t>(SP_FRAME_STATUS_OK));
        EXPECT_EQ(video[i].data, reference[marked ? i + 1 : i].data);
    }
    ASSERT_LT(first, video.size());
    bool joined = false;
    for (size_t i = first; i < first + marked; ++i)
        joined = joined || video[i].data.size() + 100 == reference[i].data.size() + reference[i + 1].data.size();
    EXPECT_TRUE(joined) << "the picture that lost its start is among the marked";
    // The packet holds a few pictures, not the rest of the stream.
    EXPECT_LT(marked, 12u);
}

INSTANTIATE_TEST_SUITE_P(
    Muxers, StandardPs,
    ::testing::Values(
        StandardPsCase{"std_ps_h264_mp2", kSource + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 0 -c:a mp2 -f vob", 4},
        StandardPsCase{"std_ps_h264_bframes_dvd", kSource + "-c:v libx264 -pix_fmt yuv420p -g 25 -bf 2 -c:a mp2 -f dvd", 4},
        StandardPsCase{"std_ps_mpeg2_mp2", kSource + "-c:v mpeg2video -g 12 -bf 2 -c:a mp2 -f vob", 9},
        // MPEG-1 system streams: MPEG-1 pack and PES headers.
        StandardPsCase{"std_mpeg1_system", kSource + "-c:v mpeg1video -g 12 -bf 2 -c:a mp2 -f mpeg", 9},
        StandardPsCase{"std_mpeg1_system_mpeg2", kSource + "-c:v mpeg2video -g 12 -bf 2 -c:a mp2 -f mpeg", 9}),
    [](const ::testing::TestParamInfo<StandardPsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ParserTest
