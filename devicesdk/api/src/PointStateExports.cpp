// SCADA points, a channel's video-analysis state, SIM flux and event
// snapshots, run by the intelligent-device module; the traffic-camera
// state, raw heat-map and drone subscriptions, run by device control.
#include "control/DevControl.h"
#include "intelligent/IntelligentDevice.h"

#include "LoginVariants.h"
#include "Modules.h"

using apimodules::Intelligent;

using apiframe::AsBool;
using apiframe::AsHandle;
using apiframe::AsVerdict;
using apiframe::Direct;
using apimodules::Control;
using variant::Refusal;

#define POINT_ENTRY_AT(level, name, handle, in, out, wait)                                                    \
    API_LOG(level, 0, "Enter " name ". [" #handle "=%ld, " #in "=%p, " #out "=%p, " #wait "=%d.]", handle,    \
            static_cast<const void*>(in), static_cast<const void*>(out), wait)
#define POINT_ENTRY(name, handle, in, out, wait) POINT_ENTRY_AT(LOG_LEVEL_INFO, name, handle, in, out, wait)
#define HANDLE_ENTRY(name, handle) API_ENTER("Enter " name ". [" #handle "=%ld.]", handle)

CLIENT_SDK_API LLONG CLIENT_SCADAAttachInfo(LLONG lLoginID, const tagNET_IN_SCADA_ATTACH_INFO* pInParam,
                                            tagNET_OUT_SCADA_ATTACH_INFO* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_SCADAAttachInfo", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsHandle>(API_CALL("CLIENT_SCADAAttachInfo"), lLoginID, [&] {
        return Intelligent().SCADAAttachInfo(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SCADADetachInfo(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_SCADADetachInfo", lAttachHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_SCADADetachInfo"),
                             [&] { return Intelligent().SCADADetachInfo(lAttachHandle); });
}

