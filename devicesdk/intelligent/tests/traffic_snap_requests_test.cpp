// The trafficSnap request objects on their own: the texts they send (read
// back by jq), the instance and status replies, and what each attach object
// makes of the pushes that reach it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "ScriptedDevice.h"
#include "intelligent/ReqTrafficSnap.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

// A received message as the channel hands it over: JSON text, then binary.
int deliverMessage(IPDU& request, const std::string& json, const std::string& binary = std::string())
{
    const std::string message = json + binary;
    request.m_nJsonLength = static_cast<int>(json.size());
    request.m_nReceivedLength = static_cast<int>(message.size());
    return request.Deserialize(message.data(), static_cast<int>(message.size()));
}

struct Pushed {
    long handle = 0;
    int calls = 0;
    std::vector<tagNET_CAR_PASS_INFO> cars;
    tagNET_OUT_GET_LANES_STATE lanes{};
    std::string data;
    int messageLength = 0;
    long long user = 0;
};
Pushed g_pushed;

int keepCars(long handle, tagNET_CAR_PASS_INFO* cars, int count, long long user)
{
    g_pushed.handle = handle;
    ++g_pushed.calls;
    g_pushed.cars.assign(cars, cars + count);
    g_pushed.user = user;
    return 0;
}

int keepLanes(long handle, tagNET_OUT_GET_LANES_STATE* state, long long user, int)
{
    g_pushed.handle = handle;
    ++g_pushed.calls;
    g_pushed.lanes = *state;
    g_pushed.user = user;
    return 0;
}

int keepSpace(long handle, tagNET_PARKINGSPACE_DATA* data, char*, int length, long long user)
{
    g_pushed.handle = handle;
    ++g_pushed.calls;
    g_pushed.data.assign(reinterpret_cast<const char*>(data->pData), data->nDataLength);
    g_pushed.messageLength = length;
    g_pushed.user = user;
    return 0;
}

using devsdktest::requestText;
using sdktest::kBadReply;

} // namespace

TEST(TrafficSnapRequests, EveryRequestTextAsTheDeviceReadsIt)
{
    CReqTrafficSnapInstance instance;
    instance.SetRequestInfo(9, 0x1234, 3);
    tagNET_IN_ATTACH_PARKINGSPACE space{sizeof space, 0, 1, 77, &keepSpace, 5};
    CAttachParkingSpaceData attachSpace;
    attachSpace.SetRequestInfo(9, 300, 7, 1, &space);
    tagNET_IN_ATTACH_LANES_STATE lanes{sizeof lanes, 1, -4, &keepLanes, 5};
    CAttachLanesState attachLanes;
    attachLanes.SetRequestInfo(9, 301, 7, 1, &lanes);
    tagNET_IN_ATTACH_CAR_PASS_INFO cars{sizeof cars, 1, &keepCars, 5};
    CAttachCarPassInfo attachCars;
    attachCars.SetRequestInfo(9, 302, 7, 1, &cars);
    CAttachCarPassInfo bare;
    bare.SetRequestInfo(9, 303, 7, 1, nullptr);
    int laneNumbers[] = {4, -2, 9};
    tagNET_IN_GET_PARKINGSPACE_STATUS statusIn{sizeof statusIn, 0, 1, laneNumbers, 3};
    tagNET_IN_GET_PARKINGSPACE_STATUS noLanes{sizeof noLanes, 0, 1, nullptr, 3};
    CGetParkingSpaceStatus status, statusWithout;
    status.SetRequestInfo(9, 304, 7, &statusIn, nullptr);
    statusWithout.SetRequestInfo(9, 305, 7, &noLanes, nullptr);
    CReqTrafficSnapDestroy destroy(9, 306, 7);
    CDetachParkingSpaceData detachSpace(9, 307, 7, 77);
    CDetachLanesState detachLanes(9, 308, 7, -4);
    CDetachCarPassInfo detachCars(9, 309, 7);

    const struct {
        IPDU* request;
        const char* expected; // without "id" and "session"
    } rows[] = {
        {&instance, R"({"method":"trafficSnap.factory.instance","params":{"channel":3}})"},
        {&attachSpace, R"({"method":"trafficSnap.attachParkingSpaceData","object":7,"params":{"pictureId":77,"proc":null}})"},
        {&attachLanes, R"({"method":"trafficSnap.attachLanesState","object":7,"params":{"condition":{"LaneNumber":-4},"proc":null}})"},
        {&attachCars, R"({"method":"trafficSnap.attachCarPassInfo","object":7,"params":{"condition":null,"proc":9}})"},
        {&bare, R"({"method":"trafficSnap.attachCarPassInfo","object":7})"},
        {&status, R"({"method":"trafficSnap.getParkingSpaceStatus","object":7,"params":{"condition":{"Lane":[4,-2,9]}}})"},
        {&statusWithout, R"({"method":"trafficSnap.getParkingSpaceStatus","object":7,"params":{"condition":null}})"},
        {&destroy, R"({"method":"trafficSnap.destroy","object":7,"params":null})"},
        {&detachSpace, R"({"method":"trafficSnap.detachParkingSpaceData","object":7,"params":{"proc":null,"pictureId":77}})"},
        {&detachLanes, R"({"method":"trafficSnap.detachLanesState","object":7,"params":{"proc":null,"condition":{"LaneNumber":-4}}})"},
        {&detachCars, R"({"method":"trafficSnap.detachCarPassInfo","object":7,"params":{"proc":9,"condition":null}})"},
    };
    for (const auto& row : rows) {
        const std::string text = requestText(*row.request);
        EXPECT_TRUE(devsdktest::jqAccepts({text})) << text;
        EXPECT_TRUE(devsdktest::jqRequestIs(text, row.expected)) << text;
        EXPECT_EQ(std::string::npos, text.substr(0, text.size() - 1).find('\n')) << "one compact line";
    }
    EXPECT_TRUE(devsdktest::jqHolds(requestText(instance), ".id == 4660 and .session == 9"));
}

