// Fisheye on a live player: after the stream's fisheye report the player
// dewarps its port; drags send zoom steps (at most 8) or turns (d x 64) and
// the dewarped view follows them.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "FisheyeScene.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "QxavBuilder.h"
#include "algorithm/FisheyeProc.h"
#include "play/PlayFisheyeApi.h"

using namespace Velkor::KQCommon;
using namespace playertest;

namespace {

// Key frames of a fisheye scene with the fisheye heads: installed (0x91),
// correct mode 1 and the circle (4096, 4096, 4096) normalised (0x9A).
std::vector<std::string> FisheyeFrames()
{
    const std::string raw = fixtureDir() + "/fisheye_scene_320x240.yuv";
    MediaTools::MakeOnceWith(raw, [](const std::string& temp) {
        fisheyescene::Picture p = fisheyescene::RenderFisheye(320, 240, 160, 120, 120, 1);
        std::ofstream out(temp, std::ios::binary);
        for (const auto* plane : {&p.y, &p.c1, &p.c2}) out.write(reinterpret_cast<const char*>(plane->data()), plane->size());
        return bool(out);
    });
    const std::string h264 = MediaTools::MakeOnce(
        fixtureDir() + "/fisheye_scene.264",
        MediaTools::Ffmpeg("-f rawvideo -pix_fmt yuv420p -s 320x240 -r 25 -stream_loop 39 -i " + MediaTools::Quote(raw) +
                           " -frames:v 40 -c:v libx264 -preset ultrafast -g 1 -bf 0 -x264-params aud=1 -f h264 {out}"));
    std::vector<std::string> frames;
    if (h264.empty()) return frames;
    const std::string bytes = readFile(h264);
    // Access units begin at their delimiters (00 00 00 01 09).
    const std::string aud("\x00\x00\x00\x01\x09", 5);
    for (size_t at = bytes.find(aud); at != std::string::npos;) {
        const size_t next = bytes.find(aud, at + 5);
        const std::string unit = bytes.substr(at, next == std::string::npos ? std::string::npos : next - at);
        ParserTest::QxavFrame f;
        f.type = 0xFD;
        f.seq = static_cast<uint32_t>(frames.size() + 1);
        f.timeStamp = static_cast<uint16_t>(frames.size() * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, 0);
        f.heads = ParserTest::Concat({ParserTest::HeadSize(1, 320, 240), ParserTest::HeadVideo(8, 25),
                                      ParserTest::Head({0x91, 0, 0, 1, 0, 0, 0, 0}),
                                      ParserTest::Head({0x9A, 1, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10})});
        f.body.assign(unit.begin(), unit.end());
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        frames.emplace_back(frame.begin(), frame.end());
        at = next;
    }
    return frames;
}

// The electronic-PTZ commands that reach the library, passed on to it.
std::mutex g_sentLock;
std::vector<std::pair<int, int>> g_sent;
int RecordingEptz(void* handle, FISHEYE_EPtzParam* p)
{
    if (p->cmd != FISHEYE_EPTZ_GET_POSITION) {
        std::lock_guard<std::mutex> guard(g_sentLock);
        g_sent.emplace_back(p->cmd, p->param1);
    }
    return Fisheye_EptzUpdate(handle, p);
}

// Where the phone view looks, once a picture was dewarped: its centre on
// the source and the first point of its outline on the original picture
// (the outline turns with the view).
bool Position(int port, int* x, int* y)
{
    FISHEYE_EPTZPARAM q{};
    q.cmd = FISHEYE_EPTZ_GET_POSITION;
    if (PLAY_FisheyeEptzUpdate(port, &q, 0) != 1 || q.chain == nullptr) return false;
    *x = q.param2 * 8192 + q.chain[0].x;
    *y = q.param3 * 8192 + q.chain[0].y;
    return true;
}

struct FishPlayer : TestLivePlayer {
    int port() const { return m_port; }
};

}  // namespace

TEST(FisheyePlayer, ReportEnablesDewarpingAndDragsSteerTheView) {
    const std::vector<std::string> frames = FisheyeFrames();
    ASSERT_EQ(frames.size(), 40u) << "ffmpeg could not make the stream";
    qxplay::CFisheyeProc::LoadLibrary();
    const auto realEptz = qxplay::CFisheyeProc::sfEptzUpdateMap_;
    qxplay::CFisheyeProc::sfEptzUpdateMap_ = RecordingEptz;

    EventLog events;
    FishPlayer player;
    auto* camera = new CRTSPCamera;
    camera->context = "fish";
    player.setCamera(camera);
    player.setListener(&events);
    CPlayHandleSet::addPlayHandle(&player);
    player.attachWindow(nullptr);
    player.setPlayerStatus(0);
    EXPECT_FALSE(player.enableFishEye()) << "no fisheye report yet";
    EXPECT_FALSE(player.fishEyeBegin(1, 1));

    size_t next = 0;
    auto feedSome = [&](size_t n) {
        for (size_t i = 0; i < n; ++i, ++next) {
            std::string frame = frames[next % frames.size()];
            player.inputData(reinterpret_cast<unsigned char*>(&frame[0]), 0, static_cast<int>(frame.size()));
        }
    };
    auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            feedSome(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return done();
    };
    ASSERT_TRUE(until([&] { return player.enableFishEye(); })) << "the fisheye report never came";
    const int port = player.port();
    int x0 = 0, y0 = 0;
    ASSERT_TRUE(until([&] { return Position(port, &x0, &y0); })) << "no dewarped picture";

    // Mainly vertical, 30 up: a zoom-in step of 8; mainly horizontal, 40
    // right: a turn of 2560.
    ASSERT_TRUE(player.fishEyeBegin(100, 100));
    player.fishEyeDoing(101, 70);
    int x1 = x0, y1 = y0;
    EXPECT_TRUE(until([&] { return Position(port, &x1, &y1) && (x1 != x0 || y1 != y0); })) << "the view did not zoom";
    player.fishEyeDoing(141, 71);
    int x2 = x1, y2 = y1;
    EXPECT_TRUE(until([&] { return Position(port, &x2, &y2) && (x2 != x1 || y2 != y1); })) << "the view did not turn";
    player.fishEyeDoing(141, 73);  // no horizontal movement: a zoom step of 2, outwards
    {
        std::lock_guard<std::mutex> guard(g_sentLock);
        const std::vector<std::pair<int, int>> expected = {{1, 8}, {13, 2560}, {2, 2}};
        EXPECT_EQ(g_sent, expected);
    }
    player.disableFishEye();
    EXPECT_FALSE(Position(port, &x2, &y2));

    CPlayHandleSet::removePlayHandle(&player);
    player.detachWindow();
    player.setListener(nullptr);
    qxplay::CFisheyeProc::sfEptzUpdateMap_ = realEptz;
}
