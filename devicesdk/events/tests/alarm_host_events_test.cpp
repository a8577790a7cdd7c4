// The alarm-host, access-control and intercom records from their edge cases,
// and the fingerprint's bytes from the binary part or from base64.
#include <cstdint>
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"

using eventtest::DecodedEvent;

TEST(AlarmHostEvents, Table)
{
    std::string addresses;
    for (int i = 0; i < 300; ++i) addresses += std::to_string(i) + ",";
    eventtest::runCases({
        {"{'Code': 'ArmModeChange', 'Data': {'Mode': 'partarming', 'Profile': 'AtHome', 'ID': 4294967295,"
         " 'TriggerMode': 'Net'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_ARMMODE_CHANGE_INFO>();
             EXPECT_EQ(3, r.emMode);
             EXPECT_EQ(2, r.emSceneMode);
             EXPECT_EQ(0xFFFFFFFFu, r.dwID);
             EXPECT_EQ(1, r.emTriggerMode);
         }},
        {"{'Code': 'ArmModeChange', 'Data': {'Mode': 'Sleeping'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(-1, d.as<tagALARM_ARMMODE_CHANGE_INFO>().emMode); }},
        {"{'Code': 'ArmModeChange', 'Data': {}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_ARMMODE_CHANGE_INFO>().emMode); }},
        {"{'Code': 'BypassModeChange', 'Data': {'Type': 'analogalarm', 'Extended': True, 'Mode': 'Isolated'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_BYPASSMODE_CHANGE_INFO>();
             EXPECT_EQ(2, r.emInputType);
             EXPECT_EQ(1, r.bExtended);
             EXPECT_EQ(3, r.emMode);
         }},
        {"{'Code': 'AccessControl', 'Data': {'CardType': 7, 'Method': 8, 'SnapURL': 'ftp://a/b', 'Type': 'Exit'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_ACCESS_CTL_EVENT_INFO>();
             EXPECT_EQ(1, r.bStatus); // no "Status"
             EXPECT_EQ(-1, r.emCardType);
             EXPECT_EQ(10, r.emOpenMethod);
             EXPECT_EQ(1, r.nNumbers);
             EXPECT_EQ(2, r.emEventType);
         }},
        {"{'Code': 'AccessControl', 'Data': {'Status': 0, 'CardType': 255, 'Method': 10, 'Numbers': 3}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_ACCESS_CTL_EVENT_INFO>();
             EXPECT_EQ(0, r.bStatus);
             EXPECT_EQ(255, r.emCardType);
             EXPECT_EQ(0, r.emOpenMethod);
             EXPECT_EQ(3, r.nNumbers);
         }},
        {"{'Code': 'AccessControl', 'Data': {'Method': 15}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(16, d.as<tagALARM_ACCESS_CTL_EVENT_INFO>().emOpenMethod);
             EXPECT_EQ(0, d.as<tagALARM_ACCESS_CTL_EVENT_INFO>().nNumbers);
             EXPECT_EQ(-1, d.as<tagALARM_ACCESS_CTL_EVENT_INFO>().emCardType);
         }},
        {"{'Code': 'BankCardInsert', 'Action': 'Pulse'}",
         [](const DecodedEvent& d) { EXPECT_EQ(-1, d.as<tagALARM_BANKCARDINSERT_INFO>().emState); }},
        {"{'Code': 'RCEmergencyCall', 'Action': 'Stop', 'Data': {'AlarmType': 'robber', 'Mode': 'WirelessControl'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_RCEMERGENCY_CALL_INFO>();
             EXPECT_EQ(3, r.emAlarmType);
             EXPECT_EQ(2, r.emMode);
             EXPECT_EQ(1, r.emState);
         }},
        {"{'Code': 'ModuleLost', 'Data': {'Type': 'rs-485', 'Addr': [" + addresses + "], 'Online': True}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_MODULE_LOST_INFO>();
             EXPECT_EQ(256, r.nAddr);
             EXPECT_EQ(255, r.anAddr[255]);
             EXPECT_EQ(2, r.emBusType);
             EXPECT_EQ(1, r.bOnline);
         }},
        {"{'Code': 'GuardDetect', 'Data': {'ID': 5}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_GUARD_DETECT_INFO>().nIDCount); }},
        {"{'Code': 'GuardInfoUpdate', 'Data': {'Type': 'offguard', 'ID': [4, 5]}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_GUARD_INFO_UPDATE_INFO>().emType);
             EXPECT_EQ(2, d.as<tagALARM_GUARD_INFO_UPDATE_INFO>().nIDCount);
             EXPECT_EQ(5, d.as<tagALARM_GUARD_INFO_UPDATE_INFO>().anID[1]);
         }},
        {"{'Code': 'Invite', 'Data': {'Caller': 'platform', 'CallID': 'c1'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TALKING_INVITE_INFO>();
             EXPECT_EQ(1, r.emCaller);
             EXPECT_STREQ("c1", r.szCallID);
             EXPECT_STREQ("", r.szAddress);
             EXPECT_EQ(0, r.nPort);
             EXPECT_EQ(0, r.emProtocol);
             EXPECT_STREQ("", r.szPassword);
         }},
        {"{'Code': 'Invite', 'Data': {'RemoteDevice': {'Address': '10.0.0.2', 'Port': 37777,"
         " 'ProtocolType': 'hikvision', 'UserName': 'u', 'Password': 'p'}}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_TALKING_INVITE_INFO>();
             EXPECT_STREQ("10.0.0.2", r.szAddress);
             EXPECT_EQ(37777, r.nPort);
             EXPECT_EQ(1, r.emProtocol);
             EXPECT_STREQ("p", r.szPassword);
         }},
        {"{'Code': 'AnalogAlarm', 'Data': {}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(-1, d.as<tagALARM_ANALOGALARM_EVENT_INFO>().nIsValid);
             EXPECT_EQ(-1, d.as<tagALARM_ANALOGALARM_EVENT_INFO>().emStatus);
             EXPECT_EQ(0, d.as<tagALARM_ANALOGALARM_EVENT_INFO>().emSensorType);
         }},
        {"{'Code': 'AnalogAlarm', 'Data': {'IsValid': False, 'status': 'UPPER2', 'value': 2.5, 'time': 60,"
         " 'SenseMethod': 'tempsensor'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_ANALOGALARM_EVENT_INFO>();
             EXPECT_EQ(0, r.nIsValid);
             EXPECT_EQ(3, r.emStatus);
             EXPECT_FLOAT_EQ(2.5f, r.fValue);
             EXPECT_EQ(1u, r.stuCollectTime.dwMinute);
             EXPECT_EQ(11, r.emSensorType);
         }},
        {"{'Code': 'AnalogPulse', 'Data': {'status': 'lower4', 'Name': 'pulse'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(9, d.as<tagALARM_ANALOGPULSE_INFO>().emStatus);
             EXPECT_STREQ("pulse", d.as<tagALARM_ANALOGPULSE_INFO>().szName);
         }},
        {"{'Code': 'AccessSnap', 'Data': {'Type': 'password', 'Numbers': 2}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0, d.as<tagALARM_ACCESS_SNAP_INFO>().emAccessType); // compared exactly
             EXPECT_EQ(2, d.as<tagALARM_ACCESS_SNAP_INFO>().nPicNum);
         }},
        {"{'Code': 'SubSystemStatusChange', 'Data': {'Status': 'INACTIVE'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(2, d.as<tagALARM_SUBSYSTEM_STATE_CHANGE_INFO>().emState); }},
        {"{'Code': 'DoorStatus', 'Index': 3, 'Data': {'Status': 'close'}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(2, d.as<tagALARM_ACCESS_CTL_STATUS_INFO>().emStatus);
             EXPECT_EQ(3, d.as<tagALARM_ACCESS_CTL_STATUS_INFO>().nDoor);
         }},
    });
}

