// The event stream's records from 0x31A5 on, from their edge cases.
#include <cstdint>
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "rpc/PersonReaders.h"
#include "events/RadiometryAlarms.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/RadiometrySdk.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "rpc/LegacyEventHandler.h"
#include "events/VehicleRailEvents.h"

using eventtest::DecodedEvent;

namespace {

// A Python list of `n` elements made by `element(i)`.
std::string listOf(int n, const std::function<std::string(int)>& element)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += element(i) + ",";
    return list + "]";
}

std::string numbers(int n)
{
    return listOf(n, [](int i) { return std::to_string(i); });
}

} // namespace

TEST(LaterEventRecords, CodesWithoutARecord)
{
    for (const char* name : {"AlarmCutLine", "NoSuchEvent"}) {
        DecodedEvent d(eventtest::eventText(name, "'Data': {}"));
        EXPECT_FALSE(d.ok) << name;
        EXPECT_EQ(nullptr, d.event.pEventData);
    }
    DecodedEvent known(eventtest::eventText("AlarmCutLine", ""));
    EXPECT_EQ(0x320B, known.event.nEventType);
}

TEST(LaterEventRecords, AccessControlLocksAndPanels)
{
    eventtest::runCases({
        {"{'Code': 'ProfileAlarmTransmit', 'Data': {'SenseMethod': 'Unknown', 'DevSrcType': 'smartlock'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_PROFILE_ALARM_TRANSMIT_INFO>().emSenseMethod);
             EXPECT_EQ(3, d.as<tagALARM_PROFILE_ALARM_TRANSMIT_INFO>().emDevSrcType);
         }},
        {"{'Code': 'ProfileAlarmTransmit', 'Data': {'AlarmType': 'Duress'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_PROFILE_ALARM_TRANSMIT_INFO>().emSenseMethod);
             EXPECT_EQ(4, d.as<tagALARM_PROFILE_ALARM_TRANSMIT_INFO>().emAlarmType);
         }},
        {"{'Code': 'AccessControlCardOperate', 'Data': {'ActionType': 'update'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_ACCESS_CARD_OPERATE_INFO>().emResult);
             EXPECT_EQ(2, d.as<tagALARM_ACCESS_CARD_OPERATE_INFO>().emActionType);
         }},
        {"{'Code': 'AccessControlCardOperate', 'Data': {'Result': 0}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_ACCESS_CARD_OPERATE_INFO>().emResult); }},
        {"{'Code': 'AccessControlCardOperate', 'Data': {'Result': 7}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_ACCESS_CARD_OPERATE_INFO>().emResult); }},
        {"{'Code': 'AlarmSubSystemStatus', 'Data': {'Status': 'allarming', 'UTC': 60}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(4, d.as<tagALARM_SUBSYSTEM_STATUS_INFO>().emState);
             EXPECT_EQ(1u, d.as<tagALARM_SUBSYSTEM_STATUS_INFO>().stuTime.dwMinute);
         }},
        {"{'Code': 'RFIDInfo', 'Data': {'RFID': " + listOf(12, [](int i) { return "'tag" + std::to_string(i) + "'"; }) +
             "}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(10, d.as<tagALARM_RFID_INFO>().nValidCount);
             EXPECT_STREQ("tag9", d.as<tagALARM_RFID_INFO>().szRFIDNum[9]);
         }},
        {"{'Code': 'RFIDInfo', 'Data': {'RFID': 'tag'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_RFID_INFO>().nValidCount); }},
        {"{'Code': 'Cabinet', 'Action': 'Stop', 'Data': {'LinkChannel': " + numbers(40) + ", 'Type': 'Close'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_CABINET_INFO>();
             EXPECT_EQ(16, r.nLinkChannelNum);
             EXPECT_EQ(15, r.nLinkChannel[15]);
             EXPECT_EQ(2, r.emDoorState);
             EXPECT_EQ(2, r.stuHead.nAction);
         }},
        {"{'Code': 'TelephoneCheck', 'Action': 'Start', 'Data': {'Action': 'ComeOut', 'Telephone': '123'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_TELEPHONE_CHECK_INFO>().emCallingAction);
             EXPECT_STREQ("123", d.as<tagALARM_TELEPHONE_CHECK_INFO>().szTelephoneNum);
         }},
        {"{'Code': 'PoliceCheck', 'Action': 'Stop', 'Data': {'Type': 'Signout', 'PTS': 2.0, 'EventID': 5}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_POLICE_CHECK_INFO>();
             EXPECT_EQ(2, r.emCheckType);
             EXPECT_EQ(2.0, r.PTS);
             EXPECT_EQ(5, r.nEventID);
             EXPECT_EQ(2, r.nEventAction);
         }},
        {"{'Code': 'WireLessDevLowPower', 'Data': {'LowPower': 'TRUE', 'Type': 'alarmbell'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(1, d.as<tagALARM_WIRELESSDEV_LOWPOWER_INFO>().emLowPower);
             EXPECT_EQ(5, d.as<tagALARM_WIRELESSDEV_LOWPOWER_INFO>().emType);
         }},
        {"{'Code': 'WireLessDevLowPower', 'Data': {'LowPower': False}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_WIRELESSDEV_LOWPOWER_INFO>().emLowPower); }},
        {"{'Code': 'WireLessDevLowPower', 'Data': {'LowPower': 'Low'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_WIRELESSDEV_LOWPOWER_INFO>().emLowPower); }},
        {"{'Code': 'AlarmBox', 'Index': 7, 'Data': {'AlarmBoxIndex': 2}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_ALARMBOX_INFO>().stuHead.nChannelID);
             EXPECT_EQ(2u, d.as<tagALARM_ALARMBOX_INFO>().nAlarmBoxIndex);
         }},
        {"{'Code': 'SmokeDetection', 'Index': 7}",
         [](const DecodedEvent& d) { EXPECT_EQ(-1, d.as<tagALARM_SMOKE_DETECTION_INFO>().nChannel); }},
    });
}

