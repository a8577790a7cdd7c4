// Operations whose request a code or a name chooses: the extended control
// and the finds through the request tables, video joining, the
// method-support query, configuration for web pages, a registered
// connection closed and the SDK log; then the wide-view, special-control,
// arming, master-slave, driving-test text and notification tables.
#include "control/DevControl.h"
#include "display/VideoJoin.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqresInvoke.h"

#include "FamilyModules.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

// The arming family's own leave line.
struct ArmVerdict : apiframe::AsVerdict {
    static void Write(const apiframe::Call& call, BOOL r) { apiframe::Leave(call, "Leave %s.[ret=%d.]", call.name, r); }
};

// Codes the older control path keeps although they lie above its range.
bool olderControl(int code)
{
    return code < 0x10000 || (code >= 0x10011 && code <= 0x10013);
}

// The tables check the login and hold its reference themselves; the leave
// line prints their 1 or 0.
template <class Enum>
BOOL dispatched(const apiframe::Call& call, LLONG login, int code, const void* in, void* out, int waitTime)
{
    const BOOL result = reqres_invoke_with_emun<Enum>(static_cast<long>(login), code, in, out, waitTime);
    apiframe::AsVerdict::Write(call, result);
    return result;
}

// The arming and notification rows whose bridge logins the outside library
// serves through the bridge's operation of the same purpose.
template <class Enum, class BridgeOp>
BOOL bridgedDispatch(const char* name, int line, LLONG login, int code, const void* in, void* out, int waitTime,
                     BridgeOp bridgeOp)
{
    const apiframe::Call call{name, line};
    if (g_AVDuzADEMgr.IsDeviceValid(login)) {
        const BOOL result = static_cast<BOOL>(bridgeOp());
        ArmVerdict::Write(call, result);
        return result;
    }
    const BOOL result = reqres_invoke_with_emun<Enum>(static_cast<long>(login), code, in, out, waitTime);
    ArmVerdict::Write(call, result);
    return result;
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_ControlDeviceEx(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_ControlDeviceEx. [lLoginID=%ld, emType=%d,  pInBuf=%p,  pOutBuf=%p, nWaitTime=%d.]",
              lLoginID, emType, pInBuf, pOutBuf, nWaitTime);
    const apiframe::Call call = API_CALL("CLIENT_ControlDeviceEx");
    if (olderControl(emType)) {
        const BOOL result = CLIENT_ControlDevice(lLoginID, emType, pInBuf, nWaitTime);
        apiframe::AsVerdict::Write(call, result);
        return result;
    }
    return dispatched<_CtrlType>(call, lLoginID, emType, pInBuf, pOutBuf, nWaitTime);
}