TEST(TrafficSnapRequests, InstanceAndDetachReplies)
{
    CReqTrafficSnapInstance instance;
    EXPECT_EQ(0, deliverMessage(instance, R"({"result": 7, "id": 1})"));
    EXPECT_EQ(7u, instance.GetObjectId());
    EXPECT_EQ(0, deliverMessage(instance, R"({"id": 2})")) << "no result: the id held so far stands";
    CReqTrafficSnapInstance fresh;
    EXPECT_NE(0, deliverMessage(fresh, R"({"result": 0, "error": {"code": 268894209}})"));
    EXPECT_NE(0, deliverMessage(fresh, R"({"id": 3})"));
    EXPECT_EQ(kBadReply, deliverMessage(fresh, "{not json"));

    CReqTrafficSnapDestroy destroy(1, 2, 3);
    EXPECT_EQ(0, deliverMessage(destroy, R"({"result": true})"));
    EXPECT_EQ(1, destroy.GetRespondTpye());
    EXPECT_NE(0, deliverMessage(destroy, R"({"result": false})"));
    EXPECT_EQ(0, destroy.GetRespondTpye());
}

TEST(TrafficSnapRequests, StatusRepliesUpToTheCapacityAndRefusalsTouchNothing)
{
    std::vector<tagNET_LANE_PARKINGSPACE_STATUS> spaces(2);
    for (auto& space : spaces) space.dwSize = sizeof space;
    tagNET_OUT_GET_PARKINGSPACE_STATUS out{sizeof out, spaces.data(), 2, 0};
    CGetParkingSpaceStatus status;
    status.SetRequestInfo(1, 2, 3, nullptr, &out);
    EXPECT_EQ(0, deliverMessage(status, R"({"result": false, "params": {"status": [{"Lane": 1}]}})"));
    EXPECT_EQ(0, status.GetRespondTpye());
    EXPECT_EQ(0, out.nRetStatus);
    EXPECT_EQ(0, spaces[0].nLane);

    EXPECT_EQ(0, deliverMessage(status, R"({"result": true, "params": {"status": [
        {"Lane": 4, "PictureId": 70, "TrafficCar": {"PlateNumber": "QX-1"}}, {"Lane": 5}, {"Lane": 6}]}})"));
    EXPECT_EQ(1, status.GetRespondTpye());
    EXPECT_EQ(2, out.nRetStatus) << "three elements cut to the capacity";
    EXPECT_EQ(4, spaces[0].nLane);
    EXPECT_EQ(70u, spaces[0].nPictureId);
    EXPECT_STREQ("QX-1", spaces[0].stuTrafficCar.szPlateNumber);
    EXPECT_EQ(5, spaces[1].nLane);
    EXPECT_EQ(kBadReply, deliverMessage(status, "[1, 2]"));
}

