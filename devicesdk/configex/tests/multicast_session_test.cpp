// Multicast transfer sessions of an older device: each channel's group from
// the device's group table, with the ports counted as the device's port mode
// says, and the sub-connections joining those groups (tshark on loopback
// inside a network namespace of the test's own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ManagerTestSupport.h"
#include "NetNamespace.h"
#include "TsharkCapture.h"
#include "configex/DevConfigEx.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

namespace {

void setGroups(afk_device_s* device, int channel, const char* main, int mainPort, const char* extra, int extraPort)
{
    afk_multicast_channel_s groups{};
    groups.nChannel = channel;
    snprintf(groups.main.szIp, sizeof groups.main.szIp, "%s", main);
    groups.main.nPort = mainPort;
    snprintf(groups.extra.szIp, sizeof groups.extra.szIp, "%s", extra);
    groups.extra.nPort = extraPort;
    ASSERT_EQ(0, device->set_info(device, AFK_INFO_MULTICAST_GROUPS, &groups));
}

afk_connect_param_t multicastSession(CDevConfigEx& config, afk_device_s* device, int channel, int stream)
{
    afk_connect_param_t conn{};
    conn.nNetType = 2;
    EXPECT_EQ(0, config.SetupSession(reinterpret_cast<long>(device), channel, &conn, stream));
    return conn;
}

struct OlderDevice : mgrtest::LoggedIn {
    OlderDevice()
    {
        int version = 5;
        device->set_info(device, 1, &version);
    }
    CDevConfigEx config{&manager};
};

} // namespace

TEST(MulticastSessions, EachChannelTakesItsGroupWithPortsByTheDeviceMode)
{
    OlderDevice d;
    ASSERT_NE(nullptr, d.device);
    const int channels = d.device->channelcount(d.device);
    setGroups(d.device, 2, "239.77.0.2", 36000, "239.77.1.2", 40000);
    setGroups(d.device, 3, "239.77.0.3", 36000, "239.77.1.3", 40000);

    int exact = 0;
    d.device->set_info(d.device, 50, &exact);
    const struct {
        int channel, stream;
        const char* ip;
        int port;
    } rows[] = {
        {2, 0, "239.77.0.2", 36002},
        {3, 0, "239.77.0.3", 36003},
        {2, 1, "239.77.1.2", 40000 + 2 + channels},
        {2, 2, "239.77.1.2", 40000 + 2 + 2 * channels},
    };
    for (const auto& row : rows) {
        const afk_connect_param_t conn = multicastSession(d.config, d.device, row.channel, row.stream);
        EXPECT_STREQ(row.ip, conn.szIp) << row.channel << ":" << row.stream;
        EXPECT_EQ(row.port, conn.nPort) << row.channel << ":" << row.stream;
        EXPECT_EQ(static_cast<uint32_t>(row.channel), conn.nConnectID);
    }
    exact = 1;
    d.device->set_info(d.device, 50, &exact);
    EXPECT_EQ(40000, multicastSession(d.config, d.device, 3, 1).nPort) << "exact ports stand as stored";

    // A channel the login left no group for falls back to the device itself.
    const afk_connect_param_t none = multicastSession(d.config, d.device, 0, 0);
    EXPECT_STREQ(d.device->ip(d.device), none.szIp);
    EXPECT_EQ(d.device->port(d.device), none.nPort);
}

TEST(MulticastSessions, SubConnectionsOfTwoChannelsJoinTheirOwnGroups)
{
    devsdktest::NetNamespacePair ns;
    if (ns.notPermitted()) GTEST_SKIP() << "network namespaces cannot be made here";
    ASSERT_TRUE(ns.error().empty()) << ns.error();
    // Groups go over loopback inside the namespace, where tshark sees the joins.
    const std::string a = "ip -n " + ns.nameA() + " ";
    ASSERT_EQ(0, std::system((a + "link set lo multicast on && " + a + "route add 224.0.0.0/4 dev lo").c_str()));

    std::unique_ptr<MediaTools::TsharkCapture> capture;
    std::unique_ptr<OlderDevice> d;
    std::string groups[2];
    afk_connect_param_t conns[2] = {};
    void* sockets[2] = {};
    ASSERT_TRUE(ns.runInA([&] {
        capture.reset(new MediaTools::TsharkCapture("lo", "igmp"));
        d.reset(new OlderDevice);
        if (!d->device) return;
        setGroups(d->device, 0, "239.77.0.10", 37000, "239.77.1.10", 38000);
        setGroups(d->device, 1, "239.77.0.11", 37000, "239.77.1.11", 38000);
        auto* dvr = static_cast<CDvrDevice*>(d->device);
        for (int channel = 0; channel < 2; ++channel) {
            afk_connect_param_t conn = multicastSession(d->config, d->device, channel, 0);
            conn.lEngine = d->manager.GetEngine();
            conn.nRecvBufSize = 65536;
            conn.nTryCount = 1;
            groups[channel] = conn.szIp;
            conns[channel] = conn;
            sockets[channel] = dvr->CreateSubConn(&conns[channel]);
            EXPECT_NE(nullptr, sockets[channel]) << conn.szIp;
        }
    }));
    ASSERT_TRUE(capture->started()) << "tshark could not capture on the namespace's loopback";
    ASSERT_NE(nullptr, d->device);
    EXPECT_EQ("239.77.0.10", groups[0]);
    EXPECT_EQ("239.77.0.11", groups[1]);
    const std::string joins = capture->ReadPackets("igmp", "igmp.maddr");
    EXPECT_NE(std::string::npos, joins.find("239.77.0.10")) << joins;
    EXPECT_NE(std::string::npos, joins.find("239.77.0.11")) << joins;
    EXPECT_EQ(std::string::npos, joins.find("239.77.1.")) << "only the main streams' groups were asked for";
    ns.runInA([&] {
        auto* dvr = static_cast<CDvrDevice*>(d->device);
        for (int channel = 0; channel < 2; ++channel)
            if (sockets[channel]) dvr->DestroySubConn(conns[channel].nNetType, sockets[channel], conns[channel].nConnectID);
        d.reset();
    });
}