TEST(LaterEventRecords, RecordingStorageAndWifi)
{
    eventtest::runCases({
        {"{'Code': 'FinaceScheme', 'Data': {'BusinessSeverType': 7, 'FinaceSchemeTime': '2026-12-19 10:11:12'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_FINACE_SCHEME_INFO>().emBusinessSeverType);
             EXPECT_EQ(11u, d.as<tagALARM_FINACE_SCHEME_INFO>().stuFinaceSchemeTime.dwMinute);
         }},
        {"{'Code': 'FinaceScheme', 'Data': {'BusinessSeverType': '3'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_FINACE_SCHEME_INFO>().emBusinessSeverType); }},
        {"{'Code': 'FinaceScheme', 'Data': {'BusinessSeverType': 3}}",
         [](const DecodedEvent& d) { EXPECT_EQ(3, d.as<tagALARM_FINACE_SCHEME_INFO>().emBusinessSeverType); }},
        {"{'Code': 'POSManage', 'Data': {'LinkChannel': " + numbers(40) + ", 'Type': 'add', 'Protocol': 'POS'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_POS_MANAGE_INFO>();
             EXPECT_EQ(32, r.nLinkChannelNum);
             EXPECT_EQ(31, r.nLinkChannel[31]);
             EXPECT_EQ(0, r.emOperation);
             EXPECT_EQ(2, r.emProtocol);
         }},
        {"{'Code': 'POSManage', 'Data': {'Type': 'Modify'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_POS_MANAGE_INFO>().emOperation); }},
        {"{'Code': 'AroudWifiSearch', 'Index': 2, 'Data': {'GPS': {'PositioningResult': 0, 'Longitude': 5},"
         " 'DevInfo': [{'Mac': 'aa', 'Authentication': 'WPA2-PSK', 'DataEncryption': 'AES', 'DevType': 'Station'}]}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_WIFI_SEARCH_INFO>();
             EXPECT_EQ(1, r.bGPSValid);
             EXPECT_EQ(1, r.emPositioningState);
             EXPECT_EQ(0u, r.nLongitude);
             EXPECT_EQ(1, r.nDevCnt);
             EXPECT_STREQ("aa", r.stuDevInfo[0].szMac);
             EXPECT_EQ(6, r.stuDevInfo[0].emAuthType);
             EXPECT_EQ(4, r.stuDevInfo[0].emDataEncryptType);
             EXPECT_EQ(1, r.stuDevInfo[0].emDevType);
             EXPECT_EQ(2, r.nChannel);
         }},
        {"{'Code': 'AroudWifiSearch', 'Data': {'GPS': {'PositioningResult': 1, 'Longitude': 5, 'Speed': 3},"
         " 'DevInfo': []}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_WIFI_SEARCH_INFO>().emPositioningState);
             EXPECT_EQ(5u, d.as<tagALARM_WIFI_SEARCH_INFO>().nLongitude);
             EXPECT_EQ(0, d.as<tagALARM_WIFI_SEARCH_INFO>().nDevCnt);
         }},
        {"{'Code': 'AroudWifiSearch', 'Data': {'BasicInfo': [], 'DevInfo': []}}",
         [](const DecodedEvent& d) { EXPECT_FALSE(d.ok); }},
        {"{'Code': 'AroudWifiSearch', 'Data': {}}", [](const DecodedEvent& d) { EXPECT_FALSE(d.ok); }},
        {"{'Code': 'AroudWifiVirtualInfo', 'Data': {'DevInfo': " +
             listOf(1500, [](int) { return std::string("{'Url': 'u'}"); }) + "}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(1024, d.as<tagALARM_WIFI_VIRTUAL_INFO>().nVirtualInfoNum);
             EXPECT_STREQ("u", d.as<tagALARM_WIFI_VIRTUAL_INFO>().stuVirtualInfo[1023].szUrl);
         }},
        {"{'Code': 'AroudWifiVirtualInfo', 'Data': {'DevInfo': {}}}", [](const DecodedEvent& d) { EXPECT_FALSE(d.ok); }},
        {"{'Code': 'Upgrade', 'Data': {'State': 'DownloadSucess', 'Progress': 40}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(6, d.as<tagALARM_UPGRADE_INFO>().emState);
             EXPECT_EQ(40, d.as<tagALARM_UPGRADE_INFO>().nProgress);
         }},
        {"{'Code': 'Upgrade', 'Data': {'State': 'Exploded'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_UPGRADE_INFO>().emState); }},
        {"{'Code': 'MCSDiskOffline'}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0x3226, d.event.nEventType);
             EXPECT_STREQ("", d.as<tagALARM_MCS_INFO>().szEventInfo);
         }},
        {"{'Code': 'SnapUpload', 'Data': {'result': True, 'Result': False}}",
         [](const DecodedEvent& d) { EXPECT_EQ(1, d.as<tagALARM_SNAP_UPLOAD_INFO>().bResult); }},
        {"{'Code': 'NewFile', 'Data': {'Event': 'CrossLineDetection', 'StoragePoint': 'ReadOnly', 'File': 'f'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2u, d.as<tagALARM_NEW_FILE_INFO>().dwEvent);
             EXPECT_EQ(4098u, d.as<tagALARM_NEW_FILE_INFO>().dwStorPoint);
         }},
    });
}