TEST(TrafficSnapRequests, CarPassPushesAndTheirTables)
{
    tagNET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 1, &keepCars, 42};
    CAttachCarPassInfo attach;
    attach.SetRequestInfo(9, 1, 7, 0x5150, &in);
    g_pushed = Pushed();
    EXPECT_EQ(0, deliverMessage(attach, R"({"result": true})"));
    EXPECT_EQ(1, attach.GetRespondTpye());
    EXPECT_EQ(0, g_pushed.calls);
    EXPECT_EQ(0, deliverMessage(attach, R"({"method": "client.notifyCarPassInfo", "params": {"info": [
        {"ID": 3, "LaneNumber": 2, "RoadwayNumber": 1, "Speed": 61, "Size": "SMALL", "Action": "leave",
         "Time": "2024-05-06 07:08:09.250"},
        {"ID": "4", "Size": "big", "Action": "Park"}, {"Size": "Huge"}]}})"));
    EXPECT_EQ(2, attach.GetRespondTpye());
    ASSERT_EQ(3u, g_pushed.cars.size());
    EXPECT_EQ(0x5150, g_pushed.handle);
    EXPECT_EQ(42, g_pushed.user);
    const tagNET_CAR_PASS_INFO& first = g_pushed.cars[0];
    EXPECT_EQ(3, first.nId);
    EXPECT_EQ(61, first.nSpeed);
    EXPECT_EQ(1, first.emSize) << "sizes compare without letter case";
    EXPECT_EQ(2, first.emAction);
    EXPECT_EQ(2024u, first.stuPassTime.dwYear);
    EXPECT_EQ(9u, first.stuPassTime.dwSecond);
    EXPECT_EQ(0, g_pushed.cars[1].nId) << "a text where a number belongs leaves 0";
    EXPECT_EQ(2, g_pushed.cars[1].emSize);
    EXPECT_EQ(0, g_pushed.cars[1].emAction);
    EXPECT_EQ(0, g_pushed.cars[2].emSize);

    EXPECT_EQ(0, deliverMessage(attach, R"({"method": "client.notifyCarPassInfo", "params": {"info": []}})"));
    EXPECT_EQ(2, g_pushed.calls) << "an empty list still reaches the subscriber";
    EXPECT_TRUE(g_pushed.cars.empty());
    EXPECT_EQ(0, deliverMessage(attach, R"({"method": "client.notifyCarPassInfo", "params": {"info": {}}})"));
    EXPECT_EQ(2, g_pushed.calls) << "no list: nothing to hand on";
    EXPECT_EQ(kBadReply, deliverMessage(attach, R"({"method": "client.notifyLanesState", "params": {"info": []}})"));
    EXPECT_EQ(kBadReply, deliverMessage(attach, R"({"params": {}})"));
    EXPECT_EQ(kBadReply, deliverMessage(attach, R"({"result": false})"));
    EXPECT_EQ(2, g_pushed.calls);
}

TEST(TrafficSnapRequests, LaneAndParkingSpacePushes)
{
    tagNET_IN_ATTACH_LANES_STATE lanesIn{sizeof lanesIn, 1, 2, &keepLanes, 8};
    CAttachLanesState lanes;
    lanes.SetRequestInfo(9, 1, 7, 0x77, &lanesIn);
    g_pushed = Pushed();
    EXPECT_EQ(0, deliverMessage(lanes, R"({"method": "client.notifyLanesState", "params": {}})"));
    EXPECT_EQ(2, lanes.GetRespondTpye());
    EXPECT_EQ(0, g_pushed.calls) << "no state: nothing handed on";
    EXPECT_EQ(0, deliverMessage(lanes, R"({"method": "client.notifyLanesState", "params": {"state": {
        "LaneInfo": [{"LaneNumber": 2, "JamState": "Clear"}], "LightInfo": {"Left": "Green"}}}})"));
    ASSERT_EQ(1, g_pushed.calls);
    EXPECT_EQ(1, g_pushed.lanes.nLaneNum);
    EXPECT_EQ(1, g_pushed.lanes.stuLaneInfo[0].emJamState);
    EXPECT_EQ(2, g_pushed.lanes.stuLightInfo.emLeftLight);
    EXPECT_EQ(sizeof(tagNET_TRAFFIC_LANE_INFO), g_pushed.lanes.stuLaneInfo[31].dwSize);

    tagNET_IN_ATTACH_PARKINGSPACE spaceIn{sizeof spaceIn, 0, 1, 5, &keepSpace, 3};
    CAttachParkingSpaceData space;
    space.SetRequestInfo(9, 1, 7, 0x78, &spaceIn);
    const std::string json = R"({"method": "client.notifySnapData", "params": {"length": 4}})";
    EXPECT_EQ(0, deliverMessage(space, json, std::string("\x01\x02\x03\x04", 4)));
    EXPECT_EQ(std::string("\x01\x02\x03\x04", 4), g_pushed.data);
    EXPECT_EQ(static_cast<int>(json.size() + 4), g_pushed.messageLength);
    // A stated length beyond the message hands on only what arrived.
    const std::string longer = R"({"method": "client.notifySnapData", "params": {"length": 4000000}})";
    EXPECT_EQ(0, deliverMessage(space, longer, "ab"));
    EXPECT_EQ("ab", g_pushed.data);
    EXPECT_EQ(0, deliverMessage(space, R"({"method": "client.notifySnapData", "params": {}})", "xyz"));
    EXPECT_EQ("", g_pushed.data) << "no length: 0";
}
