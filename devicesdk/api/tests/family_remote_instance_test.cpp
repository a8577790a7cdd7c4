// Air conditioners and the device states read on a service object made for
// one request, through the C interface on the scripted device: texts checked
// by jq, replies copied back, and the buffer refusals that send nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "events/AnalogAlarmRequests.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "status/VideoTalkPhoneRequests.h"

namespace remotetest {

const int kRemoteWaitMs = 3000;


} // namespace remotetest

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using remotetest::kRemoteWaitMs;

TEST(FamilyRemoteInstance, AirConditionersAndTheirState)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"AirCondition.setMode", "AirCondition.getState"});
    script.answerJson("AirCondition.factory.instance", R"({"result":21})");
    script.answerJson("AirCondition.setMode", R"({"result":true})");
    script.answerJson("AirCondition.getState",
                      R"({"result":true,"params":{"State":{"Online":true,"On":true,"Temperature":24,"Mode":"cold",)"
                      R"("WindMode":"Low","ActualTemperature":25.5}}})");
    script.answerJson("AirCondition.destroy", R"({"result":true})");
    script.start();
    tagNET_CTRL_AIRCONDITION_SETMODE mode{sizeof mode, "AC-3", 0, 22};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 405, &mode, kRemoteWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(script.lastSent("AirCondition.factory.instance"),
                            R"({"method":"AirCondition.factory.instance","params":{"DeviceID":"AC-3"}})"));
    EXPECT_TRUE(jqRequestIs(script.lastSent("AirCondition.setMode"),
                            R"({"method":"AirCondition.setMode","object":21,"params":{"Mode":"","Temperature":22}})"));
    // Opening is not listed by this device: nothing but the question.
    tagNET_CTRL_OPEN_AIRCONDITION open{sizeof open, "AC-3"};
    EXPECT_FALSE(CLIENT_ControlDevice(login, 401, &open, kRemoteWaitMs));
    EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());

    tagNET_GET_AIRCONDITION_STATE state{};
    state.dwSize = sizeof state;
    strcpy(state.szDeviceID, "AC-3");
    state.stuState.dwSize = sizeof state.stuState;
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(login, 0x1564, reinterpret_cast<char*>(&state), sizeof state, &returned,
                                     kRemoteWaitMs))
        << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(static_cast<int>(sizeof state), returned);
    EXPECT_EQ(24, state.stuState.nTemperature);
    EXPECT_EQ(3, state.stuState.emMode);
    EXPECT_FLOAT_EQ(25.5f, state.stuState.fActualTemperature);
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("AirCondition.destroy").size() == 2; }));
    const size_t sent = script.jsonRequests().size();
    state.stuState.dwSize = 0;
    EXPECT_FALSE(CLIENT_QueryDevState(login, 0x1564, reinterpret_cast<char*>(&state), sizeof state, &returned,
                                      kRemoteWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyRemoteInstance, CallStatesReadWithoutRegardToCase)
{
    struct Case {
        const char* reply;
        int state;
    } const cases[] = {{"ringing", 4}, {"Hangup", 0}, {"IDLE", 1}};
    for (const Case& c : cases) {
        apitest::Session sdk;
        devsdktest::FakeDevice fake;
        const LLONG login = sdk.Login(fake);
        ASSERT_NE(0, login);
        devsdktest::ScriptedDevice script(fake);
        script.offer({"VideoTalkPhone.getCallState"});
        script.answerJson("VideoTalkPhone.factory.instance", R"({"result":42})");
        script.answerJson("VideoTalkPhone.getCallState",
                          std::string(R"({"result":true,"params":{"callState":")") + c.reply + "\"}}");
        script.answerJson("VideoTalkPhone.destroy", R"({"result":true})");
        script.start();
        tagNET_GET_VTP_CALLSTATE call{sizeof call, 1, "call-3", nullptr, -1};
        int returned = 0;
        ASSERT_TRUE(CLIENT_QueryDevState(login, 0x156F, reinterpret_cast<char*>(&call), sizeof call, &returned,
                                         kRemoteWaitMs))
            << c.reply << " " << apitest::hex(CLIENT_GetLastError());
        EXPECT_EQ(c.state, call.emCallState) << c.reply;
        EXPECT_TRUE(jqHolds(script.lastSent("VideoTalkPhone.factory.instance"), R"(.subClassID == "GSM")"));
        EXPECT_TRUE(jqHolds(script.lastSent("VideoTalkPhone.getCallState"),
                            R"(.object == 42 and .params.callID == "call-3")"));
        EXPECT_TRUE(CLIENT_Logout(login));
    }
}

TEST(FamilyRemoteInstance, DoorStatusAndSensorList)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"AnalogAlarm.getSensorList", "AnalogAlarm.factory.instance", "AnalogAlarm.destroy"});
    script.answerJson("accessControl.factory.instance", R"({"result":0})");
    script.answerJson("AnalogAlarm.factory.instance", R"({"result":17})");
    script.answerJson("AnalogAlarm.getSensorList", R"({"result":true,"params":{"sensorList":["Smoke","Gas"]}})");
    script.answerJson("AnalogAlarm.destroy", R"({"result":true})");
    script.start();
    // The door service makes no object: the caller's record is left as it was.
    tagNET_DOOR_STATUS_INFO door{sizeof door, 1, 2};
    int returned = 0;
    EXPECT_FALSE(CLIENT_QueryDevState(login, 0x159, reinterpret_cast<char*>(&door), sizeof door, &returned,
                                      kRemoteWaitMs));
    EXPECT_EQ(0x80000181u, CLIENT_GetLastError());
    EXPECT_EQ(2, door.emStateType);

    auto list = std::make_unique<tagNET_SENSOR_LIST>();
    memset(list.get(), 0, sizeof *list);
    list->dwSize = sizeof *list;
    ASSERT_EQ(8200u, sizeof *list);
    EXPECT_FALSE(CLIENT_QueryDevState(login, 0x1561, reinterpret_cast<char*>(list.get()), 8199, &returned,
                                      kRemoteWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(script.sentOf("AnalogAlarm.getSensorList").empty());
    ASSERT_TRUE(CLIENT_QueryDevState(login, 0x1561, reinterpret_cast<char*>(list.get()), 8200, &returned,
                                     kRemoteWaitMs))
        << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(8200, returned);
    EXPECT_EQ(2, list->nSupportSensorNum);
    EXPECT_STREQ("Gas", list->szSensorList[1]);
    EXPECT_TRUE(jqHolds(script.lastSent("AnalogAlarm.getSensorList"), ".object == 17"));
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyRemoteInstance, SerialPortCount)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"devComm.factory.getCollect"});
    script.answerJson("devComm.factory.getCollect", R"({"result":true,"params":{"channels":3}})");
    script.start();
    // The count record: its size, then the number of ports.
    int32_t count[2] = {8, 0};
    int returned = 0;
    EXPECT_FALSE(CLIENT_QueryDevState(login, 85, reinterpret_cast<char*>(count), 7, &returned, kRemoteWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    ASSERT_TRUE(CLIENT_QueryDevState(login, 85, reinterpret_cast<char*>(count), sizeof count, &returned,
                                     kRemoteWaitMs))
        << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(3, count[1]);
    EXPECT_EQ(8, returned);
    EXPECT_TRUE(jqHolds(script.lastSent("devComm.factory.getCollect"), ".object == 4294967295"));
    EXPECT_TRUE(CLIENT_Logout(login));
}
