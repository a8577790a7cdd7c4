// Streams made by ffmpeg, pushed through a port's exported functions: every
// decoded picture must reach the decode callback in order with the digest
// ffmpeg's framemd5 gives, and the sound must reach it decoded.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"

using namespace playtest;

namespace {

struct PortRun {
    int port = -1;
    Received received;
};

// Opens a port for pushed file data (decoded at full speed without a window)
// and registers the callbacks.
void OpenPort(PortRun& run, unsigned int mode)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    run.port = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(run.port, mode), 1);
    ASSERT_EQ(PLAY_OpenStream(run.port, nullptr, 0, 4 * 1024 * 1024), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(run.port, &OnDecode, &run.received), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(run.port, &OnFileEnd, &run.received), 1);
}

void ClosePort(PortRun& run)
{
    EXPECT_EQ(PLAY_Stop(run.port), 1);
    EXPECT_EQ(PLAY_CloseStream(run.port), 1);
    EXPECT_EQ(PLAY_CloseStream(run.port), 0);  // already free
}

// Pushes a stream with 2 s of 48 kHz AAC through a port: every picture must
// arrive in order, the last one included, with the sound (the last AAC frame
// may stay in ffmpeg's muxer queue).
void PlaysEveryPictureWithAacSound(const std::vector<uint8_t>& bytes, const std::vector<std::string>& expected)
{
    PortRun run;
    OpenPort(run, 1);
    ASSERT_EQ(PLAY_Play(run.port, nullptr), 1);
    ASSERT_TRUE(PushAll(run.port, bytes, 65536));
    ASSERT_EQ(PLAY_Flush(run.port), 1);
    EXPECT_TRUE(run.received.WaitFor([&](Received& r) { return r.fileEnds == 1; }, 60));
    {
        std::lock_guard<std::mutex> guard(run.received.lock);
        EXPECT_EQ(run.received.pictureMd5, expected);
        EXPECT_EQ(run.received.audioType, 101);
        EXPECT_GT(run.received.audioBytes, 2u * 48000 * 2 * 9 / 10);
    }
    ClosePort(run);
}

TEST(PlayRoad, TransportStreamPicturesAndSoundReachTheDecodeCallback)
{
    const std::string path = videotest::MakeStream(
        "play_h264_aac.ts",
        "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
        "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 -c:a aac -b:a 64k -f mpegts");
    const std::vector<uint8_t> bytes = videotest::ReadFile(path);
    ASSERT_FALSE(bytes.empty());
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_EQ(expected.size(), 50u);

    PlaysEveryPictureWithAacSound(bytes, expected);
}

// Two programs in one transport stream, each with its own pictures: the
// first program is played, every picture of it, with its sound.
TEST(PlayRoad, TransportStreamWithTwoProgramsPlaysTheFirst)
{
    const std::string path = videotest::MakeStream(
        "play_two_programs.ts",
        "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
        "-f lavfi -i testsrc2=size=160x120:rate=25 -f lavfi -i sine=frequency=880:sample_rate=48000 -t 2 "
        "-map 0:v -map 1:a -map 2:v -map 3:a -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 2 "
        "-c:a aac -b:a 64k -program program_num=1:st=0:st=1 -program program_num=2:st=2:st=3 -f mpegts");
    const std::vector<uint8_t> bytes = videotest::ReadFile(path);
    ASSERT_FALSE(bytes.empty());
    const std::vector<std::string> expected = videotest::FrameMd5(path, "0:v:0");
    ASSERT_EQ(expected.size(), 50u);
    PlaysEveryPictureWithAacSound(bytes, expected);
}

// ffmpeg's MP3 in AVI pushed through a port: the sound is ffmpeg's own
// decoding of it, in length within one MP3 frame and sample by sample
// within the rounding two MP3 decoders differ by.
TEST(PlayRoad, Mp3InAviSoundMatchesFfmpeg)
{
    const std::string path = videotest::MakeStream(
        "play_h264_mp3.avi", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 "
                             "-t 2 -ac 2 -pix_fmt yuv420p -c:v libx264 -c:a libmp3lame -f avi");
    const std::string reference =
        videotest::RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -map 0:a -f s16le -");
    ASSERT_GT(reference.size(), 44100u * 2 * 2);
    const std::vector<uint8_t> bytes = videotest::ReadFile(path);
    PortRun run;
    OpenPort(run, 1);
    ASSERT_EQ(PLAY_Play(run.port, nullptr), 1);
    ASSERT_TRUE(PushAll(run.port, bytes, 65536));
    ASSERT_EQ(PLAY_Flush(run.port), 1);
    EXPECT_TRUE(run.received.WaitFor([&](Received& r) { return r.fileEnds == 1; }, 60));
    const size_t frameBytes = 1152 * 2 * 2;  // one stereo frame of 16-bit samples
    run.received.WaitFor([&](Received& r) { return r.audioBytes + frameBytes >= reference.size(); }, 30);
    {
        std::lock_guard<std::mutex> guard(run.received.lock);
        EXPECT_EQ(run.received.pictureMd5.size(), 50u);
        ASSERT_NEAR(double(run.received.audioBytes), double(reference.size()), double(frameBytes));
        const auto* theirs = reinterpret_cast<const int16_t*>(reference.data());
        const size_t common = std::min(run.received.pcm.size(), reference.size() / 2);
        int worst = 0;
        for (size_t i = 0; i < common; ++i)
            worst = std::max(worst, std::abs(run.received.pcm[i] - theirs[i]));
        EXPECT_LE(worst, 4);
    }
    ClosePort(run);
}

