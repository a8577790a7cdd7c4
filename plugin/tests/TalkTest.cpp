// Talk-back from a real plug-in widget through the talk facade against
// GStreamer's RTSP server as an ONVIF server with a back channel: the talk
// states the page sees, the capture reaching the peer as the encoder's
// A-law, the end of the talk, and peers that refuse it. The device talk
// goes through the login component to the stand-in device.
#include "PluginTestSupport.h"
#include "strovin.h"

#include "AlsaFileDevice.h"
#include "FreePort.h"
#include "FakeDeviceMedia.h"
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
int ClosedPort() { return TestPorts::FreePort(); }

int ByteAt(const std::string& packet, size_t i) {
    return static_cast<unsigned char>(packet[i]);
}

// The next packet of the device's private protocol with this command (or
// empty), passing over the others (heartbeats, queries) on the way.
std::string NextOf(devsdktest::FakeDevice& device, unsigned char command, int timeoutMs = 10000) {
    for (int i = 0; i < 40; ++i) {
        const std::string packet = device.readPacket(timeoutMs);
        if (packet.empty() || ByteAt(packet, 0) == command)
            return packet;
    }
    return std::string();
}

// The talk packet (command 0x1D) whose request byte is `request`: 2 carries
// audio (or starts), 3 stops.
std::string NextTalkRequest(devsdktest::FakeDevice& device, int request) {
    for (int i = 0; i < 200; ++i) {
        const std::string packet = NextOf(device, 0x1D);
        if (packet.empty() || ByteAt(packet, 8) == request)
            return packet;
    }
    return std::string();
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

// An older device (protocol 4) talks on its main link: the widget's device
// talk logs in through the login component, asks the talk formats, starts,
// sends the capture as one framed packet per block, and its stop is the
// device's stop request after which no audio comes.
TEST_F(Talk, DeviceTalkReachesTheDeviceAndStops) {
    devsdktest::FakeDevice device;
    plugintest::TunnelledLogins logins(widget);
    ASSERT_NE(0, logins.Connect("TALK0001", device, "admin", "secret", 4));
    QSignalSpy states(&widget, &strovin::NotifyTalkState);

    ASSERT_EQ(0, widget.StartQXTalk("TALK0001", 0, false, true));
    ASSERT_FALSE(NextOf(device, 0xA4).empty()) << "no talk format query";
    ASSERT_TRUE(device.sendBytes(devsdktest::talkFormatsReply(2, 16, 8000)));  // G.711 A-law
    const std::string start = NextOf(device, 0x1D);
    ASSERT_EQ(32u, start.size()) << "no talk start";
    EXPECT_EQ(2, ByteAt(start, 8));
    ASSERT_TRUE(WaitFor(states, 1, 30000)) << "no talk result";
    EXPECT_EQ((QList<QVariant>{0, 4}), states.front());
    EXPECT_EQ(1, SelectedTalkMark(widget)) << "talking";

    // Capture blocks reach the device, each as one frame of the same size.
    for (int i = 0; i < 5; ++i) {
        const std::string audio = NextTalkRequest(device, 2);
        ASSERT_EQ(32u + 548u, audio.size()) << "audio frame " << i;
        EXPECT_EQ(548, ByteAt(audio, 4) | ByteAt(audio, 5) << 8);
    }

    EXPECT_EQ(0, widget.StopTalk());
    ASSERT_EQ(2, states.count());
    EXPECT_EQ((QList<QVariant>{0, 6}), states[1]);
    EXPECT_EQ(0, SelectedTalkMark(widget)) << "ended";
    ASSERT_FALSE(NextTalkRequest(device, 3).empty()) << "the device was not told the talk ended";
    // Nothing of the talk follows its stop.
    for (int i = 0; i < 20; ++i) {
        const std::string packet = device.readPacket(1500);
        if (packet.empty())
            break;
        EXPECT_NE(0x1D, ByteAt(packet, 0)) << "talk packet after the stop";
    }
}

}  // namespace
