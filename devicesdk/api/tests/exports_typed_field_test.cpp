// The typed-control, traffic, field-peripheral, camera, access-control,
// course and drone exports: unknown logins and handles with their result
// forms, the routes of the coded functions and of the bridge variants, and
// the refusals that must leave the login free for a logout.
#include <chrono>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "mavlink/UAVPacket.h"
#include "rpc/ArmModeSerializers.h"
#include "rpc/PosExchangeSerializers.h"
#include "rpc/ReqResInstances.h"

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"

using apitest::hex;
using devsdktest::jqHolds;

namespace {

using apitest::kBridgeOwnedLogin;
const int kFieldWaitMs = 3000;

using apitest::scratch;
void* any() { return scratch<char>(); }

using apitest::count;

using apitest::logoutDoesNotWait;

struct TypedFieldCall {
    const char* name;
    std::function<long(LLONG)> call;
    long failure; // the result of a refused login
};

std::vector<TypedFieldCall> typedFieldLoginRows()
{

    return {
        {"CLIENT_ControlDeviceEx", [](LLONG h) { return long{CLIENT_ControlDeviceEx(h, 0x10014, any(), any(), 10)}; }, 0},
        {"CLIENT_StartFind", [](LLONG h) { return long{CLIENT_StartFind(h, 1, any(), any(), 10)}; }, 0},
        {"CLIENT_DoFind", [](LLONG h) { return long{CLIENT_DoFind(h, 1, any(), any(), 10)}; }, 0},
        {"CLIENT_StopFind", [](LLONG h) { return long{CLIENT_StopFind(h, 1, any(), any(), 10)}; }, 0},
        {"CLIENT_OperateVideoJoin", [](LLONG h) { return long{CLIENT_OperateVideoJoin(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_QueryRpcMethod", [](LLONG h) { return long{CLIENT_QueryRpcMethod(h, "a.b", nullptr, 10)}; }, 0},
        {"CLIENT_GetNewDevConfigForWeb",
         [](LLONG h) { return long{CLIENT_GetNewDevConfigForWeb(h, (char*)"x", 0, scratch<char>(), 8, nullptr, 10)}; }, 0},
        {"CLIENT_SetNewDevConfigForWeb",
         [](LLONG h) { return long{CLIENT_SetNewDevConfigForWeb(h, (char*)"x", 0, scratch<char>(), 8, nullptr, nullptr, 10)}; }, 0},
        {"CLIENT_WideViewCtrl", [](LLONG h) { return long{CLIENT_WideViewCtrl(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_DevSpecialCtrl", [](LLONG h) { return long{CLIENT_DevSpecialCtrl(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_SetDefenceArmMode", [](LLONG h) { return long{CLIENT_SetDefenceArmMode(h, scratch<tagNET_IN_SET_DEFENCEMODE>(), scratch<tagNET_OUT_SET_DEFENCEMODE>(), 10)}; }, 0},
        {"CLIENT_GetDefenceArmMode", [](LLONG h) { return long{CLIENT_GetDefenceArmMode(h, scratch<tagNET_IN_GET_DEFENCEMODE>(), scratch<tagNET_OUT_GET_DEFENCEMODE>(), 10)}; }, 0},
        {"CLIENT_GetSubSystemArmMode", [](LLONG h) { return long{CLIENT_GetSubSystemArmMode(h, scratch<tagNET_IN_GET_SUBSYSTEMMODE>(), scratch<tagNET_OUT_GET_SUBSYSTEMMODE>(), 10)}; }, 0},
        {"CLIENT_SetSubSystemArmMode", [](LLONG h) { return long{CLIENT_SetSubSystemArmMode(h, scratch<tagNET_IN_SET_SUBSYSTEMMODE>(), scratch<tagNET_OUT_SET_SUBSYSTEMMODE>(), 10)}; }, 0},
        {"CLIENT_OperateMasterSlaveGroup", [](LLONG h) { return long{CLIENT_OperateMasterSlaveGroup(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_OperateTestOSD", [](LLONG h) { return long{CLIENT_OperateTestOSD(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_SendNotifyToDev", [](LLONG h) { return long{CLIENT_SendNotifyToDev(h, 1, any(), any(), 10)}; }, 0},
        {"CLIENT_GetParkingSpaceStatus", [](LLONG h) { return long{CLIENT_GetParkingSpaceStatus(h, scratch<tagNET_IN_GET_PARKINGSPACE_STATUS>(), scratch<tagNET_OUT_GET_PARKINGSPACE_STATUS>())}; }, 0},
        {"CLIENT_AttachParkingSpaceData", [](LLONG h) { return CLIENT_AttachParkingSpaceData(h, scratch<tagNET_IN_ATTACH_PARKINGSPACE>(), scratch<tagNET_OUT_ATTACH_PARKINGSPACE>()); }, 0},
        {"CLIENT_AttachCarPassInfo", [](LLONG h) { return CLIENT_AttachCarPassInfo(h, scratch<tagNET_IN_ATTACH_CAR_PASS_INFO>(), scratch<tagNET_OUT_ATTACH_CAR_PASS_INFO>(), 10); }, 0},
        {"CLIENT_AttachLanesState", [](LLONG h) { return CLIENT_AttachLanesState(h, scratch<tagNET_IN_ATTACH_LANES_STATE>(), scratch<tagNET_OUT_ATTACH_LANES_STATE>(), 10); }, 0},
        {"CLIENT_GetCarPortLightStatus", [](LLONG h) { return long{CLIENT_GetCarPortLightStatus(h, scratch<tagNET_IN_GET_CARPORTLIGHT_STATUS>(), scratch<tagNET_OUT_GET_CARPORTLIGHT_STATUS>(), 10)}; }, 0},
        {"CLIENT_SetCarPortLightStatus", [](LLONG h) { return long{CLIENT_SetCarPortLightStatus(h, scratch<tagNET_IN_SET_CARPORTLIGHT_STATUS>(), scratch<tagNET_OUT_SET_CARPORTLIGHT_STATUS>(), 10)}; }, 0},
        {"CLIENT_ParkingControlStartFind", [](LLONG h) { return CLIENT_ParkingControlStartFind(h, scratch<tagNET_IN_PARKING_CONTROL_START_FIND_PARAM>(), scratch<tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM>(), 10); }, 0},
        {"CLIENT_ParkingControlAttachRecord", [](LLONG h) { return CLIENT_ParkingControlAttachRecord(h, scratch<tagNET_IN_PARKING_CONTROL_PARAM>(), scratch<tagNET_OUT_PARKING_CONTROL_PARAM>(), 10); }, 0},
        {"CLIENT_ParkingControlAttachParkInfo", [](LLONG h) { return CLIENT_ParkingControlAttachParkInfo(h, scratch<tagNET_IN_PARK_INFO_PARAM>(), scratch<tagNET_OUT_PARK_INFO_PARAM>(), 10); }, 0},
        {"CLIENT_AttachBusState", [](LLONG h) { return CLIENT_AttachBusState(h, scratch<tagNET_IN_BUS_ATTACH>(), scratch<tagNET_OUT_BUS_ATTACH>(), 10); }, 0},
        {"CLIENT_BusConfirmEvent", [](LLONG h) { return long{CLIENT_BusConfirmEvent(h, scratch<tagNET_IN_BUS_CONFIRM_EVENT>(), scratch<tagNET_OUT_BUS_CONFIRM_EVENT>(), 10)}; }, 0},
        {"CLIENT_CheckBusLine", [](LLONG h) { return long{CLIENT_CheckBusLine(h, scratch<tagNET_IN_CHECK_BUS_LINE>(), scratch<tagNET_OUT_CHECK_BUS_LINE>(), 10)}; }, 0},
        {"CLIENT_DispatchBusLineInfo", [](LLONG h) { return long{CLIENT_DispatchBusLineInfo(h, scratch<tagNET_IN_DISPATCH_BUS_LINE_INFO>(), scratch<tagNET_OUT_DISPATCH_BUS_LINE_INFO>(), 10)}; }, 0},
        {"CLIENT_BusSchedule", [](LLONG h) { return long{CLIENT_BusSchedule(h, scratch<tagNET_IN_BUS_SCHEDULE_INFO>(), scratch<tagNET_OUT_BUS_SCHEDULE_INFO>(), 10)}; }, 0},
        {"CLIENT_AttachMission", [](LLONG h) { return long{CLIENT_AttachMission(h, scratch<__NET_IN_ATTACH_MISSION_PARAM>(), scratch<NET_OUT_ATTACH_MISSION_PARAM>(), 10)}; }, 0},
        {"CLIENT_AddMission", [](LLONG h) { return long{CLIENT_AddMission(h, scratch<tagNET_IN_ADD_MISSION>(), scratch<tagNET_OUT_ADD_MISSION>(), 10)}; }, 0},
        {"CLIENT_AttachLowRateWPAN", [](LLONG h) { return CLIENT_AttachLowRateWPAN(h, scratch<tagNET_IN_ATTACH_LOWRATEWPAN>(), scratch<tagNET_OUT_ATTACH_LOWRATEWPAN>(), 10); }, 0},
        {"CLIENT_AttachCAN", [](LLONG h) { return CLIENT_AttachCAN(h, scratch<tagNET_IN_ATTACH_CAN>(), scratch<tagNET_OUT_ATTACH_CAN>(), 10); }, 0},
        {"CLIENT_SendCAN", [](LLONG h) { return long{CLIENT_SendCAN(h, scratch<tagNET_IN_SEND_CAN>(), scratch<tagNET_OUT_SEND_CAN>(), 10)}; }, 0},
        {"CLIENT_AttachVTPCallState", [](LLONG h) { return CLIENT_AttachVTPCallState(h, scratch<tagNET_IN_VTP_CALL_STATE_ATTACH>(), scratch<tagNET_OUT_VTP_CALL_STATE_ATTACH>(), 10); }, 0},
        {"CLIENT_AttachAnalogAlarmData", [](LLONG h) { return CLIENT_AttachAnalogAlarmData(h, scratch<tagNET_IN_ANALOGALARM_DATA>(), scratch<tagNET_OUT_ANALOGALARM_DATA>(), 10); }, 0},
        {"CLIENT_FocusControl", [](LLONG h) { return long{CLIENT_FocusControl(h, 0, 0, 0, 0, nullptr, 10)}; }, 0},
        {"CLIENT_StartSniffer", [](LLONG h) { return CLIENT_StartSniffer(h, scratch<tagQX_IN_START_SNIFFER>(), scratch<tagQX_OUT_START_SNIFFER>(), 10); }, 0},
        {"CLIENT_StopSniffer", [](LLONG h) { return long{CLIENT_StopSniffer(h, 9)}; }, 0},
        {"CLIENT_GetSnifferInfo", [](LLONG h) { return long{CLIENT_GetSnifferInfo(h, scratch<tagQX_IN_GET_SNIFFER_INFO>(), scratch<tagQX_OUT_GET_SNIFFER_INFO>(), 10)}; }, 0},
        {"CLIENT_AttachCameraState", [](LLONG h) { return CLIENT_AttachCameraState(h, scratch<tagNET_IN_CAMERASTATE>(), scratch<tagNET_OUT_CAMERASTATE>(), 10); }, 0},
        {"CLIENT_AttachViewRangeState", [](LLONG h) { return CLIENT_AttachViewRangeState(h, scratch<tagNET_IN_VIEW_RANGE_STATE>(), scratch<tagNET_OUT_VIEW_RANGE_STATE>(), 10); }, 0},
        {"CLIENT_SetViewRangeByObject", [](LLONG h) { return long{CLIENT_SetViewRangeByObject(h, scratch<tagNET_IN_SET_VIEW_RANGE_BY_OBJECT>(), scratch<tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT>(), 10)}; }, 0},
        {"CLIENT_AttachPTZStatusProc", [](LLONG h) { return CLIENT_AttachPTZStatusProc(h, scratch<tagNET_IN_PTZ_STATUS_PROC>(), scratch<tagNET_OUT_PTZ_STATUS_PROC>(), 10); }, 0},
        {"CLIENT_ScenicSpotGetPointInfos", [](LLONG h) { return long{CLIENT_ScenicSpotGetPointInfos(h, scratch<tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO>(), scratch<tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO>(), 10)}; }, 0},
        {"CLIENT_ScenicSpotSetPointInfo", [](LLONG h) { return long{CLIENT_ScenicSpotSetPointInfo(h, scratch<tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO>(), scratch<tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO>(), 10)}; }, 0},
        {"CLIENT_ScenicSpotGetCaps", [](LLONG h) { return long{CLIENT_ScenicSpotGetCaps(h, scratch<tagNET_IN_SCENICSPOT_GETCAPS_INFO>(), scratch<tagNET_OUT_SCENICSPOT_GETCAPS_INFO>(), 10)}; }, 0},
        {"CLIENT_InsertAccessControlCards", [](LLONG h) { return long{CLIENT_InsertAccessControlCards(h, 1, scratch<tagNET_RECORDSET_ACCESS_CTL_CARD>(), scratch<int>(), nullptr, 10)}; }, 0},
        {"CLIENT_SetDoorWorkMode", [](LLONG h) { return long{CLIENT_SetDoorWorkMode(h, scratch<tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE>(), scratch<tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE>(), 10)}; }, 0},
        {"CLIENT_ClearRepeatEnter", [](LLONG h) { return long{CLIENT_ClearRepeatEnter(h, scratch<tagNET_IN_CLEAR_REPEAT_ENTER>(), scratch<tagNET_OUT_CLEAR_REPEAT_ENTER>(), 10)}; }, 0},
        {"CLIENT_GetAuthClassifyList", [](LLONG h) { return long{CLIENT_GetAuthClassifyList(h, scratch<tagNET_IN_GET_AUTHORITY_INFO_LIST>(), scratch<tagNET_OUT_GET_AUTHORITY_INFO_LIST>(), 10)}; }, 0},
        {"CLIENT_OperateAccessControlManager", [](LLONG h) { return long{CLIENT_OperateAccessControlManager(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_Attendance_AddUser", [](LLONG h) { return long{CLIENT_Attendance_AddUser(h, scratch<tagNET_IN_ATTENDANCE_ADDUSER>(), scratch<tagNET_OUT_ATTENDANCE_ADDUSER>(), 10)}; }, 0},
        {"CLIENT_Attendance_DelUser", [](LLONG h) { return long{CLIENT_Attendance_DelUser(h, scratch<tagNET_IN_ATTENDANCE_DELUSER>(), scratch<tagNET_OUT_ATTENDANCE_DELUSER>(), 10)}; }, 0},
        {"CLIENT_Attendance_ModifyUser", [](LLONG h) { return long{CLIENT_Attendance_ModifyUser(h, scratch<tagNET_IN_ATTENDANCE_ModifyUSER>(), scratch<tagNET_OUT_ATTENDANCE_ModifyUSER>(), 10)}; }, 0},
        {"CLIENT_Attendance_GetUser", [](LLONG h) { return long{CLIENT_Attendance_GetUser(h, scratch<tagNET_IN_ATTENDANCE_GetUSER>(), scratch<tagNET_OUT_ATTENDANCE_GetUSER>(), 10)}; }, 0},
        {"CLIENT_GetCapsuleLockState", [](LLONG h) { return long{CLIENT_GetCapsuleLockState(h, scratch<tagNET_IN_QUERY_CAPSULE_LOCKSTATE>(), scratch<tagNET_OUT_QUERY_CAPSULE_LOCKSTATE>(), 10)}; }, 0},
        {"CLIENT_GetCapsuleHumanNum", [](LLONG h) { return long{CLIENT_GetCapsuleHumanNum(h, scratch<tagNET_IN_QUERY_CAPSULE_HUMANNUM>(), scratch<tagNET_OUT_QUERY_CAPSULE_HUMANNUM>(), 10)}; }, 0},
        {"CLIENT_ControlCabinLED", [](LLONG h) { return long{CLIENT_ControlCabinLED(h, 4, any(), any(), 10)}; }, 0},
        {"CLIENT_SetCourseRecordMode", [](LLONG h) { return long{CLIENT_SetCourseRecordMode(h, scratch<tagNET_IN_SET_COURSE_RECORD_MODE>(), scratch<tagNET_OUT_SET_COURSE_RECORD_MODE>(), 10)}; }, 0},
        {"CLIENT_GetDefaultRealChannel", [](LLONG h) { return long{CLIENT_GetDefaultRealChannel(h, scratch<tagNET_IN_GET_DEFAULT_REAL_CHANNEL>(), scratch<tagNET_OUT_GET_DEFAULT_REAL_CHANNEL>(), 10)}; }, 0},
        {"CLIENT_OperateCourseCompositeChannel", [](LLONG h) { return long{CLIENT_OperateCourseCompositeChannel(h, 1, any(), any(), 10)}; }, 0},
        {"CLIENT_OperateCourseRecordManager", [](LLONG h) { return long{CLIENT_OperateCourseRecordManager(h, 0, any(), any(), 10)}; }, 0},
        {"CLIENT_GetRecordState", [](LLONG h) { return long{CLIENT_GetRecordState(h, scratch<tagNET_IN_GET_RECORD_STATE>(), scratch<tagNET_OUT_GET_RECORD_STATE>(), 10)}; }, 0},
        {"CLIENT_StartLinkRecord", [](LLONG h) { return long{CLIENT_StartLinkRecord(h, scratch<tagNET_IN_LINK_RECORD_CTRL>(), scratch<tagNET_OUT_LINK_RECORD_CTRL>(), 10)}; }, 0},
        {"CLIENT_GetTempSplit", [](LLONG h) { return long{CLIENT_GetTempSplit(h, scratch<tagNET_IN_GET_TEMP_SPLIT>(), scratch<tagNET_OUT_GET_TEMP_SPLIT>(), 10)}; }, 0},
        {"CLIENT_SendCommandToUAV", [](LLONG h) { return long{CLIENT_SendCommandToUAV(h, 1, any(), 10)}; }, 0},
        {"CLIENT_GetUAVParam", [](LLONG h) { return long{CLIENT_GetUAVParam(h, scratch<tagNET_IN_GET_UAVPARAM>(), scratch<tagNET_OUT_GET_UAVPARAM>(), 10)}; }, 0},
        {"CLIENT_GetUAVMissonCount", [](LLONG h) { return long{CLIENT_GetUAVMissonCount(h, scratch<tagNET_IN_UAVMISSION_COUNT>(), scratch<tagNET_OUT_UAVMISSION_COUNT>(), 10)}; }, -1},
        {"CLIENT_WriteUAVMissions", [](LLONG h) { return long{CLIENT_WriteUAVMissions(h, scratch<tagNET_IN_WRITE_UAVMISSION>(), scratch<tagNET_OUT_WRITE_UAVMISSION>(), 10)}; }, 0},
    };
}

} // namespace

TEST(ExportsTypedField, UnknownLoginsFailWithTheirResultForm)
{
    apitest::Session sdk;
    devsdktest::FakeDevice gone;
    const LLONG loggedOut = sdk.Login(gone);
    ASSERT_NE(0, loggedOut);
    ASSERT_TRUE(CLIENT_Logout(loggedOut));
    int never = 0;
    const LLONG unknown = reinterpret_cast<LLONG>(&never);
    for (const TypedFieldCall& row : typedFieldLoginRows()) {
        for (const LLONG handle : {LLONG{0}, unknown, loggedOut}) {
            g_Manager.SetLastError(0);
            EXPECT_EQ(row.failure, row.call(handle)) << row.name << " handle " << handle;
            EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError())) << row.name << " handle " << handle;
        }
    }
    EXPECT_NE(std::string::npos, sdk.Log().find("Invalid login handle:" + apitest::pointerText(unknown)));
}

TEST(ExportsTypedField, UnknownSubscriptionAndSearchHandles)
{
    apitest::Session sdk;
    int never = 0;
    const LLONG unknown = reinterpret_cast<LLONG>(&never);
    const struct {
        const char* name;
        std::function<BOOL()> call;
    } rows[] = {
        {"CLIENT_DetachCarPassInfo", [=] { return CLIENT_DetachCarPassInfo(unknown); }},
        {"CLIENT_DetachLanesState", [=] { return CLIENT_DetachLanesState(unknown); }},
        {"CLIENT_ParkingControlStopFind", [=] { return CLIENT_ParkingControlStopFind(unknown); }},
        {"CLIENT_ParkingControlDetachRecord", [=] { return CLIENT_ParkingControlDetachRecord(unknown); }},
        {"CLIENT_ParkingControlDetachParkInfo", [=] { return CLIENT_ParkingControlDetachParkInfo(unknown); }},
        {"CLIENT_DetachBusState", [=] { return CLIENT_DetachBusState(unknown); }},
        {"CLIENT_DetachMission", [=] { return CLIENT_DetachMission(unknown); }},
        {"CLIENT_DetachLowRateWPAN", [=] { return CLIENT_DetachLowRateWPAN(unknown); }},
        {"CLIENT_DetachCAN", [=] { return CLIENT_DetachCAN(unknown); }},
        {"CLIENT_DetachVTPCallState", [=] { return CLIENT_DetachVTPCallState(unknown); }},
        {"CLIENT_DetachAnalogAlarmData", [=] { return CLIENT_DetachAnalogAlarmData(unknown); }},
        {"CLIENT_DetachCameraState", [=] { return CLIENT_DetachCameraState(unknown); }},
        {"CLIENT_DetachViewRangeState", [=] { return CLIENT_DetachViewRangeState(unknown); }},
        {"CLIENT_DetachPTZStatusProc", [=] { return CLIENT_DetachPTZStatusProc(unknown); }},
    };
    for (const auto& row : rows) {
        g_Manager.SetLastError(0);
        EXPECT_EQ(FALSE, row.call()) << row.name;
        EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError())) << row.name;
    }
}

TEST(ExportsTypedField, ControlExAndFindsRouteByCode)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("netApp.sendTestMail", R"({"result":true})");
    script.answerJson("POS.startFind", R"({"result":true,"params":{"token":7,"totalCount":2}})");
    script.start();

    tagNET_IN_TEST_MAIL mail{sizeof mail};
    tagNET_OUT_TEST_MAIL mailed{sizeof mailed};
    EXPECT_TRUE(CLIENT_ControlDeviceEx(login, 0x10014, &mail, &mailed, kFieldWaitMs));
    EXPECT_EQ(1u, script.sentOf("netApp.sendTestMail").size());

    tagNET_IN_POSEXCHANGE_STARTFIND find{};
    find.dwSize = sizeof find;
    tagNET_OUT_POSEXCHANGE_STARTFIND found{sizeof found, 0, 0};
    EXPECT_TRUE(CLIENT_StartFind(login, 1, &find, &found, kFieldWaitMs));
    EXPECT_EQ(7u, found.nToken);
    EXPECT_EQ(2u, found.nTotalCount);

    // Codes the table does not hold, or that belong to the older control path.
    const size_t sent = script.jsonRequests().size();
    const struct {
        const char* what;
        std::function<BOOL()> call;
        unsigned int code;
    } refusals[] = {
        {"0x10016 has no row", [&] { return CLIENT_ControlDeviceEx(login, 0x10016, &mail, &mailed, kFieldWaitMs); },
         0x80000007},
        {"a find code without a row", [&] { return CLIENT_StartFind(login, 7, &find, &found, kFieldWaitMs); }, 0x80000007},
        {"the placeholder row", [&] { return CLIENT_DoFind(login, -1, &find, &found, kFieldWaitMs); }, 0x80000007},
        {"no output", [&] { return CLIENT_StopFind(login, 1, &find, nullptr, kFieldWaitMs); }, 0x80000007},
        {"wide view 6", [&] { return CLIENT_WideViewCtrl(login, 6, any(), any(), kFieldWaitMs); }, 0x80000007},
        {"special control without output",
         [&] { return CLIENT_DevSpecialCtrl(login, 0, any(), nullptr, kFieldWaitMs); }, 0x80000007},
        {"master-slave 5", [&] { return CLIENT_OperateMasterSlaveGroup(login, 5, any(), any(), kFieldWaitMs); },
         0x80000007},
        {"notification 0", [&] { return CLIENT_SendNotifyToDev(login, 0, any(), any(), kFieldWaitMs); }, 0x80000007},
    };
    for (const auto& r : refusals) {
        g_Manager.SetLastError(0);
        EXPECT_FALSE(r.call()) << r.what;
        EXPECT_EQ(hex(r.code), hex(CLIENT_GetLastError())) << r.what;
    }
    EXPECT_EQ(sent, script.jsonRequests().size()) << "refused codes send nothing";

    // 0x10012 and negative codes take the older control path, which knows
    // neither: its own refusal, and pOutBuf is never looked at.
    sdk.NewLog();
    for (const int code : {0x10012, -5}) {
        CLIENT_ControlDeviceEx(login, code, nullptr, nullptr, kFieldWaitMs);
    }
    const std::string log = sdk.NewLog();
    EXPECT_EQ(2u, count(log, "Enter CLIENT_ControlDevice. [lLoginID="));
    EXPECT_NE(std::string::npos, log.find("type=65554"));
    EXPECT_NE(std::string::npos, log.find("type=-5"));
    EXPECT_EQ(sent, script.jsonRequests().size());
    logoutDoesNotWait(login);
}

TEST(ExportsTypedField, ArmingReadsNameTheirMethods)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("alarm.getDefenceArmMode", R"({"result":true,"params":{"mode":["Arming"]}})");
    script.answerJson("alarm.getSubSystem", R"({"result":true,"params":{"state":[]}})");
    script.start();
    tagNET_IN_GET_DEFENCEMODE in{};
    in.dwSize = sizeof in;
    tagNET_OUT_GET_DEFENCEMODE out{};
    out.dwSize = sizeof out;
    CLIENT_GetDefenceArmMode(login, &in, &out, kFieldWaitMs);
    tagNET_IN_GET_SUBSYSTEMMODE subIn{sizeof subIn};
    tagNET_OUT_GET_SUBSYSTEMMODE subOut{};
    subOut.dwSize = sizeof subOut;
    CLIENT_GetSubSystemArmMode(login, &subIn, &subOut, kFieldWaitMs);
    EXPECT_EQ(1u, script.sentOf("alarm.getDefenceArmMode").size());
    EXPECT_EQ(1u, script.sentOf("alarm.getSubSystem").size());
    EXPECT_NE(std::string::npos, sdk.Log().find("Leave CLIENT_GetDefenceArmMode.[ret="));
    logoutDoesNotWait(login);
}

TEST(ExportsTypedField, ModuleRefusalsKeepTheLoginFree)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.start();
    const size_t sent = script.jsonRequests().size();
    const struct {
        const char* what;
        std::function<long()> call;
        long result;
        unsigned int code;
    } rows[] = {
        {"access manager 12", [&] { return long{CLIENT_OperateAccessControlManager(login, 12, any(), any(), 10)}; }, 0,
         0x80000007},
        {"cabin LED 0", [&] { return long{CLIENT_ControlCabinLED(login, 0, any(), any(), 10)}; }, 0, 0x8000004F},
        {"course record manager 4", [&] { return long{CLIENT_OperateCourseRecordManager(login, 4, any(), any(), 10)}; },
         0, 0x8000004F},
        {"course record manager without output",
         [&] { return long{CLIENT_OperateCourseRecordManager(login, 0, any(), nullptr, 10)}; }, 0, 0x80000007},
        {"focus command 3", [&] { return long{CLIENT_FocusControl(login, 0, 3, 0, 0, nullptr, 10)}; }, 0, 0x80000007},
        {"focus command past INT_MAX",
         [&] { return long{CLIENT_FocusControl(login, 0, 0x80000000u, 0, 0, nullptr, 10)}; }, 0, 0x80000007},
        {"a sniffer id past 32 bits", [&] { return long{CLIENT_StopSniffer(login, LLONG{1} << 40)}; }, 0, 0x80000007},
        {"drone command without its structure", [&] { return long{CLIENT_SendCommandToUAV(login, 1, nullptr, 10)}; }, 0,
         0x80000007},
        {"capsule locks of an own login",
         [&] {
             return long{CLIENT_GetCapsuleLockState(login, scratch<tagNET_IN_QUERY_CAPSULE_LOCKSTATE>(),
                                                    scratch<tagNET_OUT_QUERY_CAPSULE_LOCKSTATE>(), 10)};
         },
         0, 0x80000004},
        {"method query without a name", [&] { return long{CLIENT_QueryRpcMethod(login, nullptr, nullptr, 10)}; }, 0,
         0x80000007},
    };
    for (const auto& r : rows) {
        g_Manager.SetLastError(0);
        EXPECT_EQ(r.result, r.call()) << r.what;
        EXPECT_EQ(hex(r.code), hex(CLIENT_GetLastError())) << r.what;
    }
    EXPECT_EQ(sent, script.jsonRequests().size()) << "every refusal comes before a request";
    logoutDoesNotWait(login);
}

TEST(ExportsTypedField, MethodSupportQuery)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"netApp.sendTestMail"});
    script.start();
    int listed = -1;
    EXPECT_TRUE(CLIENT_QueryRpcMethod(login, "netApp.sendTestMail", &listed, kFieldWaitMs));
    EXPECT_EQ(1, listed);
    EXPECT_TRUE(CLIENT_QueryRpcMethod(login, "netApp.sendTestMail", nullptr, kFieldWaitMs));
    listed = -1;
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_QueryRpcMethod(login, "netApp.unheardOf", &listed, kFieldWaitMs));
    EXPECT_EQ(0, listed);
    EXPECT_EQ(hex(0x8000004F), hex(CLIENT_GetLastError()));
    logoutDoesNotWait(login);
}

TEST(ExportsTypedField, BridgeLoginsByVariant)
{
    apitest::Session sdk;
    const struct {
        const char* name;
        std::function<long()> call;
        unsigned int code;
        bool leaves;
    } rows[] = {
        // Served by the outside library, absent here; the bridge checks the
        // records (zero sizes here) and its registry, which holds no record of
        // this claimed login, before it asks the library.
        {"CLIENT_GetDefenceArmMode",
         [] {
             return long{CLIENT_GetDefenceArmMode(kBridgeOwnedLogin, scratch<tagNET_IN_GET_DEFENCEMODE>(),
                                                  scratch<tagNET_OUT_GET_DEFENCEMODE>(), 10)};
         },
         0x800001a7, true},
        {"CLIENT_SetDoorWorkMode",
         [] {
             return long{CLIENT_SetDoorWorkMode(kBridgeOwnedLogin, scratch<tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE>(),
                                                scratch<tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE>(), 10)};
         },
         0x80000017, true},
        {"CLIENT_GetCapsuleHumanNum",
         [] {
             return long{CLIENT_GetCapsuleHumanNum(kBridgeOwnedLogin, scratch<tagNET_IN_QUERY_CAPSULE_HUMANNUM>(),
                                                   scratch<tagNET_OUT_QUERY_CAPSULE_HUMANNUM>(), 10)};
         },
         0x800001a7, true},
        {"CLIENT_AttachLowRateWPAN",
         [] {
             return CLIENT_AttachLowRateWPAN(kBridgeOwnedLogin, scratch<tagNET_IN_ATTACH_LOWRATEWPAN>(),
                                             scratch<tagNET_OUT_ATTACH_LOWRATEWPAN>(), 10);
         },
         0x80000004, true},
        // Refused at once.
        {"CLIENT_AttachCAN",
         [] { return CLIENT_AttachCAN(kBridgeOwnedLogin, scratch<tagNET_IN_ATTACH_CAN>(), scratch<tagNET_OUT_ATTACH_CAN>(), 10); },
         0x80000017, false},
        {"CLIENT_GetNewDevConfigForWeb",
         [] { return long{CLIENT_GetNewDevConfigForWeb(kBridgeOwnedLogin, (char*)"x", 0, scratch<char>(), 8, nullptr, 10)}; },
         0x80000017, false},
        {"CLIENT_SetCourseRecordMode",
         [] {
             return long{CLIENT_SetCourseRecordMode(kBridgeOwnedLogin, scratch<tagNET_IN_SET_COURSE_RECORD_MODE>(),
                                                    scratch<tagNET_OUT_SET_COURSE_RECORD_MODE>(), 10)};
         },
         0x80000017, false},
        {"CLIENT_SetTempSplit",
         [] {
             return long{CLIENT_SetTempSplit(kBridgeOwnedLogin, scratch<tagNET_IN_SET_TEMP_SPLIT>(),
                                             scratch<tagNET_OUT_SET_TEMP_SPLIT>(), 10)};
         },
         0x80000017, false},
        {"CLIENT_AttachVTPCallState",
         [] {
             return CLIENT_AttachVTPCallState(kBridgeOwnedLogin, scratch<tagNET_IN_VTP_CALL_STATE_ATTACH>(),
                                              scratch<tagNET_OUT_VTP_CALL_STATE_ATTACH>(), 10);
         },
         0x8000004F, false},
        // No bridge route: the manager refuses the handle.
        {"CLIENT_GetSubSystemArmMode",
         [] {
             return long{CLIENT_GetSubSystemArmMode(kBridgeOwnedLogin, scratch<tagNET_IN_GET_SUBSYSTEMMODE>(),
                                                    scratch<tagNET_OUT_GET_SUBSYSTEMMODE>(), 10)};
         },
         0x80000004, true},
        {"CLIENT_OperateCourseRecordManager",
         [] { return long{CLIENT_OperateCourseRecordManager(kBridgeOwnedLogin, 0, any(), any(), 10)}; }, 0x80000004, false},
        {"CLIENT_StartFind", [] { return long{CLIENT_StartFind(kBridgeOwnedLogin, 1, any(), any(), 10)}; }, 0x80000004, true},
    };
    for (const auto& row : rows) {
        g_Manager.SetLastError(0);
        sdk.NewLog();
        EXPECT_EQ(0, row.call()) << row.name;
        EXPECT_EQ(hex(row.code), hex(CLIENT_GetLastError())) << row.name;
        const std::string log = sdk.NewLog();
        EXPECT_EQ(row.leaves, log.find(std::string("Leave ") + row.name + ".") != std::string::npos)
            << row.name << '\n'
            << log;
    }
}

TEST(ExportsTypedField, LogSettingsRefusedAsBadArguments)
{
    apitest::Session sdk;
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_LogOpen(nullptr));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    tagLogSetPrintInfo noFiles{};
    noFiles.dwSize = sizeof noFiles;
    noFiles.bSetFileNum = 1;
    noFiles.nFileNum = 0;
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_LogOpen(&noFiles));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

// A log the caller opened before CLIENT_Init stays the SDK's log: Init does
// not put its default (a folder beside the program) in its place.
TEST(ExportsTypedField, ALogOpenedBeforeInitStaysTheLog)
{
    char directory[] = "/tmp/devsdk_early_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/early.log";
    tagLogSetPrintInfo early{};
    early.dwSize = sizeof early;
    early.bSetFilePath = 1;
    snprintf(early.szLogFilePath, sizeof early.szLogFilePath, "%s", path.c_str());
    ASSERT_TRUE(CLIENT_LogOpen(&early));
    ASSERT_TRUE(CLIENT_Init(nullptr, 0));
    CLIENT_GetSDKVersion();
    CLIENT_Cleanup();
    EXPECT_TRUE(CLIENT_LogClose());
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, written.find("Leave CLIENT_GetSDKVersion.Version is ")) << written;
    std::remove(path.c_str());
    rmdir(directory);
}

namespace {

// One PARAM_VALUE message as the drone sends it: value, count, index, the
// 16-byte name, type.
std::string droneParamValue(const char* name, float value)
{
    CUAVPacket packet(22, 25);
    unsigned char* payload = packet.GetPayload();
    memset(payload, 0, 25);
    memcpy(payload, &value, sizeof value);
    memcpy(payload + 8, name, strnlen(name, 16));
    packet.GenerateCRC();
    return std::string(reinterpret_cast<const char*>(packet.GetMessage()), static_cast<size_t>(packet.Length()));
}

} // namespace

// A C program using only the exported header and libstrovin: what the
// device received, in order, with the records it filled; it also takes one
// drone parameter push through its callback.
TEST(ExportsTypedField, CallerInCSeesTheFamilies)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("typed_field_calls");
    MediaTools::SpawnedProcess program({TYPED_FIELD_CALLS_PATH, "127.0.0.1", std::to_string(fake.port())}, log);
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.offer({"netApp.sendTestMail", "split.setMultiWindowSource", "devVideoInput.getCaps", "devComm.attach"});
    script.answerJson("netApp.sendTestMail", R"({"result":true})");
    script.answerJson("POS.startFind", R"({"result":true,"params":{"token":7,"totalCount":2}})");
    script.answerJson("alarm.getDefenceArmMode", R"({"result":true,"params":{"mode":["Arming"]}})");
    script.answerJson("ComposeChannel.setTempSplit", R"({"result":true})");
    script.answerJson("ComposeChannel.getTempSplit", R"({"result":true,"params":{"Split":"Split9","Windows":[)"
                                                     R"({"Channel":7,"Audio":true,"Position":[0,0,8192,8192]},)"
                                                     R"({"Channel":8,"Audio":false,"Position":[0,0,1,1]}]}})");
    script.answerJson("split.factory.instance", R"({"result":17})");
    script.answerJson("split.setMultiWindowSource", R"({"result":true})");
    script.answerJson("split.destroy", R"({"result":true})");
    script.answerJson("RemoteUpgrader.selectLock", R"({"result":true})");
    script.answerJson("Attendance.getUser",
                      R"({"result":true,"params":{"userInfo":{"UserID":"u17","UserName":"Ada","CardNo":"C9",)"
                      R"("Authority":2,"Password":"","PhotoLength":4}}})",
                      "JPEG");
    script.answerJson("uavParams.attach", R"({"result":true,"params":{"SID":21}})");
    script.answerJson("uavParams.detach", R"({"result":true})");
    script.answerJson("SmartLock.setUserIDtoName", R"({"result":true})");
    script.answerJson("SmartLock.getUserIDRegisterInfo",
                      R"({"result":true,"params":{"total":40,"RegisterInfo":[)"
                      R"({"Type":1,"UserID":"u-1","Name":"Front door"},{"Type":7,"UserID":"u-2","Name":"Back"}]}})");
    script.answerJson("trafficSnap.factory.instance", R"({"result":5})");
    script.answerJson("devVideoInput.factory.instance", R"({"result":9})");
    script.answerJson("devVideoInput.getCaps",
                      R"({"result":true,"params":{"caps":{"SignalType":["HDMI","SDI","RS485"],"Gain":1}}})");
    script.answerJson("devVideoInput.destroy", R"({"result":true})");
    script.answerJson("devComm.factory.instance", R"({"result":77})");
    script.answerJson("devComm.attach", R"({"result":true,"params":{"SID":9}})");
    script.answerJson("trafficSnap.getParkingSpaceStatus",
                      R"({"result":true,"params":{"status":[)"
                      R"({"Lane":1,"PictureId":11,"TrafficCar":{"PlateNumber":"A123"}},)"
                      R"({"Lane":3,"PictureId":12,"TrafficCar":{"PlateNumber":"B456","Speed":30}}]}})");
    script.start();
    const auto droneAttached = [&] {
        for (const std::string& m : script.methods())
            if (m == "uavParams.attach") return true;
        return false;
    };
    ASSERT_TRUE(devsdktest::waitFor(droneAttached));
    const std::string values = droneParamValue("RTL_ALT", 42.5f) + droneParamValue("FENCE_ENABLE", 1.0f);
    EXPECT_TRUE(script.push("uavParams.attach",
                            R"({"method":"client.notifyUAVParams","params":{"length":)" +
                                std::to_string(values.size()) + "}}",
                            values));
    // The serial device pushes once the program holds its attachment.
    bool attached = false;
    for (int waited = 0; waited < 3000 && !attached && program.running(); ++waited) {
        std::ifstream said(log);
        attached = std::string(std::istreambuf_iterator<char>(said), {}).find("serial attached\n") != std::string::npos;
        if (!attached) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(attached);
    EXPECT_TRUE(script.push("devComm.attach",
                            R"({"method":"client.notifyCommData","params":{"data":{"content":[1,2,255]}}})"));
    const int status = program.waitExit(60);
    std::ifstream err(log);
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0, status) << said;
    std::vector<std::string> methods;
    for (const std::string& m : script.methods())
        if (m.find(".listMethod") == std::string::npos) methods.push_back(m);
    EXPECT_EQ((std::vector<std::string>{"netApp.sendTestMail", "POS.startFind", "alarm.getDefenceArmMode",
                                        "ComposeChannel.setTempSplit", "ComposeChannel.getTempSplit",
                                        "split.factory.instance", "split.setMultiWindowSource", "split.destroy",
                                        "RemoteUpgrader.selectLock", "Attendance.getUser", "uavParams.attach",
                                        "uavParams.detach",
                                        "SmartLock.setUserIDtoName", "SmartLock.getUserIDRegisterInfo",
                                        "trafficSnap.factory.instance", "trafficSnap.getParkingSpaceStatus",
                                        "devVideoInput.factory.instance", "devVideoInput.getCaps",
                                        "devVideoInput.destroy", "devComm.factory.instance", "devComm.attach",
                                        "devComm.detach", "devComm.destroy"}),
              methods);
    // The records the C caller filled arrive field by field.
    EXPECT_TRUE(jqHolds(script.lastSent("ComposeChannel.setTempSplit"),
                        R"(.params | .ComposeChannel == 3 and .Split == "Split4" and (.Windows | length) == 2 )"
                        R"(and .Windows[0] == {"Channel":5,"Audio":false,"Position":[0,0,4096,8192]} )"
                        R"(and .Windows[1] == {"Channel":6,"Audio":true,"Position":[4096,0,8192,8192]})"));
    EXPECT_TRUE(jqHolds(script.lastSent("ComposeChannel.getTempSplit"), ".params == {\"ComposeChannel\":3}"));
    EXPECT_TRUE(jqHolds(script.lastSent("split.setMultiWindowSource"),
                        R"(.object == 17 and (.params | .mode == "Split4" and .group == 1 and .window == [0,3] )"
                        R"(and ([.source[].DeviceInfo.Address] == ["10.0.0.5","10.0.0.6"]) )"
                        R"(and ([.source[].VideoChannel] == [0,1]) and .source[1].DeviceInfo.UserName == "viewer" )"
                        R"(and .source[1].DeviceInfo.Port == 37777))"));
    EXPECT_TRUE(jqHolds(script.lastSent("RemoteUpgrader.selectLock"), ".params.channel == [5, 6, 7]"));
    EXPECT_TRUE(jqHolds(script.lastSent("Attendance.getUser"), ".params.UserID == \"u17\""));
    EXPECT_TRUE(jqHolds(script.lastSent("SmartLock.setUserIDtoName"),
                        R"(.params == {"SN":"LOCK-7","Type":2,"UserID":"u-1","Name":"Front door"})"));
    EXPECT_TRUE(jqHolds(script.lastSent("SmartLock.getUserIDRegisterInfo"),
                        R"(.params == {"SN":"LOCK-7","offset":3,"count":32})"));
    EXPECT_TRUE(jqHolds(script.lastSent("trafficSnap.getParkingSpaceStatus"),
                        R"(.object == 5 and .params.condition.Lane == [1,3])"));
    EXPECT_TRUE(jqHolds(script.lastSent("devVideoInput.factory.instance"), ".params.channel == 3"));
    EXPECT_TRUE(jqHolds(script.lastSent("devVideoInput.getCaps"), ".object == 9"));
    EXPECT_TRUE(jqHolds(script.lastSent("devComm.factory.instance"), ".params.channel == 2"));
    EXPECT_TRUE(jqHolds(script.lastSent("devComm.detach"), ".object == 77 and .params.SID == 9"));
}

