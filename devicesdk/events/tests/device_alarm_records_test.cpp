// The later video-state, identity-card, snapshot and device alarm records,
// read from events python3 wrote.
#include <cstdint>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/AlarmSdk.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "events/SubParsedTrafficRecords.h"

using namespace realpicturetest;

TEST(DeviceAlarmRecords, IdentityCardKeepsItsOwnGroupAndReadsDates)
{
    const Decoded out = notification("'Events': [{'Code': 'TrafficIdle', 'Data': {'GroupID': 7}},"
                                     "{'Code': 'CitizenIDCard', 'Data': {'GroupID': 4, 'Sex': 9, 'End': 'Endless', "
                                     "'Birth': '1990-02-03', 'Citizen': 'c'}},"
                                     "{'Code': 'TrafficIdle', 'Data': {}}]");
    ASSERT_EQ(out.nodes.size(), 3u);
    const auto& card = out.record<tagDEV_EVENT_CITIZENIDCARD_INFO>(1);
    EXPECT_EQ(card.nGroupID, 4);
    EXPECT_EQ(card.emSex, 3);
    EXPECT_EQ(card.bLongTimeValidFlag, 1);
    EXPECT_EQ(card.stuEnd.dwYear, 0u);
    EXPECT_EQ(card.stuBirth.dwYear, 1990u);
    EXPECT_EQ(card.stuBirth.dwDay, 3u);
    EXPECT_STREQ(card.szCitizen, "c");
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_IDLE_INFO>(2).stuFileInfo.nGroupId, 7u);

    const struct {
        std::string data;
        int sex;
        int endless;
        unsigned int endYear;
    } cases[] = {{"{'Sex': '1', 'End': '2030-05-06'}", 0, 0, 2030},
                 {"{'Sex': 2, 'End': 'endless'}", 2, 0, 0},
                 {"{'Sex': 5}", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Decoded out = oneEvent("CitizenIDCard", c.data);
        const auto& id = out.record<tagDEV_EVENT_CITIZENIDCARD_INFO>(0);
        EXPECT_EQ(id.emSex, c.sex);
        EXPECT_EQ(id.bLongTimeValidFlag, c.endless);
        EXPECT_EQ(id.stuEnd.dwYear, c.endYear);
    }
}

TEST(DeviceAlarmRecords, StatesModesAndIndexes)
{
    const struct {
        const char* action;
        int state;
    } rfid[] = {{"Start", 0}, {"Stop", 1}, {"Pulse", 1}, {nullptr, 1}};
    for (const auto& r : rfid) {
        SCOPED_TRACE(r.action ? r.action : "none");
        const std::string action = r.action ? std::string("'Action': '") + r.action + "', " : "";
        const Decoded out = notification("'Events': [{'Code': 'RFIDInfo', " + action + "'Data': {}}]");
        EXPECT_EQ(out.record<tagDEV_EVENT_ALARM_RFID_INFO>(0).emState, r.state);
    }
    EXPECT_EQ(oneEvent("VideoStatic", "{'Mode': 'INDOOR'}").record<tagDEV_EVENT_VIDEOSTATIC_INFO>(0).emStaticMode, 1);
    EXPECT_EQ(oneEvent("VideoStatic", "{'Mode': 'Garden'}").record<tagDEV_EVENT_VIDEOSTATIC_INFO>(0).emStaticMode, 0);
    EXPECT_EQ(oneEvent("VideoTiming", "{'PTS': 9.7}").record<tagDEV_EVENT_VIDEOTIMING_INFO>(0).PTS, 9);

    const Decoded inElement = notification("'Events': [{'Code': 'AnalogAlarm', 'Index': 5, 'Data': {}}]");
    EXPECT_EQ(inElement.record<tagDEV_EVENT_ALARM_ANALOGALRM_INFO>(0).nIndex, 5);
    EXPECT_EQ(oneEvent("AnalogAlarm", "{'Index': 5}").record<tagDEV_EVENT_ALARM_ANALOGALRM_INFO>(0).nIndex, 0);

    // Timed snapshots come also without "Data": the file time is kept.
    const Decoded snap = notification("'Time': '2021-03-04 05:06:07', 'Events': [{'Code': 'SnapByTime'}]");
    ASSERT_EQ(snap.nodes.size(), 1u);
    EXPECT_EQ(snap.record<tagDEV_EVENT_SNAPBYTIME_INFO>(0).stuFileTime.dwYear, 2021u);
    EXPECT_EQ(snap.record<tagDEV_EVENT_SNAPBYTIME_INFO>(0).szName[0], '\0');
    const Decoded check = notification("'Time': '2021-03-04 05:06:07', 'Events': [{'Code': 'NetPlayCheck', 'Data': {}}]");
    EXPECT_EQ(check.record<tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO>(0).stuTime.dwMonth, 3u);
    EXPECT_EQ(oneEvent("PicInfo", "{'PTS': 3.5}").record<tagDEV_EVENT_ALARM_PIC_INFO>(0).PTS, 3);
    EXPECT_EQ(oneEvent("PtzPreset", "{'PresetID': 4}").nodes.size(), 1u);
}
