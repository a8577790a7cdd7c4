/* Parking spaces, passing cars, lane states and parking-space lights of
 * traffic cameras, and the records, searches and park information of
 * parking controllers. Attach functions answer a handle (0 on failure);
 * the others TRUE or FALSE with the last error. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_TRAFFICPARKINGSDK_H
#define STROVIN_DEVICESDK_TRAFFICPARKINGSDK_H

#include "devicesdk/TrafficParkingRecordsSdk.h"

/* The parking-controller records and callbacks stand in ClientSdkTraffic.h. */
CLIENT_SDK_ASSERT(sizeof(tagNET_LANE_PARKINGSPACE_STATUS) == 2352, "tagNET_LANE_PARKINGSPACE_STATUS");

/* Plain structures, declared here on both sides. */
typedef struct tagNET_IN_GET_CARPORTLIGHT_STATUS tagNET_IN_GET_CARPORTLIGHT_STATUS;
typedef struct tagNET_OUT_GET_CARPORTLIGHT_STATUS tagNET_OUT_GET_CARPORTLIGHT_STATUS;
typedef struct tagNET_IN_SET_CARPORTLIGHT_STATUS tagNET_IN_SET_CARPORTLIGHT_STATUS;
typedef struct tagNET_OUT_SET_CARPORTLIGHT_STATUS tagNET_OUT_SET_CARPORTLIGHT_STATUS;

/* The wait comes from the input (0: the login's default). */
CLIENT_SDK_API BOOL CLIENT_GetParkingSpaceStatus(LLONG lLoginID, tagNET_IN_GET_PARKINGSPACE_STATUS* pstInParam,
                                                 tagNET_OUT_GET_PARKINGSPACE_STATUS* pstOutParam);
CLIENT_SDK_API LLONG CLIENT_AttachParkingSpaceData(LLONG lLoginID, tagNET_IN_ATTACH_PARKINGSPACE* pstInParam,
                                                   tagNET_OUT_ATTACH_PARKINGSPACE* pstOutParam);
/* The input carries the attach handle. */
CLIENT_SDK_API BOOL CLIENT_DetachParkingSpaceData(tagNET_IN_DETACH_PARKINGSPACE* pstInParam,
                                                  tagNET_OUT_DETACH_PARKINGSPACE* pstOutParam);
CLIENT_SDK_API LLONG CLIENT_AttachCarPassInfo(LLONG lLoginID, tagNET_IN_ATTACH_CAR_PASS_INFO* pstInParam,
                                              tagNET_OUT_ATTACH_CAR_PASS_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCarPassInfo(LLONG lCarPassInfoHandle);
CLIENT_SDK_API LLONG CLIENT_AttachLanesState(LLONG lLoginID, tagNET_IN_ATTACH_LANES_STATE* pstInParam,
                                             tagNET_OUT_ATTACH_LANES_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachLanesState(LLONG lLanesStateHandle);
CLIENT_SDK_API BOOL CLIENT_GetCarPortLightStatus(LLONG lLoginID, tagNET_IN_GET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_GET_CARPORTLIGHT_STATUS* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetCarPortLightStatus(LLONG lLoginID, tagNET_IN_SET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_SET_CARPORTLIGHT_STATUS* pstOutParam, int waittime);
/* A search handle; the output receives the number of matching records. */
CLIENT_SDK_API LLONG CLIENT_ParkingControlStartFind(LLONG lLoginID,
                                                    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* pInParam,
                                                    tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* pOutParam,
                                                    int waittime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDoFind(LLONG lFindeHandle, tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* pInParam,
                                                tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlStopFind(LLONG lFindHandle);
CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachRecord(LLONG lLoginID, tagNET_IN_PARKING_CONTROL_PARAM* pInParam,
                                                       tagNET_OUT_PARKING_CONTROL_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachRecord(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachParkInfo(LLONG lLoginID, tagNET_IN_PARK_INFO_PARAM* pInParam,
                                                         tagNET_OUT_PARK_INFO_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachParkInfo(LLONG lAttachHandle);

#endif /* STROVIN_DEVICESDK_TRAFFICPARKINGSDK_H */
