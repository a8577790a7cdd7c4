// The linkage settings, the trigger mode and the head the detection records
// read from "Data" themselves.
#include <cstdint>
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"
#include "events/ReqListenEvent.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"

using eventtest::DecodedEvent;
using eventtest::EventCase;

namespace {

QX_MSG_HANDLE_EX handlerOf(const std::string& literal, uint32_t flags = 0)
{
    DuzADE::Json::Value handler;
    const std::string text = eventtest::py(literal);
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), handler)) << literal;
    QX_MSG_HANDLE_EX out{};
    out.dwLinkFlags = flags;
    EXPECT_EQ(-1, CReqListenEvent::Parse_EventHandler(handler, &out));
    return out;
}

} // namespace

TEST(EventHandler, ChannelsPtzLinksMailAndFlags)
{
    const QX_MSG_HANDLE_EX h = handlerOf(
        "{'RecordEnable': True, 'RecordChannels': [0, 31, 32, -1], 'AlarmOutEnable': False, 'AlarmOutChannels': [2],"
        " 'AlarmOutLatch': 10, 'PtzLinkEnable': True, 'PtzLink': [['Preset', 3, 0, 0, 2], [None, None, 0, 0, 5],"
        " ['Tour', 7, 0, 0, 32], ['preset', 1, 0, 0, 6]], 'SnapshotChannels': [15, 16], 'SnapshotPeriod': 258,"
        " 'MailDetail': {'AttachmentType': 'VIDEO', 'MaxSize': 5000, 'MaxTimeLength': 300}, 'MessageEnable': True,"
        " 'LogEnable': False, 'MMSEnable': True, 'MonitorTour': [{'Enable': True, 'Channels': [1, 40]}],"
        " 'MatrixEnable': True, 'BeepEnable': 'true', 'Dejitter': 5}",
        0x100 | 0x040);
    std::string record(h.byRecordChannels, h.byRecordChannels + 32);
    EXPECT_EQ(std::string("\1") + std::string(30, '\0') + "\1", record);
    EXPECT_EQ(1, h.byAlarmOutChannels[2]);
    EXPECT_EQ(10u, h.dwAlarmOutLatch);
    EXPECT_EQ(0x2u | 0x4u | 0x10u | 0x100u, h.dwLinkFlags); // a text "true" leaves the beep bit as it was
    EXPECT_EQ(1, h.stPtzLink[2].iType);
    EXPECT_EQ(3, h.stPtzLink[2].iValue);
    EXPECT_EQ(1, h.stPtzLink[5].iType); // the element before lends what this one lacks
    EXPECT_EQ(3, h.stPtzLink[5].iValue);
    EXPECT_EQ(0, h.stPtzLink[6].iType); // types compare exactly
    EXPECT_EQ(1, h.stPtzLink[6].iValue);
    EXPECT_EQ(1, h.bySnapshotChannels[15]);
    EXPECT_EQ(0, h.bySnapshotChannels[16]);
    EXPECT_EQ(2, h.bySnapshotPeriod);
    EXPECT_EQ(1, h.byMailAttachmentType);
    EXPECT_EQ(4, h.byMailMaxSizeKB);
    EXPECT_EQ(44, h.byMailMaxTimeLength);
    EXPECT_EQ(1, h.byMessageEnable);
    EXPECT_EQ(0, h.byLogEnable);
    EXPECT_EQ(1, h.byMmsEnable);
    EXPECT_EQ(1, h.byMatrixEnable);
    EXPECT_EQ(1, h.byTourChannels[1]);
    EXPECT_EQ(5u, h.dwDejitter);

    EXPECT_EQ(0, handlerOf("{'MailDetail': {'MaxSize': -1023}}").byMailMaxSizeKB);
    EXPECT_EQ(0x2u, handlerOf("{'RecordEnable': 'true'}", 0x2).dwLinkFlags);
    EXPECT_EQ(0u, handlerOf("{'RecordEnable': False}", 0x2).dwLinkFlags);
}

TEST(EventHandler, LinkedToTheLocalAlarmBesideItsData)
{
    eventtest::runCases({
        {"{'Code': 'AlarmLocal', 'EventHandler': {'RecordChannels': [3]}, 'Data': {'Name': 'door'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_LOCAL_ALARM_INFO>();
             EXPECT_EQ(0xFBu, r.stuEventHandler.dwSupportedActions);
             EXPECT_EQ(1, r.stuEventHandler.byRecordChannels[3]);
             EXPECT_STREQ("door", r.szName);
         }},
        {"{'Code': 'AlarmLocal', 'Data': {'EventHandler': {'RecordChannels': [3]}, 'SenseMethod': 'Nothing',"
         " 'DefenceAreaType': 'Delay'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_LOCAL_ALARM_INFO>();
             EXPECT_EQ(0, r.stuEventHandler.byRecordChannels[3]); // only beside "Data"
             EXPECT_EQ(-1, r.emSenseType);
             EXPECT_EQ(2, r.emDefenceAreaType);
         }},
    });
}

TEST(SharedEventParsers, TriggerModeAndTheHeadReadFromData)
{
    const auto mode = [](const char* literal) {
        DuzADE::Json::Value data;
        const std::string text = eventtest::py(literal);
        DuzADE::Json::ReadText(text.data(), text.size(), data);
        return CReqListenEvent::ParseTriggerMode(data);
    };
    EXPECT_EQ(2, mode("{'TriggerMode': 'keyboard'}"));
    EXPECT_EQ(3, mode("{'TriggerMode': 'RemoteControl'}"));
    EXPECT_EQ(0, mode("{'TriggerMode': 'Telepathy'}"));
    EXPECT_EQ(0, mode("{}"));

    eventtest::runCases({
        {"{'Code': 'VideoMotion', 'Action': 'Start', 'Index': 2, 'Data': {'UTC': 0, 'EventID': -5}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_MOTIONDETECT_INFO>();
             EXPECT_EQ(static_cast<int>(sizeof r), r.dwSize);
             EXPECT_EQ(1970u, r.UTC.dwYear);
             EXPECT_EQ(1u, r.UTC.dwMonth);
             EXPECT_EQ(1u, r.UTC.dwDay);
             EXPECT_EQ(0.0, r.PTS);
             EXPECT_EQ(-5, r.nEventID); // read signed here
             EXPECT_EQ(1, r.nEventAction);
             EXPECT_EQ(2, r.nChannelID);
         }},
    });
}
