// The video render stage and its OpenGL output, drawn under a private Xvfb
// server and read back from the window.
#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) must come after the test framework.
#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include "ColorConvert.h"
#include "RefFramePool.h"
#include "VideoRender.h"
#include "VideoTestSupport.h"
#include "XvfbDisplay.h"
#include "video/render/OpenGLContextRender.h"
#include "decoders/H264Dec.h"

using namespace videotest;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class OpenGLOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        XInitThreads();  // before any other Xlib call of the process
        if (!XvfbDisplay::Available()) return;
        s_xvfb = new XvfbDisplay;
        if (!s_xvfb->Start()) {
            delete s_xvfb;
            s_xvfb = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete s_xvfb;
        s_xvfb = nullptr;
    }

    void SetUp() override
    {
        if (!XvfbDisplay::Available()) FAIL() << "Xvfb is not installed (tools/install-deps provides it)";
        ASSERT_NE(s_xvfb, nullptr) << "Xvfb did not start";
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
        DecodeTestPattern();
    }

    void TearDown() override
    {
        if (m_window) XDestroyWindow(m_display, m_window);
        if (m_display) XCloseDisplay(m_display);
        if (m_decoder) H264_Dec_Close(m_decoder);
    }

    Window MakeWindow(int width, int height)
    {
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, width, height, 0, 0, 0);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        return m_window;
    }

    // One picture of ffmpeg's test pattern, decoded by our front end.
    void DecodeTestPattern()
    {
        const std::string path = MakeStream("pattern_320x240.h264",
                                            "-f lavfi -i smptebars=size=320x240:rate=25 -frames:v 1 -c:v libx264 "
                                            "-pix_fmt yuv420p -f h264");
        m_stream = ReadFile(path);
        ASSERT_FALSE(m_stream.empty());
        m_pool.Create();
        m_pool.Reset(kWidth, kHeight);
        H264_DEC_OPEN_PARAM param{};
        param.nThreadNum = 1;
        m_decoder = H264_Dec_Open(&param);
        DEC_INPUT_PARAM in{};
        in.pRef = m_pool.GetRefFrame(nullptr, 1);
        in.pData = m_stream.data();
        in.nLen = int(m_stream.size());
        H264_Dec_Decode(m_decoder, &in, &m_picture);
        if (m_picture.nIsUseful != 1) H264_Dec_Decode(m_decoder, nullptr, &m_picture);
        ASSERT_EQ(m_picture.nIsUseful, 1);
        // The converter's own RGB of the same picture.
        m_rgb.resize(size_t(kWidth) * kHeight * 3);
        CS_CONVERT_PARAM cp{kWidth, kHeight, CS_FORMAT_YV12, CS_FORMAT_RGB};
        CS_HANDLE* h = nullptr;
        ASSERT_EQ(CS_Convert_Open(&h, &cp), 0);
        CS_FRAME src{};
        src.pPlane[0] = m_picture.pY;
        src.pPlane[1] = m_picture.pU;
        src.pPlane[2] = m_picture.pV;
        src.nWidth[0] = kWidth;
        src.nHeight[0] = kHeight;
        src.nPitch[0] = m_picture.nStrideY;
        src.nPitch[1] = m_picture.nStrideU;
        src.nPitch[2] = m_picture.nStrideV;
        CS_FRAME dst{};
        dst.pPlane[0] = m_rgb.data();
        dst.nPitch[0] = kWidth;
        CS_Convert_Start(h, &src, &dst);
        CS_Convert_Close(h);
    }

    // Window pixel (x, y) shows texel x + 1 of row y (the quad starts one texel
    // in). Compares where the neighbouring texels agree, so the linear filter
    // cannot blend two colours; answers the compared count and the worst error.
    void CompareWithConverter(const uint8_t* bgrx, int pitch, int* compared, int* worst, bool bottomUp)
    {
        *compared = 0;
        *worst = 0;
        for (int y = 0; y < kHeight; ++y) {
            const uint8_t* row = bgrx + size_t(bottomUp ? kHeight - 1 - y : y) * pitch;
            for (int x = 0; x + 2 < kWidth; ++x) {
                const uint8_t* a = &m_rgb[(size_t(y) * kWidth + x) * 3];
                const uint8_t* b = a + 3;
                const uint8_t* c = a + 6;
                if (std::memcmp(a, b, 3) != 0 || std::memcmp(b, c, 3) != 0) continue;
                if (x < 12 && y >= kHeight - 12) continue;  // the overlay's corner
                for (int k = 0; k < 3; ++k) *worst = std::max(*worst, std::abs(int(row[4 * x + k]) - int(b[k])));
                ++*compared;
            }
        }
    }

    static XvfbDisplay* s_xvfb;
    Display* m_display = nullptr;
    Window m_window = 0;
    qxplay::CRefFramePool m_pool;
    H264_DEC_HANDLE* m_decoder = nullptr;
    std::vector<uint8_t> m_stream;
    DEC_OUTPUT_PARAM m_picture{};
    std::vector<uint8_t> m_rgb;
};

