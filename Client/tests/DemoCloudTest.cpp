// Cloud playback and talk of the developer script, as a user drives them:
// Cloud playback puts the cloud-record pop-up in the live view's place
// ("HideRealPlay", "ShowCloudRecord") and plays the recording nginx serves as
// an HLS playlist ("StartCloudPlayBack"): the pop-up on the screen (`import -window root`) matches a frame ffmpeg takes
// of the same playlist (`compare -metric PSNR`) and not the device's pattern.
// Then the Talk button sends "StartTalk" to the cloud's talk peer (the RTSP
// server helper with an ONVIF audio back channel), which receives the demo's
// microphone, a 440 Hz tone, as G.711 A-law (sox finds the tone).
#include "DemoPictures.h"
#include "DemoRun.h"

#include <cstdlib>
#include <sstream>

namespace {

using namespace demotest;

// The cloud-record pop-up stands at (286, 155) of the main window, 630x429:
// one video window, a 35-pixel band over a 628x392 video in a 1-pixel frame.
constexpr int kPopupX = 286, kPopupY = 155;
constexpr int kPopupVideoX = 1, kPopupVideoY = 36;
const std::string kPopupVideoSize = "628x392";

bool logged(DemoSession& demo, const std::string& text) {
    return demo.waitFor([&] { return demo.log().find(text) != std::string::npos; }, 120);
}

using DemoCloudTest = DemoRun;

TEST_F(DemoCloudTest, TheCloudRecordingPlaysAndTalkReachesTheTalkPeer) {
    auto script = start();
    const std::string main = signIn(1, 1);
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));

    // The cloud recording in the pop-up.
    ASSERT_TRUE(clickFor(main, kCloud, "HideRealPlay")) << log();
    ASSERT_TRUE(logged(*this, "call StartCloudPlayBack ")) << log();
    EXPECT_NE(log().find("\"isDragPlay\":false} -> \"0\""), std::string::npos) << log();
    ASSERT_TRUE(logged(*this, "message NotifyPlaybackFirstFrame ")) << log();
    const std::string folder = state + "/..";
    const std::string cloud = cloudFrame(used[kHlsPort], folder), device = deviceFrame(folder);
    ASSERT_FALSE(cloud.empty() || device.empty()) << "ffmpeg took no frame";
    const std::string expected = scaled(cloud, kPopupVideoSize, folder + "/expected-cloud.png");
    const std::string other = scaled(device, kPopupVideoSize, folder + "/expected-device.png");
    std::istringstream at(main);
    int x = 0, y = 0;
    at >> x >> y;
    const std::string screen = folder + "/screen.png", shown = folder + "/popup.png";
    waitFor([&] {
        runCommand("import -window root " + screen);
        cropped(screen, x + kPopupX + kPopupVideoX, y + kPopupY + kPopupVideoY, kPopupVideoSize, shown);
        return psnr(shown, expected) > kSamePicturePsnr;
    });
    EXPECT_GT(psnr(shown, expected), kSamePicturePsnr) << "see " << screen;
    EXPECT_LT(psnr(shown, other), kSamePicturePsnr) << "see " << screen;
    EXPECT_TRUE(clickFor(main, kCloud, "CloseCloudRecord")) << log();
    EXPECT_TRUE(logged(*this, "call CloseCloudRecord  -> \"\"")) << log();
    EXPECT_TRUE(waitFor([&] { return count(log(), "call ShowRealPlay  -> \"\"") == 2; })) << "no live view again\n"
                                                                                       << log();

    // Talk from the selected window: two seconds of the tone reach the peer.
    ASSERT_TRUE(clickFor(main, kTalk, "StartTalk")) << log();
    ASSERT_TRUE(logged(*this, "call StartTalk ")) << log();
    EXPECT_NE(log().find("\"isEncrypt\":false,\"psk\":\"\"} -> \"0\""), std::string::npos) << log();
    EXPECT_TRUE(logged(*this, "message NotifyTalkState \"{\\\"code\\\":4,")) << log();
    const std::string received = state + "/talk.alaw";
    EXPECT_TRUE(waitFor([&] { return fileSize(received) >= 16000; }, 120)) << fileSize(received) << "\n" << log();
    std::smatch m;
    const std::string stat = runCommand("sox -t al -r 8000 -c 1 " + received + " -n stat 2>&1");
    EXPECT_TRUE(std::regex_search(stat, m, std::regex("Rough\\s+frequency:\\s+(\\d+)")) &&
                std::abs(std::stoi(m[1]) - 440) < 40)
        << "not the tone: " << stat;
    EXPECT_TRUE(clickFor(main, kTalk, "StopTalk")) << log();
    EXPECT_TRUE(logged(*this, "call StopTalk  -> \"0\"")) << log();
    EXPECT_TRUE(logged(*this, "message NotifyTalkState \"{\\\"code\\\":6,")) << log();

    quitAndExpectStopped(main, script, used);
}

// The play window's notice follows its window out of sight: after talk and
// then cloud playback one of them outlived its window, and "Quit" spun
// without end in closing the application's windows.
TEST_F(DemoCloudTest, QuitEndsTheProgramAfterTalkThenCloudPlayback) {
    auto script = start();
    const std::string main = signIn(1, 1);
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));

    ASSERT_TRUE(clickFor(main, kTalk, "StartTalk")) << log();
    ASSERT_TRUE(logged(*this, "message NotifyTalkState \"{\\\"code\\\":4,")) << log();
    ASSERT_TRUE(clickFor(main, kTalk, "StopTalk")) << log();
    ASSERT_TRUE(logged(*this, "message NotifyTalkState \"{\\\"code\\\":6,")) << log();
    ASSERT_TRUE(clickFor(main, kCloud, "HideRealPlay")) << log();
    ASSERT_TRUE(logged(*this, "message NotifyPlaybackFirstFrame ")) << log();
    ASSERT_TRUE(clickFor(main, kCloud, "CloseCloudRecord")) << log();
    ASSERT_TRUE(waitFor([&] { return count(log(), "call ShowRealPlay  -> \"\"") == 2; })) << log();

    quitAndExpectStopped(main, script, used);
}

}  // namespace
