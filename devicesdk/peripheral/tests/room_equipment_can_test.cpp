// Air conditioning, infrared keys, projector screens and the CAN bus: texts
// as jq reads them, readers over replies written by python3, an operation on
// its object, and CAN pushes reaching the caller's callback.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "PeripheralTestSupport.h"
#include "SubscriptionFixture.h"
#include "peripheral/CANRequests.h"
#include "peripheral/PeripheralCall.h"
#include "peripheral/PeripheralObjects.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "rpc/ReqPublicParam.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqRequestIs;
using namespace peripheraltest;

namespace {

using sdktest::kWait;

struct Received {
    std::mutex mutex;
    std::vector<std::string> payloads;
    std::vector<long> handles;
};

void onCan(long, long attach, tagNET_CB_CANDATA* data, long user)
{
    auto* received = reinterpret_cast<Received*>(user);
    std::lock_guard<std::mutex> lock(received->mutex);
    received->payloads.emplace_back(reinterpret_cast<const char*>(data->pData), static_cast<size_t>(data->nDataLen));
    received->handles.push_back(attach);
}

} // namespace

TEST(RoomEquipmentRequests, TextsFollowTheParamsLists)
{
    CReqAirConditionInstance instance(std::string(60, 'a').c_str());
    CReqAirConditionsSetMode cold, unknown;
    cold.SetRequestInfo(publicParam(3), tagNET_CTRL_AIRCONDITION_SETMODE{40, "", 3, 24});
    unknown.SetRequestInfo(publicParam(3), tagNET_CTRL_AIRCONDITION_SETMODE{40, "", 9, 20});
    CReqAirConditionsSetWindMode wind;
    wind.SetRequestInfo(publicParam(3), EM_AIRCONDITION_WINDMODE_MIDDLE);
    CReqAirConditionsSetTemperature temperature;
    temperature.SetRequestInfo(publicParam(3), 21);
    CReqAirConditionsAdjustTemperature adjust;
    adjust.SetRequestInfo(publicParam(3), -2);
    CReqInfraredIntance infrared;
    infrared.SetRequestInfo(publicParam(), 4);
    CReqInfraredKeyCmd key;
    key.SetRequestInfo(publicParam(8), 4294967295u);
    CReqProjectorInstance projector;
    projector.SetRequestInfo(publicParam(), "screen-1");
    CReqCANInstance can;
    can.SetRequestInfo(publicParam(), 1);
    CReqCANSendData send;
    send.SetRequestInfo(publicParam(6), 12);
    CReqLowRateWPANInstance wpan;

    struct Case {
        IPDU* request;
        std::string expected;
    } cases[] = {
        {&instance, R"({"method":"AirCondition.factory.instance","params":{"DeviceID":")" + std::string(48, 'a') + "\"}}"},
        {&cold, R"({"method":"AirCondition.setMode","object":3,"params":{"Mode":"Cold","Temperature":24}})"},
        {&unknown, R"({"method":"AirCondition.setMode","object":3,"params":{"Mode":"","Temperature":20}})"},
        {&wind, R"({"method":"AirCondition.setWindMode","object":3,"params":{"Mode":"Middle"}})"},
        {&temperature, R"({"method":"AirCondition.setTemperature","object":3,"params":{"temperature":21}})"},
        {&adjust, R"({"method":"AirCondition.adjustTemperature","object":3,"params":{"Scale":-2}})"},
        {&infrared, R"({"method":"Infrared.factory.instance","params":{"channel":4}})"},
        {&key, R"({"method":"Infrared.keyCommand","object":8,"params":{"id":4294967295}})"},
        {&projector, R"({"method":"projector.factory.instance","params":{"DeviceID":"screen-1"}})"},
        {&can, R"({"method":"CAN.factory.instance","params":{"channel":1}})"},
        {&send, R"({"method":"CAN.sendData","object":6,"params":{"len":12}})"},
        {&wpan, R"({"method":"LowRateWPAN.factory.instance","params":null})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(textOf(*c.request), c.expected)) << textOf(*c.request);

    CReqProjectorInstance empty;
    empty.SetRequestInfo(publicParam(), nullptr);
    EXPECT_EQ("", textOf(empty));

    CReqCANAttach attach;
    attach.SetRequestInfo(11, 0x2231, 0, tagNET_IN_ATTACH_CAN{}, 0, 0);
    EXPECT_TRUE(jqRequestIs(textOf(attach), R"({"method":"CAN.attach","object":0,"params":null})"));
    EXPECT_TRUE(devsdktest::jqHolds(textOf(attach), ".id == 8753 and .session == 11"));
}

TEST(RoomEquipmentRequests, StateReadsModesWithoutRegardToCase)
{
    struct Case {
        std::string reply;
        int mode, wind;
        float actual;
        int result;
    } cases[] = {
        {"{'result': True, 'params': {'State': {'Mode': 'cOLD', 'ActualTemperature': 23.5, 'On': True}}}", 3, 0, 23.5f, 0},
        {"{'result': True, 'params': {'State': {'Mode': 'Colder', 'WindMode': 'low'}}}", 0, 5, 0.0f, 0},
        {"{'params': {'State': {'Mode': 'Hot'}}}", 2, 0, 0.0f, kUnusable},
    };
    for (const Case& c : cases) {
        CReqAirConditionsGetState state;
        EXPECT_EQ(c.result, readPython(state, c.reply)) << c.reply;
        if (c.result != 0) continue;
        EXPECT_EQ(c.mode, state.GetState().stuState.emMode) << c.reply;
        EXPECT_EQ(c.wind, state.GetState().stuState.emWindMode) << c.reply;
        EXPECT_FLOAT_EQ(c.actual, state.GetState().stuState.fActualTemperature) << c.reply;
    }
}

TEST(CANRequests, PushesDeliverTheirBytes)
{
    Received received;
    CReqCANAttach attach;
    tagNET_IN_ATTACH_CAN in{sizeof in, 1, &onCan, reinterpret_cast<long>(&received)};
    attach.SetRequestInfo(1, 2, 3, in, 100, 200);
    EXPECT_EQ(0, readPython(attach, "{'result': True}"));
    EXPECT_EQ(1, attach.GetRespondTpye());
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyCANData', 'params': {'data': {'content': [256, 1, 255]}}}"));
    EXPECT_EQ(2, attach.GetRespondTpye());
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyCANData', 'params': {'data': {}}}"));
    EXPECT_EQ(kUnusable, readPython(attach, "{'method': 'client.notifyCANData', 'params': {}}"));
    EXPECT_EQ(kUnusable, readPython(attach, "{'method': 'client.notifyOther', 'params': {'data': {}}}"));
    EXPECT_EQ(kUnusable, readPython(attach, "{'result': False}"));
    EXPECT_EQ(0, attach.GetRespondTpye());
    EXPECT_EQ(-1, attach.Deserialize(nullptr, 5));
    ASSERT_EQ(2u, received.payloads.size());
    EXPECT_EQ(std::string("\x00\x01\xff", 3), received.payloads[0]);
    EXPECT_EQ("", received.payloads[1]);
    EXPECT_EQ(200, received.handles[0]);
}

TEST(RoomEquipmentExchanges, AirConditionOperationRunsOnItsObject)
{
    ScriptedLogin device;
    device.scripted.answerJson("AirCondition.factory.instance", "{\"result\": 4}");
    device.scripted.answerJson("AirCondition.open", "{\"result\": true}");
    device.scripted.answerJson("AirCondition.destroy", "{\"result\": true}");
    device.scripted.start();
    CReqAirConditionInstance instance("unit-7");
    CReqAirConditionDestroy destroy;
    CReqAirConditionOpen open;
    EXPECT_EQ(0, CallOnObject(g_Manager, device.login, instance, destroy, open, kWait));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.methods().size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>{"AirCondition.factory.instance", "AirCondition.open", "AirCondition.destroy"}),
              device.methods());
    EXPECT_EQ(4u, device.scripted.sentOf("AirCondition.destroy")[0].first["object"].asUInt());
    EXPECT_EQ("unit-7", device.scripted.sentOf("AirCondition.factory.instance")[0].first["params"]["DeviceID"].asString());

    ScriptedLogin refused;
    refused.scripted.answerJson("AirCondition.factory.instance", "{\"result\": 0}");
    refused.scripted.start();
    CReqAirConditionInstance again("unit-7");
    CReqAirConditionClose close;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT), CallOnObject(g_Manager, refused.login, again, destroy, close, kWait));
    EXPECT_EQ((std::vector<std::string>{"AirCondition.factory.instance"}), refused.methods());
}

