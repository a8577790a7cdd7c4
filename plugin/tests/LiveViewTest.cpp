// Live view in a real plug-in widget from GStreamer's RTSP server: the
// signals of a play, the colour of the served picture in the window (read
// back from the X server by ImageMagick's import), the close report of a
// stop, the failed state of a dead address, a camera that goes away while it
// plays, and an exit while a window still waits for its first picture.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "FakeDevice.h"
#include "HangWatchdog.h"
#include "RtspServerStandIn.h"
#include "strovin.h"

#include <QProcess>
#include <memory>
#include <QTest>

#include <gtest/gtest.h>

using plugintest::WaitFor;
using plugintest::WindowColour;

namespace {

TEST(LiveView, PlaysTheServedColourAndStops) {
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true pattern=red ! video/x-raw,width=320,height=240,framerate=25/1 ! "
         "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    strovin widget;
    widget.move(0, 0);
    widget.resize(640, 480);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy results(&widget, &strovin::NotifyPlayResult);
    QSignalSpy firstFrames(&widget, &strovin::NotifyPlayFirstFrame);
    QSignalSpy closed(&widget, &strovin::NotifyPlayWindowClosed);

    ASSERT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM1", 0, "Gate", 1, 0,
                                  3));
    ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";
    EXPECT_EQ(0, firstFrames.front()[0].toInt());
    ASSERT_TRUE(WaitFor(results, 1, 10000));
    EXPECT_EQ(0, results.front()[0].toInt());
    EXPECT_EQ(1, results.front()[2].toInt()) << "a live stream's result";
    EXPECT_EQ(VWG::SmartWnd_Stream_Playing, widget.grid()->getWinStreamState(0));
    EXPECT_TRUE(widget.IsSelectWndPlaying());

    // The only window shows the served red.
    QColor seen;
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(100);
        seen = WindowColour(widget.grid()->GetWindowHwnd(0));
        if (seen.red() > 200 && seen.green() < 60 && seen.blue() < 60)
            break;
    }
    EXPECT_GT(seen.red(), 200) << seen.name().toStdString();
    EXPECT_LT(seen.green(), 60) << seen.name().toStdString();
    EXPECT_LT(seen.blue(), 60) << seen.name().toStdString();

    // The same channel again: the window is reused, nothing restarts.
    EXPECT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM1", 0, "Gate", 1, 0,
                                  3));
    EXPECT_EQ(0, closed.count());

    EXPECT_EQ(0, widget.Stop());
    ASSERT_TRUE(WaitFor(closed));
    EXPECT_EQ((QList<QVariant>{0, "CAM1", 1, false}), closed.front());
    EXPECT_EQ(VWG::SmartWnd_Stream_Idle, widget.grid()->getWinStreamState(0));
}

TEST(LiveView, DeadAddressFails) {
    strovin widget;
    widget.resize(320, 240);
    widget.show();
    QSignalSpy results(&widget, &strovin::NotifyPlayResult);
    const int port = devsdktest::FakeDevice::refusingPort();
    ASSERT_TRUE(widget.StartVideo(QString("rtsp://127.0.0.1:%1/none").arg(port), false, false, "", "CAM2", 0, "",
                                  1, 0, 3));
    ASSERT_TRUE(WaitFor(results, 1, 30000));
    EXPECT_EQ(1, results.front()[2].toInt());
    EXPECT_EQ(VWG::SmartWnd_Stream_PlayFailed, widget.grid()->getWinStreamState(0));
}

// A camera that goes away while it plays: the page hears of the failure, and
// the window ends its player, so its last picture gives way to the failure
// notice, and takes the camera back when it is asked to play it again.
TEST(LiveView, ACameraThatGoesAwayFailsItsWindowUntilPlayedAgain) {
    const std::vector<std::string> red{
        "( videotestsrc is-live=true pattern=red ! video/x-raw,width=320,height=240,framerate=25/1 ! "
        "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"};
    auto server = std::make_unique<MediaTools::RtspServerStandIn>(red);
    ASSERT_GT(server->port(), 0) << "GStreamer's RTSP server did not start";
    const int port = server->port();
    const QString url = QString::fromStdString(server->url());
    strovin widget;
    widget.move(0, 0);
    widget.resize(640, 480);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy results(&widget, &strovin::NotifyPlayResult);
    QSignalSpy firstFrames(&widget, &strovin::NotifyPlayFirstFrame);
    ASSERT_TRUE(widget.StartVideo(url, false, false, "", "CAM4", 0, "Dock", 1, 0, 3));
    ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";
    const auto isRed = [&] {
        const QColor seen = WindowColour(widget.grid()->GetWindowHwnd(0));
        return seen.red() > 200 && seen.green() < 60 && seen.blue() < 60;
    };
    ASSERT_TRUE(QTest::qWaitFor(isRed, 10000));

    server.reset();
    const auto failedResult = [&] {
        for (const QList<QVariant>& r : results)
            if (r[0].toInt() == 0 && r[2].toInt() == 1 && (r[1].toInt() == 1 || r[1].toInt() == 3))
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(failedResult, 30000)) << "no failure result";
    EXPECT_EQ(VWG::SmartWnd_Stream_PlayFailed, widget.grid()->getWinStreamState(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isRed(); }, 10000)) << "the last picture stayed";

    // The camera is back where it was: the same window plays it again.
    server = std::make_unique<MediaTools::RtspServerStandIn>(red, std::vector<std::string>{
                                                                     "--port=" + std::to_string(port)});
    ASSERT_EQ(server->port(), port);
    ASSERT_TRUE(widget.StartVideo(url, false, false, "", "CAM4", 0, "Dock", 1, 0, 3));
    ASSERT_TRUE(WaitFor(firstFrames, 2, 30000)) << "not played again";
    EXPECT_EQ(0, firstFrames.back()[0].toInt());
    EXPECT_TRUE(QTest::qWaitFor(isRed, 10000));
    EXPECT_EQ(0, widget.Stop());
}

// Leaving the program releases the login component, whose network pool waits
// for every media session to end: a window that joined a stream between its
// key frames is still opening, and it must be stopped as a playing one is.
TEST(LiveView, ReleasingTheLoginComponentAlsoStopsAnOpeningWindow) {
    // One picture in thirty seconds, and a viewer that keeps the shared
    // stream running, so the widget joins between two pictures.
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true pattern=red ! video/x-raw,width=320,height=240,framerate=1/30 ! "
         "x264enc tune=zerolatency ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    QProcess viewer;
    viewer.start("/usr/bin/gst-launch-1.0",
                 {"-q", "rtspsrc", "location=" + QString::fromStdString(server.url()), "protocols=tcp", "!",
                  "fakesink"});
    ASSERT_TRUE(viewer.waitForStarted());
    QTest::qWait(2000);

    strovin widget;
    widget.resize(320, 240);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy firstFrames(&widget, &strovin::NotifyPlayFirstFrame);
    ASSERT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM3", 0, "Yard", 1, 0,
                                  3));
    QTest::qWait(3000);
    ASSERT_EQ(0, firstFrames.count()) << "a picture came early: nothing left to show";
    ASSERT_EQ(VWG::SmartWnd_Stream_Opening, widget.grid()->getWinStreamState(0));

    // Released on the widget's own thread, as the program does; a wait for
    // ever ends the process with a message.
    testsupport::armHangWatchdog(std::chrono::seconds(120), "releasing the login component with an opening window");
    widget.unInitLoginComponent();
    viewer.kill();
    viewer.waitForFinished();
}

}  // namespace