XvfbDisplay* OpenGLOutput::s_xvfb = nullptr;

// Draws a 10 x 10 black square in the lower left corner over the picture and
// counts its calls: the callback runs with the context current, before the swap.
struct OverlayCallback : qxplay::ISFVideoRenderCallback {
    int calls = 0;
    void* lastUser = reinterpret_cast<void*>(-1);
    std::vector<uint8_t> readBack;  // the drawn frame as the callback saw it
    int onVideoDraw(void*, void*, void* user) override
    {
        ++calls;
        lastUser = user;
        readBack.resize(size_t(kWidth) * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, readBack.data());
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        return 0;
    }
};

}  // namespace

TEST_F(OpenGLOutput, PictureReadBackFromTheWindowMatchesTheConverter)
{
    const Window window = MakeWindow(kWidth, kHeight);
    qxplay::CVideoRender stage;
    OverlayCallback overlay;
    stage.SetVideoRenderCallback(&overlay, 0);
    ASSERT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 0, nullptr, nullptr), 0);
    ASSERT_EQ(stage.Render(&m_picture, 0), 0);
    EXPECT_EQ(stage.RenderType(), qxplay::RENDER_TYPE_OPENGL);
    EXPECT_EQ(overlay.calls, 1);
    EXPECT_EQ(overlay.lastUser, nullptr);  // region 0

    XSync(m_display, False);
    XImage* image = XGetImage(m_display, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->bits_per_pixel, 32);
    int compared = 0, worst = 0;
    CompareWithConverter(reinterpret_cast<uint8_t*>(image->data), image->bytes_per_line, &compared, &worst, false);
    EXPECT_GT(compared, kWidth * kHeight / 2);
    EXPECT_LE(worst, 2);
    // The overlay drawn in the callback reached the window (bottom left corner).
    const unsigned long corner = XGetPixel(image, 2, kHeight - 3);
    EXPECT_EQ(corner & 0xFFFFFF, 0u);
    XDestroyImage(image);
    stage.Close();
}

// An overlay that says beforehand whether it would draw.
struct AskedOverlay : OverlayCallback, qxplay::IVideoDrawQuery {
    bool draws = false;
    bool WillDraw(void*) override { return draws; }
};