TEST(CANExchanges, PushedDataReachesTheCallbackAndSentDataIsTheBinaryPart)
{
    ScriptedLogin device;
    device.scripted.answerJson("CAN.attach", "{\"result\": true}");
    device.scripted.answerJson("CAN.factory.instance", "{\"result\": 9}");
    device.scripted.answerJson("CAN.sendData", "{\"result\": true}");
    device.scripted.answerJson("CAN.destroy", "{\"result\": true}");
    device.scripted.start();
    Received received;
    auto* attach = new CReqCANAttach;
    const int sequence = g_Manager.GetPacketSequence();
    attach->SetRequestInfo(device.session(), static_cast<unsigned int>(sequence * 256 + 49), 9,
                           tagNET_IN_ATTACH_CAN{sizeof(tagNET_IN_ATTACH_CAN), 1, &onCan, reinterpret_cast<long>(&received)},
                           device.login, 77);
    KeptSubscription subscription(device.device(), attach);
    ASSERT_EQ(0, subscription.open(sequence, 49, kWait));
    ASSERT_TRUE(device.scripted.push("CAN.attach", "{\"method\": \"client.notifyCANData\", \"params\": {\"data\": "
                                                   "{\"content\": [1, 2, 3]}}}"));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(received.mutex);
        return !received.payloads.empty();
    }));
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(std::string("\x01\x02\x03", 3), received.payloads[0]);
        EXPECT_EQ(77, received.handles[0]);
    }

    const std::string bytes("\x10\x20\x00\x30", 4);
    CReqCANInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(device.login, 0, kJsonRpcChannelKind), 1);
    CReqCANDestroy destroy;
    CReqCANSendData send;
    send.SetRequestInfo(tagReqPublicParam{}, static_cast<int>(bytes.size()));
    EXPECT_EQ(0, CallOnObject(g_Manager, device.login, instance, destroy, send, kWait,
                              reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size())));
    const auto sent = device.scripted.sentOf("CAN.sendData");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(cmpEqual(bytes, sent[0].second));
    EXPECT_EQ(4, sent[0].first["params"]["len"].asInt());
}
