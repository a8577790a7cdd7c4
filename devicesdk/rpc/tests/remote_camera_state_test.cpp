// A traffic device's pushed camera state and its detach: what each
// peripheral reader fills, the capacities, and the members left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RequestText.h"
#include "rpc/RemoteCameraState.h"

using devsdktest::replyTo;

TEST(RemoteCameraState, PushedStateOfTheCameraAndItsPeripherals)
{
    std::string lamps;
    for (int i = 0; i < 10; ++i) lamps += std::string(i ? "," : "") + R"({"MatchState": )" + std::to_string(i) + "}";
    CReqRemoteCameraStateNotityObject push;
    ASSERT_EQ(0, replyTo(push, R"({"method": "client.notifyTrafficCameraState", "params": {"Channel": 3, "Camera": {
        "WorkState": {"Online": true, "StorageInfo": [{"State": "Initializing"}]},
        "Peripheral": {"DetectorInfo": {"Usage": [1]}, "StroboscopicLampInfo": [)" + lamps + R"(],
                       "QxrsSteadyLampInfo": [{"Vendor": "Lumen", "Address": 12, "Power": 2.5, "WokingState": 1}]}}}})"));
    const tagNET_REMOTECAMERA_NOTIFY_INFO& info = *push.GetInfo();
    EXPECT_EQ(3, info.nChannel);
    EXPECT_EQ(1, info.stuWorkState.bOnline);
    EXPECT_EQ(2, info.stuWorkState.stuStorages[0].emState);
    EXPECT_EQ(0, info.nDetectorNum) << "an object where a list belongs";
    EXPECT_EQ(8, info.nStroboscopicLampNum) << "ten lamps cut to eight";
    EXPECT_EQ(7, info.stuStroboscopicLamp[7].nMatchState);
    ASSERT_EQ(1, info.nRS485SteadyLampNum);
    EXPECT_STREQ("Lumen", info.stuRS485SteadyLamp[0].stuCommonInfo.szVendor);
    EXPECT_EQ(12, info.stuRS485SteadyLamp[0].nAddress);
    EXPECT_FLOAT_EQ(2.5f, info.stuRS485SteadyLamp[0].fPower);
    EXPECT_EQ(1, info.stuRS485SteadyLamp[0].nWokingState);

    CReqRemoteCameraStateNotityObject bare;
    ASSERT_EQ(0, replyTo(bare, R"({"method": "client.notifyTrafficCameraState", "params": {"Channel": 5}})"));
    EXPECT_EQ(5, bare.GetInfo()->nChannel);
    EXPECT_EQ(0, bare.GetInfo()->stuWorkState.bOnline) << "no camera: only the channel";
    EXPECT_NE(0, replyTo(bare, "[1, 2"));
}

TEST(RemoteCameraState, DetachCarriesTheKeptSubscriptionId)
{
    CReqRemoteCameraDetach detach;
    detach.SetRequestInfo({9, 0x12B, 4});
    detach.SetSID(-17);
    int length = 0;
    std::unique_ptr<char[]> text(detach.Serialize(length));
    ASSERT_TRUE(text);
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), sent));
    EXPECT_EQ("TrafficDeviceFunc.detachCameraState", sent["method"].asString());
    EXPECT_EQ(-17, sent["params"]["SID"].asInt());
    CReqRemoteCameraAttach attach;
    std::unique_ptr<char[]> attachText(attach.Serialize(length));
    ASSERT_TRUE(attachText);
    DuzADE::Json::Value attachSent;
    ASSERT_TRUE(DuzADE::Json::ReadText(attachText.get(), static_cast<size_t>(length), attachSent));
    EXPECT_TRUE(attachSent.isMember("params") && attachSent["params"].isNull());
}