CLIENT_SDK_API LLONG CLIENT_StartFindSCADA(LLONG lLoginID, const tagNET_IN_SCADA_START_FIND* pInParam,
                                           tagNET_OUT_SCADA_START_FIND* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_StartFindSCADA", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnLogin<AsHandle>(API_CALL("CLIENT_StartFindSCADA"), lLoginID, Refusal::Traced, [&] {
        return Intelligent().StartFindSCADA(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

// Pages are fetched often, so both lines stay at the debug level.
CLIENT_SDK_API BOOL CLIENT_DoFindSCADA(LLONG lFindHandle, const tagNET_IN_SCADA_DO_FIND* pInParam,
                                       tagNET_OUT_SCADA_DO_FIND* pOutParam, int nWaitTime)
{
    POINT_ENTRY_AT(LOG_LEVEL_DEBUG, "CLIENT_DoFindSCADA", lFindHandle, pInParam, pOutParam, nWaitTime);
    return Direct<AsBool>(apiframe::Call{"CLIENT_DoFindSCADA", __LINE__, LOG_LEVEL_DEBUG},
                          [&] { return Intelligent().DoFindSCADA(lFindHandle, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_StopFindSCADA(LLONG lFindHandle)
{
    HANDLE_ENTRY("CLIENT_StopFindSCADA", lFindHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopFindSCADA"), [&] { return Intelligent().StopFindSCADA(lFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_SCADAGetThreshold(LLONG lLoginID, const tagNET_IN_SCADA_GET_THRESHOLD* pInParam,
                                             tagNET_OUT_SCADA_GET_THRESHOLD* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_SCADAGetThreshold", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_SCADAGetThreshold"), lLoginID, Refusal::Traced, [&] {
        return Intelligent().SCADAGetThreshold(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SCADASetThreshold(LLONG lLoginID, const tagNET_IN_SCADA_SET_THRESHOLD* pInParam,
                                             tagNET_OUT_SCADA_SET_THRESHOLD* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_SCADASetThreshold", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnLogin<AsBool>(API_CALL("CLIENT_SCADASetThreshold"), lLoginID, Refusal::Traced, [&] {
        return Intelligent().SCADASetThreshold(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SCADASetInfo(LLONG lLoginID, const tagNET_IN_SCADA_POINT_SET_INFO_LIST* pInParam,
                                        tagNET_OUT_SCADA_POINT_SET_INFO_LIST* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_SCADASetInfo", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_SCADASetInfo"), lLoginID, [&] {
        return Intelligent().SCADASetInfo(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_AttachVideoAnalyseState(LLONG lLoginID, const __NET_IN_ATTACH_VIDEOANALYSE_STATE* pstInParam,
                                                   __NET_OUT_ATTACH_VIDEOANALYSE_STATE* pstOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_AttachVideoAnalyseState", lLoginID, pstInParam, pstOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_AttachVideoAnalyseState"), lLoginID, [&] {
        return Intelligent().AttachVideoAnalyseState(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachVideoAnalyseState(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachVideoAnalyseState", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachVideoAnalyseState"),
                          [&] { return Intelligent().DettachVideoAnalyseState(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_GetSimCardFlux(LLONG lLoginID, const tagNET_IN_SIM_CARD_FLUX_INFO* pNetDataIn,
                                          tagNET_OUT_SIM_CARD_FLUX_INFO* pNetDataOut, int nWaitTime)
{
    POINT_ENTRY_AT(LOG_LEVEL_DEBUG, "CLIENT_GetSimCardFlux", lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(apiframe::Call{"CLIENT_GetSimCardFlux", __LINE__, LOG_LEVEL_DEBUG},
                                           lLoginID, [&] {
        return Intelligent().GetSimCardFlux(lLoginID, pNetDataIn, pNetDataOut, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SnapPictureByEvent(LLONG lLoginID, const tagNET_IN_SNAP_BY_EVENT* pInParam,
                                              tagNET_OUT_SNAP_BY_EVENT* pOutParam, int nWaitTime)
{
    POINT_ENTRY("CLIENT_SnapPictureByEvent", lLoginID, pInParam, pOutParam, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_SnapPictureByEvent"), lLoginID, [&] {
        return Intelligent().SnapPictureByEvent(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

// A device-control subscription: the attach checks the manager's login and
// answers the holder as handle; the detach takes the handle unchecked.
#define CONTROL_SUBSCRIPTION_EXPORTS(attach, detach, In, Out, in, out, attachOp, detachOp)                     \
    CLIENT_SDK_API LLONG CLIENT_##attach(LLONG lLoginID, const In* in, Out* out, int nWaitTime)                   \
    {                                                                                                           \
        POINT_ENTRY("CLIENT_" #attach, lLoginID, in, out, nWaitTime);                                           \
        return variant::OnManagerLogin<AsHandle>(API_CALL("CLIENT_" #attach), lLoginID, [&] {                   \
            return Control().attachOp(lLoginID, in, out, nWaitTime);                                            \
        });                                                                                                     \
    }                                                                                                           \
    CLIENT_SDK_API BOOL CLIENT_##detach(LLONG lAttachHandle)                                                    \
    {                                                                                                           \
        HANDLE_ENTRY("CLIENT_" #detach, lAttachHandle);                                                         \
        return Direct<AsBool>(API_CALL("CLIENT_" #detach), [&] { return Control().detachOp(lAttachHandle); }); \
    }

CONTROL_SUBSCRIPTION_EXPORTS(AttachRemoteCameraState, DetachRemoteCameraState, tagNET_IN_REMOTECAMERA_ATTACH_INFO,
                             tagNET_OUT_REMOTECAMERA_ATTACH_INFO, pInParam, pOutParam, AttachRemoteCameraState,
                             DetachRemoteCameraState)
CONTROL_SUBSCRIPTION_EXPORTS(AttachHeatMapRawStream, DetachHeatMapRawStream, tagNET_IN_RAWSTREAM_ATTACH_INFO,
                             tagNET_OUT_RAWSTREAM_ATTACH_INFO, pInParam, pOutParam, AttachHeatMapRawStream,
                             DetachHeatMapRawStream)
CONTROL_SUBSCRIPTION_EXPORTS(AttachUAVInfo, DetachUAVInfo, tagNET_IN_ATTACH_UAVINFO, tagNET_OUT_ATTACH_UAVINFO,
                             pstuInParam, pstuOutParam, AttachUAVInfo, DetachUAVInfo)
CONTROL_SUBSCRIPTION_EXPORTS(AttachUAVParam, DetachUAVParam, tagNET_IN_ATTACH_UAVPARAM, tagNET_OUT_ATTACH_UAVPARAM,
                             pstuInParam, pstuOutParam, AttachUAVParam, DetachUAVParam)
CONTROL_SUBSCRIPTION_EXPORTS(AttachUAVMissonState, DettachUAVMissonState, tagNET_IN_ATTACH_UAVMISSION_STATE,
                             tagNET_OUT_ATTACH_UAVMISSION_STATE, pstuInParam, pstuOutParam, AttachUAVMissionState,
                             DetachUAVMissionState)

#undef CONTROL_SUBSCRIPTION_EXPORTS
#undef HANDLE_ENTRY
#undef POINT_ENTRY
#undef POINT_ENTRY_AT
