// Live view in a real plug-in widget from GStreamer's RTSP server: the
// signals of a play, the colour of the served picture in the window (read
// back from the X server by ImageMagick's import), the close report of a
// stop, the failed state of a dead address, and a playing window that comes
// back after its top-level got a new X window.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "FakeDevice.h"
#include "RtspServerStandIn.h"
#include "strovin.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using plugintest::WaitFor;
using plugintest::WindowColour;

namespace {

bool IsServedRed(const QColor& c) {
    return c.isValid() && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Waits (generously) until window `id` of the grid shows the served red.
QColor WaitForRed(strovin& widget, int id) {
    QColor seen;
    for (int i = 0; i < 100 && !IsServedRed(seen); ++i) {
        QTest::qWait(100);
        seen = WindowColour(widget.grid()->GetWindowHwnd(id));
    }
    return seen;
}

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

// A live cell whose top-level gets a new X window while it plays: Qt/xcb
// makes one at the next show after the stays-on-top hint changed, and the
// grid's native windows die with the old one. The cell plays into its new
// view by itself, without telling the page it closed.
TEST(LiveView, PlayingCellComesBackInANewTopLevelWindow) {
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
    const QColor before = WaitForRed(widget, 0);
    ASSERT_TRUE(IsServedRed(before)) << before.name().toStdString();
    void* const oldView = widget.grid()->GetWindowHwnd(0);
    const WId oldTop = widget.windowHandle()->winId();

    // The stays-on-top hint changes in place, then the widget is shown again.
    QWindow* top = widget.windowHandle();
    top->setFlags(top->flags() ^ Qt::WindowStaysOnTopHint);
    widget.hide();
    QTest::qWait(200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(WaitFor(firstFrames, 2, 30000)) << "the cell's play did not start again";
    ASSERT_NE(oldTop, widget.windowHandle()->winId()) << "the X window was not made again";
    EXPECT_NE(oldView, widget.grid()->GetWindowHwnd(0));
    EXPECT_EQ(0, firstFrames.back()[0].toInt());

    const QColor after = WaitForRed(widget, 0);
    EXPECT_TRUE(IsServedRed(after)) << after.name().toStdString();
    EXPECT_EQ(VWG::SmartWnd_Stream_Playing, widget.grid()->getWinStreamState(0));
    EXPECT_TRUE(widget.IsSelectWndPlaying());
    EXPECT_EQ(0, closed.count()) << "an internal restart is no close";
    for (const QList<QVariant>& result : results)
        EXPECT_EQ(0, result[0].toInt()) << "no error report for the restart";

    // A stop after the restart still stops and reports the close.
    EXPECT_EQ(0, widget.Stop());
    ASSERT_TRUE(WaitFor(closed));
    EXPECT_EQ(VWG::SmartWnd_Stream_Idle, widget.grid()->getWinStreamState(0));
}

}  // namespace
