// Cells whose top-level gets a new X window while they record or play back
// (Qt/xcb makes one at the next show after the stays-on-top hint changed;
// the grid's native windows die with the old one and the cells play again
// into new views). A live cell comes back without telling the page it
// closed; a local recording ends whole and is reported; a playback
// starts again where it stood, whether it got there by playing or by a seek,
// and a pause does not count as play.
// Playbacks come from GStreamer's RTSP server (a device's record) and from
// nginx serving HLS slices (a cloud record), both cut by ffmpeg from one
// source that is red for 20 s, then blue.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "RtspServerStandIn.h"
#include "strovin.h"

#include "HlsFixture.h"
#include "MediaTools.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>

using plugintest::WaitFor;
using plugintest::WindowColour;

namespace {

const char kLiveRed[] =
    "( videotestsrc is-live=true pattern=red ! video/x-raw,width=320,height=240,framerate=25/1 ! "
    "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )";
const int kBlueFrom = 20;  // seconds into the record

// The record: red, then blue from kBlueFrom to 48 s, a key frame each
// second; as an MP4 and as 4-second HLS slices with keypoint tags. Empty on
// failure.
struct ColourRecord {
    std::string mp4, slices;
};

const ColourRecord& Record() {
    static const ColourRecord made = [] {
        ColourRecord r;
        const std::string dir = MediaTools::FixtureDir("plugin");
        r.mp4 = MediaTools::MakeOnce(
            dir + "/red-then-blue.mp4",
            MediaTools::Ffmpeg("-f lavfi -i color=c=red:s=320x240:r=25:d=" + std::to_string(kBlueFrom) +
                               " -f lavfi -i color=c=blue:s=320x240:r=25:d=" + std::to_string(48 - kBlueFrom) +
                               " -filter_complex concat=n=2:v=1:a=0 -c:v libx264 -preset ultrafast -g 25 -bf 0 "
                               "-pix_fmt yuv420p -f mp4 {out}"));
        if (r.mp4.empty())
            return r;
        const std::string slices = dir + "/red-then-blue-hls";
        const bool ok = MediaTools::MakeOnceWith(slices + ".stamp", [&](const std::string& temp) {
            const std::string work = slices + ".work" + std::to_string(getpid());
            const std::string make =
                "rm -rf '" + work + "' && mkdir -p '" + work + "' && cd '" + work + "' && " +
                MediaTools::Ffmpeg("-i " + MediaTools::Quote(r.mp4) +
                                   " -c copy -f hls -hls_time 4 -hls_list_size 0 -hls_segment_filename 'c%d.ts' "
                                   "index.m3u8") +
                " && /usr/bin/python3 '" + MediaTools::SourceDir() +
                "/tests/support/cloud/hls_keypoints.py' index.m3u8 colours.m3u8 0";
            if (std::system(make.c_str()) != 0)
                return false;
            // One step; a process that was first keeps its folder, ours goes.
            if (std::rename(work.c_str(), slices.c_str()) != 0)
                std::system(("rm -rf '" + work + "'").c_str());
            MediaTools::WriteFile(temp, "made\n", 5);
            return true;
        });
        if (ok)
            r.slices = slices;
        return r;
    }();
    return made;
}

enum Shown { Nothing, Red, Blue };

Shown Classify(const QColor& c) {
    if (!c.isValid() || c.green() > 60)
        return Nothing;
    if (c.red() > 200 && c.blue() < 60)
        return Red;
    return c.blue() > 200 && c.red() < 60 ? Blue : Nothing;
}

// The first of red or blue that window `id` shows (waiting generously).
Shown FirstColour(strovin& widget, int id) {
    for (int i = 0; i < 300; ++i) {
        const Shown shown = Classify(WindowColour(widget.grid()->GetWindowHwnd(id)));
        if (shown != Nothing)
            return shown;
        QTest::qWait(100);
    }
    return Nothing;
}

// Waits until window `id` shows `colour`.
bool WaitForColour(strovin& widget, int id, Shown colour, int seconds = 40) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (Classify(WindowColour(widget.grid()->GetWindowHwnd(id))) == colour)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The top-level gets a new X window: its stays-on-top hint changes in
// place, then it is shown again. False when Qt made no new window.
bool RenewTopLevel(strovin& widget) {
    const WId before = widget.windowHandle()->winId();
    QWindow* top = widget.windowHandle();
    top->setFlags(top->flags() ^ Qt::WindowStaysOnTopHint);
    widget.hide();
    QTest::qWait(200);
    widget.show();
    return QTest::qWaitForWindowExposed(&widget) && widget.windowHandle()->winId() != before;
}

class WindowRenew : public testing::Test {
protected:
    void SetUp() override {
        widget.move(0, 0);
        widget.resize(640, 480);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Window 0 was made anew while it played: the restart's first frame
    // arrives, and the page heard of neither a close nor a failure.
    void ExpectQuietRestart(int firstFramesBefore) {
        ASSERT_TRUE(WaitFor(firstFrames, firstFramesBefore + 1, 30000)) << "the cell did not play again";
        EXPECT_EQ(0, closed.count()) << "an internal restart is no close";
        for (const QList<QVariant>& result : results)
            EXPECT_EQ(0, result[0].toInt()) << "no error report for the restart";
    }

    // A playback of the record started by `start(offset)` in window 0 goes
    // on from where it stood each time its window is made anew.
    void ResumesWhereItStood(const std::function<bool(int offset)>& start) {
        ASSERT_TRUE(start(kBlueFrom - 8));
        ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";
        EXPECT_EQ(Red, FirstColour(widget, 0));

        // Paused longer than the red part has left: the pause is no play.
        ASSERT_EQ(0, widget.Pause());
        QTest::qWait(10000);
        ASSERT_EQ(0, widget.Resume());
        QTest::qWait(500);
        int frames = firstFrames.count();
        ASSERT_TRUE(RenewTopLevel(widget)) << "the X window was not made again";
        ExpectQuietRestart(frames);
        EXPECT_EQ(Red, FirstColour(widget, 0)) << "the pause was counted as play";

        // Played on into the blue part: the restart begins there, not at
        // the red start offset.
        ASSERT_TRUE(WaitForColour(widget, 0, Blue)) << "the playback did not reach the blue part";
        QTest::qWait(2000);
        frames = firstFrames.count();
        ASSERT_TRUE(RenewTopLevel(widget)) << "the X window was not made again";
        ExpectQuietRestart(frames);
        EXPECT_EQ(Blue, FirstColour(widget, 0)) << "restarted from the start offset";

        // A seek back into the red part: the next restart begins there.
        ASSERT_EQ(0, widget.Seek(5));
        ASSERT_TRUE(WaitForColour(widget, 0, Red)) << "the seek did not reach the red part";
        QTest::qWait(2000);
        frames = firstFrames.count();
        ASSERT_TRUE(RenewTopLevel(widget));
        ExpectQuietRestart(frames);
        EXPECT_EQ(Red, FirstColour(widget, 0)) << "restarted from where it stood before the seek";
        EXPECT_NE(VWG::SmartWnd_Stream_Idle, widget.grid()->getWinStreamState(0));
    }

    strovin widget;
    QSignalSpy results{&widget, &strovin::NotifyPlayResult};
    QSignalSpy firstFrames{&widget, &strovin::NotifyPlayFirstFrame};
    QSignalSpy closed{&widget, &strovin::NotifyPlayWindowClosed};
};

TEST_F(WindowRenew, LiveCellComesBackWithoutAClose) {
    MediaTools::RtspServerStandIn server({kLiveRed});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    ASSERT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM1", 0, "Gate", 1, 0,
                                  3));
    ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";
    ASSERT_TRUE(WaitForColour(widget, 0, Red));
    void* const oldView = widget.grid()->GetWindowHwnd(0);

