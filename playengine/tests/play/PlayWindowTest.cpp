// A stream played into a real X11 window (under a private Xvfb) through the
// OpenGL output, and a window-less port that decodes at full speed.
#include <gtest/gtest.h>

#include <chrono>

#include "../video/VideoTestSupport.h"
#include "XvfbDisplay.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace playtest;

namespace {

ParserTest::Bytes BarsStream(int seconds, int rate, size_t* pictures = nullptr)
{
    const std::string name = "play_bars_" + std::to_string(seconds) + "s.264";
    const std::string path = videotest::MakeStream(
        name, "-f lavfi -i smptebars=size=320x240:rate=" + std::to_string(rate) + " -t " + std::to_string(seconds) +
                  " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    if (pictures) *pictures = units.size();
    ParserTest::Bytes stream;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        f.type = i % 25 == 0 ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 1000 / rate);
        if (i % 25 == 0)
            f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 320, 240),
                                          ParserTest::HeadVideo(2, static_cast<uint8_t>(rate))});
        f.body = units[i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

TEST(PlayWindow, StreamPlaysIntoAnX11Window)
{
    if (!videotest::XvfbDisplay::Available()) FAIL() << "Xvfb is not installed (tools/install-deps provides it)";
    videotest::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.Start());
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);

    const ParserTest::Bytes stream = BarsStream(2, 25);
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 22), 1);
    Received received;
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &received), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(window)), 1);
    ASSERT_TRUE(PushAll(p, stream, 4096));
    ASSERT_EQ(PLAY_Flush(p), 1);
    EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));

    // The colour bars are on screen: the top left is light grey, not black.
    XImage* image = XGetImage(display, window, 0, 0, 320, 240, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    const unsigned long pixel = XGetPixel(image, 10, 10);
    EXPECT_GT((pixel >> 16) & 0xFF, 120u);
    EXPECT_GT((pixel >> 8) & 0xFF, 120u);
    XDestroyImage(image);

    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

// Without a view a port of pushed file data decodes as fast as it can: 10 s
// of pictures take far less than 10 s (generous bound for a loaded machine).
// A live stream (open mode 0) is steered back to real time by its buffer.
TEST(PlayWindow, WindowlessPortDecodesAtFullSpeed)
{
    size_t pictures = 0;
    const ParserTest::Bytes stream = BarsStream(10, 25, &pictures);
    ASSERT_EQ(pictures, 250u);
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 22), 1);
    Received received;
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &OnDecode, &received), 1);
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &received), 1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(PLAY_Play(p, nullptr), 1);
    ASSERT_TRUE(PushAll(p, stream, 1000));
    ASSERT_EQ(PLAY_Flush(p), 1);
    EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 8.0);
    {
        std::lock_guard<std::mutex> guard(received.lock);
        // Every picture is decoded, the stream's short last frame included.
        EXPECT_EQ(received.pictureMd5.size(), pictures);
    }
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

}  // namespace
