// Device talk through the exported device SDK against the stand-in device:
// the talker asks for the talk formats, picks one as the preferred list
// says, sets the talk modes and sends the capture as QXAV frames in the
// device's talk packets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstring>
#include <future>

#include "AlsaFileDevice.h"
#include "AudioTalk/DeviceTalker.h"
#include "FakeDevice.h"
#include "TalkTestSupport.h"
#include "devicesdk/ClientSdk.h"

using namespace Velkor::KQCommon;
using devsdktest::FakeDevice;
using MediaTools::Bytes;

namespace {

int at(const std::string& packet, size_t i) { return static_cast<unsigned char>(packet[i]); }

std::string nextOf(FakeDevice& fake, unsigned char command)
{
    for (int i = 0; i < 40; ++i) {
        const std::string packet = fake.readPacket(10000);
        if (packet.empty() || at(packet, 0) == command)
            return packet;
    }
    return std::string();
}

// The device's talk formats (system information 10): the count, then
// 72-byte records of code, bits and rate.
std::string formatReply(const std::vector<std::array<int, 3>>& formats)
{
    std::string body(32, '\0');
    body[0] = static_cast<char>(formats.size());
    for (const auto& f : formats) {
        std::string record(72, '\0');
        record[0] = static_cast<char>(f[0]);
        record[2] = static_cast<char>(f[1]);
        const uint32_t rate = uint32_t(f[2]);
        std::memcpy(&record[4], &rate, 4);
        body += record;
    }
    return devsdktest::makePacket(0xB4, body, {{8, 10}, {16, 0}});
}

// An older device: talk travels on the main link.
const std::string kOlderLogin = devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x40}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});

struct Sdk {
    Sdk() { EXPECT_TRUE(CLIENT_Init(nullptr, 0)); }
    ~Sdk() { CLIENT_Cleanup(); }
    LLONG login(FakeDevice& fake)
    {
        auto login = std::async(std::launch::async, [&] {
            int error = 0;
            return CLIENT_Login("127.0.0.1", fake.port(), "admin", "secret", nullptr, &error);
        });
        fake.serveLogin(kOlderLogin);
        return login.get();
    }
};

std::string deviceJson(LLONG login, bool autoDecide)
{
    return "{\"talkerType\":1,\"loginHandle\":\"" + std::to_string(login) +
           "\",\"isTalkWithChannel\":false,\"talkChannel\":0,\"isAutoDecideParam\":" + (autoDecide ? "true" : "false") +
           ",\"encodeType\":14,\"sampleRate\":8000,\"sampleDepth\":16,\"packType\":0}";
}

}  // namespace

TEST(DeviceTalker, FormatChoiceAndCodeMappings)
{
    const auto& preferred = DeviceTalker::preferredFormats();
    struct Case {
        std::vector<TalkFormat> device;
        TalkFormat chosen;
    } cases[] = {
        {{{2, 16, 16000}, {1, 16, 8000}}, {2, 16, 16000}},  // row 2 comes before row 5
        {{{4, 8, 8000}}, {4, 8, 8000}},                     // no row: the first listed
        {{{1, 16, 16000}, {4, 16, 8192}, {2, 16, 8000}}, {2, 16, 8000}},
        {{{4, 16, 8192}, {9, 16, 8000}}, {4, 16, 8192}},
    };
    for (const Case& c : cases) {
        const TalkFormat got = DeviceTalker::getPreferSupportedFormatList(preferred, c.device);
        EXPECT_EQ(c.chosen.encodeType, got.encodeType);
        EXPECT_EQ(c.chosen.nAudioBit, got.nAudioBit);
        EXPECT_EQ(c.chosen.dwSampleRate, got.dwSampleRate);
    }
    const std::pair<int, int> fromDevice[] = {{1, 16}, {2, 14}, {4, 22}, {3, 7}, {0, 7}};
    for (const auto& m : fromDevice)
        EXPECT_EQ(m.second, DeviceTalker::getEncodeTypeFromDuzADE(m.first)) << m.first;
    const std::pair<int, int> forDevice[] = {{14, 2}, {22, 4}, {7, 1}, {16, 1}, {0, 1}};
    for (const auto& m : forDevice)
        EXPECT_EQ(m.second, DeviceTalker::getEncodeTypeForDuzADE(m.first)) << m.first;
}

