// IVS data of a pushed stream reaching the drawing library through a port,
// and the overlay drawn after each picture shown in a window (under a
// private Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "XvfbDisplay.h"
#include "IvsTestSupport.h"
#include "PlayTestSupport.h"
#include "StreamParser/IVSParser.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/Xlib.h>

using namespace ivstest;
using playtest::Received;

namespace {

void Append(ParserTest::Bytes& stream, const ParserTest::Bytes& frame)
{
    stream.insert(stream.end(), frame.begin(), frame.end());
}

int OpenFilePort(Received& received)
{
    unsigned int port = 0;
    EXPECT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    EXPECT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    EXPECT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 22), 1);
    EXPECT_EQ(PLAY_SetFileEndCallBack(p, &playtest::OnFileEnd, &received), 1);
    return p;
}

bool PushAndDrain(int port, const ParserTest::Bytes& stream, Received& received, int ends)
{
    if (!playtest::PushAll(port, stream, 4096) || PLAY_Flush(port) != 1) return false;
    return received.WaitFor([ends](Received& r) { return r.fileEnds == ends; }, 60);
}

// Track data is numbered with the video frame dealt before it, a segment of
// common objects with its own frame number, JSON with the number of the
// picture shown last; the other kinds are not drawn. Switching the drawing
// off cleans and closes the port's drawing context.
TEST(IvsPort, StreamDataReachesTheDrawingLibrary)
{
    FakeDrawLibrary fake;
    ASSERT_TRUE(fake.Loaded());
    fake.SetResults(0, 1);
    const auto pictures = BarsPictures(5);
    ASSERT_EQ(pictures.size(), 5u);
    const ParserTest::Bytes trackEx = TrackExData(), segment = SegmentData();
    ParserTest::Bytes stream;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Append(stream, PictureFrame(pictures, i));
        if (i == 2) Append(stream, DataFrame(5, 90, trackEx));
        if (i == 3) Append(stream, DataFrame(14, 200, segment));
        if (i == 3) Append(stream, DataFrame(13, 91, ParserTest::Pattern(12, 4)));
    }

    Received received;
    const int p = OpenFilePort(received);
    fake.Reset();
    ASSERT_EQ(PLAY_RenderPrivateData(p, 1, 0), 1);
    EXPECT_EQ(fake.Names(p), (std::vector<std::string>{"DRAW_Open", "DRAW_SetPen", "DRAW_SetPen", "DRAW_SetPen"}));
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_TRUE(PushAndDrain(p, stream, received, 1));

    const auto tracks = fake.Named("DRAW_InputTrackData", p);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].kind, 0);
    EXPECT_EQ(tracks[0].length, static_cast<int>(sizeof(SP_IVS_TRACK_EX_INFO)));
    EXPECT_EQ(tracks[0].frame, 3);
    const auto objects = fake.Named("DRAW_InputTrackDataEx2", p);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].kind, 7);
    EXPECT_EQ(objects[0].length, static_cast<int>(sizeof(SP_IVS_COMMON_OBJ_INFO)));
    EXPECT_EQ(objects[0].frame, 200);
    EXPECT_TRUE(fake.Named("DRAW_Draw", p).empty()) << "no window, nothing drawn";

    // All five pictures are shown; JSON pushed now takes the last one's number.
    int shown = 0;
    ASSERT_EQ(PLAY_QueryInfo(p, 4, reinterpret_cast<char*>(&shown), 4, nullptr), 1);
    EXPECT_EQ(shown, 5);
    const std::string json = "{\"objects\":[]}";
    ASSERT_TRUE(PushAndDrain(p, DataFrame(0, 92, ParserTest::Bytes(json.begin(), json.end())), received, 2));
    ASSERT_TRUE(fake.WaitFor("DRAW_InputJsonData", p));
    const FakeDrawCall jsonCall = fake.Named("DRAW_InputJsonData", p).at(0);
    EXPECT_EQ(jsonCall.frame, 5);
    EXPECT_EQ(jsonCall.length, static_cast<int>(json.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(jsonCall.head), 14), json.substr(0, 14));

    fake.Reset();
    ASSERT_EQ(PLAY_RenderPrivateData(p, 0, 0), 1);
    EXPECT_EQ(fake.Names(p), (std::vector<std::string>{"DRAW_Clean", "DRAW_Close"}));
    EXPECT_EQ(PLAY_Stop(p), 1);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
    EXPECT_EQ(fake.Names(p).size(), 2u) << "stopping a closed drawer calls nothing";
}

