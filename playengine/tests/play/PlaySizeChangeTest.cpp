// Raw H.264 and HEVC streams whose picture size changes twice, pushed as file
// data: a decoder re-made for the new size must first give out every picture
// it still holds, whatever its thread count, so that the decode and display
// callbacks see all of FFmpeg's own decoding of the stream, in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"

using namespace playtest;

namespace {

constexpr int kDefaultThreads = 0;  // the port chooses

struct Codec {
    const char* name;
    const char* format;   // ffmpeg's name of the raw stream
    const char* encoder;  // ffmpeg's encoder options, without B pictures
    AVCodecID id;
    uint8_t qxavCode;     // the video encode code of the private stream format
};

void PrintTo(const Codec& codec, std::ostream* os) { *os << codec.name; }

const Codec kH264{"H264", "h264", "-c:v libx264 -profile:v baseline -preset ultrafast -g 50 -bf 0", AV_CODEC_ID_H264,
                  2};
const Codec kHevc{"Hevc", "hevc", "-c:v libx265 -preset ultrafast -g 50 -x265-params log-level=error:bframes=0",
                  AV_CODEC_ID_HEVC, 12};

// 200 pictures at 176x144, 200 at 352x288, 200 at 176x144 again, each run
// with its own parameter sets and a key frame every 50 pictures.
std::string MakeSizeChangingStream(const Codec& codec)
{
    const std::string path = videotest::BinaryDir() + "/video_fixture_size_change." + codec.format;
    auto run = [&](const char* source) {
        return MediaTools::Ffmpeg(std::string("-f lavfi -i ") + source + ":rate=25 -frames:v 200 -pix_fmt yuv420p " +
                                  codec.encoder + " -f " + codec.format + " -");
    };
    const std::string command = "{ " + run("testsrc=size=176x144") + " && " + run("testsrc2=size=352x288") + " && " +
                                run("testsrc2=size=176x144") + "; } > {out}";
    if (MediaTools::MakeOnce(path, command).empty()) ADD_FAILURE() << "ffmpeg could not make " << path;
    return path;
}

// FFmpeg's decoding of the whole stream, each picture at its own size.
std::vector<std::string> FfmpegPictures(const Codec& codec, const std::string& path)
{
    return MediaTools::FrameMd5(std::string("-f ") + codec.format + " -i " + MediaTools::Quote(path) +
                                " -autoscale 0 -pix_fmt yuv420p");
}

// The pictures one callback was given, in order.
struct Pictures {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> md5;
    std::vector<int> widths;
    std::set<std::string> shown;

    void Add(const std::string& digest, int width)
    {
        std::lock_guard<std::mutex> guard(lock);
        md5.push_back(digest);
        widths.push_back(width);
        changed.notify_all();
    }
    bool WaitFor(size_t count, int seconds)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(seconds), [&] { return md5.size() >= count; });
    }
};

void OnDecoded(int, FRAME_DECODE_INFO* decode, FRAME_INFO_EX*, void* user)
{
    if (decode->nFrameType != PLAY_FRAME_VIDEO) return;
    DEC_OUTPUT_PARAM p{};
    p.pY = static_cast<uint8_t*>(decode->pPlane[0]);
    p.pU = static_cast<uint8_t*>(decode->pPlane[1]);
    p.pV = static_cast<uint8_t*>(decode->pPlane[2]);
    p.nStrideY = decode->nStride[0];
    p.nStrideU = decode->nStride[1];
    p.nStrideV = decode->nStride[2];
    p.nWidthY = decode->nWidth[0];
    p.nWidthU = decode->nWidth[1];
    p.nWidthV = decode->nWidth[2];
    p.nHeightY = decode->nHeight[0];
    p.nHeightU = decode->nHeight[1];
    p.nHeightV = decode->nHeight[2];
    static_cast<Pictures*>(user)->Add(videotest::PictureMd5(p), decode->nWidth[0]);
}

// The display callback's picture is packed 4:2:0, the planes one after
// another. A paused port shows its last picture again now and then: a
// picture shown before is not one of its own (the stream's are all distinct).
void OnDisplayed(int, char* data, int size, int width, int, int, int, void* user)
{
    auto* pictures = static_cast<Pictures*>(user);
    const std::string digest = Md5Hex(data, static_cast<size_t>(size));
    {
        std::lock_guard<std::mutex> guard(pictures->lock);
        if (!pictures->shown.insert(digest).second) return;
    }
    pictures->Add(digest, width);
}

enum class Handout { DecodeCallback, DisplayCallback };

using SizeChangeCase = std::tuple<Codec, int, Handout>;

std::string CaseName(const ::testing::TestParamInfo<SizeChangeCase>& info)
{
    const int threads = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) +
           (threads == kDefaultThreads ? "DefaultThreads" : std::to_string(threads) + "Threads") +
           (std::get<2>(info.param) == Handout::DecodeCallback ? "Decoded" : "Displayed");
}

