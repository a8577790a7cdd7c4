/* The records of TrafficParkingSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_TRAFFICPARKINGRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICPARKINGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"

/* A lane's order state: 1 free, 2 ordered. */
typedef enum tagEM_NET_ORDER_STATE {
    EM_NET_ORDER_STATE_UNKNOWN,
    EM_NET_ORDER_STATE_FREE,
    EM_NET_ORDER_STATE_ORDERED
} tagEM_NET_ORDER_STATE;

typedef struct tagNET_ORDER_STATE_INFO {
    uint32_t dwSize;
    uint32_t nLane;
    tagEM_NET_ORDER_STATE emOrderState;
} tagNET_ORDER_STATE_INFO;

/* The lanes' states: an array of SDK-sized elements. */
typedef struct tagNET_CTRL_SET_ORDER_STATE {
    uint32_t dwSize;
    tagNET_ORDER_STATE_INFO* pstuOrderStateInfo;
    uint32_t nOrderStateInfoNum;
} tagNET_CTRL_SET_ORDER_STATE;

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
