/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICLANEREQUESTSSDK_H
#define STROVIN_DEVICESDK_TRAFFICLANEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"

typedef struct tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO {
    uint32_t dwSize;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stuTrafficCar;
} tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICLANEREQUESTSSDK_H */
