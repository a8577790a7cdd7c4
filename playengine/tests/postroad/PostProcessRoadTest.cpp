// Picture settings of a port acting on pictures pushed through its exported
// functions: H.264 made by ffmpeg, carried in the engine's private format,
// compared with ffmpeg's own filters on the same stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <sstream>

#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "PostProcess.h"
#include "play/PlayDisplayApi.h"
#include "play/PlaySettingsApi.h"
#include "QxavKeyFrames.h"
#include "algorithm/SplitProc.h"

using namespace playtest;

namespace {

using Bytes = std::vector<uint8_t>;

// The pictures a decoder still holds at the end of a stream are shown
// without post-processing; the H.264 decoder holds up to seven (one per
// extra thread). Each stream carries this many frames after those checked.
constexpr int kHeldBack = 8;

struct Pictures {
    std::mutex lock;
    std::vector<Bytes> frames;
    std::vector<std::pair<int, int>> sizes;
};

void OnDecoded(int, char* data, int size, FRAME_INFO* info, void* user, int)
{
    if (info->nDataType != 3) return;
    auto* p = static_cast<Pictures*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->frames.emplace_back(data, data + size);
    p->sizes.emplace_back(info->nWidth, info->nHeight);
}

void OnDisplayed(int, char* data, int size, int width, int height, int, int, void* user)
{
    auto* p = static_cast<Pictures*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->frames.emplace_back(data, data + size);
    p->sizes.emplace_back(width, height);
}

struct Source {
    std::string path;  // the H.264 elementary stream
    int width, height;
    Bytes qxav;
};

// `frames` pictures of ffmpeg's `picture` filter graph as H.264 key frames,
// wrapped in the private format with the given interlace code.
Source MakeSource(const std::string& name, const std::string& picture, int width, int height, int frames,
                  uint8_t interlaceCode = 1)
{
    Source s{videotest::MakeStream(name + "_" + std::to_string(frames) + "_" + std::to_string(interlaceCode) + ".264", "-f lavfi -i " + MediaTools::Quote(picture) + " -frames:v " +
                                                      std::to_string(frames) +
                                                      " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 1 -bf 0 "
                                                      "-f h264"),
             width, height, {}};
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(s.path), AV_CODEC_ID_H264);
    s.qxav = postroad::QxavKeyFrames(units, width, height, interlaceCode);
    return s;
}

// ffmpeg's decode of the source through `filters`, one packed yuv420p
// picture of w x h per frame.
std::vector<Bytes> FfmpegFrames(const Source& s, const std::string& filters, int w, int h, const std::string& tag)
{
    const std::string out = s.path + "." + tag + ".yuv";
    const std::string made = MediaTools::MakeOnce(
        out, MediaTools::Ffmpeg("-i " + s.path + (filters.empty() ? "" : " -vf " + MediaTools::Quote(filters)) +
                                " -pix_fmt yuv420p -f rawvideo {out}"));
    std::vector<Bytes> frames;
    if (made.empty()) {
        ADD_FAILURE() << "ffmpeg could not filter " << s.path << " with " << filters;
        return frames;
    }
    const Bytes all = videotest::ReadFile(out);
    const size_t size = size_t(w) * h * 3 / 2;
    for (size_t at = 0; at + size <= all.size(); at += size) frames.emplace_back(all.begin() + at, all.begin() + at + size);
    return frames;
}