TEST(LaterEventRecords, ThermalAndVideoAnalysis)
{
    eventtest::runCases({
        {"{'Code': 'HeatImagingTemper', 'Action': 'Pulse', 'Data': {'Result': 'Max'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_HEATIMG_TEMPER_INFO>().nAction);
             EXPECT_EQ(2, d.as<tagALARM_HEATIMG_TEMPER_INFO>().nResult);
         }},
        {"{'Code': 'FireWarning', 'Action': 'Stop', 'Index': 3, 'Data': {'Distance': 9}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(1, d.as<tagALARM_FIREWARNING_INFO>().nAction);
             EXPECT_EQ(3, d.as<tagALARM_FIREWARNING_INFO>().nChannel);
             EXPECT_EQ(9u, d.as<tagALARM_FIREWARNING_INFO>().nDistance);
         }},
        {"{'Code': 'FireWarningInfo', 'Data': {'Info': " +
             listOf(6, [](int i) {
                 return "{'PresetId': " + std::to_string(i) +
                        ", 'BoundingBox': [1, 2, 3, 4], 'GPS': {'Altitude': 1.5}, 'Postion': [7, 8, 9]}";
             }) +
             "}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_FIREWARNING_INFO_DETAIL>();
             EXPECT_EQ(4, r.nWarningInfoCount);
             EXPECT_EQ(3, r.stuWarningInfo[3].nPresetId);
             EXPECT_EQ(4, r.stuWarningInfo[3].stuBoundingBox.nBottom);
             EXPECT_EQ(9, r.stuWarningInfo[0].nPosition[2]);
             EXPECT_FLOAT_EQ(1.5f, r.stuWarningInfo[0].fAltitude);
         }},
        {"{'Code': 'FireWarningInfo', 'Data': {'Info': {}}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_FIREWARNING_INFO_DETAIL>().nWarningInfoCount); }},
        {"{'Code': 'PasteDetection', 'EventHandler': {'RecordChannels': [1]}, 'Data': {'DetectRegion': [[1, 2], [3],"
         " [5, 6]], 'Object': {'ObjectID': 4}}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_PASTE_DETECTION_INFO>();
             EXPECT_EQ(2, r.nDetectRegionNum);
             EXPECT_EQ(1, r.stuDetectRegion[0].nx);
             EXPECT_EQ(0, r.stuDetectRegion[1].nx);
             EXPECT_EQ(6, r.stuDetectRegion[2].ny);
             EXPECT_EQ(0x7FFu, r.stuEventHandler.dwSupportedActions);
             EXPECT_EQ(1, r.stuEventHandler.byRecordChannels[1]);
         }},
        {"{'Code': 'ShootingScoreRecognition', 'Data': {'BulletHoles': " +
             listOf(12, [](int i) { return "{'ObjectID': " + std::to_string(i) + "}"; }) + ", 'DetectRegion': [3, 4]}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_SHOOTING_SCORE_INFO>();
             EXPECT_EQ(10u, r.nBulletHolesNum);
             EXPECT_EQ(9, r.stuBulletHolesInfo[9].nObjectID);
             EXPECT_EQ(4, r.nDetectRegion[1]);
         }},
        {"{'Code': 'TumbleDetection', 'Data': {'Class': 'ZoTrack', 'PTS': 4.0, 'EventID': 3,"
         " 'Object': {'ObjectID': 8, 'BoundingBox': [1, 2, 3, 4]}}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TUMBLE_DETECTION_INFO>();
             EXPECT_EQ(26, r.emClassType);
             EXPECT_EQ(0.0, r.PTS);
             EXPECT_EQ(0, r.nEventID);
             EXPECT_EQ(8u, r.nObjectID);
             EXPECT_EQ(3, r.stuBoundingBox.nRight);
         }},
        {"{'Code': 'TumbleDetection', 'Data': {'Class': ''}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_TUMBLE_DETECTION_INFO>().emClassType); }},
        {"{'Code': 'ManNumDetection', 'Data': {'ManList': [{'BoudingBox': [1, 2, 3, 4], 'Stature': 170},"
         " {'BoundingBox': [5, 6, 7, 8]}]}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_MAN_NUM_INFO>();
             EXPECT_EQ(2, r.nManListCount);
             EXPECT_EQ(3, r.stuManList[0].stuBoundingBox.nRight);
             EXPECT_EQ(170, r.stuManList[0].nStature);
             EXPECT_EQ(0, r.stuManList[1].stuBoundingBox.nLeft);
         }},
        {"{'Code': 'FlashLightFault', 'Data': {'DevID': " + numbers(10) + ", 'Lane': 2}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(8, d.as<tagALARM_LIGHT_FAULT_INFO>().nDevCount);
             EXPECT_EQ(2, d.as<tagALARM_LIGHT_FAULT_INFO>().nLane);
         }},
        {"{'Code': 'PatientDetection', 'Action': 'Start', 'Data': {'Action': 'Escape'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(5, d.as<tagALARM_PATIENT_DETECTION_INFO>().emBehavior);
             EXPECT_EQ(1, d.as<tagALARM_PATIENT_DETECTION_INFO>().nAction);
         }},
        {"{'Code': 'ColdSpotWarning', 'Data': {'ColdSpotValue': -4.5, 'HotSpotValue': 9, 'Point': [1, 2],"
         " 'TemperatureUnit': 'Fahrenheit'}}",
         [](const DecodedEvent& d) {
             EXPECT_FLOAT_EQ(-4.5f, d.as<tagALARM_SPOT_WARNING_INFO>().fValue);
             EXPECT_EQ(2, d.as<tagALARM_SPOT_WARNING_INFO>().emTemperatureUnit);
             EXPECT_EQ(2, d.as<tagALARM_SPOT_WARNING_INFO>().stuPoint.ny);
         }},
    });
}

