// The overlay drawer against the stand-in drawing library: loading the
// library's table, what each drawer operation hands it, and a port that plays
// on when the library cannot be used.
#include <gtest/gtest.h>

#include "IvsTestSupport.h"
#include "PlayTestSupport.h"
#include "play/IvsDrawer.h"

using namespace ivstest;
using qxplay::CIvsDrawer;
using qxplay::CIvsDrawerSymbol;

namespace {

// A missing library and a refused start-up leave the table unusable, each
// with its own line; an accepting library fills all ten entries.
TEST(IvsDrawerSymbol, LoadingTheLibrary)
{
    FakeDrawLibrary fake;
    ASSERT_TRUE(fake.Loaded());
    LogLines logs;
    {
        CIvsDrawerSymbol missing("libqxivsdraw-absent.so");
        EXPECT_EQ(missing.IsOK(), 0);
        EXPECT_EQ(missing.DRAW_Draw, nullptr);
        EXPECT_EQ(logs.Count(2, "Load IvsDrawer library fail"), 1);
    }
    {
        // Entries missing: the library stays loaded but is never started.
        CIvsDrawerSymbol partial("libqxivsdraw_partial.so");
        EXPECT_EQ(partial.IsOK(), 0);
        EXPECT_EQ(logs.Count(2, "Load symbol fail"), 1);
        void* library = dlopen(FakeDrawLibrary::Path("libqxivsdraw_partial.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(library, nullptr) << "still loaded";
        auto startups = reinterpret_cast<int (*)()>(dlsym(library, "FakeIvsDrawPartial_Startups"));
        ASSERT_NE(startups, nullptr);
        EXPECT_EQ(startups(), 0);
        dlclose(library);
    }
    fake.SetResults(1, 1);
    {
        CIvsDrawerSymbol refused;
        EXPECT_EQ(refused.IsOK(), 0);
        EXPECT_NE(refused.DRAW_SetLifeCount, nullptr);
        EXPECT_EQ(logs.Count(2, "IVSDrawer startup failed"), 1);
    }
    fake.SetResults(0, 1);
    CIvsDrawerSymbol accepted;
    EXPECT_EQ(accepted.IsOK(), 1);
    for (void* entry : {reinterpret_cast<void*>(accepted.DRAW_Startup), reinterpret_cast<void*>(accepted.DRAW_Open),
                        reinterpret_cast<void*>(accepted.DRAW_Close),
                        reinterpret_cast<void*>(accepted.DRAW_InputJsonData),
                        reinterpret_cast<void*>(accepted.DRAW_InputTrackData),
                        reinterpret_cast<void*>(accepted.DRAW_InputTrackDataEx2),
                        reinterpret_cast<void*>(accepted.DRAW_Draw), reinterpret_cast<void*>(accepted.DRAW_SetPen),
                        reinterpret_cast<void*>(accepted.DRAW_Clean),
                        reinterpret_cast<void*>(accepted.DRAW_SetLifeCount)})
        EXPECT_NE(entry, nullptr);
}

// One drawer through its life on a port that has shown no picture yet.
TEST(IvsDrawer, OpenInputDrawClose)
{
    FakeDrawLibrary fake;
    ASSERT_TRUE(fake.Loaded());
    fake.SetResults(0, 1);
    ASSERT_NE(CIvsDrawerSymbol::Instance(), nullptr);
    ASSERT_EQ(CIvsDrawerSymbol::Instance()->IsOK(), 1);
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    fake.Reset();
    LogLines logs;

    CIvsDrawer drawer(p);
    char data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(drawer.InputIVSInfo(data, 6, 8, 1, nullptr), 0);
    EXPECT_EQ(drawer.DrawIvs(&data), 0);
    EXPECT_TRUE(fake.Calls(p).empty()) << "a closed drawer calls nothing";

    fake.SetResults(0, 0);
    EXPECT_EQ(drawer.Open(), 0);
    EXPECT_EQ(logs.Count(2, "IVSDrawer open failed"), 1);
    EXPECT_EQ(fake.Names(p), std::vector<std::string>{"DRAW_Open"});
    EXPECT_EQ(drawer.InputIVSInfo(data, 6, 8, 1, nullptr), 0);
    fake.SetResults(0, 1);
    fake.Reset();

    ASSERT_EQ(drawer.Open(), 1);
    EXPECT_EQ(logs.Count(5, "IVSDrawer open success. " + std::to_string(p)), 1);
    const std::vector<FakeDrawCall> pens = fake.Named("DRAW_SetPen", p);
    ASSERT_EQ(pens.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pens[i].kind, i + 1);
        EXPECT_EQ(pens[i].color, 0xFFFFFFFFu);
        EXPECT_EQ(pens[i].style, 0);
        EXPECT_EQ(pens[i].pen[0] + pens[i].pen[1] + pens[i].pen[2], 0.0f);
    }
    EXPECT_EQ(drawer.Open(), 1);
    EXPECT_EQ(fake.Named("DRAW_Open", p).size(), 1u) << "a second Open keeps the first context";

    // Track data goes straight in with its own frame number; kinds 4 and 9
    // are not drawn; JSON needs the number of the shown picture, and there is none.
    struct Case {
        int kind;
        int frame;
        const char* entry;
        int entryKind;
    } cases[] = {{6, 11, "DRAW_InputTrackData", 0}, {7, 12, "DRAW_InputTrackDataEx2", 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(drawer.InputIVSInfo(data, c.kind, 8, c.frame, nullptr), 1);
        const std::vector<FakeDrawCall> got = fake.Named(c.entry, p);
        ASSERT_EQ(got.size(), 1u) << c.entry;
        EXPECT_EQ(got[0].kind, c.entryKind);
        EXPECT_EQ(got[0].length, 8);
        EXPECT_EQ(got[0].frame, c.frame);
        EXPECT_EQ(std::memcmp(got[0].head, data, 8), 0);
    }
    for (int kind : {4, 9}) {
        EXPECT_EQ(drawer.InputIVSInfo(data, kind, 8, 1, nullptr), 1);
        EXPECT_EQ(logs.Count(2, "IVS info not support " + std::to_string(kind)), 1);
    }
    EXPECT_EQ(drawer.InputIVSInfo(data, 5, 8, 1, nullptr), 0);
    EXPECT_EQ(logs.Count(2, "PLAY_QueryInfo failed"), 1);
    EXPECT_TRUE(fake.Named("DRAW_InputJsonData", p).empty());

    // Drawing: the life count from the frame rate (none yet), then the overlay.
    int window = 0, view = 0;
    drawer.SetHWnd(&window);
    fake.Reset();
    EXPECT_EQ(drawer.DrawIvs(&view), 1);
    EXPECT_EQ(fake.Names(p), (std::vector<std::string>{"DRAW_SetLifeCount", "DRAW_Draw"}));
    const FakeDrawCall draw = fake.Named("DRAW_Draw", p).at(0);
    EXPECT_EQ(draw.hDC, &view);
    EXPECT_EQ(draw.hWnd, &window);
    EXPECT_EQ(draw.frame, 0);
    EXPECT_EQ(fake.Named("DRAW_SetLifeCount", p).at(0).kind, 2);

    fake.Reset();
    drawer.Close();
    EXPECT_EQ(fake.Names(p), (std::vector<std::string>{"DRAW_Clean", "DRAW_Close"}));
    EXPECT_EQ(fake.Named("DRAW_Clean", p).at(0).kind, 0);
    EXPECT_EQ(logs.Count(5, "IVSDrawer close success " + std::to_string(p)), 1);
    const size_t lines = logs.Size();
    drawer.Close();
    EXPECT_EQ(logs.Size(), lines) << "closing a closed drawer logs nothing";
    EXPECT_EQ(drawer.InputIVSInfo(data, 7, 8, 1, nullptr), 0);
    EXPECT_EQ(drawer.DrawIvs(&view), 0);
    EXPECT_EQ(fake.Calls(p).size(), 2u);
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

// A drawer whose port the engine does not know: the frame-number queries
// fail, so JSON data is dropped and nothing is drawn, yet drawing answers 1.
TEST(IvsDrawer, FailedFrameQueries)
{
    FakeDrawLibrary fake;
    ASSERT_TRUE(fake.Loaded());
    fake.SetResults(0, 1);
    LogLines logs;
    CIvsDrawer drawer(600);
    ASSERT_EQ(drawer.Open(), 1);
    fake.Reset();
    char json[] = "{}";
    EXPECT_EQ(drawer.InputIVSInfo(json, 5, 2, 1, nullptr), 0);
    EXPECT_EQ(drawer.DrawIvs(json), 1);
    EXPECT_EQ(logs.Count(2, "PLAY_QueryInfo failed"), 2);
    EXPECT_TRUE(fake.Calls(600).empty());
    drawer.Close();
}

// Exit code of the child below: 0 when the port played on and the drawing
// library, whose start-up was refused, got nothing but that start-up.
int PlayWithRefusedLibrary()
{
    FakeDrawLibrary fake;
    if (!fake.Loaded()) return 10;
    fake.SetResults(1, 1);
    const auto pictures = BarsPictures(10);
    if (pictures.size() != 10) return 11;
    ParserTest::Bytes stream;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const ParserTest::Bytes frame = PictureFrame(pictures, i);
        stream.insert(stream.end(), frame.begin(), frame.end());
        const ParserTest::Bytes data = DataFrame(5, 50, TrackExData());
        stream.insert(stream.end(), data.begin(), data.end());
    }
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return 12;
    const int p = static_cast<int>(port);
    playtest::Received received;
    if (!PLAY_SetStreamOpenMode(p, 1) || !PLAY_OpenStream(p, nullptr, 0, 1 << 22)) return 13;
    if (PLAY_RenderPrivateData(p, 1, 0) != 1) return 14;
    if (!PLAY_SetDecCallBackEx(p, &playtest::OnDecode, &received) ||
        !PLAY_SetFileEndCallBack(p, &playtest::OnFileEnd, &received))
        return 15;
    if (!PLAY_Play(p, nullptr) || !playtest::PushAll(p, stream, 4096) || !PLAY_Flush(p)) return 16;
    if (!received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60)) return 17;
    {
        std::lock_guard<std::mutex> guard(received.lock);
        if (received.pictureMd5.size() != 10) return 18;
    }
    if (PLAY_RenderPrivateData(p, 0, 0) != 1 || !PLAY_Stop(p) || !PLAY_CloseStream(p)) return 19;
    return fake.Names(-1) == std::vector<std::string>{"DRAW_Startup"} && fake.Calls().size() == 1 ? 0 : 20;
}

// The table is made once per process, so the refused library is tried in a
// fresh one.
TEST(IvsDrawer, PortPlaysWhenTheLibraryCannotBeUsed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_exit(PlayWithRefusedLibrary()), testing::ExitedWithCode(0), "");
}

}  // namespace
