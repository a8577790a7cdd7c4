// Talk-back from a real plug-in widget through the talk facade against
// GStreamer's RTSP server as an ONVIF server with a back channel: the talk
// states the page sees, the capture reaching the peer as the encoder's
// A-law, the end of the talk, and peers that refuse it.
#include "PluginTestSupport.h"
#include "strovin.h"

#include "AlsaFileDevice.h"
#include "RtspServerStandIn.h"
#include "TalkTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>
#include <json/json.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using plugintest::WaitFor;

namespace {

const char kServedAudio[] = "( audiotestsrc ! audio/x-raw,rate=8000 ! alawenc ! rtppcmapay name=pay0 pt=8 )";

// The page's talk mark of the selected window: 1 while it talks.
int SelectedTalkMark(strovin& widget) {
    return plugintest::ParseJson(widget.GetSelectWinState())["TalkState"].asInt();
}

// A loopback port that nothing listens on.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

class Talk : public testing::Test {
protected:
    void SetUp() override {
        pcm = talktest::chirpPath(8000);
        ASSERT_FALSE(pcm.empty()) << "ffmpeg made no capture fixture";
        const std::string dir = MediaTools::FixtureDir("plugin_talk");
        const std::string tag = std::to_string(::getpid());
        audiotest::useAlsaFileDevice("plugin_talk_" + tag, dir + "/played_" + tag + ".raw", pcm);
        received = dir + "/backchannel_" + tag + ".raw";
        std::remove(received.c_str());
        widget.resize(640, 480);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    std::string pcm, received;
    strovin widget;
};

TEST_F(Talk, StartsCarriesTheCaptureAndStops) {
    MediaTools::RtspServerStandIn server({kServedAudio}, {"--backchannel=" + received});
    ASSERT_NE(0, server.port()) << "GStreamer's RTSP server did not start";
    QSignalSpy states(&widget, &strovin::NotifyTalkState);

    ASSERT_EQ(0, widget.StartTalk(QString::fromStdString(server.url()), false, ""));
    ASSERT_TRUE(WaitFor(states, 1, 30000)) << "no talk result";
    EXPECT_EQ((QList<QVariant>{0, 4}), states.front());
    EXPECT_EQ(1, SelectedTalkMark(widget)) << "talking";

    // Two seconds of 8 kHz capture: 1024-byte blocks, 512 A-law bytes each;
    // the peer holds a run of the encoder's bytes from a block start.
    ASSERT_TRUE(talktest::waitUntil([&] { return MediaTools::ReadFile(received).size() >= 16000; }))
        << "no audio reached the back channel";
    const MediaTools::Bytes got = MediaTools::ReadFile(received);
    const MediaTools::Bytes whole(got.begin(), got.begin() + long(got.size() / 512 * 512));
    const long at = talktest::findRun(
        talktest::encodeBlocks(Velkor::KQCommon::kEncodeG711A, MediaTools::ReadFile(pcm), 1024), whole);
    EXPECT_GE(at, 0) << "the back channel holds other bytes than the encoder's";
    EXPECT_EQ(0, at % 512);

    EXPECT_EQ(-1, widget.StopTalk(3)) << "window 3 does not talk";
    EXPECT_EQ(0, widget.StopTalk());
    ASSERT_EQ(2, states.count());
    EXPECT_EQ((QList<QVariant>{0, 6}), states[1]);
    EXPECT_EQ(0, SelectedTalkMark(widget)) << "ended";
    // Nothing more reaches the peer once the talk ended.
    QTest::qWait(1500);
    const size_t ended = MediaTools::ReadFile(received).size();
    QTest::qWait(1500);
    EXPECT_EQ(ended, MediaTools::ReadFile(received).size());
}

TEST_F(Talk, RefusedPeersGiveTheFailedState) {
    const std::string dead = "rtsp://127.0.0.1:" + std::to_string(ClosedPort()) + "/test";
    for (const std::string& url : {std::string("no url"), dead}) {
        SCOPED_TRACE(url);
        QSignalSpy states(&widget, &strovin::NotifyTalkState);
        const int result = widget.StartTalk(QString::fromStdString(url), false, "");
        ASSERT_TRUE(WaitFor(states, 1, 30000)) << "no talk result";
        EXPECT_EQ((QList<QVariant>{0, 1}), states.front());
        EXPECT_EQ(0, SelectedTalkMark(widget));
        if (url == "no url") {
            EXPECT_EQ(-1, result) << "refused at once";
        }
        // The window is free again: a new start is not "too frequent".
        QTest::qWait(200);
        EXPECT_EQ(1, states.count());
    }
    EXPECT_EQ(0, widget.StopTalk());
}

}  // namespace
