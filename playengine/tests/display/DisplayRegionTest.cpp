// Display regions under a private Xvfb: a region's window shows the part of
// the picture its source rectangle names, read back from the X server and
// compared with ffmpeg's crop of the same picture. Picture settings keep
// their caller's scale.
#include <gtest/gtest.h>

#include <fstream>

#include "../video/VideoTestSupport.h"
#include "XvfbDisplay.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayDisplayApi.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace playtest;

namespace {

// Two seconds of colour bars, 320 x 240 (every picture the same).
ParserTest::Bytes BarsStream()
{
    // The options -g 25 and -bf 0 give a key picture at every 25th place and no reordering, which
    // is what lets the loop below pick the frame type from the index alone. With -qp 0 the encoder
    // adds no loss, so it has no share in the differences measured later.
    const std::string path = videotest::MakeStream(
        "display_bars.264", "-f lavfi -i smptebars=size=320x240:rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 -preset "
                            "ultrafast -qp 0 -g 25 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    ParserTest::Bytes stream;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        f.type = i % 25 == 0 ? 0xFD : 0xFC;
        f.seq = static_cast<uint32_t>(i + 1);
        // Steps of 40 fit 25 pictures a second; the last of the 50 pictures gets 49 * 40 = 1960,
        // far inside 16 bits.
        f.timeStamp = static_cast<uint16_t>(i * 40);
        // The picture size and rate travel only with the frames that open a group (i = 0 and 25),
        // so a decoder starting there has them at hand.
        if (i % 25 == 0)
            f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 320, 240), ParserTest::HeadVideo(2, 25)});
        f.body = units[i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

// The window's pixels as a binary PPM file.
bool SaveWindow(Display* display, Window window, int width, int height, const std::string& path)
{
    // The window must be mapped and on screen, or the X server refuses the request. ZPixmap yields
    // whole pixel values for XGetPixel.
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Expects red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xC08040 is
            // written as the bytes C0, 80, 40.
            const unsigned long p = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>((p >> 16) & 0xFF), static_cast<char>((p >> 8) & 0xFF),
                                 static_cast<char>(p & 0xFF)};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
    return true;
}

// Likeness of two pictures in dB, higher being closer. ImageMagick's compare prints the figure on
// standard error, so the redirections send that stream to the captured output and drop standard
// output; their order matters. The closing "true" hides the exit status compare gives for
// differing pictures. Equal pictures print "inf", returned as 1000 so that lower bounds hold.
double Psnr(const std::string& a, const std::string& b)
{
    const std::string out =
        videotest::RunCommand("compare -metric PSNR '" + a + "' '" + b + "' null: 2>&1 >/dev/null; true");
    return out.find("inf") != std::string::npos ? 1000 : std::atof(out.c_str());
}

// Both windows are attached before any data is pushed and read back after the end of the stream.
// As all pictures are the same, it doesn't matter which one was drawn last.
TEST(DisplayRegion, ARegionShowsItsPartOfThePicture)
{
    ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is not installed";
    videotest::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.Start());
    // A null name takes the server from the DISPLAY variable, so the private server has to be
    // started first.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // The windows stand side by side, at x = 0 and x = 320: what XGetImage returns for a covered
    // part of a window is not defined.
    Window whole = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0);
    Window part = XCreateSimpleWindow(display, DefaultRootWindow(display), 320, 0, 320, 240, 0, 0, 0);
    XMapWindow(display, whole);
    XMapWindow(display, part);
    // Waits until the server has handled the creation and mapping, so both windows exist before
    // their ids are handed to the port.
    XSync(display, False);

    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 22), 1);
    Received received;
    ASSERT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &received), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    // The top right of the bars in the second window, the whole picture in
    // the first; regions out of range change nothing.
    _tagRECT topRight{160, 0, 320, 160};
    // The rectangle is left, top, right, bottom: a square of 160 x 160 from the right half, which
    // the region stretches over the 320 x 240 window.
    ASSERT_EQ(PLAY_SetDisplayRegion(p, 1, &topRight, reinterpret_cast<void*>(part), 1), 1);
    ASSERT_EQ(PLAY_SetDisplayRegionEx(p, 2, nullptr, nullptr, reinterpret_cast<void*>(whole), 1), 1);
    // Both calls still report 1; that they had no effect shows in the picture comparisons below,
    // where each window must hold its own region.
    EXPECT_EQ(PLAY_SetDisplayRegion(p, 17, nullptr, reinterpret_cast<void*>(whole), 1), 1);
    EXPECT_EQ(PLAY_SetDisplayRegion(p, static_cast<unsigned int>(-1), nullptr, nullptr, 1), 1);
    ASSERT_TRUE(PushAll(p, BarsStream(), 4096));
    ASSERT_EQ(PLAY_Flush(p), 1);
    ASSERT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));

    const std::string dir = videotest::BinaryDir();
    const std::string expectedPart = dir + "/display_part.png", expectedWhole = dir + "/display_whole.png";
    // ffmpeg's crop is width:height:x:y, so 160:160:160:0 is the same area as topRight; the
    // scaling then repeats the stretch to the window's size.
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i smptebars=size=320x240 -frames:v 1 -vf "
                          "crop=160:160:160:0,scale=320:240 '" + expectedPart + "'");
    videotest::RunCommand("ffmpeg -nostdin -loglevel error -y -f lavfi -i smptebars=size=320x240 -frames:v 1 '" +
                          expectedWhole + "'");
    const std::string shownPart = dir + "/display_part.ppm", shownWhole = dir + "/display_whole.ppm";
    ASSERT_TRUE(SaveWindow(display, part, 320, 240, shownPart));
    ASSERT_TRUE(SaveWindow(display, whole, 320, 240, shownWhole));
    // A bound of 20 dB allows a root mean square error of about 25 in 255, leaving room for
    // another scaler and colour conversion. The 15 dB further down stands for an error of about
    // 45, which the wrong part of the bars must exceed.
    EXPECT_GE(Psnr(shownPart, expectedPart), 20);
    EXPECT_GE(Psnr(shownWhole, expectedWhole), 20);
    // The crop is no copy of the whole picture.
    EXPECT_LT(Psnr(shownPart, expectedWhole), 15);

    // The region is switched off and the port stopped and closed before the windows go, so that
    // nothing is drawn into a destroyed window.
    EXPECT_EQ(PLAY_SetDisplayRegion(p, 1, nullptr, nullptr, 0), 1);
    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
    XDestroyWindow(display, whole);
    XDestroyWindow(display, part);
    XCloseDisplay(display);
}