// Plays the source on a fresh port with `settings` applied first; answers
// the pictures of the decode callback (or of the display callback).
std::vector<Bytes> Play(const Source& s, const std::function<void(int)>& settings, bool display = false,
                        std::vector<std::pair<int, int>>* sizes = nullptr, size_t expected = 0)
{
    Pictures pictures;
    Received ends;
    TakenPort port;
    EXPECT_GE(port.p, 0);
    EXPECT_EQ(PLAY_SetStreamOpenMode(port.p, 1), 1);
    EXPECT_EQ(PLAY_OpenStream(port.p, nullptr, 0, 4 * 1024 * 1024), 1);
    if (display) EXPECT_EQ(PLAY_SetDisplayCallBack(port.p, &OnDisplayed, &pictures), 1);
    else EXPECT_EQ(PLAY_SetDecCallBackEx(port.p, &OnDecoded, &pictures), 1);
    EXPECT_EQ(PLAY_SetFileEndCallBack(port.p, &OnFileEnd, &ends), 1);
    settings(port.p);
    EXPECT_EQ(PLAY_Play(port.p, nullptr), 1);
    EXPECT_TRUE(PushAll(port.p, s.qxav, 65536));
    EXPECT_EQ(PLAY_Flush(port.p), 1);
    EXPECT_TRUE(ends.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    if (display) {
        // The last picture may still be on its way to the screen.
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard<std::mutex> guard(pictures.lock);
                if (pictures.frames.size() >= expected) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    PLAY_Stop(port.p);
    PLAY_CloseStream(port.p);
    std::lock_guard<std::mutex> guard(pictures.lock);
    if (sizes) *sizes = pictures.sizes;
    return pictures.frames;
}

const char kTestPicture[] = "testsrc=size=320x240:rate=25";

TEST(PostProcessRoad, RotationByNinetyDegreesGivesFfmpegsTransposedPictures)
{
    const Source s = MakeSource("postroad_rotate", kTestPicture, 320, 240, 3 + kHeldBack);
    const std::vector<Bytes> expected = FfmpegFrames(s, "transpose=clock", 240, 320, "rotate_clock");
    ASSERT_EQ(expected.size(), size_t(3 + kHeldBack));
    std::vector<std::pair<int, int>> sizes;
    const std::vector<Bytes> got = Play(s, [](int port) { EXPECT_EQ(PLAY_SetRotateAngle(port, 1), 1); }, false, &sizes);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Md5Hex(got[i].data(), got[i].size()), Md5Hex(expected[i].data(), expected[i].size())) << i;
        EXPECT_EQ(sizes[i], std::make_pair(240, 320));
    }
}

int WorstDifference(const Bytes& a, const Bytes& b)
{
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST(PostProcessRoad, ResolutionScaleReducesLargerPicturesOnly)
{
    const Source big = MakeSource("postroad_1080p", "testsrc2=size=1920x1080:rate=25", 1920, 1080, 2 + kHeldBack);
    const std::vector<Bytes> expected = FfmpegFrames(big, "scale=640:360:flags=area", 640, 360, "scale_area");
    ASSERT_EQ(expected.size(), size_t(2 + kHeldBack));
    std::vector<std::pair<int, int>> sizes;
    const auto scaled =
        Play(big, [](int port) { EXPECT_EQ(PLAY_ResolutionScale(port, 640, 360), 1); }, false, &sizes);
    ASSERT_EQ(scaled.size(), expected.size());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sizes[i], std::make_pair(640, 360));
        EXPECT_LE(WorstDifference(scaled[i], expected[i]), 1) << i;
    }

    // A picture smaller than the target is shown as decoded.
    const Source small = MakeSource("postroad_640x352", "testsrc=size=640x352:rate=25", 640, 352, 2);
    const std::vector<Bytes> decoded = FfmpegFrames(small, "", 640, 352, "small_plain");
    const auto kept = Play(small, [](int port) { EXPECT_EQ(PLAY_ResolutionScale(port, 640, 360), 1); }, false, &sizes);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept, decoded);
    EXPECT_EQ(sizes[0], std::make_pair(640, 352));
}

TEST(PostProcessRoad, InterlaceCodeTwoWeavesTheStackedFields)
{
    // Fields stacked one above the other, as a camera sends them.
    const Source s =
        MakeSource("postroad_stacked", std::string(kTestPicture) + ",il=l=d:c=d", 320, 240, 2 + kHeldBack,
                   /*interlaceCode=*/2);
    const std::vector<Bytes> woven = FfmpegFrames(s, "il=l=i:c=i", 320, 240, "interleaved");
    ASSERT_EQ(woven.size(), size_t(2 + kHeldBack));
    const auto got = Play(s, [](int) {});
    ASSERT_EQ(got.size(), woven.size());
    for (size_t i = 0; i < 2; ++i) {
        // The weave keeps the first field's rows as they are (the second
        // field's rows are smoothed against their neighbours).
        for (int y = 0; y < 240; y += 2)
            ASSERT_EQ(0, std::memcmp(got[i].data() + y * 320, woven[i].data() + y * 320, 320)) << "row " << y;
        for (size_t plane = 320 * 240; plane < got[i].size(); plane += 160 * 120)
            for (int y = 0; y < 120; y += 2)
                ASSERT_EQ(0, std::memcmp(got[i].data() + plane + y * 160, woven[i].data() + plane + y * 160, 160))
                    << "chroma row " << y;
    }
    // Interlace code 1 marks a progressive picture: shown as decoded.
    const Source p = MakeSource("postroad_stacked_progressive", std::string(kTestPicture) + ",il=l=d:c=d", 320, 240,
                                2, /*interlaceCode=*/1);
    EXPECT_EQ(Play(p, [](int) {}), FfmpegFrames(p, "", 320, 240, "stacked_plain"));
}