    ASSERT_TRUE(RenewTopLevel(widget)) << "the X window was not made again";
    ExpectQuietRestart(1);
    EXPECT_NE(oldView, widget.grid()->GetWindowHwnd(0));
    EXPECT_EQ(0, firstFrames.back()[0].toInt());
    EXPECT_TRUE(WaitForColour(widget, 0, Red)) << "the new view shows no video";
    EXPECT_EQ(VWG::SmartWnd_Stream_Playing, widget.grid()->getWinStreamState(0));
    EXPECT_TRUE(widget.IsSelectWndPlaying());

    // A stop after the restart still stops and reports the close.
    EXPECT_EQ(0, widget.Stop());
    ASSERT_TRUE(WaitFor(closed));
    EXPECT_EQ(VWG::SmartWnd_Stream_Idle, widget.grid()->getWinStreamState(0));
}

TEST_F(WindowRenew, RecordingEndsWholeAndIsReported) {
    MediaTools::RtspServerStandIn server({kLiveRed});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    QSignalSpy stopped(&widget, &strovin::NotifyRecordStopped);
    ASSERT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM1", 0, "Gate", 1, 0,
                                  3));
    ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";
    ASSERT_TRUE(WaitForColour(widget, 0, Red));

    const std::string path = MediaTools::FixtureDir("plugin") + "/renewed-" + std::to_string(getpid()) + ".mp4";
    ASSERT_EQ(0, widget.StartRecord(QString::fromStdString(path), 1, 0));
    QElapsedTimer recording;
    recording.start();
    QTest::qWait(3000);
    ASSERT_TRUE(RenewTopLevel(widget)) << "the X window was not made again";
    ASSERT_TRUE(WaitFor(stopped, 1, 10000)) << "the recording's end was not reported";
    const double recordedFor = recording.elapsed() / 1000.0;
    EXPECT_EQ((QList<QVariant>{0, 0}), stopped.front()) << "window 0, stopped without an error";
    EXPECT_TRUE(widget.GetWndRecordPath(0).isEmpty());
    ExpectQuietRestart(1);
    EXPECT_TRUE(WaitForColour(widget, 0, Red)) << "the live cell did not come back";

    // The file was completed when the recording stopped: ffmpeg decodes all
    // of it without a complaint, and it holds the seconds before the renew.
    EXPECT_EQ("", MediaTools::RunOutput("ffmpeg -v error -i " + MediaTools::Quote(path) + " -f null - 2>&1"));
    EXPECT_EQ("h264,320,240\n", MediaTools::RunOutput("ffprobe -v error -show_entries stream=codec_name,width,height "
                                                      "-of csv=p=0 " + MediaTools::Quote(path)));
    const double seconds = std::atof(
        MediaTools::RunOutput("ffprobe -v error -show_entries format=duration -of csv=p=0 " + MediaTools::Quote(path))
            .c_str());
    EXPECT_GT(seconds, 1.0) << "the seconds before the renew are missing";
    EXPECT_LT(seconds, recordedFor + 1.0) << "longer than the recording ran";

    // Nothing is left recording: stopping again reports nothing more.
    widget.StopRecord(0);
    QTest::qWait(500);
    EXPECT_EQ(1, stopped.count());
    std::remove(path.c_str());
}

TEST_F(WindowRenew, DevicePlaybackResumesWhereItStood) {
    ASSERT_FALSE(Record().mp4.empty()) << "ffmpeg could not make the record";
    MediaTools::RtspServerStandIn server(
        {"( filesrc location=" + Record().mp4 + " ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    ResumesWhereItStood([&](int offset) {
        return widget.StartVideo(QString::fromStdString(server.url()), true, false, "", "CAM1", offset);
    });
}

TEST_F(WindowRenew, CloudPlaybackResumesWhereItStood) {
    ASSERT_FALSE(Record().slices.empty()) << "ffmpeg could not cut the slices";
    hlstest::Served served{"plugin-renew"};
    ASSERT_TRUE(served.error.empty()) << served.error;
    ASSERT_EQ(0, std::system(("cp '" + Record().slices + "'/* '" + served.dir + "/www/'").c_str()));
    ResumesWhereItStood([&](int offset) {
        // Type 1: each slice is fetched as the prefix followed by its name.
        return widget.StartCloudPlayBack(QString::fromStdString(served.http("colours.m3u8")), 1,
                                         QString::fromStdString(served.http("")), offset, 30, false, "") == 0;
    });
}

}  // namespace
