/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLESTANDINGRECORDSDK_H
#define STROVIN_DEVICESDK_VEHICLESTANDINGRECORDSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

typedef struct tagALARM_VEHICLE_STANDING_OVER_TIME_INFO {
    uint32_t dwSize;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    NET_TIME_EX stuUTCTime;
    uint32_t nUTC;
    int bEventConfirm;
} tagALARM_VEHICLE_STANDING_OVER_TIME_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLESTANDINGRECORDSDK_H */
