// The remote-device and remote-channel tables against the stand-in: the
// shared cache filled on request, looked up in any case, wiped at the stop.
#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "MatrixFixture.h"
#include "configreq/RemoteDeviceRecords.h"

using namespace matrixtest;

namespace {

const int kNoSuchRemoteDevice = static_cast<int>(0x8000018f);

void tablesDevice(Device& d, const std::string& channelTable)
{
    d.script.answerJsonWith("configManager.getConfig", [channelTable](const DuzADE::Json::Value& sent) {
        if (sent["params"]["name"].asString() == "RemoteChannel")
            return "{\"result\":true,\"params\":{\"table\":" + channelTable + "}}";
        return std::string(R"({"result":true,"params":{"table":{"Dev-A":{"Address":"10.0.0.9","Port":37777,
            "UserName":"operator","Password":"secret"},"dev-b":{"Address":"10.0.0.10"}}}})");
    });
}

} // namespace

TEST(MatrixRemoteDevices, CacheFilledOnRequestAndWipedAtTheStop)
{
    Device d;
    tablesDevice(d, "{}");
    d.script.start();
    QXRemoteDevice device;
    EXPECT_EQ(kNoSuchRemoteDevice, d.matrix.GetRemoteDevice(d.login(), "dev-a", device, 0, kWait, 0))
        << "nothing cached before a refresh";
    ASSERT_EQ(0, d.matrix.GetRemoteDevice(d.login(), "dev-a", device, 0, kWait, 1));
    EXPECT_STREQ("Dev-A", device.szID) << "compared without regard to case";
    EXPECT_STREQ("secret", device.szPwd);
    EXPECT_EQ(1u, d.count("configManager.getConfig"));
    ASSERT_EQ(0, d.matrix.GetRemoteDevice(d.login(), "DEV-B", device, 0, kWait, 0)) << "from the cache";
    EXPECT_EQ(1u, d.count("configManager.getConfig"));
    EXPECT_EQ(kNoSuchRemoteDevice, d.matrix.GetRemoteDevice(d.login(), "dev-c", device, 0, kWait, 0));

    std::list<QXRemoteDevice> list;
    ASSERT_EQ(0, d.matrix.GetRemoteDeviceList(d.login(), list, 0, kWait));
    EXPECT_EQ(2u, list.size());

    d.matrix.Uninit();
    EXPECT_EQ(kNoSuchRemoteDevice, d.matrix.GetRemoteDevice(d.login(), "dev-a", device, 0, kWait, 0))
        << "the stop wipes the cache";
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.GetRemoteDevice(0, "dev-a", device, 0, kWait, 1));
}

TEST(MatrixRemoteDevices, RemoteChannelRowOrNone)
{
    Device none;
    tablesDevice(none, "null");
    none.script.start();
    QXRemoteChannel channel{};
    EXPECT_EQ(-1, none.matrix.GetRemoteChannel(none.login(), 3, channel, 0, kWait)) << "no row for the channel";

    Device one;
    tablesDevice(one, R"({"Enable":true,"Device":"Dev-A","Channel":2})");
    one.script.start();
    ASSERT_EQ(0, one.matrix.GetRemoteChannel(one.login(), 3, channel, 0, kWait));
    EXPECT_STREQ("Dev-A", channel.szDeviceID);
    EXPECT_EQ(2, channel.nChannel);
    EXPECT_TRUE(devsdktest::jqAccepts(one.script.jsonRequests()));
}
