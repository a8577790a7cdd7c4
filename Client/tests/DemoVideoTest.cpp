// Live video of the developer script, as a user drives it: after sign-in
// the page's Snapshot and Record buttons go through the bridge's "SnapPic",
// "StartRecord" and "StopRecord" to the plug-in's first window, which plays
// the first test-pattern camera. The snapshot is checked with identify and
// compared with a frame ffmpeg takes from the same camera (`compare -metric
// PSNR`, the second camera's frame as the counter-check); the recording is
// checked with ffprobe. "Quit" ends the script with status 0.
#include "DemoPictures.h"
#include "DemoRun.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace demotest;

// The demo cameras' encoder runs at its default 2048 kbit/s.
constexpr long kCameraBytesPerSecond = 2048 * 1000 / 8;

std::string captured(const std::string& folder, const std::string& prefix) {
    return runCommand("ls " + folder + "/" + prefix + "* 2>/dev/null | head -n1 | tr -d '\\n'");
}

using DemoVideoTest = DemoRun;

TEST_F(DemoVideoTest, SnapshotAndRecordingOfTheFirstCamera) {
    auto script = start();
    const std::string main = signIn(1, 1);
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    ASSERT_TRUE(waitFor([&] { return log().find("js: demo message NotifyPlayFirstFrame \"0\"") != std::string::npos; }))
        << log();

    // A frame of each camera as ffmpeg decodes it.
    const std::array<std::string, 2> frames = cameraFrames(used[kRtspPort], state + "/..");
    ASSERT_FALSE(frames[0].empty() || frames[1].empty()) << "ffmpeg took no frame";

    // A snapshot of the first window, through the page's button.
    const std::string captures = state + "/captures";
    click(main, kSnapshot);
    ASSERT_TRUE(waitFor([&] { return log().find("call SnapPic ") != std::string::npos; })) << log();
    EXPECT_NE(log().find("\"index\":0} -> \"0\""), std::string::npos) << log();
    std::string picture;
    EXPECT_TRUE(waitFor([&] { return !(picture = captured(captures, "snapshot-")).empty(); }));
    EXPECT_EQ(runCommand("identify -format '%m %w %h' " + picture), "JPEG 640 360");
    EXPECT_GT(psnr(picture, frames[0]), kSamePicturePsnr);
    EXPECT_LT(psnr(picture, frames[1]), kSamePicturePsnr);

    // Recording of the same window: four seconds, and then until the file
    // holds about two seconds of the camera's pictures. The recorder takes
    // what the window decodes, which a loaded machine does slower than the
    // camera sends; its length is not the machine's speed to test.
    click(main, kRecord);
    ASSERT_TRUE(waitFor([&] { return log().find("call StartRecord ") != std::string::npos; }, 180)) << log();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(log().find("\"recordType\":1,\"index\":0} -> \"0\""), std::string::npos) << log();
    const std::string recording = captured(captures, "record-");
    ASSERT_NE(recording, "");
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_TRUE(waitFor([&] { return fileSize(recording) > 2 * kCameraBytesPerSecond; }, 180)) << fileSize(recording);
    click(main, kRecord);
    ASSERT_TRUE(waitFor([&] { return log().find("call StopRecord 0 -> \"0\"") != std::string::npos; }, 180))
        << log();
    const double recorded = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(runCommand("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 " + recording),
              "h264,640,360\n");
    const std::string seconds =
        runCommand("ffprobe -v error -show_entries format=duration -of csv=p=0 " + recording);
    // More than a second of pictures, and never more than the time it ran
    // and the little the window had received before: a stop that came late
    // recorded ~20 s. (Pictures missing are not asked about here: the live
    // window drops what it cannot hold before the recording starts, and the
    // recording begins with what the window still held.)
    EXPECT_GT(std::atof(seconds.c_str()), 1.0) << seconds;
    EXPECT_LT(std::atof(seconds.c_str()), recorded + 4.0) << seconds << " in " << recorded << " s";

    quitAndExpectStopped(main, script, used);
}

}  // namespace
