// Stress test: picture processors started and stopped while key frames of
// two sizes alternate, so that the decoding thread records a new picture
// size at every key frame while the caller's thread starts processors with
// it (the thread sanitizer build shows a race between the two).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayFisheyeApi.h"

namespace {

constexpr int kGop = 5;

std::atomic<int> g_narrow{0}, g_wide{0};

void CountSizes(int, char*, int, FRAME_INFO* info, void*, int)
{
    ++(info->nWidth == 176 ? g_wide : g_narrow);
}

std::vector<ParserTest::Bytes> Units(const char* name, const char* size)
{
    const std::string path = videotest::MakeStream(
        name, std::string("-f lavfi -i testsrc=size=") + size +
                  ":rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 5 -bf 0 -f h264");
    return videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
}

// Groups of pictures taken in turn from a 176x144 and a 128x96 stream, each
// key frame with its size head.
ParserTest::Bytes AlternatingSizes()
{
    const std::vector<ParserTest::Bytes> sizes[2] = {Units("picture_size_wide.264", "176x144"),
                                                     Units("picture_size_narrow.264", "128x96")};
    const int width[2] = {176, 128}, height[2] = {144, 96};
    ParserTest::Bytes stream;
    const size_t units = std::min(sizes[0].size(), sizes[1].size());
    for (size_t i = 0; i < units; ++i) {
        const int which = static_cast<int>(i / kGop) % 2;
        ParserTest::QxavFrame f;
        f.type = i % kGop == 0 ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        if (i % kGop == 0)
            f.heads = ParserTest::Concat(
                {ParserTest::HeadSize(2, width[which], height[which]), ParserTest::HeadVideo(2, 25)});
        f.body = sizes[which][i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

TEST(PlayPictureSize, ProcessorsStartWhileKeyFramesChangeTheSize)
{
    const ParserTest::Bytes stream = AlternatingSizes();
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the streams";
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &CountSizes, nullptr), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        for (size_t at = 0; at < stream.size(); at += 2000) {
            const size_t n = std::min<size_t>(2000, stream.size() - at);
            while (!PLAY_InputData(p, const_cast<uint8_t*>(stream.data() + at), static_cast<unsigned int>(n)))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        fed = true;
    });
    // Until both sizes were decoded after the whole stream went in, with a
    // bound for a machine that decodes nothing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!(fed && g_wide > 0 && g_narrow > 0) && std::chrono::steady_clock::now() < end) {
        PLAY_StartDeHaze(p);
        PLAY_StopDeHaze(p);
        PLAY_StartVideoStable(p);
        PLAY_StopVideoStable(p);
    }
    feeder.join();
    EXPECT_GT(g_wide.load(), 0);
    EXPECT_GT(g_narrow.load(), 0);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

}  // namespace
