// The reply dispatch outside a running link: refusals, link loss and
// recovery, and the request types of text replies.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "qxdvr/Net/SocketCallBack.h"

using devsdktest::DeviceEvents;
using devsdktest::deviceInfo;

TEST(DvrDispatch, ShortPacketsAndMissingOwnersAreRefused)
{
    DeviceEvents events;
    CDvrDevice device(deviceInfo(), nullptr, "10.0.0.2", 80, nullptr, nullptr, &DeviceEvents::onDisconnect,
                      &DeviceEvents::onEvent, &events, 0, nullptr, 0, nullptr, 0);
    unsigned char packet[32] = {0xBC};
    EXPECT_EQ(-1, OnOtherPacket(packet, 31, &device));
    EXPECT_EQ(-1, OnOtherPacket(packet, 32, nullptr));
    EXPECT_EQ(1, OnOtherPacket(packet, 32, &device)); // no channel open: dropped
    EXPECT_EQ(-1, OnSubOtherPacket(packet, 31, nullptr));
    EXPECT_EQ(-1, OnReceivePacket(packet, 32, nullptr));
    device.startstatisc();
    EXPECT_EQ(1, OnReceivePacket(packet, 32, &device));
    EXPECT_EQ(32u, device.statisc());

    // Events without a channel.
    packet[0] = 0x1E;
    packet[8] = 3;
    OnOtherPacket(packet, 32, &device);
    packet[0] = 0xC1;
    packet[8] = 0;
    packet[9] = 1;
    packet[16] = 0xF2;
    OnOtherPacket(packet, 32, &device);
    const auto seen = events.snapshot();
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(3, seen[0].first);
    EXPECT_EQ(0, seen[1].first);
    EXPECT_EQ(4, seen[2].first);
}

TEST(DvrDispatch, LinkLossAndRecoveryReachTheDevice)
{
    DeviceEvents events;
    CDvrDevice device(deviceInfo(), nullptr, "10.0.0.2", 80, nullptr, nullptr, &DeviceEvents::onDisconnect,
                      &DeviceEvents::onEvent, &events, 0, nullptr, 0, nullptr, 0);
    int handOver = AFK_HAND_OVER_UNLESS_LOST;
    device.device_set_info(AFK_INFO_HAND_OVER, &handOver);
    int state = 1;
    device.device_set_info(17, &state);
    EXPECT_EQ(1, OnDisconnect(&device));
    device.device_get_info(17, &state);
    EXPECT_EQ(0, state);
    EXPECT_EQ(1, events.disconnects);
    EXPECT_EQ(1, OnDisconnect(nullptr));
    EXPECT_EQ(1, OnReConnect(&device));
    device.device_get_info(17, &state);
    EXPECT_EQ(1, state);
    EXPECT_EQ(-1, OnSubDisconnect(nullptr));
}

TEST(DvrDispatch, TextReplyRequestTypes)
{
    const struct {
        const char* name;
        const char* method;
        const char* detail;
        int type;
    } cases[] = {
        {"Velkor.Device.Decode.Cfg", "GetParameterValuesResponse", "", 6},
        {"velkor.device.decode.cfg", "getparametervaluesresponse", "", 6},
        {"Velkor.Device.Decode.Cfg", "SetParameterValuesResponse", "", 0},
        {"Velkor.Device.VideoOut.TV.MultiCombin", "DeleteObjectResponse", "", 8},
        {"Velkor.Device.VideoOut.General", "SetParameterNamesResponse", "", 17},
        {"Velkor.Device.Network.Talk.General", "Anything", "", 327},
        {"Velkor.Device.Network.Sniffer.Cfg.Group.Frame", "SetParameterValuesResponse", "", 283},
        {"Velkor.Device.OnVehicle.Wifi.Action", "ActionResponse", "Disconnect", 341},
        {"Velkor.Device.OnVehicle.Wifi.Action", "ActionResponse", "Other", 0},
        {"Velkor.Device.Decode.Cfg.Extra", "GetParameterValuesResponse", "", 0},
        {"Other.Device.Decode.Cfg", "GetParameterValuesResponse", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.type, textRequestType(c.name, c.method, c.detail)) << c.name;
}
