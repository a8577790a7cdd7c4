// Typed configurations and their defaults, JSON texts passed through, and
// the device-information and device-setting calls beside them.
#include "BusDispatchBinding.h"
#include "config/DevConfig.h"
#include "control/DevControl.h"
#include "control/GPSSubcrible.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"

#include "LoginVariants.h"
#include "Modules.h"

using apiframe::AsBool;
using variant::Refusal;

namespace {

const int kLogUnsupported = static_cast<int>(0x90000003);

// The typed configuration calls speak only the private protocol and name
// themselves in their refusals.
template <class Op>
BOOL typedConfig(const apiframe::Call& call, LLONG login, Op op)
{
    if (g_AVDuzADEMgr.IsDeviceValid(login)) {
        API_LOG(LOG_LEVEL_ERROR, kLogUnsupported, "%s unsupport velkor3 private protol!", call.name);
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return FALSE;
    }
    apiframe::LoginUse use(login);
    if (!use.Held()) {
        API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "%s: Invalid login handle:%p", call.name,
                apiframe::Ptr(login));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return FALSE;
    }
    const long answer = family::on(family::devNewConfig(), op);
    use.Release();
    const BOOL result = AsBool::From(answer);
    AsBool::Write(call, result);
    return result;
}

tagNET_EM_CFG_OPERATE_TYPE operateType(int type) { return static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type); }

template <class Op>
long onConfig(LLONG login, Op op)
{
    return family::on(family::devConfig(), [&](CDevConfig& m) { return op(m, variant::DeviceOf(login)); });
}

