// Parking controls on the scripted device: a camera's lane reservations and
// vehicle display, and an entrance controller's commands on an object made
// for each one. Texts are checked by jq.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "rpc/ReqParkingControl.h"
#include "rpc/ReqTrafficParking.h"

namespace parkingtest {

// Passed as the wait time of each parking control call.
const int kParkingWaitMs = 3000;

} // namespace parkingtest

using devsdktest::jqHolds;
using parkingtest::kParkingWaitMs;

// Sends two good records and checks their texts, then two bad ones and checks that the request
// count stands still. No instance is scripted, because these commands need none.
TEST(FamilyParkingControls, LaneStatesAndVehicleDisplayGoToTheDeviceItself)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"trafficParking.setOrderState", "trafficParking.setParkInfo"});
    script.answerJson("trafficParking.setOrderState", R"({"result":true})");
    script.answerJson("trafficParking.setParkInfo", R"({"result":true})");
    script.start();
    // The third lane holds 7, a value cast into the enumeration, to show what becomes of a state
    // without a name: the lane is kept and its State goes out as an empty string.
    tagNET_ORDER_STATE_INFO lanes[3] = {{sizeof(tagNET_ORDER_STATE_INFO), 1, EM_NET_ORDER_STATE_FREE},
                                        {sizeof(tagNET_ORDER_STATE_INFO), 2, EM_NET_ORDER_STATE_ORDERED},
                                        {sizeof(tagNET_ORDER_STATE_INFO), 3, static_cast<tagEM_NET_ORDER_STATE>(7)}};
    // The record points at the lanes instead of holding them, so the array has to outlive the call
    // and the count has to match it.
    tagNET_CTRL_SET_ORDER_STATE order{sizeof order, lanes, 3};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 413, &order, kParkingWaitMs)) << apitest::hex(CLIENT_GetLastError());
    // "object" is 0 rather than absent or a created number, in contrast to the entrance commands
    // below.
    EXPECT_TRUE(devsdktest::jqRequestIs(
        script.lastSent("trafficParking.setOrderState"),
        R"({"method":"trafficParking.setOrderState","object":0,"params":{"state":[{"Lane":1,"State":"Free"},)"
        R"({"Lane":2,"State":"Ordered"},{"Lane":3,"State":""}]}})"));
    // Zeroed first, as just the members under test are set. The jq filter likewise looks at two
    // keys and ignores the rest of the request.
    tagNET_CTRL_SET_PARK_INFO park{};
    park.dwSize = sizeof park;
    snprintf(park.szPlateNumber, sizeof park.szPlateNumber, "%s", "QX-1234");
    park.nRemainSpace = 12;
    ASSERT_TRUE(CLIENT_ControlDevice(login, 436, &park, kParkingWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqHolds(script.lastSent("trafficParking.setParkInfo"),
                        R"(.params.PlateNumber == "QX-1234" and .params.RemainSpace == 12)"));
    // No destroy follows these commands, so the count can be taken at once without waiting.
    const size_t sent = script.jsonRequests().size();
    // Two faults with two codes: a record without a size gives 0x800001a7, a null record
    // 0x80000007.
    park.dwSize = 0;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 436, &park, kParkingWaitMs));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_ControlDevice(login, 413, nullptr, kParkingWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Runs four commands, each creating its own instance, and then repeats one with an instance result
// of 0 to show that the command is held back.
TEST(FamilyParkingControls, EntranceCommandsRunOnTheirOwnObject)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"ParkingControl.setLED", "ParkingControl.importICCard", "ParkingControl.syncICCard",
                  "ParkingControl.setParkInfo"});
    script.answerJson("ParkingControl.factory.instance", R"({"result":52})");
    for (const char* method : {"ParkingControl.setLED", "ParkingControl.importICCard", "ParkingControl.syncICCard",
                               "ParkingControl.setParkInfo", "ParkingControl.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.start();
    // Sixty cards send fifty; a card of type 1 has no type name.
    tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM cards{};
    cards.dwSize = sizeof cards;
    // The count claims ten cards more than the loop below fills; the request is expected to stop
    // at fifty.
    cards.nCardNum = 60;
    // Card i is numbered 1000 + i. Index 0 gets type 1 and the others type 3, so one import covers
    // both the nameless and the named type.
    for (int i = 0; i < 50; ++i) cards.stuCards[i] = {sizeof(tagNET_ECK_IC_CARD), 1000u + i, i == 0 ? 1 : 3};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 418, &cards, kParkingWaitMs)) << apitest::hex(CLIENT_GetLastError());
    // In jq a missing key also reads as null, so the first card passes whether CardType is left
    // out or sent as null. The second card is compared whole: number 1001, with type 3 written as
    // "Long".
    EXPECT_TRUE(jqHolds(script.lastSent("ParkingControl.importICCard"),
                        R"(.object == 52 and (.params.Info | length) == 50 and .params.Info[0].CardType == null)"
                        R"( and .params.Info[1] == {"Num":1001,"CardType":"Long"})"));
    tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM sync{sizeof sync, 9};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 419, &sync, kParkingWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("ParkingControl.syncICCard"), R"(.object == 52 and .params == {"count":9})"));
    // The 2 goes out as the speed "Normal" and the 1 as the count.
    tagNET_CTRL_ECK_LED_SET_PARAM led{sizeof led, 2, 1, "Welcome"};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 417, &led, kParkingWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("ParkingControl.setLED"),
                        R"(.params == {"count":1,"speed":"Normal","customData":"Welcome"})"));
    // Two parallel arrays with a count of 2: screen 1 shows 30 free places and screen 2 shows 40.
    // Just the first two elements of each go out.
    tagNET_CTRL_ECK_SET_PARK_INFO_PARAM screens{sizeof screens, 2, {1, 2}, {30, 40}};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 422, &screens, kParkingWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("ParkingControl.setParkInfo"),
                        R"(.params.info == {"ScreenIndex":[1,2],"FreeParkNum":[30,40]})"));
    // Four commands, four destroys: an object is not kept for the next command.
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("ParkingControl.destroy").size() == 4; }));

    // No object: nothing more goes out.
    script.answerJson("ParkingControl.factory.instance", R"({"result":0})");
    ASSERT_FALSE(CLIENT_ControlDevice(login, 419, &sync, kParkingWaitMs));
    // A create that answers 0 is reported with its own code, although the device did reply.
    EXPECT_EQ(0x80000181u, CLIENT_GetLastError());
    // The one request counted here is the successful one from earlier in the test.
    EXPECT_EQ(1u, script.sentOf("ParkingControl.syncICCard").size());
    EXPECT_TRUE(CLIENT_Logout(login));
}