// Nothing is opened or played on this port: the settings must be accepted and read back without a
// stream or a window.
TEST(PictureSettings, ColourReadsBackOnTheCallersScale)
{
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    int b = 0, c = 0, s = 0, h = 0;
    ASSERT_EQ(PLAY_GetColor(p, 0, &b, &c, &s, &h), 1);
    EXPECT_EQ(std::vector<int>({b, c, s, h}), std::vector<int>({64, 64, 64, 64}));
    // Hue is kept in degrees: some values come back one lower.
    const int hues[][2] = {{1, 0}, {30, 29}, {63, 62}, {0, 0}, {64, 64}, {128, 128}};
    for (const auto& hue : hues) {
        // The second argument is 5 here and 0 in the read below, so the loop also shows that
        // colour set under one region number is read back under another.
        ASSERT_EQ(PLAY_SetColor(p, 5, 10, 20, 30, hue[0]), 1);
        ASSERT_EQ(PLAY_GetColor(p, 0, &b, &c, &s, &h), 1);
        EXPECT_EQ(std::vector<int>({b, c, s, h}), std::vector<int>({10, 20, 30, hue[1]})) << hue[0];
    }
    // One null output is enough for a refusal, even though the other three are valid.
    EXPECT_EQ(PLAY_GetColor(p, 0, nullptr, &c, &s, &h), 0);
    // Starts at a value the setter is not given, so an output left untouched cannot pass for the
    // expected 1.
    int quality = -1;
    ASSERT_EQ(PLAY_SetPicQuality(p, 1), 1);
    ASSERT_EQ(PLAY_GetPictureQuality(p, &quality), 1);
    EXPECT_EQ(quality, 1);
    EXPECT_EQ(PLAY_GetPictureQuality(p, nullptr), 0);
    EXPECT_EQ(PLAY_SetRotateAngle(p, 2), 1);
    EXPECT_EQ(PLAY_VerticalSyncEnable(p, 1), 1);
    EXPECT_EQ(PLAY_EnableLargePicAdjustment(p, 2), 1);
    // View operations this platform's render lacks: stated answers.
    EXPECT_EQ(PLAY_Scale(p, 2.0f, 0), 1);
    // The factor 2.0 was accepted just above but is not kept: the getter still answers 0.
    EXPECT_EQ(PLAY_GetScale(p, 0), 0.0f);
    EXPECT_EQ(PLAY_Translate(p, 1.0f, 1.0f, 0), 1);
    EXPECT_EQ(PLAY_GetTranslateX(p, 0), 0.0f);
    EXPECT_EQ(PLAY_SetIdentity(p, 0), 1);
    EXPECT_EQ(PLAY_CleanScreen(p, 0, 0, 0, 1, 0), 1);
    // Refused with 0, unlike PLAY_Scale, which answers 1 to the same factor.
    EXPECT_EQ(PLAY_SetDisplayScale(p, 2.0f, 0), 0);
    EXPECT_EQ(PLAY_OutsideRender(p, 0, 0, 10, 10, 0), 1);
    EXPECT_EQ(PLAY_SetDisplayBuf(9999, nullptr, 0), 0);
    EXPECT_EQ(PLAY_GetDisplayBuf(p, nullptr, 0), 0);
    EXPECT_EQ(PLAY_SetColor(512, 0, 64, 64, 64, 64), 0);
    // The same 0.0 comes back for the valid port above, so this answer alone does not tell a
    // caller that the port is bad.
    EXPECT_EQ(PLAY_GetScale(-1, 0), 0.0f);
    PLAY_ReleasePort(p);
}

}  // namespace
