// The extended configuration's one-shot device queries: information and
// capability queries by type, connection states, a radiometry camera's
// thermal image and serial peripheral commands.
#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"

#include "FamilyModules.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

// A query over a login: TRUE, or FALSE with the last error set.
template <class Op>
BOOL queryOn(const apiframe::Call& call, LLONG login, Op op)
{
    return family::LoginBool(call, login, Bridge::Refused, [&] { return op(apimodules::ConfigEx()); });
}

// The JSON-RPC queries are refused for logins of the outside AV network library.
bool refusedBridgeLogin(LLONG login)
{
    if (!g_AVDuzADEMgr.IsDeviceValid(login)) return false;
    g_Manager.SetLastError(CLIENT_ERR_NOT_OFFERED);
    return true;
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryDevInfo(LLONG lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved,
                                        int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryDevInfo. [lLoginID=%ld, nQueryType=%d, pInBuf=%p, pOutBuf=%p, pReserved=%p, "
              "nWaitTime=%d.]",
              lLoginID, nQueryType, pInBuf, pOutBuf, pReserved, nWaitTime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_QueryDevInfo"), lLoginID, [&] {
        return apimodules::ConfigEx().QueryDevInfo(lLoginID, nQueryType, pInBuf, pOutBuf, pReserved, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetDevCaps(LLONG lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetDevCaps. [lLoginID=%ld, nType=%d, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID,
              nType, pInBuf, pOutBuf, nWaitTime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_GetDevCaps"), lLoginID, [&] {
        return apimodules::ConfigEx().GetDevCaps(lLoginID, nType, pInBuf, pOutBuf, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryEtherNetInfo(LLONG lLoginID, void* pStuEtherNetInfo, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryEtherNetInfo. [lLoginID=%ld, pStuEtherNetInfo=%p, nWaitTime=%d.]", lLoginID,
              pStuEtherNetInfo, nWaitTime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_QueryEtherNetInfo"), lLoginID, [&] {
        return apimodules::ConfigEx().QueryEtherNetInfo(
            lLoginID, static_cast<tagNET_QXDEV_ETHERNET_INFO*>(pStuEtherNetInfo), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetConnectionStatus. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    if (refusedBridgeLogin(lLoginID)) return FALSE;
    return queryOn(API_CALL("CLIENT_GetConnectionStatus"), lLoginID, [&](CDevConfigEx& m) {
        return m.GetConnetionStatus(lLoginID, static_cast<const tagNET_IN_GETCONNECTION_STATUS*>(pInParam),
                                    static_cast<tagNET_OUT_GETCONNECTION_STATUS*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetAlarmBoxVideoConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                            int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetAlarmBoxVideoConnectionStatus. [lLoginID=%ld, pInParam=%p, pOutParam=%p, "
              "nWaitTime=%d.]",
              lLoginID, pInParam, pOutParam, nWaitTime);
    if (refusedBridgeLogin(lLoginID)) return FALSE;
    return queryOn(API_CALL("CLIENT_GetAlarmBoxVideoConnectionStatus"), lLoginID, [&](CDevConfigEx& m) {
        return m.GetAlarmBoxVideoConnetionStatus(
            lLoginID, static_cast<const tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS*>(pInParam),
            static_cast<tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetRadiometryYImage(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetRadiometryYImage. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    if (refusedBridgeLogin(lLoginID)) return FALSE;
    return queryOn(API_CALL("CLIENT_GetRadiometryYImage"), lLoginID, [&](CDevConfigEx& m) {
        return m.GetRadiometryYImage(lLoginID, static_cast<const tagNET_IN_RADIOMETRY_Y_IMAGE*>(pInParam),
                                     static_cast<tagNET_OUT_RADIOMETRY_Y_IMAGE*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_OperateCommDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                             void* pstOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_OperateCommDevice. [lLoginID=%ld, nChannelID=%d, szCmd=%s, pstInParam=%p, "
              "pstOutParam=%p, waittime=%d.]",
              lLoginID, nChannelID, apiframe::Text(szCmd), pstInParam, pstOutParam, waittime);
    // Not routed to the bridge: its logins fail the manager's check.
    return family::LoginBool(API_CALL("CLIENT_OperateCommDevice"), lLoginID, Bridge::None, [&] {
        return apimodules::ConfigEx().OperateCommDevice(lLoginID, nChannelID, szCmd, pstInParam, pstOutParam,
                                                        waittime);
    });
}
