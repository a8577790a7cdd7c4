// Traffic cameras' parking spaces, car passes, lane states and space
// lights, and parking controllers' records, searches and park information,
// all run by the intelligent-device module.
#include "intelligent/IntelligentDevice.h"

#include "ExportFrame.h"
#include "InstalledModule.h"

using apiframe::Bridge;

namespace {

CIntelligentDevice& intelligent()
{
    return apimodules::InSlot<CIntelligentDevice>(ModuleSlot::IntelligentDevice);
}

template <class Form, class Op>
typename Form::Result onLogin(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, Bridge::None, apiframe::NoBridge{}, op);
}

} // namespace

#define TRAFFIC_ENTRY(name, handle, in, out)                                                                  \
    API_ENTER("Enter " name ". [" #handle "=%ld, " #in "=%p, " #out "=%p.]", handle,                          \
              static_cast<const void*>(in), static_cast<const void*>(out))
#define TRAFFIC_WAIT_ENTRY(name, handle, in, out, wait)                                                       \
    API_ENTER("Enter " name ". [" #handle "=%ld, " #in "=%p, " #out "=%p, " #wait "=%d.]", handle,            \
              static_cast<const void*>(in), static_cast<const void*>(out), wait)
#define HANDLE_ENTRY(name, handle) API_ENTER("Enter " name ". [" #handle "=%ld.]", handle)

CLIENT_SDK_API BOOL CLIENT_GetParkingSpaceStatus(LLONG lLoginID, tagNET_IN_GET_PARKINGSPACE_STATUS* pstInParam,
                                                 tagNET_OUT_GET_PARKINGSPACE_STATUS* pstOutParam)
{
    TRAFFIC_ENTRY("CLIENT_GetParkingSpaceStatus", lLoginID, pstInParam, pstOutParam);
    return onLogin<apiframe::AsVerdict>(API_CALL("CLIENT_GetParkingSpaceStatus"), lLoginID, [&] {
        return intelligent().GetParkingSpaceStatus(lLoginID, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachParkingSpaceData(LLONG lLoginID, tagNET_IN_ATTACH_PARKINGSPACE* pstInParam,
                                                   tagNET_OUT_ATTACH_PARKINGSPACE* pstOutParam)
{
    TRAFFIC_ENTRY("CLIENT_AttachParkingSpaceData", lLoginID, pstInParam, pstOutParam);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachParkingSpaceData"), lLoginID, [&] {
        return intelligent().AttachParkingSpaceData(lLoginID, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachParkingSpaceData(tagNET_IN_DETACH_PARKINGSPACE* pstInParam,
                                                  tagNET_OUT_DETACH_PARKINGSPACE* pstOutParam)
{
    API_ENTER("Enter CLIENT_DetachParkingSpaceData. [pstInParam=%p, pstOutParam=%p.]",
              static_cast<void*>(pstInParam), static_cast<void*>(pstOutParam));
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachParkingSpaceData"), [&] {
        return intelligent().DetachParkingSpaceData(pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachCarPassInfo(LLONG lLoginID, tagNET_IN_ATTACH_CAR_PASS_INFO* pstInParam,
                                              tagNET_OUT_ATTACH_CAR_PASS_INFO* pstOutParam, int nWaitTime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_AttachCarPassInfo", lLoginID, pstInParam, pstOutParam, nWaitTime);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachCarPassInfo"), lLoginID, [&] {
        return intelligent().AttachCarPassInfo(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachCarPassInfo(LLONG lCarPassInfoHandle)
{
    HANDLE_ENTRY("CLIENT_DetachCarPassInfo", lCarPassInfoHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachCarPassInfo"), [&] {
        return intelligent().DetachCarPassInfo(lCarPassInfoHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachLanesState(LLONG lLoginID, tagNET_IN_ATTACH_LANES_STATE* pstInParam,
                                             tagNET_OUT_ATTACH_LANES_STATE* pstOutParam, int nWaitTime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_AttachLanesState", lLoginID, pstInParam, pstOutParam, nWaitTime);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachLanesState"), lLoginID, [&] {
        return intelligent().AttachLanesState(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachLanesState(LLONG lLanesStateHandle)
{
    HANDLE_ENTRY("CLIENT_DetachLanesState", lLanesStateHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachLanesState"), [&] {
        return intelligent().DetachLanesState(lLanesStateHandle);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetCarPortLightStatus(LLONG lLoginID, tagNET_IN_GET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_GET_CARPORTLIGHT_STATUS* pstOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_GetCarPortLightStatus", lLoginID, pstInParam, pstOutParam, waittime);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_GetCarPortLightStatus"), lLoginID, [&] {
        return intelligent().GetCarPortLightStatus(lLoginID, pstInParam, pstOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetCarPortLightStatus(LLONG lLoginID, tagNET_IN_SET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_SET_CARPORTLIGHT_STATUS* pstOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_SetCarPortLightStatus", lLoginID, pstInParam, pstOutParam, waittime);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_SetCarPortLightStatus"), lLoginID, [&] {
        return intelligent().SetCarPortLightStatus(lLoginID, pstInParam, pstOutParam, waittime);
    });
}

CLIENT_SDK_API LLONG CLIENT_ParkingControlStartFind(LLONG lLoginID,
                                                    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* pInParam,
                                                    tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* pOutParam,
                                                    int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_ParkingControlStartFind", lLoginID, pInParam, pOutParam, waittime);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_ParkingControlStartFind"), lLoginID, [&] {
        return intelligent().ParkingControlStartFind(lLoginID, pInParam, pOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlDoFind(LLONG lFindeHandle, tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* pInParam,
                                                tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* pOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_ParkingControlDoFind", lFindeHandle, pInParam, pOutParam, waittime);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_ParkingControlDoFind"), [&] {
        return intelligent().ParkingControlDoFind(lFindeHandle, pInParam, pOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlStopFind(LLONG lFindHandle)
{
    HANDLE_ENTRY("CLIENT_ParkingControlStopFind", lFindHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_ParkingControlStopFind"), [&] {
        return intelligent().ParkingControlStopFind(lFindHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachRecord(LLONG lLoginID, tagNET_IN_PARKING_CONTROL_PARAM* pInParam,
                                                       tagNET_OUT_PARKING_CONTROL_PARAM* pOutParam, int nWaitTime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_ParkingControlAttachRecord", lLoginID, pInParam, pOutParam, nWaitTime);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_ParkingControlAttachRecord"), lLoginID, [&] {
        return intelligent().AttachParkingControlRecord(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachRecord(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_ParkingControlDetachRecord", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_ParkingControlDetachRecord"), [&] {
        return intelligent().DetachParkingControlRecord(lAttachHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachParkInfo(LLONG lLoginID, tagNET_IN_PARK_INFO_PARAM* pInParam,
                                                         tagNET_OUT_PARK_INFO_PARAM* pOutParam, int nWaitTime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_ParkingControlAttachParkInfo", lLoginID, pInParam, pOutParam, nWaitTime);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_ParkingControlAttachParkInfo"), lLoginID, [&] {
        return intelligent().AttachParkInfo(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachParkInfo(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_ParkingControlDetachParkInfo", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_ParkingControlDetachParkInfo"), [&] {
        return intelligent().DetachParkInfo(lAttachHandle);
    });
}
