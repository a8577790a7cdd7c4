// The parking controller's control requests as jq reads them, and the
// replies they accept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "IntelligentTestSupport.h"
#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/ReqParkingControl.h"
#include "intelligent/ReqParkingControlAttach.h"

using devsdktest::replyTo;
using devsdktest::requestText;
using inteltest::kRequestParam;

TEST(ParkingControlRequests, LedCardsAndScreens)
{
    tagNET_CTRL_ECK_LED_SET_PARAM led{sizeof led, 4, 2, "Welcome"};
    CReqParkingControlSetLED fast, unknown;
    fast.SetRequestInfo(kRequestParam, led);
    led.emLEDSpeed = 0;
    unknown.SetRequestInfo(kRequestParam, led);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(fast), R"(.params | has("speed") | not)")) << "speed 4 sends no speed";
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(unknown), R"({"method":"ParkingControl.setLED","object":21,)"
                                                              R"("params":{"speed":"Unknown","count":2,"customData":"Welcome"}})"));

    auto cards = std::make_unique<tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM>();
    cards->dwSize = sizeof *cards;
    cards->nCardNum = 60;
    for (int i = 0; i < 50; ++i) cards->stuCards[i] = {sizeof cards->stuCards[i], static_cast<uint32_t>(100 + i), 2 + i % 5};
    cards->stuCards[1].emCardType = 1;
    CReqParkingControlImportICCard import;
    import.SetRequestInfo(kRequestParam, *cards);
    const std::string text = requestText(import);
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.Info | length == 50")) << "sixty cards send fifty";
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.Info[0] == {"Num":100,"CardType":"Temp"})"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.Info[1].CardType == null")) << "type 1 (all) travels as null";

    tagNET_CTRL_ECK_SET_PARK_INFO_PARAM screens{sizeof screens, -1, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 8, 7, 6, 5, 4, 3, 2}};
    CReqParkingControlSetParkInfo park, none;
    park.SetRequestInfo(kRequestParam, screens);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(park), ".params.info.ScreenIndex | length == 8"));
    screens.nScreenNum = 0;
    none.SetRequestInfo(kRequestParam, screens);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(none), ".params == null"));

    CReqParkingControlSyncICCard sync;
    const std::string missing = R"({"id": 1})";
    EXPECT_EQ(static_cast<int>(0x80000015), sync.Deserialize(missing.c_str(), static_cast<int>(missing.size())));
    const std::string accepted = R"({"result": true})";
    EXPECT_EQ(0, sync.Deserialize(accepted.c_str(), static_cast<int>(accepted.size())));
}

namespace {

int g_parkCalls = 0;
int g_parkLength = 0;
tagNET_PARK_INFO_ITEM g_firstPark{};

void onPark(long, long, tagNET_PARK_INFO_ITEM* items, int length, long long)
{
    ++g_parkCalls;
    g_parkLength = length;
    g_firstPark = items[0];
}

} // namespace

TEST(ParkingControlRequests, ParkInformationSubscriptionTextAndPushes)
{
    tagNET_IN_PARK_INFO_PARAM in{};
    in.dwSize = sizeof in;
    in.stuFilter = {sizeof in.stuFilter, 3, {1, 7}};
    in.cbCallBack = &onPark;
    CReqParkInfoAttach attach;
    attach.SetRequestInfo(kRequestParam, in, 4, 5, 321);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(attach), R"({"method":"ParkingControl.attachParkInfo","object":21,)"
                                                             R"("params":{"proc":321,"filter":{"detectorType":["Camera","All"]}}})"));
    g_parkCalls = 0;
    EXPECT_EQ(0, replyTo(attach, R"({"method": "client.notifyParkInfo", "params": {"info": []}})"));
    EXPECT_EQ(0, g_parkCalls) << "an empty list calls nothing";
    EXPECT_EQ(0, replyTo(attach, R"({"method": "client.notifyParkInfo", "params": {"info": [
        {"ParkNo": "B-07", "State": "NoPark", "ScreenIndex": 2, "FreeParkNum": 11}, {"State": "park"}]}})"));
    ASSERT_EQ(1, g_parkCalls);
    EXPECT_EQ(2 * 48, g_parkLength);
    EXPECT_STREQ("B-07", g_firstPark.szParkNo);
    EXPECT_EQ(2, g_firstPark.emState);
    EXPECT_EQ(11u, g_firstPark.nFreeParkNum);
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(attach, R"({"method": "client.notifyCarPassRecord", "params": {}})"));
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(attach, R"({"result": false})"));
    EXPECT_EQ(0, attach.GetRespondTpye()) << "a refusal does not end the opener's wait";
}
