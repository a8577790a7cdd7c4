// startQXTalk through the login component: the request thread logs in to
// the stand-in device over the scripted tunnel, the device talker asks for
// the talk formats and starts the talk, and (0, 3) reaches the listener.
#include <gtest/gtest.h>

#include <unistd.h>

#include "AlsaFileDevice.h"
#include "FakeDeviceMedia.h"
#include "KQSDK/KQSDK_AudioTalk.h"
#include "TalkTestSupport.h"
#include "TunnelledLogins.h"

namespace {

class DeviceTalkListener : public KQSDK_TalkerListener {
public:
    void onTalkResult(int error, int type) override { reports.onTalkResult(error, type); }
    talktest::Reports reports;
};

int at(const std::string& packet, size_t i) { return static_cast<unsigned char>(packet[i]); }

std::string nextOf(devsdktest::FakeDevice& fake, unsigned char command)
{
    for (int i = 0; i < 40; ++i) {
        const std::string packet = fake.readPacket(10000);
        if (packet.empty() || at(packet, 0) == command)
            return packet;
    }
    return std::string();
}

}  // namespace

TEST(DeviceTalkFacade, LoginThroughTheTunnelThenTalk)
{
    const std::string pcm = talktest::chirpPath(8000);
    ASSERT_FALSE(pcm.empty()) << "ffmpeg made no capture fixture";
    audiotest::useAlsaFileDevice("facade_device_talk_" + std::to_string(::getpid()),
                                 MediaTools::FixtureDir("kqsdk_audiotalk") + "/played_device.raw", pcm);
    cloudtest::TunnelledLogins logins;
    KQSDK_AudioTalk* talk = KQSDK_AudioTalk::getInstance();
    DeviceTalkListener listener;
    talk->setTalkerListener(&listener);

    // The device's account is in the device table; the talk names none.
    // The table's own connection sweeps are held: only the talk's request
    // logs in.
    logins.clock.hold();
    ASSERT_TRUE(Velkor::KQCommon::CLoginManager::getInstance()->addDevices(
        "[{\"Sn\":\"DEV1\",\"Type\":0,\"User\":\"admin\",\"Pwd\":\"secret\",\"Port\":37777}]"));
    ASSERT_EQ(0, talk->startQXTalk("DEV1", 0, false, true));
    // An older device: talk travels on the main link.
    ASSERT_FALSE(logins.device.serveLogin(
                     devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x40}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}))
                     .empty());
    const std::string query = nextOf(logins.device, 0xA4);
    ASSERT_FALSE(query.empty()) << "no format query";
    logins.device.sendBytes(devsdktest::talkFormatsReply(2, 16, 8000));  // G.711 A-law
    const std::string start = nextOf(logins.device, 0x1D);
    ASSERT_EQ(32u, start.size());
    EXPECT_EQ(2, at(start, 8));
    ASSERT_TRUE(talktest::waitUntil([&] { return listener.reports.has(0, 3); })) << "the talk did not start";
    const std::string audio = nextOf(logins.device, 0x1D);
    EXPECT_EQ(32u + 548u, audio.size()) << "one QXAV frame per capture block";

    EXPECT_EQ(0, talk->stopTalk());
    talk->setTalkerListener(nullptr);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 3}}), listener.reports.results());
}