TEST(AlarmHostEvents, FingerprintBytes)
{
    const std::string binary = "ABCDEFGH";
    std::string bytes = binary;
    auto* bin = reinterpret_cast<unsigned char*>(&bytes[0]);
    const auto print = [](const std::string& data) {
        return eventtest::eventText("Fingerprint", "'Data': {'CollectResult': True, " + data + "}");
    };
    const std::string fourByTwo = print("'FingerprintPacket': {'Length': 4, 'Count': 2}");
    {
        DecodedEvent d(fourByTwo, bin, 8);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(binary, std::string(d.as<tagALARM_FINGER_PRINT_INFO>().szFingerPrintInfo, 8));
    }
    struct Refused {
        const char* name;
        std::string text;
        int binLen;
    };
    const Refused refused[] = {
        {"short binary part", fourByTwo, 7},
        {"no binary part", fourByTwo, 0},
        {"not collected", eventtest::eventText("Fingerprint", "'Data': {'CollectResult': False, "
                                                              "'FingerprintPacket': {'Length': 4, 'Count': 2}}"),
         8},
        {"collect result absent", eventtest::eventText("Fingerprint", "'Data': {}"), 8},
        {"product overflowing 32 bits", print("'FingerprintPacket': {'Length': 65536, 'Count': 65536}"), 8},
        {"negative product", print("'FingerprintPacket': {'Length': -4, 'Count': 2}"), 8},
        {"base64 without a size", print("'FingerprintData': 'QUJD'"), 0},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        DecodedEvent d(r.text, bin, r.binLen);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(nullptr, d.event.pEventData);
    }
    // Base64 that does not fit the announced size leaves the bytes zero.
    DecodedEvent tooLong(print("'FingerprintData': 'QUJDREVG', 'FingerprintPacket': {'Length': 1, 'Count': 3}"));
    ASSERT_TRUE(tooLong.ok);
    EXPECT_EQ(std::string(4, '\0'), std::string(tooLong.as<tagALARM_FINGER_PRINT_INFO>().szFingerPrintInfo, 4));
    DecodedEvent fits(print("'FingerprintData': 'QUJDREVG', 'FingerprintPacket': {'Length': 2, 'Count': 3}"));
    EXPECT_STREQ("ABCDEF", fits.as<tagALARM_FINGER_PRINT_INFO>().szFingerPrintInfo);
}