template <class Op>
long onPosition(Op op)
{
    return family::on(variant::InSlot<CGPSSubcrible>(ModuleSlot::GPSSubcrible), op);
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_GetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szOutBuffer,
                                     unsigned int dwOutBufferSize, int waittime)
{
    API_ENTER("Enter CLIENT_GetConfig. [lLoginID=%ld.]", lLoginID);
    return typedConfig(API_CALL("CLIENT_GetConfig"), lLoginID, [&](CDevNewConfig& m) {
        return m.GetConfig(lLoginID, operateType(emCfgOpType), nChannelID, szOutBuffer, dwOutBufferSize, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szInBuffer,
                                     unsigned int dwInBufferSize, int waittime, int* restart)
{
    API_ENTER("Enter CLIENT_SetConfig. [lLoginID=%ld.]", lLoginID);
    return typedConfig(API_CALL("CLIENT_SetConfig"), lLoginID, [&](CDevNewConfig& m) {
        return m.SetConfig(lLoginID, operateType(emCfgOpType), nChannelID, szInBuffer, dwInBufferSize, restart,
                           waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetDevDefaultConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* lpOutBuffer,
                                               unsigned int dwOutBufferSize, int nWaittime)
{
    API_ENTER("Enter CLIENT_GetDevDefaultConfig. [lLoginID=%ld, emCfgOpType=%d, nChannelID=%d, lpOutBuffer=%p, "
              "dwOutBufferSize=%u, nWaittime=%d.]",
              lLoginID, emCfgOpType, nChannelID, lpOutBuffer, dwOutBufferSize, nWaittime);
    return typedConfig(API_CALL("CLIENT_GetDevDefaultConfig"), lLoginID, [&](CDevNewConfig& m) {
        return m.GetDefaultConfig(lLoginID, operateType(emCfgOpType), nChannelID, lpOutBuffer, dwOutBufferSize,
                                  nWaittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_RPC_NetApp(LLONG lLoginID, int emType, const void* pstuIn, void* pstuOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_RPC_NetApp. [lLoginID=%ld, emType=%d, pstuIn=%p, pstuOut=%p, nWaitTime=%d.]", lLoginID,
              emType, pstuIn, pstuOut, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_RPC_NetApp"), lLoginID, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.RpcNetApp(lLoginID, static_cast<tagEM_RPC_NETAPP_TYPE>(emType), pstuIn, pstuOut, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_TransmitInfoDirectly(LLONG lLoginID, const tagNET_IN_TRANSMIT_DIRECTLY* pstInTransmit,
                                                tagNET_OUT_TRANSMIT_DIRECTLY* pstOutTransmit, int nWaittime)
{
    API_ENTER("Enter CLIENT_TransmitInfoDirectly. [lLoginID=%ld, pstInTransmit=%p, pstOutTransmit=%p, nWaittime=%d.]",
              lLoginID, pstInTransmit, pstOutTransmit, nWaittime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_TransmitInfoDirectly"), lLoginID, [&] {
        const long result = family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.TransmitInfoByDA(lLoginID, pstInTransmit, pstOutTransmit, nWaittime);
        });
        if (result < 0) API_LOG(LOG_LEVEL_ERROR, kLogUnsupported, "CLIENT_TransmitInfoDirectly error");
        return result;
    });
}

CLIENT_SDK_API BOOL CLIENT_GetOperatorName(LLONG lLoginID, const tagNET_IN_GET_OPERATOR_NAME* pInParam,
                                           tagNET_OUT_GET_OPERATOR_NAME* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetOperatorName. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_GetOperatorName"), lLoginID, [&] {
        return onConfig(lLoginID, [&](CDevConfig& m, afk_device_s* d) {
            return m.GetOperatorName(d, pInParam, pOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetSelfCheckInfo(LLONG lLoginID, const tagNET_IN_GET_SELTCHECK_INFO* pInParam,
                                            __NET_SELFCHECK_INFO* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSelfCheckInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_GetSelfCheckInfo"), lLoginID, Refusal::NotOffered, [&] {
        return onConfig(lLoginID, [&](CDevConfig& m, afk_device_s* d) {
            return m.GetSelfCheckInfo(d, pInParam, pOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetRingFileList(LLONG lLoginID, tagNET_IN_GET_RINGFILELIST* pstuInParam,
                                           tagNET_OUT_GET_RINGFILELIST* pstuOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetRingFileList. [lLoginID=%ld, pstuInParam=%p, pstuOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstuInParam, pstuOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_GetRingFileList"), lLoginID, Refusal::NotOfferedWithLeave, [&] {
        return onConfig(lLoginID, [&](CDevConfig& m, afk_device_s* d) {
            return m.GetRingFileList(d, pstuInParam, pstuOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDevicePosition(LLONG lLoginID, const tagNET_IN_SET_DEVICE_POSITION* pInParam,
                                             tagNET_OUT_SET_DEVICE_POSITION* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetDevicePosition. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_SetDevicePosition"), lLoginID, [&] {
        return onPosition([&](CGPSSubcrible& m) { return m.SetDevicePosition(lLoginID, pInParam, pOutParam, nWaitTime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetDevicePosition(LLONG lLoginID, const tagNET_IN_GET_DEVICE_POSITION* pInParam,
                                             tagNET_OUT_GET_DEVICE_POSITION* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetDevicePosition. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_GetDevicePosition"), lLoginID, [&] {
        return onPosition([&](CGPSSubcrible& m) { return m.GetDevicePosition(lLoginID, pInParam, pOutParam, nWaitTime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_MatrixGetCameraUsers(LLONG lLoginID, const tagNET_IN_MATRIX_GET_CAMERA_USERS* pInParam,
                                                tagNET_OUT_MATRIX_GET_CAMERA_USERS* pOutParam, unsigned int dwWaitTime)
{
    API_ENTER("Enter CLIENT_MatrixGetCameraUsers. [lLoginID=%ld, pInParam=%p, pOutParam=%p, dwWaitTime=%u.]",
              lLoginID, pInParam, pOutParam, dwWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_MatrixGetCameraUsers"), lLoginID, [&] {
        return MatrixFunMdl().MatrixGetCameraUsers(lLoginID, pInParam, pOutParam, dwWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDeviceUkey(LLONG lLoginID, const void* pInBuf, void* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetDeviceUkey. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_SetDeviceUkey"), lLoginID, [&] {
        return variant::BothGiven("Invalid param, pInBuf:%p,pOutBuf:%p", pInBuf, pOutBuf, [&] {
            return apimodules::Control().SetDeviceUkey(lLoginID, pInBuf, pOutBuf, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetTorvane360MediaMode(LLONG lLoginID, const tagNET_IN_SET_TORVANE360_MEDIAMODE* pstInParam,
                                                  tagNET_OUT_SET_TORVANE360_MEDIAMODE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetTorvane360MediaMode. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_SetTorvane360MediaMode"), lLoginID, [&] {
        return variant::BothGiven("Invalid param, pstInParam:%p,pstOutParam:%p", pstInParam, pstOutParam, [&] {
            return apimodules::Control().SetTorvane360MediaMode(lLoginID, pstInParam, pstOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetLowRateWPANPower(LLONG lLoginID, const tagNET_IN_SET_LOWRATEWPAN_POWER* pstInParam,
                                               void* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetLowRateWPANPower. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, pstInParam, pstOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_SetLowRateWPANPower"), lLoginID, [&] {
        return variant::BothGiven("Invalid param, pstInParam:%p,pstOutParam:%p", pstInParam, pstOutParam, [&] {
            return apimodules::Control().SetLowRateWPANPower(lLoginID, pstInParam, pstOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetParkingSpaceLightPlan(LLONG lLoginID,
                                                    const tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataIn,
                                                    tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataOut, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetParkingSpaceLightPlan. [lLoginID=%ld, pNetDataIn=%p, pNetDataOut=%p, nWaitTime=%d.]",
              lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_SetParkingSpaceLightPlan"), lLoginID, [&] {
        return onConfig(lLoginID, [&](CDevConfig& m, afk_device_s* d) {
            return m.SetSpaceLightPlan(d, pNetDataIn, pNetDataOut, nWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_DispatchWorkPlan(LLONG lLoginID, const tagNET_IN_BUS_DISPATCH_WORK_PLAN* pstInParam,
                                            void* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DispatchWorkPlan. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              pstInParam, pstOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_DispatchWorkPlan"), lLoginID, Refusal::NotOffered, [&] {
        return DispatchWorkPlan(g_Manager, lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}