// The same pictures carried in the engine's private stream format.
TEST(PlayRoad, QxavStreamPicturesReachTheDecodeCallback)
{
    const std::string path = videotest::MakeStream(
        "play_h264.264", "-f lavfi -i testsrc=size=352x288:rate=25 -t 1 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 10 "
                         "-bf 0 -f h264");
    const std::vector<uint8_t> es = videotest::ReadFile(path);
    const auto units = videotest::SplitAccessUnits(es, AV_CODEC_ID_H264);
    const std::vector<std::string> expected = videotest::FrameMd5(path);
    ASSERT_EQ(units.size(), expected.size());

    ParserTest::Bytes stream;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        const bool key = i % 10 == 0;
        f.type = key ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, 0);
        if (key) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 352, 288), ParserTest::HeadVideo(2, 25)});
        f.body = units[i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }

    PortRun run;
    OpenPort(run, 1);
    ASSERT_EQ(PLAY_Play(run.port, nullptr), 1);
    ASSERT_TRUE(PushAll(run.port, stream, 1000));
    ASSERT_EQ(PLAY_Flush(run.port), 1);
    EXPECT_TRUE(run.received.WaitFor([&](Received& r) { return r.fileEnds == 1; }, 60));
    {
        std::lock_guard<std::mutex> guard(run.received.lock);
        EXPECT_EQ(run.received.pictureMd5, expected);
        for (int w : run.received.widths) EXPECT_EQ(w, 352);
    }
    ClosePort(run);
}

std::atomic<int> g_watermarkFrames{0};
std::atomic<int> g_watermarkVerdict{-1};
std::atomic<int> g_demuxFrames{0};
std::atomic<int> g_osdCalls{0};

void CountWatermark(char*, int, int, int, int verdict, void*)
{
    ++g_watermarkFrames;
    g_watermarkVerdict = verdict;
}
void DropEveryFrame(int, char*, int, DEMUX_INFO*, DEMUX_FRAME_DATA* data, void*)
{
    ++g_demuxFrames;
    data->bDropFrame = 1;
}
void CountOsd(int, void*, int, void*) { ++g_osdCalls; }

// Callbacks that take frames away from decoding, and the stream selector.
TEST(PlayRoad, WatermarkDemuxDropAndStreamSelectorKeepPicturesAway)
{
    const std::string path = videotest::MakeStream(
        "play_h264.264", "-f lavfi -i testsrc=size=352x288:rate=25 -t 1 -pix_fmt yuv420p -c:v libx264 -preset "
                         "ultrafast -g 10 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    playtest::QxavShape shape = playtest::QxavSize(352, 288);
    shape.stamped = false;
    const ParserTest::Bytes stream = playtest::QxavPictures(units, shape);
    enum Mode { kWatermark, kDemuxDrop, kAudioOnly };
    for (Mode mode : {kWatermark, kDemuxDrop, kAudioOnly}) {
        SCOPED_TRACE(static_cast<int>(mode));
        g_watermarkFrames = g_demuxFrames = g_osdCalls = 0;
        PortRun run;
        OpenPort(run, 1);
        if (mode == kWatermark) {
            ASSERT_EQ(PLAY_SetWaterMarkCallBack(run.port, &CountWatermark, nullptr), 1);
        }
        if (mode == kDemuxDrop) {
            ASSERT_EQ(PLAY_SetDemuxCallBack(run.port, &DropEveryFrame, nullptr), 1);
            ASSERT_EQ(PLAY_SetOSDInfoCallBack(run.port, &CountOsd, nullptr), 1);
        }
        if (mode == kAudioOnly) {
            ASSERT_EQ(PLAY_SetDecCBStream(run.port, 4), 0);
            ASSERT_EQ(PLAY_SetDecCBStream(run.port, 2), 1);
        }
        ASSERT_EQ(PLAY_Play(run.port, nullptr), 1);
        ASSERT_TRUE(PushAll(run.port, stream, 1000));
        ASSERT_EQ(PLAY_Flush(run.port), 1);
        EXPECT_TRUE(run.received.WaitFor([&](Received& r) { return r.fileEnds == 1; }, 60));
        {
            std::lock_guard<std::mutex> guard(run.received.lock);
            EXPECT_TRUE(run.received.pictureMd5.empty());
        }
        if (mode == kWatermark) {
            EXPECT_EQ(g_watermarkFrames.load(), static_cast<int>(units.size()));
            EXPECT_EQ(g_watermarkVerdict.load(), 1);  // intact frames
        }
        if (mode == kDemuxDrop) {
            EXPECT_EQ(g_demuxFrames.load(), static_cast<int>(units.size()));
            EXPECT_EQ(g_osdCalls.load(), 0);
        }
        ClosePort(run);
    }
}

}  // namespace