struct DeviceCase {
    const char* what;
    std::vector<std::array<int, 3>> formats;
    int deviceCode;   // in the talk start
    std::string head;  // the QXAV audio head: talker code and rate code
    int talkerCode;
    bool sameBytes;   // 16-bit capture: the frames carry the encoder's bytes of it
};

class DeviceTalk : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceTalk, TalksInTheChosenFormatWithQxavFrames)
{
    const DeviceCase& c = GetParam();
    const std::string pcmPath = talktest::chirpPath(16000);
    ASSERT_FALSE(pcmPath.empty()) << "ffmpeg made no capture fixture";
    const std::string scratch = MediaTools::FixtureDir("audiotalk") + "/device_" + std::to_string(::getpid());
    audiotest::useAlsaFileDevice("device_talker", scratch + "_played.raw", pcmPath);

    Sdk sdk;
    FakeDevice fake;
    const LLONG login = sdk.login(fake);
    ASSERT_NE(0, login);

    AudioTalkAdapter adapter;
    ASSERT_NE(nullptr, adapter.createAudioTalker(deviceJson(login, true).c_str()));
    auto started = std::async(std::launch::async, [&] { return adapter.startTalk(); });

    const std::string query = nextOf(fake, 0xA4);
    ASSERT_FALSE(query.empty()) << "no format query";
    EXPECT_EQ(10, at(query, 8));
    fake.sendBytes(formatReply(c.formats));
    const std::string start = nextOf(fake, 0x1D);
    ASSERT_EQ(32u, start.size());
    EXPECT_EQ(2, at(start, 8)) << "the talk's start";
    EXPECT_EQ(c.deviceCode, at(start, 13));
    ASSERT_EQ(1, started.get());

    // The talk data: 1024-byte capture blocks, 512 G.711 bytes in a 548-byte
    // QXAV frame each, in the order the encoder made them.
    const Bytes expected = talktest::encodeBlocks(c.talkerCode, MediaTools::ReadFile(pcmPath), 1024);
    Bytes sent;
    int frames = 0;
    for (int i = 0; i < 200 && frames < 8; ++i) {
        const std::string packet = nextOf(fake, 0x1D);
        ASSERT_FALSE(packet.empty()) << "no talk data";
        if (packet.size() == 32)
            continue;
        ASSERT_EQ(32u + 548u, packet.size());
        const std::string frame = packet.substr(32);
        EXPECT_EQ("QXAV", frame.substr(0, 4));
        EXPECT_EQ(c.head, frame.substr(24, 4));
        EXPECT_EQ("qxav", frame.substr(540, 4));
        sent.insert(sent.end(), frame.begin() + 28, frame.begin() + 540);
        ++frames;
    }
    ASSERT_EQ(8, frames);
    if (c.sameBytes) {
        const long run = talktest::findRun(expected, sent);
        EXPECT_GE(run, 0) << "the device got other bytes than the encoder's";
        EXPECT_EQ(0, run % 512);
    }

    adapter.stopTalk();
    std::string stop;
    for (int i = 0; i < 200 && stop.empty(); ++i) {
        const std::string packet = nextOf(fake, 0x1D);
        if (packet.empty() || (packet.size() == 32 && at(packet, 8) == 3))
            stop = packet;
    }
    ASSERT_FALSE(stop.empty()) << "no stop";
    EXPECT_TRUE(CLIENT_Logout(login));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DeviceTalk,
    ::testing::Values(DeviceCase{"alaw16k", {{2, 16, 16000}, {1, 16, 8000}}, 2, std::string("\x83\x01\x0e\x04", 4), 14, true},
                      DeviceCase{"mulaw8bit", {{4, 8, 8000}}, 4, std::string("\x83\x01\x16\x02", 4), 22, false}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.what); });

TEST(DeviceTalker, RefusedFormatQueryOrBadHandleStartsNothing)
{
    // A handle that names no login: the query fails and so does the talk.
    AudioTalkAdapter autoDecide;
    ASSERT_NE(nullptr, autoDecide.createAudioTalker(deviceJson(0x1234, true).c_str()));
    EXPECT_EQ(-1, autoDecide.startTalk());
    AudioTalkAdapter given;
    ASSERT_NE(nullptr, given.createAudioTalker(deviceJson(0x1234, false).c_str()));
    EXPECT_EQ(-1, given.startTalk());
}