// Without accelerated OpenGL (Mesa's software driver under Xvfb) a picture
// that nothing draws over is put to the window from shared memory; one with
// an overlay still goes through OpenGL, which the overlay draws into. The
// window shows the picture either way, and the overlay only where it drew.
TEST_F(OpenGLOutput, APictureNothingDrawsOverReachesTheWindowWithoutOpenGL)
{
    const Window window = MakeWindow(kWidth, kHeight);
    auto context = gl::GLViewContext::Create(reinterpret_cast<void*>(window));
    ASSERT_TRUE(context);
    int pitch = 0;
    EXPECT_NE(context->ImageRows(kWidth, kHeight, &pitch), nullptr) << "no shared image under a software driver";
    context.reset();

    struct Case {
        const char* what;
        bool callback, asked, draws;
        int calls;
    } const cases[] = {
        {"no callback", false, false, false, 0},
        {"an overlay that would not draw", true, true, false, 0},
        {"an overlay that draws", true, true, true, 1},
        {"a callback that cannot tell", true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XClearWindow(m_display, window);
        XSync(m_display, False);
        qxplay::CVideoRender stage;
        AskedOverlay asked;
        OverlayCallback plain;
        asked.draws = c.draws;
        OverlayCallback* overlay = c.asked ? static_cast<OverlayCallback*>(&asked) : &plain;
        if (c.callback) stage.SetVideoRenderCallback(overlay, 0);
        ASSERT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 0, nullptr, nullptr), 0);
        ASSERT_EQ(stage.Render(&m_picture, 0), 0);
        EXPECT_EQ(overlay->calls, c.calls);
        XSync(m_display, False);
        XImage* image = XGetImage(m_display, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        int compared = 0, worst = 0;
        CompareWithConverter(reinterpret_cast<uint8_t*>(image->data), image->bytes_per_line, &compared, &worst,
                             false);
        EXPECT_GT(compared, kWidth * kHeight / 2);
        EXPECT_LE(worst, 2);
        const bool black = (XGetPixel(image, 2, kHeight - 3) & 0xFFFFFF) == 0;
        EXPECT_EQ(black, c.calls == 1);  // the overlay's corner
        XDestroyImage(image);
        stage.Close();
    }
}

// The output follows its window's size as the window changes it, and stops
// drawing once the window is destroyed, on either path.
TEST_F(OpenGLOutput, TheOutputFollowsItsWindowUntilTheWindowIsDestroyed)
{
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "through OpenGL" : "through the shared image");
        const Window window = MakeWindow(kWidth / 2, kHeight / 2);
        qxplay::CVideoRender stage;
        OverlayCallback callback;
        if (overlay) stage.SetVideoRenderCallback(&callback, 0);
        ASSERT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 0, nullptr, nullptr), 0);
        ASSERT_EQ(stage.Render(&m_picture, 0), 0);
        XResizeWindow(m_display, window, kWidth, kHeight);
        XSync(m_display, False);
        ASSERT_EQ(stage.Render(&m_picture, 0), 0);
        XSync(m_display, False);
        XImage* image = XGetImage(m_display, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        int compared = 0, worst = 0;
        CompareWithConverter(reinterpret_cast<uint8_t*>(image->data), image->bytes_per_line, &compared, &worst,
                             false);
        XDestroyImage(image);
        EXPECT_GT(compared, kWidth * kHeight / 2) << "drawn at the window's new size";
        EXPECT_LE(worst, 2);
        XDestroyWindow(m_display, window);
        m_window = 0;
        XSync(m_display, False);
        EXPECT_EQ(stage.Render(&m_picture, 0), -2);
        EXPECT_EQ(stage.Render(&m_picture, 0), -2);
        stage.Close();
    }
}

TEST_F(OpenGLOutput, WithoutAWindowTheOutputDrawsOffScreen)
{
    qxplay::CMacOpenGL output;
    OverlayCallback overlay;
    struct Forward {
        static void Draw(void*, void* user, void*) { static_cast<OverlayCallback*>(user)->onVideoDraw(nullptr, nullptr, nullptr); }
    };
    ASSERT_EQ(output.Open(nullptr, &Forward::Draw, &overlay, nullptr), 1);
    ASSERT_EQ(output.Render(&m_picture, nullptr), 1);
    ASSERT_EQ(overlay.calls, 1);
    // The picture was drawn into the off-screen surface before the callback ran:
    // its lower left part holds the stretched bars, not the white clear colour.
    ASSERT_FALSE(overlay.readBack.empty());
    int white = 0;
    for (size_t i = 0; i + 3 < overlay.readBack.size(); i += 4)
        white += overlay.readBack[i] == 255 && overlay.readBack[i + 1] == 255 && overlay.readBack[i + 2] == 255;
    EXPECT_LT(white, kWidth * kHeight / 2);
    EXPECT_EQ(output.Close(), 1);
    EXPECT_EQ(output.Close(), -1);
}

