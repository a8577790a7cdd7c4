// Access-control controllers, attendance terminals, capsule cabins and
// their LED boards, run by the device-control and legacy configuration
// modules. Entry lines carry pointers only: card, lock and user records hold
// passwords.
#include "config/DevConfig.h"
#include "control/DevControl.h"
#include "intelligent/IntelligentDevice.h"

#include "FamilyModules.h"
#include "InstalledModule.h"
#include "Modules.h"
#include "RecordSetBinding.h"

using apiframe::Bridge;

namespace {

// Leave lines of this family end ".[ret=%d.]".
struct AccessBool : apiframe::AsBool {
    static void Write(const apiframe::Call& call, BOOL r) { apiframe::Leave(call, "Leave %s.[ret=%d.]", call.name, r); }
};

template <class Op>
BOOL accessCall(const apiframe::Call& call, LLONG login, Bridge variant, Op op)
{
    return apiframe::OnLogin<AccessBool>(call, login, variant, apiframe::NoBridge{}, op);
}

// The same with the bridge's operation for the outside library's logins.
template <class BridgeOp, class Op>
BOOL accessCall(const apiframe::Call& call, LLONG login, BridgeOp bridgeOp, Op op)
{
    return apiframe::OnLogin<AccessBool>(call, login, Bridge::Served, bridgeOp, op);
}

// Served by the outside library alone: a login of the SDK's own manager is
// not one of its handles.
template <class BridgeOp>
BOOL bridgeOnly(const apiframe::Call& call, LLONG login, BridgeOp bridgeOp)
{
    if (!g_AVDuzADEMgr.IsDeviceValid(login)) {
        apiframe::RejectLogin(login);
        return FALSE;
    }
    const BOOL result = static_cast<BOOL>(bridgeOp());
    AccessBool::Write(call, result);
    return result;
}

} // namespace

#define ACCESS_ENTRY(name, in, out)                                                                           \
    API_ENTER("Enter " name ". [lLoginID=%ld, " #in "=%p, " #out "=%p, nWaitTime=%d.]", lLoginID,             \
              static_cast<const void*>(in), static_cast<const void*>(out), nWaitTime)

CLIENT_SDK_API BOOL CLIENT_InsertAccessControlCards(LLONG lLoginID, int nInsertCount,
                                                    tagNET_RECORDSET_ACCESS_CTL_CARD* pInsertCards, int* pRecNo,
                                                    void* pReserved, int waittime)
{
    (void)pReserved;
    API_ENTER("Enter CLIENT_InsertAccessControlCards. [lLoginID=%ld, nInsertCount=%d, pInsertCards=%p, pRecNo=%p, "
              "waittime=%d.]",
              lLoginID, nInsertCount, static_cast<void*>(pInsertCards), static_cast<void*>(pRecNo), waittime);
    return accessCall(
        API_CALL("CLIENT_InsertAccessControlCards"), lLoginID,
        [&] { return g_AVDuzADEMgr.InsertAccessControlCards(lLoginID, nInsertCount, pInsertCards, pRecNo, waittime); },
        [&] { return InsertAccessControlCards(g_Manager, lLoginID, nInsertCount, pInsertCards, pRecNo, waittime); });
}

