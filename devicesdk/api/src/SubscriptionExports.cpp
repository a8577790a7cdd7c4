// Subscriptions to what a device pushes, the network storage's write
// information, the transmit pairs and the file transfers, all run by the
// extended configuration.
#include <cstdint>

#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "rpc/NetStorageRecords.h"
#include "rpc/ScadaAlarmRecords.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

#include "FamilyModules.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

// An attach over a login: the module's handle, 0 with the last error set.
template <class Op>
LLONG attachOn(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<apiframe::AsHandle>(call, login, Bridge::Refused, apiframe::UnsupportedHandle,
                                                 [&] { return op(apimodules::ConfigEx()); });
}

// A detach or stop by its handle: the module's code, FALSE with the last
// error set for a negative one.
template <class Op>
BOOL bySubscriptionHandle(const apiframe::Call& call, Op op)
{
    return apiframe::Direct<apiframe::AsBool>(call, [&] { return op(apimodules::ConfigEx()); });
}

} // namespace

CLIENT_SDK_API LLONG CLIENT_NetStorageAttachWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      int nWaitTime)
{
    API_ENTER("Enter CLIENT_NetStorageAttachWriteInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, pInParam, pOutParam, nWaitTime);
    return attachOn(API_CALL("CLIENT_NetStorageAttachWriteInfo"), lLoginID, [&](CDevConfigEx& m) {
        return m.NetStorageAttachWriteInfo(lLoginID, static_cast<const tagNET_IN_STORAGE_ATTACH_WRITE_INFO*>(pInParam),
                                           static_cast<tagNET_OUT_STORAGE_ATTACH_WRITE_INFO*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_NetStorageDetachWriteInfo(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_NetStorageDetachWriteInfo. [lAttachHandle=%ld.]", lAttachHandle);
    return bySubscriptionHandle(API_CALL("CLIENT_NetStorageDetachWriteInfo"),
                                [&](CDevConfigEx& m) { return m.NetStorageDetachWriteInfo(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_NetStorageGetWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_NetStorageGetWriteInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, pInParam, pOutParam, nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_NetStorageGetWriteInfo"), lLoginID, Bridge::Refused, [&] {
        return apimodules::ConfigEx().NetStorageGetWriteInfo(
            lLoginID, static_cast<const tagNET_IN_STORAGE_GET_WRITE_INFO*>(pInParam),
            static_cast<tagNET_OUT_STORAGE_GET_WRITE_INFO*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachConfigChange(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachConfigChange. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    // Logins of the outside AV network library cannot subscribe to changes.
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_OFFERED);
        return 0;
    }
    return attachOn(API_CALL("CLIENT_AttachConfigChange"), lLoginID, [&](CDevConfigEx& m) {
        return m.AttachConfigChange(lLoginID, static_cast<tagNET_IN_ATTACH_CONFIGCHANNGE*>(pInParam),
                                    static_cast<tagNET_OUT_ATTACH_CONFIGCHANNGE*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachConfigChange(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachConfigChange. [lAttachHandle=%ld.]", lAttachHandle);
    return bySubscriptionHandle(API_CALL("CLIENT_DetachConfigChange"),
                                [&](CDevConfigEx& m) { return m.DetachConfigChange(static_cast<long>(lAttachHandle)); });
}

CLIENT_SDK_API LLONG CLIENT_SCADAAlarmAttachInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SCADAAlarmAttachInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return attachOn(API_CALL("CLIENT_SCADAAlarmAttachInfo"), lLoginID, [&](CDevConfigEx& m) {
        return m.SCADAAlarmAttachInfo(lLoginID, static_cast<const tagNET_IN_SCADA_ALARM_ATTACH_INFO*>(pInParam),
                                      static_cast<tagNET_OUT_SCADA_ALARM_ATTACH_INFO*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SCADAAlarmDetachInfo(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_SCADAAlarmDetachInfo. [lAttachHandle=%ld.]", lAttachHandle);
    return bySubscriptionHandle(API_CALL("CLIENT_SCADAAlarmDetachInfo"),
                                [&](CDevConfigEx& m) { return m.SCADAAlarmDetachInfo(lAttachHandle); });
}

CLIENT_SDK_API LLONG CLIENT_AttachUavFly(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachUavFly. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return attachOn(API_CALL("CLIENT_AttachUavFly"), lLoginID, [&](CDevConfigEx& m) {
        return m.AttachUavFly(lLoginID, static_cast<const tagNET_IN_ATTACH_UAV_FLY*>(pInParam),
                              static_cast<tagNET_OUT_ATTACH_UAV_FLY*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachUavFly(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachUavFly. [lAttachHandle=%ld.]", lAttachHandle);
    return bySubscriptionHandle(API_CALL("CLIENT_DetachUavFly"), [&](CDevConfigEx& m) { return m.DetachUavFly(lAttachHandle); });
}

CLIENT_SDK_API LLONG CLIENT_AttachVideoStatSummary(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                   int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachVideoStatSummary. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, pInParam, pOutParam, nWaitTime);
    return attachOn(API_CALL("CLIENT_AttachVideoStatSummary"), lLoginID, [&](CDevConfigEx& m) {
        return m.AttachVideoStatSummary(lLoginID, static_cast<const tagNET_IN_ATTACH_VIDEOSTAT_SUM*>(pInParam),
                                        static_cast<tagNET_OUT_ATTACH_VIDEOSTAT_SUM*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachVideoStatSummary(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachVideoStatSummary. [lAttachHandle=%ld.]", lAttachHandle);
    return bySubscriptionHandle(API_CALL("CLIENT_DetachVideoStatSummary"),
                                [&](CDevConfigEx& m) { return m.DetachVideoStatSummary(lAttachHandle); });
}

CLIENT_SDK_API LLONG CLIENT_AttachTransmitInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachTransmitInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    // Not routed to the bridge: its logins fail the manager's check.
    apiframe::LoginUse use(lLoginID);
    if (!use.Held()) {
        API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "Invalid login handle: %p", apiframe::Ptr(lLoginID));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    const LLONG handle = apimodules::ConfigEx().AttachTransmitInfo(
        lLoginID, static_cast<const tagNET_IN_ATTACH_TRANSMIT_INFO*>(pInParam),
        static_cast<tagNET_OUT_ATTACH_TRANSMIT_INFO*>(pOutParam), nWaitTime);
    use.Release();
    apiframe::Leave(API_CALL("CLIENT_AttachTransmitInfo"), "Leave CLIENT_AttachTransmitInfo. [lLAttachHandle=%ld]",
                    handle);
    return handle;
}

CLIENT_SDK_API BOOL CLIENT_DetachTransmitInfo(LLONG lAttachHandle, const void* pInParam, void* pOutParam,
                                              int nWaitTime)
{
    API_ENTER("Enter CLIENT_DetachTransmitInfo. [lAttachHandle=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lAttachHandle, pInParam, pOutParam, nWaitTime);
    return bySubscriptionHandle(API_CALL("CLIENT_DetachTransmitInfo"), [&](CDevConfigEx& m) {
        const int r = m.DetachTransmitInfo(lAttachHandle, static_cast<const tagNET_IN_DETACH_TRANSMIT_INFO*>(pInParam),
                                           static_cast<tagNET_OUT_DETACH_TRANSMIT_INFO*>(pOutParam), nWaitTime);
        if (r < 0)
            API_LOG(LOG_LEVEL_ERROR, apiframe::kLogModuleFailed, "SDK excute CLIENT_DetachTransmitInfo error, errorCode: %d", r);
        return r;
    });
}

CLIENT_SDK_API LLONG CLIENT_StartTransmitInfoDirectly(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      fTransmitInfoDirectlyCallBack cbDirectly, LLONG dwUser,
                                                      int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartTransmitInfoDirectly. [lLoginID=%ld, pInParam=%p, pOutParam=%p, cbDirectly=%p, "
              "dwUser=%ld, nWaitTime=%d.]",
              lLoginID, pInParam, pOutParam, apiframe::Ptr(cbDirectly), dwUser, nWaitTime);
    return attachOn(API_CALL("CLIENT_StartTransmitInfoDirectly"), lLoginID, [&](CDevConfigEx& m) {
        return m.StartTransmitInfoDirectly(lLoginID, static_cast<const tagNET_IN_TRANSMIT_DIRECTLY*>(pInParam),
                                           static_cast<tagNET_OUT_TRANSMIT_DIRECTLY*>(pOutParam), cbDirectly, dwUser,
                                           nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopTransmitInfoDirectly(LLONG lStartHandle, const void* pInParam, void* pOutParam,
                                                    int nWaitTime)
{
    API_ENTER("Enter CLIENT_StopTransmitInfoDirectly. [lStartHandle=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lStartHandle, pInParam, pOutParam, nWaitTime);
    return bySubscriptionHandle(API_CALL("CLIENT_StopTransmitInfoDirectly"), [&](CDevConfigEx& m) {
        return m.StopTransmitInfoDirectly(lStartHandle, static_cast<const tagNET_IN_TRANSMIT_DIRECTLY*>(pInParam),
                                          static_cast<tagNET_OUT_TRANSMIT_DIRECTLY*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API LLONG CLIENT_FileTransmit(LLONG lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                         fTransFileCallBack cbTransFile, LLONG dwUserData, int waittime)
{
    API_ENTER("Enter CLIENT_FileTransmit. [lLoginID=%ld, nTransType=%d, szInBuf=%p, nInBufLen=%d, cbTransFile=%p, "
              "dwUserData=%p, waittime=%d.]",
              lLoginID, nTransType, static_cast<void*>(szInBuf), nInBufLen, apiframe::Ptr(cbTransFile),
              reinterpret_cast<void*>(dwUserData), waittime);
    const apiframe::Call call = API_QUIET_CALL("CLIENT_FileTransmit");
    // The module's answer unchanged: a handle, or TRUE/FALSE.
    const LLONG ret = apiframe::OnLogin<apiframe::AsHandle>(call, lLoginID, Bridge::None, apiframe::NoBridge{}, [&] {
        return apimodules::ConfigEx().SetDevNewConfig_FileTrans(lLoginID, nTransType, szInBuf, nInBufLen, cbTransFile,
                                                                dwUserData, waittime);
    });
    apiframe::Leave(call, "Leave CLIENT_FileTransmit. [ret=%ld.]", ret);
    return ret;
}
