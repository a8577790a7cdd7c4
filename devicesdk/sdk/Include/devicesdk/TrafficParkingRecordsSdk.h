/* The records of TrafficParkingSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_TRAFFICPARKINGRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICPARKINGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"

/* One element of the caller's status array: the library writes element i
 * at i times this record's full size, as much of it as the element's own
 * dwSize covers. */
typedef struct tagNET_LANE_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nLane;
    uint32_t nPictureId;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stuTrafficCar;
} tagNET_LANE_PARKINGSPACE_STATUS;

#endif /* STROVIN_DEVICESDK_TRAFFICPARKINGRECORDSSDK_H */
