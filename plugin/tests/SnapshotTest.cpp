// A snapshot of a playing window is a picture ImageMagick reads, at the size
// the server sends (not the size of the window on screen).
#include "PluginTestSupport.h"
#include "RtspServerStandIn.h"
#include "strovin.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using plugintest::Output;
using plugintest::WaitFor;

namespace {

TEST(Snapshot, PlayingWindowGivesAPictureOfTheServedSize) {
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true pattern=smpte ! video/x-raw,width=352,height=288,framerate=25/1 ! "
         "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    strovin widget;
    widget.resize(640, 480);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy firstFrames(&widget, &strovin::NotifyPlayFirstFrame);
    ASSERT_TRUE(widget.StartVideo(QString::fromStdString(server.url()), false, false, "", "CAM1", 0, "Gate", 1, 0,
                                  3));
    ASSERT_TRUE(WaitFor(firstFrames, 1, 30000)) << "no first frame";

    for (const char* name : {"snap.jpg", "snap.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_EQ(0, widget.SnapPic(path, false));
        for (int i = 0; i < 100 && QFileInfo(path).size() == 0; ++i)
            QTest::qWait(100);
        EXPECT_EQ("352 288", Output("/usr/bin/identify", {"-format", "%w %h", path}).trimmed().toStdString());
    }
    EXPECT_EQ(0, widget.Stop());
}

}  // namespace