#define TABLE_FIND(name, table)                                                                               \
    CLIENT_SDK_API BOOL name(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime)          \
    {                                                                                                         \
        API_ENTER("Enter " #name ". [lLoginID=%ld, emType=%d, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, \
                  emType, pInBuf, pOutBuf, nWaitTime);                                                        \
        return dispatched<table>(API_CALL(#name), lLoginID, emType, pInBuf, pOutBuf, nWaitTime);              \
    }
TABLE_FIND(CLIENT_StartFind, NET_STARTFIND)
TABLE_FIND(CLIENT_DoFind, NET_DOFIND)
TABLE_FIND(CLIENT_StopFind, NET_STOPFIND)
#undef TABLE_FIND

CLIENT_SDK_API BOOL CLIENT_OperateVideoJoin(LLONG lLoginID, int emType, void* pstInParam, void* pstOutParam,
                                            int nWaitTime)
{
    API_ENTER("Enter CLIENT_OperateVideoJoin. [lLoginID=%ld, emType=%d, pstInParam=%p, pstOutParam=%p, "
              "nWaitTime=%d.]",
              lLoginID, emType, pstInParam, pstOutParam, nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_OperateVideoJoin"), lLoginID, Bridge::None, [&] {
        return OperateVideoJoin(g_Manager, static_cast<long>(lLoginID), emType, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryRpcMethod(LLONG lLoginID, const char* pszMethod, int* pResult, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryRpcMethod. [lLoginID=%ld, pszMethod=%s, pResult=%p, nWaitTime=%d.]", lLoginID,
              apiframe::Text(pszMethod), static_cast<void*>(pResult), nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_QueryRpcMethod"), lLoginID, Bridge::None, [&] {
        bool supported = false;
        const int r = MatrixFunMdl().IsMethodSupported(static_cast<long>(lLoginID), pszMethod, supported, nWaitTime);
        if (pResult) *pResult = supported ? 1 : 0;
        return r;
    });
}

CLIENT_SDK_API BOOL CLIENT_GetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                                 unsigned int dwOutBufferSize, int* error, int waittime)
{
    API_ENTER("Enter CLIENT_GetNewDevConfigForWeb. [lLoginID=%ld, szCommand=%s, nChannelID=%d, szOutBuffer=%p, "
              "dwOutBufferSize=%u, error=%p, waittime=%d.]",
              lLoginID, apiframe::Text(szCommand), nChannelID, static_cast<void*>(szOutBuffer), dwOutBufferSize,
              static_cast<void*>(error), waittime);
    return family::LoginBool(API_CALL("CLIENT_GetNewDevConfigForWeb"), lLoginID, Bridge::Refused, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.GetDevConfigForWeb(static_cast<long>(lLoginID), szCommand, nChannelID, szOutBuffer,
                                        dwOutBufferSize, error, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                                 unsigned int dwInBufferSize, int* error, int* restart, int waittime)
{
    API_ENTER("Enter CLIENT_SetNewDevConfigForWeb. [lLoginID=%ld, szCommand=%s, nChannelID=%d, szInBuffer=%p, "
              "dwInBufferSize=%u, error=%p, restart=%p, waittime=%d.]",
              lLoginID, apiframe::Text(szCommand), nChannelID, static_cast<void*>(szInBuffer), dwInBufferSize,
              static_cast<void*>(error), static_cast<void*>(restart), waittime);
    return family::LoginBool(API_CALL("CLIENT_SetNewDevConfigForWeb"), lLoginID, Bridge::Refused, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.SetDevConfigForWeb(static_cast<long>(lLoginID), szCommand, nChannelID, szInBuffer,
                                        dwInBufferSize, error, restart, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_CloseRegConnect(LLONG lHandle, char* pchDevIP, uint16_t wPort, void* pParam)
{
    API_ENTER("Enter CLIENT_CloseRegConnect. [lHandle=%ld, pchDevIP=%s, wPort=%d, pParam=%p.]", lHandle,
              apiframe::Text(pchDevIP), wPort, pParam);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_CloseRegConnect"), [&] {
        return g_Manager.CloseRegConnect(static_cast<long>(lHandle), pchDevIP, wPort, pParam);
    });
}

// The bridge opens and closes a log of its own with the same settings
// whatever the manager answered; the caller reads the manager's answer, so
// its failure code is stored after the bridge had its turn.
CLIENT_SDK_API BOOL CLIENT_LogOpen(tagLogSetPrintInfo* pLogInfo)
{
    const int r = g_Manager.LogOpen(pLogInfo);
    g_AVDuzADEMgr.LogOpen(pLogInfo);
    if (r != 0) g_Manager.SetLastError(static_cast<unsigned int>(r));
    return r == 0 ? TRUE : FALSE;
}

CLIENT_SDK_API BOOL CLIENT_LogClose(void)
{
    const int r = g_Manager.LogClose();
    g_AVDuzADEMgr.LogClose();
    if (r != 0) g_Manager.SetLastError(static_cast<unsigned int>(r));
    return r == 0 ? TRUE : FALSE;
}

#define CODED_TABLE(name, table, code, in, out)                                                               \
    CLIENT_SDK_API BOOL name(LLONG lLoginID, int code, void* in, void* out, int nWaitTime)                    \
    {                                                                                                         \
        API_ENTER("Enter " #name ". [lLoginID=%ld, " #code "=%d, " #in "=%p, " #out "=%p, nWaitTime=%d.]",    \
                  lLoginID, code, in, out, nWaitTime);                                                        \
        return dispatched<table>(API_CALL(#name), lLoginID, code, in, out, nWaitTime);                        \
    }
CODED_TABLE(CLIENT_WideViewCtrl, tagEM_NET_WIDE_VIEW_CTRL, emCtrlType, pstuInParam, pstuOutParam)
CODED_TABLE(CLIENT_DevSpecialCtrl, tagEM_DEV_SPECIAL_CTRL_TYPE, emType, pInParam, pOutParam)
CODED_TABLE(CLIENT_OperateMasterSlaveGroup, tagEM_MSGROUP_OPERATE_TYPE, emOperateType, pInParam, pOutParam)
CODED_TABLE(CLIENT_OperateTestOSD, tagEM_TESTOSD_OPERATE_TYPE, emOperateType, pInParam, pOutParam)
#undef CODED_TABLE

#define ARMING_ENTRY(name, login, in, out, wait)                                                              \
    API_ENTER("Enter " name ". [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", login,                  \
              static_cast<const void*>(in), static_cast<const void*>(out), wait)

CLIENT_SDK_API BOOL CLIENT_SetDefenceArmMode(LLONG lLoginID, tagNET_IN_SET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_SET_DEFENCEMODE* pOutBuf, int nWaitTime)
{
    ARMING_ENTRY("CLIENT_SetDefenceArmMode", lLoginID, pInBuf, pOutBuf, nWaitTime);
    return bridgedDispatch<tagARMCTRLTYPE_SET>(
        "CLIENT_SetDefenceArmMode", __LINE__, lLoginID, 0, pInBuf, pOutBuf, nWaitTime,
        [&] { return g_AVDuzADEMgr.SetDefenceArmMode(static_cast<long>(lLoginID), pInBuf, pOutBuf, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_GetDefenceArmMode(LLONG lLoginID, tagNET_IN_GET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_GET_DEFENCEMODE* pOutBuf, int nWaitTime)
{
    ARMING_ENTRY("CLIENT_GetDefenceArmMode", lLoginID, pInBuf, pOutBuf, nWaitTime);
    return bridgedDispatch<tagARMCTRLTYPE_GET>(
        "CLIENT_GetDefenceArmMode", __LINE__, lLoginID, 0, pInBuf, pOutBuf, nWaitTime,
        [&] { return g_AVDuzADEMgr.GetDefenceArmMode(static_cast<long>(lLoginID), pInBuf, pOutBuf, nWaitTime); });
}

// No bridge route: a bridge login fails the tables' login check.
CLIENT_SDK_API BOOL CLIENT_GetSubSystemArmMode(LLONG lLoginID, tagNET_IN_GET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_GET_SUBSYSTEMMODE* pOutBuf, int nWaitTime)
{
    ARMING_ENTRY("CLIENT_GetSubSystemArmMode", lLoginID, pInBuf, pOutBuf, nWaitTime);
    return dispatched<tagARMCTRLTYPE_GET>(API_CALL("CLIENT_GetSubSystemArmMode"), lLoginID, 1, pInBuf, pOutBuf,
                                          nWaitTime);
}

CLIENT_SDK_API BOOL CLIENT_SetSubSystemArmMode(LLONG lLoginID, tagNET_IN_SET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_SET_SUBSYSTEMMODE* pOutBuf, int nWaitTime)
{
    ARMING_ENTRY("CLIENT_SetSubSystemArmMode", lLoginID, pInBuf, pOutBuf, nWaitTime);
    return apiframe::OnLogin<ArmVerdict>(
        API_CALL("CLIENT_SetSubSystemArmMode"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.SetSubsystemArmMode(static_cast<long>(lLoginID), pInBuf, pOutBuf, nWaitTime); },
        [&] {
            return apimodules::Control().SetSubsystemArmMode(static_cast<long>(lLoginID), pInBuf, pOutBuf, nWaitTime);
        });
}
#undef ARMING_ENTRY

CLIENT_SDK_API BOOL CLIENT_SendNotifyToDev(LLONG lLoginID, int emNotifyType, void* pInParam, void* pOutParam,
                                           unsigned int nWaitTime)
{
    API_ENTER("Enter CLIENT_SendNotifyToDev. [lLoginID=%ld, emNotifyType=%d, pInParam=%p, pOutParam=%p, "
              "nWaitTime=%u.]",
              lLoginID, emNotifyType, pInParam, pOutParam, nWaitTime);
    const int waitTime = static_cast<int>(nWaitTime);
    return bridgedDispatch<tagNET_EM_NOTIFY_TYPE>(
        "CLIENT_SendNotifyToDev", __LINE__, lLoginID, emNotifyType, pInParam, pOutParam, waitTime, [&] {
            return g_AVDuzADEMgr.SendNotifyToDev(static_cast<long>(lLoginID), emNotifyType, pInParam, pOutParam,
                                                 waitTime);
        });
}