TEST(ExportsTypedField, LocksChosenForAnUpgrade)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("RemoteUpgrader.selectLock", R"({"result":true})");
    script.start();
    tagNET_IN_SELECT_UPDATE_LOCK_INFO locks{};
    locks.dwSize = sizeof locks;
    locks.nLockNum = 40;
    for (int i = 0; i < 32; ++i) locks.nChannel[i] = 100 + i;
    tagNET_OUT_SELECT_UPDATE_LOCK_INFO chosen{sizeof chosen};
    EXPECT_TRUE(CLIENT_SelectLockToUpdate(login, &locks, &chosen, kFieldWaitMs)) << hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqHolds(script.lastSent("RemoteUpgrader.selectLock"),
                        ".params.channel | length == 32 and .[0] == 100 and .[31] == 131"));
    const size_t sent = script.jsonRequests().size();
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_SelectLockToUpdate(login, &locks, nullptr, kFieldWaitMs));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    tagNET_OUT_SELECT_UPDATE_LOCK_INFO tiny{2};
    EXPECT_FALSE(CLIENT_SelectLockToUpdate(login, &locks, &tiny, kFieldWaitMs));
    EXPECT_EQ(hex(0x800001a7), hex(CLIENT_GetLastError()));
    EXPECT_EQ(sent, script.jsonRequests().size());
    logoutDoesNotWait(login);
}

