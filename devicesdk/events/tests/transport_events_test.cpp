// The vehicle, GPS and transport records from their edge cases.
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "events/TransportEvents.h"

using eventtest::DecodedEvent;

namespace {

// "[from, ..., to - 1]"
std::string range(int from, int to)
{
    // range(0, 3) gives "[0,1,2,]". A Python list may end in a comma, but strict JSON may not, so
    // this text is fit for Python-style event data only. When from is not below to, the result is
    // "[]".
    std::string list = "[";
    for (int i = from; i < to; ++i) list += std::to_string(i) + ",";
    return list + "]";
}

} // namespace

// Every row pairs an event text with a check that names the record structure it expects through
// as<>(). The rows sit at the edges of the readers: lists longer than their arrays, an object
// where a list is expected, names in the wrong case, and missing keys. A new row must name the
// structure that belongs to its Code, as the text alone does not tie the two together.
TEST(TransportEvents, Table)
{
    eventtest::runCases({
        {"{'Code': 'CoilFault', 'Action': 'Start', 'Index': 2, 'Data': {'DevID': [7, 8, 9], 'Lane': 4}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<__ALARM_WINGDING_INFO>();
             EXPECT_EQ(3, r.nDevIDCount);
             EXPECT_EQ(9u, r.nDevIDs[2]);
             // The single device number repeats the first entry of the DevID list.
             EXPECT_EQ(7u, r.nDeviceID);
             EXPECT_EQ(4u, r.nDriveWayID);
             // For this record Start is 1 and, in the next row, Stop is 0. The tyre record uses a
             // different field, where State gives 3.
             EXPECT_EQ(1, r.nState);
             // The channel comes from Index, which stands outside Data.
             EXPECT_EQ(2, r.nChannelID);
         }},
        {"{'Code': 'CoilFault', 'Action': 'Stop', 'Data': {'DevID': " + range(1, 11) + "}}",
         [](const DecodedEvent& d) {
             // The list holds the ten numbers 1 to 10, and the count is cut to eight together with
             // the entries.
             EXPECT_EQ(8, d.as<__ALARM_WINGDING_INFO>().nDevIDCount);
             EXPECT_EQ(0, d.as<__ALARM_WINGDING_INFO>().nState);
         }},
        {"{'Code': 'VBSMAlarm', 'Data': {'AlarmType': 'Weight', 'MaxGoodsWeight': 9, 'WeightChange': -3}}",
         [](const DecodedEvent& d) {
             // 'Weight' gives 2, while 'weight' in the next row gives 0, so the case of the name
             // matters.
             EXPECT_EQ(2, d.as<tagALARM_VBSM_ALARM_INFO>().emAlarmType);
             EXPECT_EQ(9u, d.as<tagALARM_VBSM_ALARM_INFO>().nMaxGoodsWeight);
             // The change in weight is signed and must keep its minus.
             EXPECT_EQ(-3, d.as<tagALARM_VBSM_ALARM_INFO>().nWeightChange);
         }},
        {"{'Code': 'VBSMAlarm', 'Data': {'AlarmType': 'weight'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_VBSM_ALARM_INFO>().emAlarmType); }},
        {"{'Code': 'TyreInfoEvent', 'Action': 'State', 'Data': {'TyreInfo': [{'SensorID': " + range(0, 25) + ","
         " 'AlarmFlag': 'Puncture', 'Pressure': 2.5}, {'SensorID': [1, 2, 3], 'TyreNum': 6}]}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagEVENT_TYRE_INFO>();
             // Both tyres are read through a pointer below, so the count and the pointer are
             // asserted before anything is read through them.
             ASSERT_EQ(2, r.nTyreCount);
             ASSERT_NE(nullptr, r.pstuTyres);
             EXPECT_EQ(3, r.nAction);
             // 25 sensor numbers are sent and 20 are kept. Since the list starts at 0, slot 19
             // holding 19 shows that the last kept entry is in its proper place.
             EXPECT_EQ(20, r.pstuTyres[0].nSensorIDCount);
             EXPECT_EQ(19, r.pstuTyres[0].nSensorIDs[19]);
             EXPECT_EQ(7, r.pstuTyres[0].emAlarmState);
             EXPECT_FLOAT_EQ(2.5f, r.pstuTyres[0].fPressure);
             EXPECT_EQ(3, r.pstuTyres[1].nSensorIDCount);
             // The second tyre has three sensors, and the slot after them must be 0, not a
             // leftover from the first tyre.
             EXPECT_EQ(0, r.pstuTyres[1].nSensorIDs[3]);
             // With no AlarmFlag the state is 0; 'Puncture' gave 7 for the first tyre.
             EXPECT_EQ(0, r.pstuTyres[1].emAlarmState);
             EXPECT_EQ(6u, r.pstuTyres[1].nTyreNum);
         }},
        {"{'Code': 'TyreInfoEvent', 'Data': {'TyreInfo': {'TyreNum': 1}}}",
         [](const DecodedEvent& d) {
             // TyreInfo is an object here and not a list. It is not taken as one tyre: the count
             // is 0 and the pointer stays null.
             EXPECT_EQ(0, d.as<tagEVENT_TYRE_INFO>().nTyreCount);
             EXPECT_EQ(nullptr, d.as<tagEVENT_TYRE_INFO>().pstuTyres);
         }},
        {"{'Code': 'EnclosureAlarm', 'Data': {'AlarmType': ['LimitSpeed', 'loadgoods'], 'AlarmDetail': 'Overspeed',"
         " 'State': 'Legal', 'CurrentTime': '2026-12-19 13:05', 'LimitSpeed': 60}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_ENCLOSURE_ALARM_INFO>();
             // 9 is 8 + 1: the names in the list are gathered as bits in one value. The row after
             // this sends a single name as plain text instead of a list, and that is accepted too.
             EXPECT_EQ(9u, r.dwAlarmType);
             EXPECT_EQ(4u, r.dwAlarmDetail);
             EXPECT_EQ(2, r.emState);
             EXPECT_EQ(2026u, r.stuTime.dwYear);
             EXPECT_EQ(5u, r.stuTime.dwMinute);
             // The time was sent without seconds. Hour and minute are still read, and the seconds
             // become 0.
             EXPECT_EQ(0u, r.stuTime.dwSecond);
             EXPECT_EQ(60, r.nLimitSpeed);
         }},
        {"{'Code': 'EnclosureAlarm', 'Data': {'AlarmType': 'DriveAllow'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2u, d.as<tagALARM_ENCLOSURE_ALARM_INFO>().dwAlarmType); }},
        {"{'Code': 'AuxiliaryDevState', 'Data': {'CarDetector': 'Broken', 'LED': 'OnLine', 'ICCardStatus': 'FullCards',"
         " 'WorkMode': 'Online'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_AUXILIARY_DEV_STATE_INFO>();
             // 'Broken' gives -1, whereas a missing CarDetector gives 0 in the next row. Code that
             // reads the state can tell the two apart.
             EXPECT_EQ(-1, r.emCarDetectorState);
             EXPECT_EQ(1, r.emLEDState);
             // No key was sent for this board, so it stays 0 next to the states that were.
             EXPECT_EQ(0, r.emICDetectBoardState);
             EXPECT_EQ(3, r.emICCardStatus);
             EXPECT_EQ(2, r.emWorkMode);
         }},
        {"{'Code': 'AuxiliaryDevState', 'Data': {}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_AUXILIARY_DEV_STATE_INFO>().emCarDetectorState); }},
        {"{'Code': 'ParkingCard', 'Data': {'Type': 'send', 'CardNo': 3000000000, 'Plate': 'ABC-123'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_PARKING_CARD_INFO>().emType);
             // 3000000000 is above 2147483647, the largest signed 32-bit number, so it survives
             // only if it is read as unsigned.
             EXPECT_EQ(3000000000u, d.as<tagALARM_PARKING_CARD_INFO>().dwCardNo);
             EXPECT_STREQ("ABC-123", d.as<tagALARM_PARKING_CARD_INFO>().szPlate);
         }},
        {"{'Code': 'GPS', 'Data': {'Speed': 12.5, 'SatelliteCount': 7}}",
         [](const DecodedEvent& d) {
             // The event type is checked along with the record here, which ties the code 'GPS' to
             // 0x2143.
             EXPECT_EQ(0x2143, d.event.nEventType);
             EXPECT_DOUBLE_EQ(12.5, d.as<_NET_GPS_STATUS_INFO>().speed);
             EXPECT_EQ(7, d.as<_NET_GPS_STATUS_INFO>().starCount);
         }},
        {"{'Code': 'MissionConfirm', 'Data': {'Action': 'no', 'Title': 'T'}}",
         [](const DecodedEvent& d) {
             // 'Action' lies inside Data here and holds the answer, not the Start or Stop of the
             // event; 'no' is stored as 2.
             EXPECT_EQ(2, d.as<tagALARM_MISSION_CONFIRM_INFO>().emConfirmType);
             EXPECT_STREQ("T", d.as<tagALARM_MISSION_CONFIRM_INFO>().szTitle);
         }},
        {"{'Code': 'VehicleStandingOverTime', 'Data': {'Time': '2026-1-2 3:4:5', 'UTC': 86400, 'EventConfirm': True}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_VEHICLE_STANDING_OVER_TIME_INFO>();
             // The local time is written without leading zeros, 3:4:5, and must still split
             // correctly.
             EXPECT_EQ(4u, r.stuTime.dwMinute);
             // 86400 seconds are exactly one day, so the UTC time falls on 2 January 1970. The raw
             // number is kept beside it.
             EXPECT_EQ(2u, r.stuUTCTime.dwDay);
             EXPECT_EQ(86400u, r.nUTC);
             EXPECT_EQ(1, r.bEventConfirm);
         }},
        {"{'Code': 'TicketStatistic', 'Data': {'Count': {'Normal': 4, 'Driver': 1}, 'Price': {'Subsidy': 20},"
         " 'Time': '2026-12-19 10:00:00'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TICKET_STATISTIC_INFO>();
             // Count and Price are nested objects, and their members are spread over flat fields
             // of the record.
             EXPECT_EQ(4, r.nNormalCount);
             EXPECT_EQ(1, r.nDriverCount);
             EXPECT_EQ(20, r.nSubsidyPrice);
             EXPECT_EQ(10u, r.stuTime.dwHour);
         }},
    });
}
