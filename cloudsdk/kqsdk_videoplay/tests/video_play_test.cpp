// The play facade of one window with real peers: a file made by ffmpeg,
// GStreamer's RTSP server, a QXAV recording served by nginx, and device-SDK
// plays through the login component to the stand-in device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "CameraJson.h"
#include "DeviceTableFixture.h"
#include "HlsFixture.h"
#include "KQSDK/KQSDK_VideoPlay.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "RtspServerStandIn.h"
#include "VideoPlayFixture.h"

using namespace playtest;

namespace {

const int kIndex = 7;

const char kLiveLaunch[] =
    "( videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 ! "
    "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )";

// A window with its facade and listener.
struct Window {
    Window() {
        EXPECT_EQ(0, play.initVideoPlay(kIndex, nullptr));
        play.setPlayerListener(&heard);
    }
    RecordingListener heard;
    KQSDK_VideoPlay play;
};

// The unprotected QXAV stream of the player tests as one recorded slice.
std::string servedRecording(hlstest::Served& served) {
    const std::string stream = playertest::qxavStream();
    if (stream.empty() || !served.error.empty())
        return "";
    hlstest::writeFile(served.dir + "/www/s0.qxav", playertest::readFile(stream));
    hlstest::writeFile(served.dir + "/www/list.m3u8",
                       "#EXTM3U\r\n#EXT-X-VERSION:3\r\n#EXT-X-TARGETDURATION:10\r\n#EXT-X-MEDIA-SEQUENCE:0\r\n"
                       "#EXTINF:10.000,\r\ns0.qxav\r\n#EXT-X-ENDLIST\r\n");
    return served.http("list.m3u8");
}

}  // namespace

TEST(VideoPlay, OperationsBeforeInitFailAndStillLog) {
    ConsoleCapture out;
    KQSDK_VideoPlay play;
    EXPECT_EQ(-1, play.playLocalFile("/tmp/x.mp4", KQSDK_MEDIA_RAW));
    EXPECT_EQ(-1, play.stopPlay());
    EXPECT_EQ(nullptr, play.getPlayerListener());
    EXPECT_EQ(1u, out.count("playLocalFile start to be called!"));
    EXPECT_EQ(1u, out.count("playLocalFile end called!"));
}

// A window that never played, ended while the login component is stopped
// (the program's end after a failed start), has nothing to say about the
// component's listener.
TEST(VideoPlay, AWindowThatNeverPlayedEndsQuietlyWhileTheLoginComponentIsStopped) {
    ConsoleCapture out;
    {
        Window w;
    }
    EXPECT_NE(0u, out.count("KQSDK_VideoPlay_Inside::uninitVideoPlay."));
    EXPECT_EQ(0u, out.count("please init before")) << out.text();
}

TEST(VideoPlay, ArgumentChecksOfTheDirectPlays) {
    ConsoleCapture out;
    Window w;
    EXPECT_EQ(-98, w.play.playLiveStream("http://h/x/live.m3u8", 2));
    EXPECT_EQ(1u, out.count("unsupport this hlsType[2] now!!!"));
    EXPECT_EQ(-100, w.play.playLiveStream("", 3));
    EXPECT_EQ(-98, w.play.playCloudRecordStream("h/x/y/list.m3u8", 1, 0, 30, static_cast<KQSDK_SLICE_PREFIX_TYPE>(2)));
    EXPECT_EQ(1u, out.count("unsupport this slicePrefixST[2] now!!!"));
    EXPECT_EQ(-100, w.play.playCloudRecordStream("", 1, 0, 30, KQSDK_SLICE_PREFIX_PLAYLIST_FOLDER));
    // Without a REST server there is no prefix of type 0.
    EXPECT_EQ(-100, w.play.playCloudRecordStream("h/x/y/list.m3u8", 1, 0, 30, KQSDK_SLICE_PREFIX_REST_HOST));
    EXPECT_EQ(-100, w.play.playDevRecordStream("SN", "", 0, false, ""));
    EXPECT_EQ(-100, w.play.playDevRecordStream("SN", "file", 0, true, ""));
    EXPECT_EQ(2u, out.count("invalid params!!!"));
    EXPECT_EQ(-1, w.play.getCurrentStreamMode());
    w.play.uninitVideoPlay();
    EXPECT_EQ(-1, w.play.playLocalFile("/tmp/x.mp4", KQSDK_MEDIA_RAW));
    EXPECT_EQ(-1, w.play.stopPlay());
    // The prefix of type 1 is the playlist's folder (shown by the camera text
    // that finds no player manager to start).
    EXPECT_EQ(-1, w.play.playCloudRecordStream("h/x/y/list.m3u8", 1, 0, 30, KQSDK_SLICE_PREFIX_PLAYLIST_FOLDER));
    EXPECT_EQ(1u, out.count("\"slicePrefix\" : \"h/x/y\""));
    EXPECT_EQ(2u, out.count("playSyncWithJsonStr>wrong params!!!"));  // the file play and this one
}