CLIENT_SDK_API BOOL CLIENT_SetDoorWorkMode(LLONG lLoginID, tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataIn,
                                           tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataOut, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_SetDoorWorkMode", pNetDataIn, pNetDataOut);
    // A library device takes the work mode as one of its device controls.
    const int kDoorWorkModeControl = 65555;
    return apiframe::OnLogin<AccessBool>(
        API_CALL("CLIENT_SetDoorWorkMode"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.DeviceControl(static_cast<long>(lLoginID), kDoorWorkModeControl, pNetDataIn,
                                                 nWaitTime); },
        [&] { return apimodules::Control().SetDoorWorkMode(lLoginID, pNetDataIn, pNetDataOut, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_ClearRepeatEnter(LLONG lLoginID, tagNET_IN_CLEAR_REPEAT_ENTER* pInParam,
                                            tagNET_OUT_CLEAR_REPEAT_ENTER* pOutParam, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_ClearRepeatEnter", pInParam, pOutParam);
    const auto bridged = [&]() -> long {
        if (!pInParam || !pOutParam) {
            g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
            return 0;
        }
        return g_AVDuzADEMgr.ClearRepeatEnter(lLoginID, *pInParam, *pOutParam, nWaitTime);
    };
    return accessCall(API_CALL("CLIENT_ClearRepeatEnter"), lLoginID, bridged,
                      [&] { return ClearRepeatEnter(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_GetAuthClassifyList(LLONG lLoginID, tagNET_IN_GET_AUTHORITY_INFO_LIST* pNetDataIn,
                                               tagNET_OUT_GET_AUTHORITY_INFO_LIST* pNetDataOut, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_GetAuthClassifyList", pNetDataIn, pNetDataOut);
    const auto bridged = [&] {
        return g_AVDuzADEMgr.GetAuthClassifyList(lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    };
    return accessCall(API_CALL("CLIENT_GetAuthClassifyList"), lLoginID, bridged, [&] {
        return family::on(family::devConfig(), [&](CDevConfig& m) {
            return m.GetAuthClassifyList(reinterpret_cast<afk_device_s*>(lLoginID), pNetDataIn, pNetDataOut,
                                         nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_OperateAccessControlManager(LLONG lLoginID, int emtype, void* pstInParam,
                                                       void* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_OperateAccessControlManager. [lLoginID=%ld, emtype=%d, pstInParam=%p, pstOutParam=%p, "
              "nWaitTime=%d.]",
              lLoginID, emtype, pstInParam, pstOutParam, nWaitTime);
    return accessCall(API_CALL("CLIENT_OperateAccessControlManager"), lLoginID, Bridge::None, [&] {
        return apimodules::Control().OperateAccessControlManager(lLoginID, emtype, pstInParam, pstOutParam,
                                                                 nWaitTime);
    });
}

#define ATTENDANCE(name, operation, InType, in, OutType, out)                                                 \
    CLIENT_SDK_API BOOL name(LLONG lLoginID, InType* in, OutType* out, int nWaitTime)                         \
    {                                                                                                         \
        ACCESS_ENTRY(#name, in, out);                                                                         \
        return accessCall(API_CALL(#name), lLoginID, Bridge::None,                                            \
                          [&] { return apimodules::Control().operation(lLoginID, in, out, nWaitTime); });     \
    }
ATTENDANCE(CLIENT_Attendance_AddUser, Attendance_AddUser, tagNET_IN_ATTENDANCE_ADDUSER, pstuInAddUser,
           tagNET_OUT_ATTENDANCE_ADDUSER, pstuOutAddUser)
ATTENDANCE(CLIENT_Attendance_DelUser, Attendance_DelUser, tagNET_IN_ATTENDANCE_DELUSER, pstuInDelUser,
           tagNET_OUT_ATTENDANCE_DELUSER, pstuOutDelUser)
ATTENDANCE(CLIENT_Attendance_ModifyUser, Attendance_ModifyUser, tagNET_IN_ATTENDANCE_ModifyUSER, pstuInModifyUser,
           tagNET_OUT_ATTENDANCE_ModifyUSER, pstuOutModifyUser)
ATTENDANCE(CLIENT_Attendance_GetUser, Attendance_GetUser, tagNET_IN_ATTENDANCE_GetUSER, pstuInGetUser,
           tagNET_OUT_ATTENDANCE_GetUSER, pstuOutGetUser)
#undef ATTENDANCE

CLIENT_SDK_API BOOL CLIENT_SelectLockToUpdate(LLONG lLoginID, tagNET_IN_SELECT_UPDATE_LOCK_INFO* pNetDataIn,
                                              tagNET_OUT_SELECT_UPDATE_LOCK_INFO* pNetDataOut, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_SelectLockToUpdate", pNetDataIn, pNetDataOut);
    const auto bridged = [&] {
        return g_AVDuzADEMgr.SelectLockToUpdate(lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    };
    return accessCall(API_CALL("CLIENT_SelectLockToUpdate"), lLoginID, bridged, [&] {
        return apimodules::InSlot<CIntelligentDevice>(ModuleSlot::IntelligentDevice)
            .SelectLockToUpdate(lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetCapsuleLockState(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_LOCKSTATE* pInBuf,
                                               tagNET_OUT_QUERY_CAPSULE_LOCKSTATE* pOutBuf, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_GetCapsuleLockState", pInBuf, pOutBuf);
    return bridgeOnly(API_CALL("CLIENT_GetCapsuleLockState"), lLoginID,
                      [&] { return g_AVDuzADEMgr.QueryCapsuleLockState(lLoginID, pInBuf, pOutBuf, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_GetCapsuleHumanNum(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_HUMANNUM* pInBuf,
                                              tagNET_OUT_QUERY_CAPSULE_HUMANNUM* pOutBuf, int nWaitTime)
{
    ACCESS_ENTRY("CLIENT_GetCapsuleHumanNum", pInBuf, pOutBuf);
    return bridgeOnly(API_CALL("CLIENT_GetCapsuleHumanNum"), lLoginID,
                      [&] { return g_AVDuzADEMgr.GetCapsuleHumanNum(lLoginID, pInBuf, pOutBuf, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_ControlCabinLED(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                           int nWaitTime)
{
    API_ENTER("Enter CLIENT_ControlCabinLED. [lLoginID=%ld, emType=%d, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, emType, pInParam, pOutParam, nWaitTime);
    const auto bridged = [&] {
        return g_AVDuzADEMgr.ControlCabinLED(lLoginID, emType, pInParam, pOutParam, nWaitTime);
    };
    return accessCall(API_CALL("CLIENT_ControlCabinLED"), lLoginID, bridged, [&] {
        return apimodules::Control().ControlCabinLED(lLoginID, emType, pInParam, pOutParam, nWaitTime);
    });
}

#undef ACCESS_ENTRY
