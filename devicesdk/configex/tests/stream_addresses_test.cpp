// Where a UDP or multicast login's streams arrive, over a device logged in to
// the stand-in: the legacy network block's address and ports, the groups of
// the "Multicast" configuration by channel and stream, and the refusals.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "FakeLegacyConfig.h"
#include "LegacyNetworkBlock.h"
#include "configex/DevConfigEx.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kAddressWait = 10000;

// The device's network block: 192.168.1.108, the group 239.1.2.3.
std::string networkBlock(size_t size = devsdktest::kLegacyNetworkBlockBytes)
{
    return devsdktest::LegacyNetworkBlock({192, 168, 1, 108}, size);
}

struct Streams {
    explicit Streams(int channels, const std::string& functions = "FTP:1:Record")
    {
        fake.setFunctionList(functions);
        device = cfgtest::loginWithChannels(manager, fake, channels);
    }
    ~Streams() { manager.Uninit(); }

    // Runs `call` while the device answers the network block's query with `block`.
    template <class Call>
    int answered(Call call, const std::string& block)
    {
        auto run = std::async(std::launch::async, call);
        for (;;) {
            const std::string packet = fake.readPacket(kAddressWait);
            if (fake.answerFunctionList(packet)) {
                ++functionLists;
                continue;
            }
            if (packet.empty()) break;
            if (static_cast<unsigned char>(packet[0]) == 0xA3) {
                fake.sendBytes(cfgtest::configReply(2, block));
                break;
            }
        }
        return run.get();
    }

    // The groups stored for `channel`, or nChannel -1 when none.
    afk_multicast_channel_s groups(int channel)
    {
        afk_multicast_channel_s g{};
        g.nChannel = channel;
        if (device->get_info(device, AFK_INFO_MULTICAST_GROUPS, &g) != 0) g.nChannel = -1;
        return g;
    }

    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    CDevConfigEx config{&manager};
    int functionLists = 0;
};

const char* g_multicastReply = nullptr;

int multicastConfig(CManager&, long, const char* request, unsigned int, char* reply, unsigned int size, int)
{
    if (!strstr(request, "\"name\":\"Multicast\"")) return -1;
    snprintf(reply, size, "%s", g_multicastReply);
    return 0;
}

} // namespace

TEST(StreamAddresses, UdpPortFromTheNetworkBlock)
{
    Streams s(4);
    ASSERT_NE(nullptr, s.device);
    afk_connect_param_t record{};
    EXPECT_EQ(0, s.answered([&] { return s.config.GetUdpPort(s.device, &record); }, networkBlock()));
    EXPECT_STREQ("192.168.1.108", record.szIp);
    EXPECT_EQ(37778, record.nPort);

    afk_connect_param_t untouched{};
    EXPECT_EQ(static_cast<int>(0x80000024),
              s.answered([&] { return s.config.GetUdpPort(s.device, &untouched); }, networkBlock(40)));
    EXPECT_STREQ("", untouched.szIp);
    EXPECT_EQ(static_cast<int>(0x80000007), s.config.GetUdpPort(nullptr, &record));
    EXPECT_EQ(static_cast<int>(0x80000007), s.config.GetUdpPort(s.device, nullptr));
    EXPECT_EQ(static_cast<int>(0x80000007), s.config.GetMulticastAddr(s.device, nullptr));
}