TEST(VideoPlay, DirectPlaysOfAFileAnRtspUrlAndAPlaylistReachTheListener) {
    const std::string mp4 = MediaTools::MakeOnce(
        MediaTools::FixtureDir("kqsdk_videoplay") + "/file.mp4",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -c:v libx264 -preset ultrafast "
                           "-pix_fmt yuv420p -f mp4 {out}"));
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    MediaTools::RtspServerStandIn server({kLiveLaunch});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    hlstest::Served served("kqsdk-play");
    const std::string playlist = servedRecording(served);
    ASSERT_FALSE(playlist.empty()) << served.error;

    Window w;
    const std::function<int()> plays[] = {
        [&] { return w.play.playLocalFile(mp4.c_str(), KQSDK_MEDIA_MP4); },
        [&] { return w.play.playRTStreamWithUrl(server.url().c_str(), false, ""); },
        [&] { return w.play.playCloudRecordStream(playlist.c_str(), 1, 0, 30, KQSDK_SLICE_PREFIX_PLAYLIST_FOLDER); },
    };
    for (const auto& start : plays) {
        SCOPED_TRACE(&start - plays);
        w.heard.clear();
        ASSERT_EQ(0, start());
        ASSERT_TRUE(w.heard.waitFor([&] { return !w.heard.named("began").empty(); }));
        EXPECT_EQ(kIndex, w.heard.named("began")[0].index);
        EXPECT_EQ(0, w.play.stopPlay());
    }
}

TEST(VideoPlay, TheLogShowsNoKeyAndNoUrlPassword) {
    ConsoleCapture out;
    Window w;
    ASSERT_EQ(0, w.play.playRTStreamWithUrl("rtsp://admin:hunter2@127.0.0.1:9/cam", true, "stream-key-123"));
    ASSERT_EQ(0, w.play.playCloudRecordStreamWithUrl("https://u:p4ss@127.0.0.1:9/l.m3u8", 1, "https://127.0.0.1:9",
                                                     0, 30, true, "cloud-key-456"));
    w.play.stopPlay();
    // Our own records, with the lines of their camera text (the engines
    // below log under tags of their own).
    std::string log;
    std::istringstream lines(out.text());
    bool ours = false;
    for (std::string line; std::getline(lines, line);) {
        const size_t bar = line.find('|');
        if (bar != std::string::npos && bar > 0 && line.find_first_of(" \t{}\"") > bar)
            ours = line.compare(0, bar, "LOG_KQSDK") == 0;
        if (ours)
            log += line + "\n";
    }
    for (const char* secret : {"hunter2", "stream-key-123", "p4ss", "cloud-key-456"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
    EXPECT_NE(std::string::npos, log.find("rtsp://***@127.0.0.1:9/cam"));
    EXPECT_EQ(kqsdk::maskCameraJson("not json"), "<8 bytes, not a camera description>");
    // Nested past the JSON reader's limit: no description, no exception.
    EXPECT_EQ(kqsdk::maskCameraJson(std::string(1001, '[') + std::string(1001, ']')),
              "<2002 bytes, not a camera description>");
    EXPECT_EQ(kqsdk::maskCameraJson(std::string(100000, '[')), "<100000 bytes, not a camera description>");
}

TEST(VideoPlay, DelayedFirstPlayIsDroppedAndADeviceDropIsReported) {
    MediaTools::RtspServerStandIn server({kLiveLaunch});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    devsdktest::FakeDevice device;
    LoginComponent login;
    ASSERT_TRUE(login.startWithDevice("A", device.port()));
    ConsoleCapture out;
    Window w;

    // The device-SDK play waits for its login while the caller moves on.
    ASSERT_EQ(0, w.play.playQXRTStream("A", 0, KQSDK_STREAM_MAIN));
    ASSERT_EQ(0, w.play.playRTStreamWithUrl(server.url().c_str(), false, ""));
    ASSERT_TRUE(w.heard.waitFor([&] { return !w.heard.named("began").empty(); }));
    ASSERT_FALSE(device.serveLogin(logintest::loginAccepted()).empty());
    ASSERT_TRUE(out.waitFor("this operation been cancled!!!"));
    EXPECT_EQ(0u, out.count("DirectRTCamera")) << "the late login started no player";

    // Now the device-SDK play for real; the device drops its link.
    w.play.stopPlay();
    w.heard.clear();
    ASSERT_EQ(0, w.play.playQXRTStream("A", 0, KQSDK_STREAM_MAIN));
    ASSERT_TRUE(out.waitFor("DirectRTCamera"));
    device.dropClient();
    ASSERT_TRUE(w.heard.waitForResult(-2, 3));
    EXPECT_EQ(kIndex, w.heard.named("result").back().index);
}

TEST(VideoPlay, AWindowDestroyedWhileItsDeviceLogsInHearsNothingMore) {
    devsdktest::FakeDevice device;
    LoginComponent login;
    ASSERT_TRUE(login.startWithDevice("B", device.port()));
    ConsoleCapture out;
    RecordingListener heard;
    {
        KQSDK_VideoPlay play;
        ASSERT_EQ(0, play.initVideoPlay(kIndex, nullptr));
        play.setPlayerListener(&heard);
        ASSERT_EQ(0, play.playQXRTStream("B", 0, KQSDK_STREAM_SUB));
    }
    // The inside object outlives its facade while the request runs, takes
    // the late login without a word and goes with the request thread.
    ASSERT_FALSE(device.serveLogin(logintest::loginAccepted()).empty());
    ASSERT_TRUE(out.waitFor("KQSDK_ReleaseThread::threadProc one thread"));
    // Once by the facade's destructor, once by the inside object's own.
    EXPECT_EQ(2u, out.count("KQSDK_VideoPlay_Inside::uninitVideoPlay."));
    EXPECT_EQ(0u, out.count("DirectRTCamera"));
    EXPECT_TRUE(heard.named("result").empty());
    EXPECT_TRUE(heard.named("began").empty());
}