// Plays `bytes` through a fresh port in file-stream mode to its end; the
// pictures handed out through `handout` go to `pictures`. The display road
// steps through `count` pictures, and stops stepping when one does not come.
void PlayThroughPort(const std::vector<uint8_t>& bytes, int threads, Handout handout, size_t count, Pictures& pictures)
{
    Received ends;
    TakenPort port;
    ASSERT_GE(port.p, 0);
    ASSERT_EQ(PLAY_SetStreamOpenMode(port.p, PLAY_STREAM_FILE_STREAM), 1);
    ASSERT_EQ(PLAY_OpenStream(port.p, nullptr, 0, 4 * 1024 * 1024), 1);
    if (handout == Handout::DecodeCallback) {
        ASSERT_EQ(PLAY_SetDecodeCallBack(port.p, &OnDecoded, &pictures), 1);
    } else {
        ASSERT_EQ(PLAY_SetDisplayCallBack(port.p, &OnDisplayed, &pictures), 1);
    }
    ASSERT_EQ(PLAY_SetFileEndCallBack(port.p, &OnFileEnd, &ends), 1);
    if (threads != kDefaultThreads) {
        ASSERT_EQ(PLAY_SetDecodeThreadNum(port.p, threads), 1);
    }
    // No window: decoded as fast as it goes, with the port's own thread
    // count at that speed unless one was set.
    ASSERT_EQ(PLAY_Play(port.p, nullptr), 1);
    if (handout == Handout::DecodeCallback) {
        EXPECT_TRUE(PushAll(port.p, bytes, 5000));
        EXPECT_EQ(PLAY_Flush(port.p), 1);
    } else {
        // Played at speed, the port leaves out pictures it shows late; stepped
        // from a pause, it shows each one. Each step waits until the decode
        // callback has seen the picture after it, so that the stepped picture
        // is queued: a step that finds none asks the render thread to show the
        // next one itself, beside the caller's own steps.
        Pictures decoded;
        ASSERT_EQ(PLAY_SetDecodeCallBack(port.p, &OnDecoded, &decoded), 1);
        ASSERT_EQ(PLAY_Pause(port.p, 1), 1);
        std::thread feeder([&] {
            EXPECT_TRUE(PushAll(port.p, bytes, 5000));
            EXPECT_EQ(PLAY_Flush(port.p), 1);
        });
        for (size_t shown = 1; shown <= count; ++shown) {
            if (!decoded.WaitFor(std::min(shown + 1, count), 30)) break;
            EXPECT_EQ(PLAY_OneByOne(port.p), 1);
            if (!pictures.WaitFor(shown, 30)) break;
        }
        // A picture that never came leaves the rest to play, so the feeder ends.
        EXPECT_EQ(PLAY_Pause(port.p, 0), 1);
        feeder.join();
    }
    // The end is told on a thread of its own that the close does not wait
    // for: it must have come before `ends` goes.
    EXPECT_TRUE(ends.WaitFor([](Received& r) { return r.fileEnds == 1; }, 120));
    EXPECT_EQ(PLAY_Stop(port.p), 1);
    EXPECT_EQ(PLAY_CloseStream(port.p), 1);
}

class SizeChange : public ::testing::TestWithParam<SizeChangeCase> {};

TEST_P(SizeChange, EveryPictureOfEachSizeIsHandedOutInOrder)
{
    const Codec& codec = std::get<0>(GetParam());
    const std::string path = MakeSizeChangingStream(codec);
    const std::vector<std::string> expected = FfmpegPictures(codec, path);
    ASSERT_EQ(expected.size(), 600u);

    Pictures pictures;
    PlayThroughPort(videotest::ReadFile(path), std::get<1>(GetParam()), std::get<2>(GetParam()), expected.size(),
                    pictures);
    std::lock_guard<std::mutex> guard(pictures.lock);
    int narrow = 0, wide = 0;
    for (int w : pictures.widths) ++(w == 176 ? narrow : wide);
    EXPECT_EQ(narrow, 400);
    EXPECT_EQ(wide, 200);
    ASSERT_EQ(pictures.md5.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(pictures.md5[i], expected[i]) << "picture " << i;
}

INSTANTIATE_TEST_SUITE_P(PlaySizeChange, SizeChange,
                         ::testing::Combine(::testing::Values(kH264, kHevc),
                                            ::testing::Values(1, 2, 4, kDefaultThreads),
                                            ::testing::Values(Handout::DecodeCallback, Handout::DisplayCallback)),
                         CaseName);

// The encoding changes at a key frame of the same size: the decoder made for
// the new one comes after every picture of the old.
TEST(PlaySizeChange, EveryPictureOfTheOldEncodingComesBeforeTheNew)
{
    ParserTest::Bytes stream;
    std::vector<std::string> expected;
    size_t count = 0;
    const std::pair<Codec, const char*> parts[] = {{kH264, "testsrc"}, {kHevc, "testsrc2"}};
    for (const auto& [codec, source] : parts) {
        const std::string path = videotest::MakeStream(
            std::string("format_change.") + codec.format,
            std::string("-f lavfi -i ") + source + "=size=352x288:rate=25 -frames:v 60 -pix_fmt yuv420p " +
                codec.encoder + " -f " + codec.format);
        const std::vector<std::string> digests = videotest::FrameMd5(path);
        expected.insert(expected.end(), digests.begin(), digests.end());
        const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), codec.id);
        ASSERT_EQ(units.size(), 60u);
        for (size_t i = 0; i < units.size(); ++i, ++count) {
            ParserTest::QxavFrame f;
            f.type = i == 0 ? 0xFD : 0xFC;
            f.seq = static_cast<uint32_t>(count + 1);
            f.timeStamp = static_cast<uint16_t>(count * 40);
            // Marked progressive (1): the pictures are shown as decoded.
            if (i == 0) {
                f.heads = ParserTest::Concat(
                    {ParserTest::HeadSize(1, 352, 288), ParserTest::HeadVideo(codec.qxavCode, 25)});
            }
            f.body = units[i];
            const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
    }
    ASSERT_EQ(expected.size(), 120u);

    Pictures pictures;
    PlayThroughPort(stream, 4, Handout::DecodeCallback, expected.size(), pictures);
    std::lock_guard<std::mutex> guard(pictures.lock);
    EXPECT_EQ(pictures.md5, expected);
}

}  // namespace
