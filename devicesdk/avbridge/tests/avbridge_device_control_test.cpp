// Device controls reached on the bridge itself: the refusals the exports
// never show, because they route only registered logins of a bound library.
#include <cstdint>
#include <gtest/gtest.h>

#include "AVBridgeLibraryFixture.h"
#include "SdkLogFile.h"
#include "devicesdk/RecordSearchSdk.h"
#include "rpc/AlarmRecords.h"

namespace {

const long kUnregistered = 0x4242;

TEST_F(AVBridgeLibrary, ControlsNeedingTheDeviceRefuseAnUnknownLogin)
{
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE subsystem{sizeof(subsystem), 1, 1};
    tagNET_CTRL_LOWRATEWPAN_ADD pairing{};
    pairing.dwSize = sizeof(pairing);
    pairing.stuCodeIDInfo.dwSize = sizeof(pairing.stuCodeIDInfo);
    tagNET_CTRL_LOWRATEWPAN_REMOVE removal{};
    removal.dwSize = sizeof(removal);
    tagNET_CTRL_RECORDSET_PARAM update{sizeof(update), EM_RECORD_HOLIDAY, nullptr, 0};
    tagNET_CTRL_RECORDSET_INSERT_PARAM insert{};
    insert.dwSize = sizeof(insert);
    struct Case {
        int type;
        void* param;
    };
    for (const Case& c : {Case{261, &subsystem}, Case{421, &pairing}, Case{65553, &pairing}, Case{420, &removal},
                          Case{65554, &removal}, Case{424, &removal}, Case{256, &insert}, Case{257, &update}}) {
        SCOPED_TRACE(c.type);
        control.controlCalls = 0;
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, g_AVDuzADEMgr.DeviceControl(kUnregistered, c.type, c.param, 10));
        EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
        EXPECT_EQ(0, control.controlCalls.load());
    }
    // A control that names no device record goes through to the library.
    EXPECT_EQ(1, g_AVDuzADEMgr.DeviceControl(kUnregistered, 0, nullptr, 10));
}

TEST(AVBridgeControlUnbound, EveryTypeAnswersNotSupported)
{
    devsdktest::SdkLogFile log;
    CAVDuzADEMgr bridge;
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE subsystem{sizeof(subsystem), 1, 1};
    for (int type : {0, 101, 261, 65555, 433, 9999}) {
        SCOPED_TRACE(type);
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, bridge.DeviceControl(0x10, type, &subsystem, 10));
        EXPECT_EQ(0x80000017u, g_Manager.GetLastError());
    }
    const std::string text = log.closed();
    EXPECT_NE(std::string::npos, text.find("[90000003] SDK not Supported")) << text;
    EXPECT_NE(std::string::npos, text.find("[80000017] sdk not supported")) << text;
}

TEST_F(AVBridgeLibrary, DoorModeAndDeliveryRefusalsAreLogged)
{
    const long handle = login();
    devsdktest::SdkLogFile log;
    uint32_t unsized = 2;
    for (const void* param : {static_cast<const void*>(nullptr), static_cast<const void*>(&unsized)}) {
        EXPECT_EQ(0, g_AVDuzADEMgr.DeviceControl(handle, 433, param, 10));
        EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    }
    EXPECT_EQ(0, g_AVDuzADEMgr.DeviceControl(handle, 65555, nullptr, 10));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    EXPECT_EQ(0, control.controlCalls.load());
    const std::string text = log.closed();
    for (const char* line : {"[80000007] pParam is null", "[80000007] ParamConvert failed",
                             "[90000001] Parameter is null, pParam = "})
        EXPECT_NE(std::string::npos, text.find(line)) << line << '\n' << text;
    g_AVDuzADEMgr.Logout(handle);
}

} // namespace