TEST_F(OpenGLOutput, StageRegionsAndWindows)
{
    const Window window = MakeWindow(kWidth, kHeight);
    qxplay::CVideoRender stage;
    // An empty window clears the region and makes no render object.
    EXPECT_EQ(stage.AddWindow(nullptr, 1, nullptr, nullptr), 0);
    EXPECT_FALSE(stage.HasRenderObject(1));
    EXPECT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 17, nullptr, nullptr), -1);
    // Region 16 is drawn only when asked for, and region set 0 never draws it.
    ASSERT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 16, nullptr, nullptr), 0);
    OverlayCallback overlay;
    stage.SetVideoRenderCallback(&overlay, 16);
    EXPECT_EQ(stage.Render(&m_picture, 0), 0);
    EXPECT_EQ(overlay.calls, 0);
    EXPECT_EQ(stage.Render(&m_picture, 16), 0);
    EXPECT_EQ(overlay.calls, 1);
    EXPECT_EQ(overlay.lastUser, reinterpret_cast<void*>(16));
    // Same window again: only the rectangles change, the render object stays.
    __SF_RECT src{1, 3, 101, 77};
    EXPECT_EQ(stage.AddWindow(reinterpret_cast<void*>(window), 16, &src, nullptr), 0);
    EXPECT_TRUE(stage.HasRenderObject(16));
    stage.Close();
    EXPECT_FALSE(stage.HasRenderObject(16));
}

TEST(VideoRenderStage, RectanglesAreEvenedOrIgnored)
{
    __SF_RECT noBottom{1, 3, 101, 0};
    EXPECT_EQ(qxplay::GetValidRect(&noBottom), nullptr);
    EXPECT_EQ(noBottom.left, 1);
    __SF_RECT odd{1, 3, 101, 77};
    ASSERT_EQ(qxplay::GetValidRect(&odd), &odd);
    EXPECT_EQ(odd.left, 2);
    EXPECT_EQ(odd.top, 4);
    EXPECT_EQ(odd.right, 102);
    EXPECT_EQ(odd.bottom, 78);
    __SF_RECT negative{-3, 0, 10, 10};
    qxplay::GetValidRect(&negative);
    EXPECT_EQ(negative.left, -2);
    EXPECT_EQ(qxplay::GetValidRect(nullptr), nullptr);
}

TEST(VideoRenderStage, DecoderDrawnPicturesGoToTheFastRenderPartner)
{
    struct Partner : qxplay::IDecodeRender {
        int calls = 0;
        __SF_RECT seen{};
        int FastRender(DEC_OUTPUT_PARAM*, __SF_RECT* area) override
        {
            ++calls;
            if (area) seen = *area;
            return 7;
        }
    } partner;
    qxplay::CVideoRender stage;
    DEC_OUTPUT_PARAM picture{};
    picture.nIsUseful = 3;
    EXPECT_EQ(stage.Render(&picture, 0), -1);  // no partner yet
    stage.SetInterface(&partner);
    __SF_RECT src{1, 1, 9, 9};
    stage.AddWindow(nullptr, 0, &src, nullptr);
    EXPECT_EQ(stage.Render(&picture, 0), 7);
    EXPECT_EQ(partner.calls, 1);
    EXPECT_EQ(partner.seen.left, 2);
    EXPECT_EQ(partner.seen.bottom, 10);
    // Ordinary pictures without a size are refused; options stay refused.
    picture.nIsUseful = 1;
    EXPECT_EQ(stage.Render(&picture, 0), -1);
    EXPECT_EQ(stage.SetInt32(qxplay::RENDER_PROPERTY_MODE, 1), 0);
    double value = 4.5;
    EXPECT_EQ(stage.GetDouble(0, 2049, &value), 1);
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(stage.GetScale(0), 0.0f);
    EXPECT_EQ(stage.DelWindow(40), 0);
}