// The colour step: contrast and brightness on luma, hue and saturation as a
// rotation and scaling of the chroma vector, in the engine's internal units.
Bytes ColourReference(const Bytes& in, int w, int h, int contrast, int brightness, int hue, int saturation)
{
    Bytes out = in;
    const size_t luma = size_t(w) * h, chroma = luma / 4;
    for (size_t i = 0; i < luma; ++i) out[i] = uint8_t(std::clamp(((contrast * in[i] + 64) >> 7) + brightness, 0, 255));
    const double r = hue * 3.1415926 / 180;
    const int s = int(std::sin(r) * 128.0), c = int(std::cos(r) * 128.0);
    for (size_t i = 0; i < chroma; ++i) {
        const int u = in[luma + i] - 128, v = in[luma + chroma + i] - 128;
        out[luma + i] = uint8_t(std::clamp(((saturation * (((c * u) >> 7) + ((s * v) >> 7))) >> 6) + 128, 0, 255));
        out[luma + chroma + i] =
            uint8_t(std::clamp(((saturation * (((c * v) >> 7) - ((s * u) >> 7))) >> 6) + 128, 0, 255));
    }
    return out;
}

TEST(PostProcessRoad, ColourAndPictureQualityFollowTheirFormulas)
{
    const Source s = MakeSource("postroad_colour", kTestPicture, 320, 240, 2 + kHeldBack);
    const std::vector<Bytes> decoded = FfmpegFrames(s, "", 320, 240, "colour_plain");
    ASSERT_EQ(decoded.size(), size_t(2 + kHeldBack));

    // API values 80, 70, 90, 72: brightness 4*80-256, contrast 2*70,
    // saturation 90, hue 45*72/16-180 degrees.
    const auto coloured = Play(s, [](int port) { EXPECT_EQ(PLAY_SetColor(port, 0, 80, 70, 90, 72), 1); });
    ASSERT_EQ(coloured.size(), decoded.size());
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(coloured[i], ColourReference(decoded[i], 320, 240, 140, 64, 45 * 72 / 16 - 180, 90)) << i;

    // High quality stretches the luma through the library's curve only.
    const auto stretched = Play(s, [](int port) { EXPECT_EQ(PLAY_SetPicQuality(port, 1), 1); });
    ASSERT_EQ(stretched.size(), decoded.size());
    for (size_t i = 0; i < 2; ++i) {
        Bytes expected = decoded[i];
        ASSERT_EQ(POSTPROCESS_lumaStretch(decoded[i].data(), expected.data(), 320, 240, 320), 0);
        EXPECT_EQ(stretched[i], expected) << i;
    }
}

// Split screen: layout 1 with three regions, composed at display time.
TEST(PostProcessRoad, SplitLayoutMatchesFfmpegComposition)
{
    const Source s = MakeSource("postroad_split", "testsrc2=size=640x360:rate=25", 640, 360, 2 + kHeldBack);
    const std::vector<Bytes> expected = FfmpegFrames(
        s,
        "split=4[a][b][c][d];[a]scale=320:180:flags=area[w];[b]crop=320:180:40:20[r0];"
        "[c]crop=160:90:100:60,scale=320:180:flags=area[r1];[d]crop=640:360:0:0,scale=320:180:flags=area[r2];"
        "[w][r0][r1][r2]xstack=inputs=4:layout=0_0|320_0|0_180|320_180",
        640, 360, "split_layout1");
    ASSERT_EQ(expected.size(), size_t(2 + kHeldBack));
    _tagRECT areas[3] = {{40, 20, 360, 200}, {100, 60, 260, 150}, {0, 0, 640, 360}};
    std::vector<std::pair<int, int>> sizes;
    const auto got = Play(
        s,
        [&](int port) {
            EXPECT_EQ(PLAY_SplitProc(port, 1), 1);
            EXPECT_EQ(PLAY_SplitProcUpdate(port, areas), 1);
        },
        true, &sizes, 2);
    ASSERT_GE(got.size(), 2u);
    // A loaded machine may drop a late picture rather than show it late, so
    // each shown picture is matched, in order, against ffmpeg's compositions.
    size_t next = 0;
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(got[i].size(), expected[0].size());
        while (next < expected.size() &&
               MediaTools::MagickPsnr(got[i].data(), expected[next].data(), 640, 360, "postroad",
                                      "split-" + std::to_string(i)) <= 35.0)
            ++next;
        EXPECT_LT(next, expected.size()) << "shown picture " << i << " matches no composed frame";
        ++next;
    }
}

}  // namespace