TEST(StreamAddresses, LegacyDevicesShareOneGroupForEveryChannelAndStream)
{
    Streams s(4);
    ASSERT_NE(nullptr, s.device);
    afk_connect_param_t record{};
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(0, s.answered([&] { return s.config.GetMulticastAddr(s.device, &record); }, networkBlock()));
    for (int channel = 0; channel < 4; ++channel) {
        const afk_multicast_channel_s g = s.groups(channel);
        EXPECT_STREQ("239.1.2.3", g.main.szIp) << channel;
        EXPECT_STREQ("239.1.2.3", g.extra.szIp) << channel;
        EXPECT_EQ(36666, g.main.nPort);
        EXPECT_EQ(36666, g.extra.nPort);
    }
    EXPECT_EQ(-1, s.groups(4).nChannel);
    int ability = -1;
    s.device->get_info(s.device, 50, &ability);
    EXPECT_EQ(0, ability);
    EXPECT_EQ(1, s.functionLists); // asked once for the device object

    Streams none(0);
    ASSERT_NE(nullptr, none.device);
    EXPECT_EQ(0, none.answered([&] { return none.config.GetMulticastAddr(none.device, &record); }, networkBlock()));
    EXPECT_EQ(-1, none.groups(0).nChannel);
    EXPECT_EQ(static_cast<int>(0x80000024),
              s.answered([&] { return s.config.GetMulticastAddr(s.device, &record); }, networkBlock(87)));
}

TEST(StreamAddresses, MulticastConfigurationGroupsByChannelAndStream)
{
    Streams s(300, "Multicast:1:Multicast.VAVU");
    ASSERT_NE(nullptr, s.device);
    s.manager.ModuleHooks().TransmitInfoForWeb = &multicastConfig;
    g_multicastReply = R"({"result":true,"params":{"table":{"TS":[{"Channel":1,"MulticastAddr":"224.9.9.9","Port":1}],
        "VAVU":[{"Channel":0,"StreamType":"Main","MulticastAddr":"239.0.0.1","Port":5000},
                {"Channel":0,"StreamType":"Extra2","MulticastAddr":"239.0.0.2","Port":5002},
                {"Channel":1,"StreamType":"Fancy","MulticastAddr":"239.0.1.1","Port":5100},
                {"Channel":1,"StreamType":"main","MulticastAddr":"239.0.1.9","Port":5109,"Enable":false},
                {"Channel":255,"StreamType":"Extra1","MulticastAddr":"239.0.255.2","Port":6000},
                {"Channel":256,"StreamType":"Main","MulticastAddr":"239.1.0.1","Port":7000},
                {"Channel":-1,"StreamType":"Main","MulticastAddr":"239.2.0.1","Port":8000}]}}})";
    afk_connect_param_t record{};
    auto first = std::async(std::launch::async, [&] { return s.config.GetMulticastAddr(s.device, &record); });
    EXPECT_TRUE(s.fake.serveFunctionList(kAddressWait));
    EXPECT_EQ(0, first.get());
    int ability = -1;
    s.device->get_info(s.device, 50, &ability);
    ASSERT_EQ(1, ability);
    struct Case {
        int channel;
        const char* main;
        int mainPort;
        const char* extra;
        int extraPort;
    } cases[] = {{0, "239.0.0.1", 5000, "239.0.0.2", 5002},
                 {1, "239.0.1.9", 5109, "", 0},
                 {255, "", 0, "239.0.255.2", 6000}};
    for (const Case& c : cases) {
        const afk_multicast_channel_s g = s.groups(c.channel);
        EXPECT_STREQ(c.main, g.main.szIp) << c.channel;
        EXPECT_EQ(c.mainPort, g.main.nPort) << c.channel;
        EXPECT_STREQ(c.extra, g.extra.szIp) << c.channel;
        EXPECT_EQ(c.extraPort, g.extra.nPort) << c.channel;
    }
    EXPECT_EQ(-1, s.groups(256).nChannel);
    EXPECT_EQ(-1, s.groups(2).nChannel);

    // An unreadable reply leaves the groups and still succeeds; a failed read is passed on.
    g_multicastReply = "not json";
    EXPECT_EQ(0, s.config.GetMulticastAddr(s.device, &record));
    EXPECT_STREQ("239.0.0.1", s.groups(0).main.szIp);
    s.manager.ModuleHooks().TransmitInfoForWeb = [](CManager&, long, const char*, unsigned int, char*, unsigned int,
                                                     int) { return static_cast<int>(0x80000002); };
    EXPECT_EQ(static_cast<int>(0x80000002), s.config.GetMulticastAddr(s.device, &record));
}