TEST(ExportsTypedField, MissionCountFailuresLeaveTheirCode)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    tagNET_IN_UAVMISSION_COUNT in{};
    in.dwSize = sizeof in;
    tagNET_OUT_UAVMISSION_COUNT out{};
    out.dwSize = sizeof out;
    tagNET_OUT_UAVMISSION_COUNT sizeOnly{};
    sizeOnly.dwSize = sizeof sizeOnly.dwSize;
    const struct {
        const char* what;
        std::function<int()> call;
    } failures[] = {
        {"no input", [&] { return CLIENT_GetUAVMissonCount(login, nullptr, &out, kFieldWaitMs); }},
        {"an output without its count", [&] { return CLIENT_GetUAVMissonCount(login, &in, &sizeOnly, kFieldWaitMs); }},
        {"the device refuses", [&] { return CLIENT_GetUAVMissonCount(login, &in, &out, kFieldWaitMs); }},
    };
    g_Manager.SetLastError(0);
    EXPECT_GT(0, CLIENT_GetUAVMissonCount(login, &in, &out, 200)) << "no answer";
    EXPECT_EQ(hex(0x80000002), hex(CLIENT_GetLastError())) << "no answer";
    devsdktest::ScriptedDevice script(fake);
    script.start();
    for (const auto& f : failures) {
        g_Manager.SetLastError(0);
        EXPECT_GT(0, f.call()) << f.what;
        EXPECT_EQ(0x80000000u, CLIENT_GetLastError() & 0xFFFF0000u) << f.what << " " << hex(CLIENT_GetLastError());
    }
}