TEST(LaterEventRecords, VehiclesAndTrains)
{
    eventtest::runCases({
        {"{'Code': 'VehicleACC', 'Data': {'Status': 'on', 'ConstantElectricStatus': 'On'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_VEHICLE_ACC_INFO>().emACCStatus);
             EXPECT_EQ(1, d.as<tagALARM_VEHICLE_ACC_INFO>().emConstantElectricStatus);
         }},
        {"{'Code': 'VehicleACC', 'Data': {}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_VEHICLE_ACC_INFO>().emACCStatus); }},
        {"{'Code': 'TrafficSuspiciousCar', 'Action': 'Start', 'Data': {'Vehicle': {'ObjectID': 3}}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO>().nActionCode);
             EXPECT_EQ(3, d.as<tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO>().stuVehicle.nObjectID);
         }},
        {"{'Code': 'TrafficSuspiciousCar', 'Action': 'Pulse'}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO>().nActionCode); }},
        {"{'Code': 'TrafficOverSpeed', 'Action': 'Start', 'Index': 1, 'Data': {'SpeedLimit': [40, 60], 'Speed': 75}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TRAFFIC_SPEED_INFO>();
             EXPECT_EQ(60, r.nSpeedUpperLimit);
             EXPECT_EQ(40, r.nSpeedLowerLimit);
             EXPECT_EQ(75, r.nSpeed);
             EXPECT_EQ(1, r.stuHead.nAction);
             EXPECT_EQ(1, r.stuHead.nChannelID);
         }},
        {"{'Code': 'SubWayCabCover', 'Index': 5, 'Data': {'State': 'Opened', 'CarriageNumber': 3}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_SUBWAY_CARRIAGE_INFO>().nState);
             EXPECT_EQ(3u, d.as<tagALARM_SUBWAY_CARRIAGE_INFO>().nCarriageNumber);
         }},
        {"{'Code': 'SubWayPECESwitch', 'Action': 'Start', 'Index': 5, 'Data': {'State': 'Close', 'EventID': 2}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_SUBWAY_SWITCH_INFO>();
             EXPECT_EQ(0, r.nState);
             EXPECT_EQ(0, r.stuHead.nAction); // the stop flag of "Start"
             EXPECT_EQ(2, r.stuHead.nEventID);
             EXPECT_EQ(5, r.stuHead.nChannelID);
         }},
        {"{'Code': 'TrafficPictureAnalyse', 'Data': {'Object': {'ObjectID': 1}}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TRAFFIC_PICTURE_ANALYSE_INFO>();
             EXPECT_EQ(1, r.stuObject.nObjectID);
             EXPECT_EQ(0, r.stuAnalyseObject.nObjectID);
         }},
        {"{'Code': 'SubWayDoorState', 'Data': {'State': 'UnLock'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(3, d.as<tagALARM_SUBWAY_DOOR_STATE_INFO>().emDoorState); }},
    });
}