struct UserDraws {
    FakeDrawLibrary* fake;
    int port;
    std::atomic<int> calls{0};
    std::atomic<int> afterOverlay{0};
    std::mutex lock;
    std::vector<int> shown;  // numbers of the pictures the port showed
};

// The user's draw function runs after the overlay was drawn into the view.
void OnUserDraw(int port, void*, void* user)
{
    auto* draws = static_cast<UserDraws*>(user);
    ++draws->calls;
    const auto names = draws->fake->Names(port);
    if (!names.empty() && names.back() == "DRAW_Draw") ++draws->afterOverlay;
}

void OnShown(int, FRAME_DECODE_INFO*, FRAME_INFO_EX* info, void* user)
{
    auto* draws = static_cast<UserDraws*>(user);
    std::lock_guard<std::mutex> guard(draws->lock);
    if (info->nFrameType == 0) draws->shown.push_back(info->nFrameID);
}

TEST(IvsPort, OverlayDrawnAfterEachPictureInAWindow)
{
    if (!videotest::XvfbDisplay::Available()) FAIL() << "Xvfb is not installed (tools/install-deps provides it)";
    FakeDrawLibrary fake;
    ASSERT_TRUE(fake.Loaded());
    fake.SetResults(0, 1);
    videotest::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.Start());
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 160, 120, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);

    const auto pictures = BarsPictures(10);
    ASSERT_EQ(pictures.size(), 10u);
    ParserTest::Bytes stream;
    for (size_t i = 0; i < pictures.size(); ++i) Append(stream, PictureFrame(pictures, i));

    Received received;
    const int p = OpenFilePort(received);
    UserDraws draws;
    draws.fake = &fake;
    draws.port = p;
    ASSERT_EQ(PLAY_RigisterDrawFun(p, &OnUserDraw, &draws), 1);
    ASSERT_EQ(PLAY_SetVisibleDecodeCallBack(p, &OnShown, &draws), 1);
    ASSERT_EQ(PLAY_RenderPrivateData(p, 1, 0), 1);
    fake.Reset();
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(window)), 1);
    ASSERT_TRUE(PushAndDrain(p, stream, received, 1));
    EXPECT_EQ(PLAY_Stop(p), 1);

    // Every picture shown (a late one may be thrown), in order, drawn over in
    // the play window; each drawing preceded by the life count of three frame times.
    const auto calls = fake.Calls(p);
    std::vector<int> frames;
    int lastLifeCount = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (std::strcmp(calls[i].name, "DRAW_Draw") != 0) continue;
        frames.push_back(calls[i].frame);
        EXPECT_EQ(calls[i].hWnd, reinterpret_cast<void*>(window));
        EXPECT_NE(calls[i].hDC, nullptr);
        ASSERT_GT(i, 0u);
        EXPECT_STREQ(calls[i - 1].name, "DRAW_SetLifeCount");
        EXPECT_EQ(calls[i - 1].kind, 2);
        lastLifeCount = calls[i - 1].frame;
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_EQ(frames.back(), 10);
    std::vector<int> drawn = frames;
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    {
        std::lock_guard<std::mutex> guard(draws.lock);
        std::vector<int> shown = draws.shown;
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        EXPECT_EQ(drawn, shown);
    }
    EXPECT_EQ(lastLifeCount, 75);
    EXPECT_EQ(draws.calls.load(), static_cast<int>(frames.size()));
    EXPECT_EQ(draws.afterOverlay.load(), draws.calls.load());

    // Stopping closed the drawing context.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_STREQ(calls[calls.size() - 2].name, "DRAW_Clean");
    EXPECT_STREQ(calls.back().name, "DRAW_Close");
    EXPECT_EQ(PLAY_CloseStream(p), 1);

    // Taking the draw function away also takes the overlay away.
    Received second;
    const int q = OpenFilePort(second);
    ASSERT_EQ(PLAY_RigisterDrawFun(q, nullptr, nullptr), 1);
    fake.Reset();  // the port number may be the one just freed
    ASSERT_EQ(PLAY_RenderPrivateData(q, 1, 0), 1);
    ASSERT_EQ(PLAY_Play(q, reinterpret_cast<void*>(window)), 1);
    ASSERT_TRUE(PushAndDrain(q, stream, second, 1));
    EXPECT_EQ(PLAY_Stop(q), 1);
    EXPECT_EQ(PLAY_CloseStream(q), 1);
    EXPECT_EQ(fake.Named("DRAW_Open", q).size(), 1u);
    EXPECT_TRUE(fake.Named("DRAW_Draw", q).empty());
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace
