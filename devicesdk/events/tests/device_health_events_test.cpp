// The device, storage, power and environment records from their edge cases.
#include <cstdint>
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/PointStateSdk.h"

using eventtest::DecodedEvent;

TEST(DeviceHealthEvents, Table)
{
    eventtest::runCases({
        {"{'Code': 'BatteryLowPower', 'Action': 'Start', 'Data': {}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_BATTERYLOWPOWER_INFO>().nPercent);
             EXPECT_EQ(0, d.as<tagALARM_BATTERYLOWPOWER_INFO>().bStopped);
         }},
        {"{'Code': 'StorageLowSpace', 'Data': {'Total': 3000000000.75, 'Free': 5.9, 'Percent': 10}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(3000000000LL, d.as<tagALARM_STORAGE_LOW_SPACE_INFO>().nTotalSpace);
             EXPECT_EQ(5LL, d.as<tagALARM_STORAGE_LOW_SPACE_INFO>().nFreeSpace);
         }},
        {"{'Code': 'AudioAnomaly', 'Action': 'Stop', 'Data': {'Decibel': 80}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(1, d.as<tagALARM_AUDIO_ANOMALY_INFO>().bStopped);
             EXPECT_EQ(80, d.as<tagALARM_AUDIO_ANOMALY_INFO>().nDecibel);
         }},
        {"{'Code': 'AudioAbnormalDetection', 'Action': 'Start'}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0x2178, d.event.nEventType);
             EXPECT_EQ(0, d.as<tagALARM_AUDIO_ANOMALY_INFO>().bStopped);
         }},
        {"{'Code': 'AudioMutation', 'Action': 'Pulse'}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_AUDIO_MUTATION_INFO>().bStopped); }},
        {"{'Code': 'HotPlug', 'Data': {'Action': 'add', 'Device': 'sda'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_HOTPLUG_INFO>().emAction);
             EXPECT_STREQ("sda", d.as<tagALARM_HOTPLUG_INFO>().szDevice);
         }},
        {"{'Code': 'HotPlug', 'Data': {'Action': 'Remove'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_HOTPLUG_INFO>().emAction); }},
        {"{'Code': 'UPSInfoReport', 'Action': 'State', 'Data': {'CommPortInfo': {'UPSInfo': {'Status': '11000000',"
         " 'InputVoltage': 220.5, 'Version': 'v2'}}}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_COMM_PORT_EVENT_INFO>();
             EXPECT_EQ(3, r.nAction);
             EXPECT_EQ(std::string("\0\0\0\0\0\0\1\1", 8), std::string(r.stuUPSInfo.byStatus, r.stuUPSInfo.byStatus + 8));
             EXPECT_FLOAT_EQ(220.5f, r.stuUPSInfo.fInputVoltage);
             EXPECT_EQ(static_cast<int>(sizeof r.stuUPSInfo), r.stuUPSInfo.dwSize);
             EXPECT_STREQ("v2", r.stuUPSInfo.szVersion);
         }},
        {"{'Code': 'UPSInfoReport', 'Data': {'CommPortInfo': {'UPSInfo': {'Status': '11'}}}}",
         [](const DecodedEvent& d) {
             const auto& s = d.as<tagALARM_COMM_PORT_EVENT_INFO>().stuUPSInfo.byStatus;
             EXPECT_EQ(std::string("\0\0\0\0\0\0\1\1", 8), std::string(s, s + 8));
         }},
        {"{'Code': 'UPSInfoReport', 'Data': {'CommPortInfo': {}}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_COMM_PORT_EVENT_INFO>().stuUPSInfo.dwSize); }},
        {"{'Code': 'PowerFault', 'Data': {'PowerType': 'BACKUP', 'Fault': 'Lost'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(1, d.as<tagALARM_POWERFAULT_INFO>().emPowerType);
             EXPECT_EQ(0, d.as<tagALARM_POWERFAULT_INFO>().emPowerFaultEvent);
         }},
        {"{'Code': 'ISCSIStatus', 'Data': {'Status': 'not connected', 'Address': '10.1.1.1'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_ISCSI_STATUS_INFO>().emStatus);
             EXPECT_STREQ("10.1.1.1", d.as<tagALARM_ISCSI_STATUS_INFO>().szAddress);
         }},
        {"{'Code': 'SCADADevAlarm', 'Action': 'State', 'Data': {'ID': 'p1', 'AlarmFlag': 1}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_SCADA_DEV_INFO>().nAction);
             EXPECT_STREQ("p1", d.as<tagALARM_SCADA_DEV_INFO>().szID);
         }},
        {"{'Code': 'SCADADevAlarm', 'Action': 'Stop'}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_SCADA_DEV_INFO>().nAction); }},
        {"{'Code': 'StorageFailure', 'Data': {'Path': '/mnt/a', 'PhysicNo': 2}}",
         [](const DecodedEvent& d) {
             EXPECT_STREQ("/mnt/a", d.as<tagALARM_STORAGE_FAILURE_EX_INFO>().szPath);
             EXPECT_EQ(2, d.as<tagALARM_STORAGE_FAILURE_EX_INFO>().nPhysicNo);
         }},
        {"{'Code': 'BatteryPower', 'Data': {'Percent': 50, 'Voltage': 3.5, 'Charging': True}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(50, d.as<tagALARM_BATTERYPOWER_INFO>().nPercent);
             EXPECT_EQ(1, d.as<tagALARM_BATTERYPOWER_INFO>().bCharging);
         }},
        {"{'Code': 'VideoStatic', 'Data': {'Mode': 'OUTDOOR'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_VIDEO_STATIC_INFO>().emSceneType); }},
        {"{'Code': 'RegisterReOnline'}",
         [](const DecodedEvent& d) { EXPECT_EQ(4, d.as<tagALARM_REGISTER_REONLINE_INFO>().dwSize); }},
    });
}
