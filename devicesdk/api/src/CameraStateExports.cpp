// Lens focus and zoom, the network sniffer, scenic-spot points and the PTZ
// view range, and the camera-state and PTZ subscriptions, run by the
// device-control and extended configuration modules.
#include <climits>

#include "configex/DevConfigEx.h"
#include "control/DevControl.h"

#include "FamilyModules.h"
#include "FocusSnifferBinding.h"
#include "Modules.h"

#define CAMERA_ENTRY(name, in, out)                                                                           \
    API_ENTER("Enter " name ". [lLoginID=%ld, " #in "=%p, " #out "=%p, nWaitTime=%d.]", lLoginID,             \
              static_cast<const void*>(in), static_cast<const void*>(out), nWaitTime)
#define HANDLE_ENTRY(name, handle) API_ENTER("Enter " name ". [" #handle "=%ld.]", handle)

CLIENT_SDK_API BOOL CLIENT_FocusControl(LLONG lLoginID, int nChannelID, unsigned int dwFocusCommand, double dFocus,
                                        double dZoom, void* reserved, int waittime)
{
    API_ENTER("Enter CLIENT_FocusControl. [lLoginID=%ld, nChannelID=%d, dwFocusCommand=%u, dFocus=%f, dZoom=%f, "
              "reserved=%p, waittime=%d.]",
              lLoginID, nChannelID, dwFocusCommand, dFocus, dZoom, reserved, waittime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_FocusControl"), lLoginID, [&]() -> long {
        // Commands past INT_MAX are as unknown as 3.
        if (dwFocusCommand > INT_MAX) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return FocusControl(g_Manager, lLoginID, nChannelID, static_cast<int>(dwFocusCommand), dFocus, dZoom,
                            waittime);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartSniffer(LLONG lLoginID, const tagQX_IN_START_SNIFFER* pInParam,
                                         tagQX_OUT_START_SNIFFER* pOutParam, int nWaitTime)
{
    CAMERA_ENTRY("CLIENT_StartSniffer", pInParam, pOutParam);
    return family::ManagerOnly<apiframe::AsHandle>(API_CALL("CLIENT_StartSniffer"), lLoginID, [&] {
        return static_cast<long>(StartSniffer(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime));
    });
}

CLIENT_SDK_API BOOL CLIENT_StopSniffer(LLONG lLoginID, LLONG lSnifferID)
{
    API_ENTER("Enter CLIENT_StopSniffer. [lLoginID=%ld, lSnifferID=%ld.]", lLoginID, lSnifferID);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_StopSniffer"), lLoginID, [&]() -> long {
        // Ids are the device's 32-bit numbers; a wider one names none.
        if (lSnifferID < 0 || lSnifferID > static_cast<LLONG>(UINT_MAX))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return StopSniffer(g_Manager, lLoginID, static_cast<unsigned int>(lSnifferID));
    });
}

CLIENT_SDK_API BOOL CLIENT_GetSnifferInfo(LLONG lLoginID, const tagQX_IN_GET_SNIFFER_INFO* pInParam,
                                          tagQX_OUT_GET_SNIFFER_INFO* pOutParam, int nWaitTime)
{
    CAMERA_ENTRY("CLIENT_GetSnifferInfo", pInParam, pOutParam);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_GetSnifferInfo"), lLoginID,
                                     [&] { return GetSnifferInfo(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime); });
}

#define CONTROL_ATTACH(name, operation, InType, in, OutType, out)                                               \
    CLIENT_SDK_API LLONG name(LLONG lLoginID, const InType* in, OutType* out, int nWaitTime)                   \
    {                                                                                                         \
        CAMERA_ENTRY(#name, in, out);                                                                         \
        return family::ManagerOnly<apiframe::AsHandle>(API_CALL(#name), lLoginID, [&] {                                   \
            return apimodules::Control().operation(lLoginID, in, out, nWaitTime);                             \
        });                                                                                                   \
    }
#define CONTROL_DETACH(name, operation)                                                                       \
    CLIENT_SDK_API BOOL name(LLONG lAttachHandle)                                                             \
    {                                                                                                         \
        HANDLE_ENTRY(#name, lAttachHandle);                                                                   \
        return apiframe::Direct<apiframe::AsVerdict>(API_CALL(#name),                                         \
                                                     [&] { return apimodules::Control().operation(lAttachHandle); }); \
    }
CONTROL_ATTACH(CLIENT_AttachCameraState, AttachCameraState, tagNET_IN_CAMERASTATE, pstInParam,
               tagNET_OUT_CAMERASTATE, pstOutParam)
CONTROL_DETACH(CLIENT_DetachCameraState, DetachCameraState)
CONTROL_ATTACH(CLIENT_AttachViewRangeState, AttachPtzViewRangeState, tagNET_IN_VIEW_RANGE_STATE, pstuInViewRange,
               tagNET_OUT_VIEW_RANGE_STATE, pstuOutViewRange)
CONTROL_DETACH(CLIENT_DetachViewRangeState, DetachPtzViewRangeState)
CONTROL_ATTACH(CLIENT_AttachPTZStatusProc, AttachPTZStatusProc, tagNET_IN_PTZ_STATUS_PROC, pstuInPtzStatusProc,
               tagNET_OUT_PTZ_STATUS_PROC, pstuOutPtzStatusProc)
CONTROL_DETACH(CLIENT_DetachPTZStatusProc, DetachPTZStatusProc)
#undef CONTROL_ATTACH
#undef CONTROL_DETACH

// One request of the extended configuration: 0 or more, or an SDK error.
#define CONFIG_REQUEST(name, operation, InType, OutType)                                                      \
    CLIENT_SDK_API BOOL name(LLONG lLoginID, InType* pInstuParam, OutType* pstuOutParam, int nWaitTime)        \
    {                                                                                                         \
        CAMERA_ENTRY(#name, pInstuParam, pstuOutParam);                                                       \
        return family::ManagerOnly<apiframe::AsBool>(API_CALL(#name), lLoginID, [&] {                                     \
            return apimodules::ConfigEx().operation(lLoginID, pInstuParam, pstuOutParam, nWaitTime);          \
        });                                                                                                   \
    }
CONFIG_REQUEST(CLIENT_SetViewRangeByObject, SetViewRangeByObject, tagNET_IN_SET_VIEW_RANGE_BY_OBJECT,
               tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT)
CONFIG_REQUEST(CLIENT_ScenicSpotGetPointInfos, ScenicSpotGetPointInfos, tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO,
               tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO)
CONFIG_REQUEST(CLIENT_ScenicSpotSetPointInfo, ScenicSpotSetPointInfo, tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO,
               tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO)
CONFIG_REQUEST(CLIENT_ScenicSpotGetCaps, ScenicSpotGetCaps, const tagNET_IN_SCENICSPOT_GETCAPS_INFO,
               tagNET_OUT_SCENICSPOT_GETCAPS_INFO)
#undef CONFIG_REQUEST

#undef CAMERA_ENTRY
#undef HANDLE_ENTRY
