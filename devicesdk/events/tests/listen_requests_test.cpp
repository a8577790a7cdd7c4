// The listen streams' requests: their texts, how replies and pushes are read
// into results and events, and the head every pushed event passes through.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <cstdint>

#include "EventStreamTestSupport.h"
#include "JqRequest.h"
#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "events/ReqListenEvent.h"
#include "events/TransportEvents.h"

using eventtest::DecodedEvent;
using eventtest::eventText;

namespace {

// The events of a request, taken out of its list as the alarm module takes them.
std::vector<__EVENT_DATA> take(CRequest& request)
{
    std::vector<__EVENT_DATA> events;
    request.m_csEventData.Lock();
    for (__EVENT_DATA* event : request.m_lstEventData) {
        events.push_back(*event);
        FreeEventRecord(event->nEventType, event->pEventData);
        delete event;
    }
    request.m_lstEventData.clear();
    request.m_csEventData.UnLock();
    return events;
}

} // namespace

TEST(ListenRequests, RequestTextsCarryTheirMembers)
{
    struct Case {
        const char* name;
        int type;
        tagReqPublicParam header;
        const char* filter;
    };
    const Case cases[] = {
        {"instance", kListenInstance, {77, 5 * 256 + 20, 0},
         R"(. == {"id":1300,"method":"eventManager.factory.instance","params":null,"session":77})"},
        {"attach", kListenAttach, {77, 6 * 256 + 37, 9001},
         R"(. == {"id":1573,"method":"eventManager.attach","object":9001,"params":{"codes":["All"]},"session":77})"},
        {"another type", 5, {77, 1, 2}, ". == null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReqListenEvent request;
        request.m_nRequestType = c.type;
        request.SetRequestInfo(c.header);
        int length = 0;
        const std::string text = request.Serialize(length);
        EXPECT_EQ(static_cast<size_t>(length), text.size());
        EXPECT_EQ('\n', text.back());
        EXPECT_TRUE(devsdktest::jqHolds(text, c.filter)) << text;
    }
}

TEST(ListenRequests, RepliesAndPushes)
{
    struct Case {
        const char* name;
        int type;
        std::string text;
        int answer;
        int respondType;
        uint32_t result;
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {"instance reply", kListenInstance, R"({"result":4294967295})", 1, -1, 0xFFFFFFFF, {}},
        {"instance reply names its object", kListenInstance, R"({"result":12})", 1, -1, 12, {}},
        {"instance reply without a result", kListenInstance, R"({"id":3})", 1, -1, 0xFFFFFFFF, {}},
        {"attach accepted", kListenAttach, R"({"result":true})", 1, 0, 1, {}},
        {"attach refused", kListenAttach, R"({"result":false})", 1, 0, 0, {}},
        {"not JSON", kListenAttach, "{\"result\"", 0, -1, 0xFFFFFFFF, {}},
        {"empty event list", kListenAttach,
         R"({"method":"client.notifyEventStream","params":{"eventList":[]}})", 0, 1, 0xFFFFFFFF, {}},
        {"event list not an array", kListenAttach,
         R"({"method":"client.notifyEventStream","params":{"eventList":{"Code":"VideoInInvalid"}}})", 0, 1, 0xFFFFFFFF,
         {}},
        {"another method", kListenAttach,
         R"({"method":"client.notifyOther","params":{"eventList":[{"Code":"VideoInInvalid"}]}})", 0, 1, 0xFFFFFFFF, {}},
        {"unknown code between two", kListenAttach,
         R"({"method":"CLIENT.notifyEventStream","params":{"eventList":[{"Code":"VideoInInvalid"},{"Code":"Unknown"},)"
         R"({"Code":"RecordFailure"}]}})",
         1, 1, 0xFFFFFFFF, {0x2166, 0x2164}},
        {"only names without a record", kListenAttach,
         R"({"method":"client.notifyEventStream","params":{"eventList":[{"Code":"CIDEvent"},{"Code":"NodeActive"},)"
         R"({"Code":"recordfailure"}]}})",
         0, 1, 0xFFFFFFFF, {}},
        {"another request type", 5, R"({"result":true})", 0, -1, 0xFFFFFFFF, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReqListenEvent request;
        request.m_nRequestType = c.type;
        EXPECT_EQ(c.answer, request.Deserialize(c.text.c_str(), static_cast<int>(c.text.size())));
        EXPECT_EQ(c.respondType, request.GetRespondTpye());
        EXPECT_EQ(c.result, request.m_nResult);
        std::vector<int> codes;
        for (const __EVENT_DATA& event : take(request)) codes.push_back(event.nEventType);
        EXPECT_EQ(c.codes, codes);
    }
}

TEST(ListenRequests, AcknowledgementsAndTheBinaryPart)
{
    // A push as the alarm module hands it over: text, eight zero bytes, binary part.
    std::string text = R"({"method":"client.notifyEventStream","params":{"eventList":[)"
                       R"({"Code":"VideoInInvalid","Data":{"EventID":0}},)"
                       R"({"Code":"Fingerprint","Data":{"EventID":9,"ACK":-1,"CollectResult":true,)"
                       R"("FingerprintPacket":{"Length":3,"Count":1}}},)"
                       R"({"Code":"RecordFailure","Data":{"ACK":4294967295}}]}})";
    const int jsonLength = static_cast<int>(text.size()) + 8;
    text += std::string(8, '\0') + "BIN";
    CReqListenEvent request;
    request.m_nRequestType = kListenAttach;
    ASSERT_EQ(1, request.Deserialize(text.data(), jsonLength, 3));
    ASSERT_EQ(3u, request.m_lstEventData.size());
    const auto* print = static_cast<const tagALARM_FINGER_PRINT_INFO*>((*std::next(request.m_lstEventData.begin()))->pEventData);
    EXPECT_EQ("BIN", std::string(print->szFingerPrintInfo, 3));
    const auto events = take(request);
    EXPECT_EQ(1, events[0].bEventIDValid);
    EXPECT_EQ(0, events[0].nEventID);
    EXPECT_EQ(0, events[0].bACKValid);
    EXPECT_EQ(9, events[1].nEventID);
    EXPECT_EQ(1, events[1].bACKValid);
    EXPECT_EQ(0u, events[1].nACK); // a negative ACK is no unsigned number
    EXPECT_EQ(0, events[2].bEventIDValid);
    EXPECT_EQ(0xFFFFFFFFu, events[2].nACK);
}

TEST(EventHead, ActionStopFlagAndChannel)
{
    struct Case {
        const char* rest;
        int action;
        int stopped;
        uint32_t channel;
    };
    const Case cases[] = {
        {"", 0, 1, 0},
        {"'Action': 'start', 'Index': 3", 1, 0, 3},
        {"'Action': 'Stop', 'Index': 4294967295", 2, 1, 0xFFFFFFFF},
        {"'Action': 'State', 'Index': -1", 3, 1, 0xFFFFFFFF},
        {"'Action': 'Pulse', 'Index': '3'", 0, 1, 0},
        {"'Action': 'Later', 'Index': 4294967296", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        DecodedEvent clear(eventText("AlarmClear", c.rest));
        ASSERT_TRUE(clear.ok);
        EXPECT_EQ(c.action, clear.as<tagALARM_ALARMCLEAR_INFO>().nEventAction);
        EXPECT_EQ(c.channel, static_cast<uint32_t>(clear.as<tagALARM_ALARMCLEAR_INFO>().nChannelID));
        DecodedEvent failure(eventText("RecordFailure", c.rest));
        EXPECT_EQ(c.stopped, failure.as<tagALARM_RECORD_FAILED_INFO>().bStopped);
    }
}

TEST(EventHead, GeneralInformation)
{
    const std::string name(200, 'n');
    DecodedEvent flow(eventText("TrafficFlowInfo", "'Index': 2, 'Data': {'Name': '" + name +
                                                  "', 'PTS': 1.5, 'UTC': 86461, 'UTCMS': 250, 'EventID': 4000000000}"));
    ASSERT_TRUE(flow.ok);
    const auto& r = flow.as<tagALARM_TRAFFIC_FLOW_INFO>();
    EXPECT_EQ(-1, r.nChannelID); // the request's channel, unset
    EXPECT_EQ(2, r.nLaneChannel);
    EXPECT_EQ(std::string(127, 'n'), r.szName);
    EXPECT_DOUBLE_EQ(1.5, r.PTS);
    EXPECT_EQ(1970u, r.UTC.dwYear);
    EXPECT_EQ(2u, r.UTC.dwDay);
    EXPECT_EQ(1u, r.UTC.dwMinute);
    EXPECT_EQ(1u, r.UTC.dwSecond);
    EXPECT_EQ(250u, r.UTC.dwMillisecond);
    EXPECT_EQ(4000000000u, r.nEventID);
    EXPECT_EQ(1, flow.event.bEventIDValid);

    DecodedEvent set(eventText("TrafficFlowInfo", ""), nullptr, 0, 6);
    EXPECT_EQ(6, set.as<tagALARM_TRAFFIC_FLOW_INFO>().nChannelID);
    EXPECT_EQ(0, set.event.bEventIDValid);
    EXPECT_EQ(0, set.event.nEventID);

    DecodedEvent local(eventText("AlarmLocal", "'Data': {'Count': 7}"));
    EXPECT_EQ(7, local.as<tagALARM_LOCAL_ALARM_INFO>().nEventCount);
}

TEST(EventHead, TextsThatAreNoEvent)
{
    __EVENT_DATA event{};
    CReqListenEvent decoder;
    EXPECT_FALSE(decoder.ParseEventInfo(std::string("{\"Code\":"), event, nullptr, 0));
    EXPECT_FALSE(decoder.ParseEventInfo(std::string("[1,2]"), event, nullptr, 0));
    EXPECT_EQ(nullptr, event.pEventData);
}
