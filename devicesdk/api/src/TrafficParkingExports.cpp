// Traffic cameras' parking spaces, car passes, lane states and space
// lights, and parking controllers' records, searches and park information,
// all run by the intelligent-device module.
#include "intelligent/IntelligentDevice.h"

#include "FamilyModules.h"
#include "Modules.h"

using apimodules::Intelligent;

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
    return family::ManagerOnly<apiframe::AsVerdict>(API_CALL("CLIENT_GetParkingSpaceStatus"), lLoginID, [&] {
        return Intelligent().GetParkingSpaceStatus(lLoginID, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachParkingSpaceData(LLONG lLoginID, tagNET_IN_ATTACH_PARKINGSPACE* pstInParam,
                                                   tagNET_OUT_ATTACH_PARKINGSPACE* pstOutParam)
{
    TRAFFIC_ENTRY("CLIENT_AttachParkingSpaceData", lLoginID, pstInParam, pstOutParam);
    return family::ManagerOnly<apiframe::AsHandle>(API_CALL("CLIENT_AttachParkingSpaceData"), lLoginID, [&] {
        return Intelligent().AttachParkingSpaceData(lLoginID, pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachParkingSpaceData(tagNET_IN_DETACH_PARKINGSPACE* pstInParam,
                                                  tagNET_OUT_DETACH_PARKINGSPACE* pstOutParam)
{
    API_ENTER("Enter CLIENT_DetachParkingSpaceData. [pstInParam=%p, pstOutParam=%p.]",
              static_cast<void*>(pstInParam), static_cast<void*>(pstOutParam));
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachParkingSpaceData"), [&] {
        return Intelligent().DetachParkingSpaceData(pstInParam, pstOutParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetCarPortLightStatus(LLONG lLoginID, tagNET_IN_GET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_GET_CARPORTLIGHT_STATUS* pstOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_GetCarPortLightStatus", lLoginID, pstInParam, pstOutParam, waittime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_GetCarPortLightStatus"), lLoginID, [&] {
        return Intelligent().GetCarPortLightStatus(lLoginID, pstInParam, pstOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetCarPortLightStatus(LLONG lLoginID, tagNET_IN_SET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_SET_CARPORTLIGHT_STATUS* pstOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_SetCarPortLightStatus", lLoginID, pstInParam, pstOutParam, waittime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_SetCarPortLightStatus"), lLoginID, [&] {
        return Intelligent().SetCarPortLightStatus(lLoginID, pstInParam, pstOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlDoFind(LLONG lFindeHandle, tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* pInParam,
                                                tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* pOutParam, int waittime)
{
    TRAFFIC_WAIT_ENTRY("CLIENT_ParkingControlDoFind", lFindeHandle, pInParam, pOutParam, waittime);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_ParkingControlDoFind"), [&] {
        return Intelligent().ParkingControlDoFind(lFindeHandle, pInParam, pOutParam, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ParkingControlStopFind(LLONG lFindHandle)
{
    HANDLE_ENTRY("CLIENT_ParkingControlStopFind", lFindHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_ParkingControlStopFind"), [&] {
        return Intelligent().ParkingControlStopFind(lFindHandle);
    });
}

// Subscriptions and the search: a handle, or 0 with the module's error.
#define TRAFFIC_ATTACH(name, operation, InType, in, OutType, out, wait)                                        \
    CLIENT_SDK_API LLONG name(LLONG lLoginID, InType* in, OutType* out, int wait)                              \
    {                                                                                                         \
        TRAFFIC_WAIT_ENTRY(#name, lLoginID, in, out, wait);                                                   \
        return family::ManagerOnly<apiframe::AsHandle>(API_CALL(#name), lLoginID,                                         \
                                           [&] { return Intelligent().operation(lLoginID, in, out, wait); }); \
    }
TRAFFIC_ATTACH(CLIENT_AttachCarPassInfo, AttachCarPassInfo, tagNET_IN_ATTACH_CAR_PASS_INFO, pstInParam, tagNET_OUT_ATTACH_CAR_PASS_INFO, pstOutParam, nWaitTime)
TRAFFIC_ATTACH(CLIENT_AttachLanesState, AttachLanesState, tagNET_IN_ATTACH_LANES_STATE, pstInParam, tagNET_OUT_ATTACH_LANES_STATE, pstOutParam, nWaitTime)
TRAFFIC_ATTACH(CLIENT_ParkingControlStartFind, ParkingControlStartFind, tagNET_IN_PARKING_CONTROL_START_FIND_PARAM, pInParam, tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM, pOutParam, waittime)
TRAFFIC_ATTACH(CLIENT_ParkingControlAttachRecord, AttachParkingControlRecord, tagNET_IN_PARKING_CONTROL_PARAM, pInParam, tagNET_OUT_PARKING_CONTROL_PARAM, pOutParam, nWaitTime)
TRAFFIC_ATTACH(CLIENT_ParkingControlAttachParkInfo, AttachParkInfo, tagNET_IN_PARK_INFO_PARAM, pInParam, tagNET_OUT_PARK_INFO_PARAM, pOutParam, nWaitTime)
#undef TRAFFIC_ATTACH

// The module's verdict on a handle it may not hold.
#define TRAFFIC_DETACH(name, operation, handle)                                                               \
    CLIENT_SDK_API BOOL name(LLONG handle)                                                                    \
    {                                                                                                         \
        HANDLE_ENTRY(#name, handle);                                                                          \
        return apiframe::Direct<apiframe::AsVerdict>(API_CALL(#name),                                         \
                                                     [&] { return Intelligent().operation(handle); });        \
    }
TRAFFIC_DETACH(CLIENT_DetachCarPassInfo, DetachCarPassInfo, lCarPassInfoHandle)
TRAFFIC_DETACH(CLIENT_DetachLanesState, DetachLanesState, lLanesStateHandle)
TRAFFIC_DETACH(CLIENT_ParkingControlDetachRecord, DetachParkingControlRecord, lAttachHandle)
TRAFFIC_DETACH(CLIENT_ParkingControlDetachParkInfo, DetachParkInfo, lAttachHandle)
#undef TRAFFIC_DETACH

#undef HANDLE_ENTRY
#undef TRAFFIC_ENTRY
#undef TRAFFIC_WAIT_ENTRY
