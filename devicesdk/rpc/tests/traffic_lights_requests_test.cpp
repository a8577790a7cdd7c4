// The strobe, traffic-light and parking-space light requests: their texts
// as jq reads them and the light-status replies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/ReqTrafficLights.h"

using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kParam{9, 0x12B, 0};

} // namespace

TEST(TrafficLightRequests, StrobeBreakingAndLightTexts)
{
    CReqForbidOpenStrobe forbid;
    forbid.SetRequestInfo(kParam, 30);
    CReqForceBreaking breaking, unnamed;
    breaking.SetRequestInfo(kParam, 6, 270);
    unnamed.SetRequestInfo(kParam, 1, 0xFFFFFF);
    CReqOpenStrobe open;
    const char plate[] = "QX-7788";
    open.SetRequestInfo(kParam, plate);
    CReqCloseStrobe close;
    close.SetRequestInfo(kParam);
    __NET_IN_FORCELIGHTSTATE five{sizeof five, 5}, sixteen{sizeof sixteen, 16};
    CReqForceLightState light, none;
    light.SetRequestInfo({9, 0x114, 7}, &five);
    none.SetRequestInfo({9, 0x114, 7}, &sixteen);
    tagNET_CARPORTLIGHT_STATUS status{};
    status.nLightNum = 2;
    status.stuLights[0] = {sizeof status.stuLights[0], 1, 2};
    status.stuLights[1] = {sizeof status.stuLights[0], 5, 9};
    status.nDelayTime = 3;
    CReqSetCarPortLightStatus set, dark;
    set.SetRequestInfo(kParam, status);
    dark.SetRequestInfo(kParam, tagNET_CARPORTLIGHT_STATUS{});
    const struct {
        IPDU* request;
        const char* expected;
    } rows[] = {
        {&forbid, R"({"method":"trafficSnap.forbidOpenStrobe","object":0,"params":{"info":{"time":30}}})"},
        {&breaking, R"({"method":"trafficSnap.forceBreaking","object":0,"params":{"info":{"laneMask":6,"breakingType":"TrafficYellowInRoute"}}})"},
        {&unnamed, R"({"method":"trafficSnap.forceBreaking","object":0,"params":{"info":{"laneMask":1,"breakingType":"All"}}})"},
        {&open, R"({"method":"trafficSnap.openStrobe","object":0,"params":{"info":{"plateNumber":"QX-7788"}}})"},
        {&close, R"({"method":"trafficSnap.closeStrobe","object":0,"params":{"info":null}})"},
        {&light, R"({"method":"trafficSnap.forceTrafficLightState","object":7,"params":{"direction":["Straight","TurnRight"]}})"},
        {&none, R"({"method":"trafficSnap.forceTrafficLightState","object":7})"},
        {&set, R"({"method":"trafficSnap.setParkingSpaceLightStatus","object":0,"params":{"status":{"delayTime":3,"keepTime":0,"lights":[{"color":"green","state":2},{}]}}})"},
        {&dark, R"({"method":"trafficSnap.setParkingSpaceLightStatus","object":0,"params":{"status":{"delayTime":0,"keepTime":0}}})"},
    };
    for (const auto& row : rows) EXPECT_TRUE(devsdktest::jqRequestIs(requestText(*row.request), row.expected)) << requestText(*row.request);
    EXPECT_NE(0, replyTo(close, R"({"id": 1})")) << "no result: the device's error";
    EXPECT_EQ(0, replyTo(close, R"({"result": true})"));
}

TEST(TrafficLightRequests, LightStatusRepliesKeepFourLightsOfTheKnownColours)
{
    CReqGetCarPortLightStatus get;
    EXPECT_EQ(0, replyTo(get, R"({"result": true, "params": {}})"));
    EXPECT_EQ(0u, get.GetStatus().dwSize) << "no status: the kept one stays as it was";
    EXPECT_EQ(0, replyTo(get, R"({"result": true, "params": {"status": {"delayTime": 4, "lights": [
        {"color": "RED", "state": 1}, {"color": "Green", "state": 5}, {"color": "blue"}, {}, {}, {}]}}})"));
    const tagNET_CARPORTLIGHT_STATUS& status = get.GetStatus();
    EXPECT_EQ(4, status.nLightNum);
    EXPECT_EQ(4, status.nDelayTime);
    EXPECT_EQ(0, status.stuLights[0].emColor);
    EXPECT_EQ(1, status.stuLights[0].emState);
    EXPECT_EQ(1, status.stuLights[1].emColor);
    EXPECT_EQ(0, status.stuLights[1].emState) << "a state outside 0-2 leaves 0";
    EXPECT_EQ(0, status.stuLights[2].emColor);
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(get, R"({"result": false})"));
    EXPECT_EQ(4, get.GetStatus().nLightNum);

    // The caller's record with lights of its own size: copied light by light.
    tagNET_OUT_GET_CARPORTLIGHT_STATUS out{};
    out.dwSize = sizeof out;
    out.stuLightStatus.dwSize = sizeof out.stuLightStatus;
    for (auto& light : out.stuLightStatus.stuLights) light.dwSize = sizeof light;
    tagNET_OUT_GET_CARPORTLIGHT_STATUS from{sizeof from, status};
    CReqSetCarPortLightStatus::InterfaceParamConvert(&from, &out);
    EXPECT_EQ(4, out.stuLightStatus.nLightNum);
    EXPECT_EQ(1, out.stuLightStatus.stuLights[1].emColor);
    EXPECT_EQ(4, out.stuLightStatus.nDelayTime);
}
