/* The records of the device, storage, camera, wall-attribute, schedule,
 * screen-control, tour, source and cascade exports (SplitWallSdk.h), as C
 * callers see them. They live in DeviceMatrixCommonRecordsSdk.h, which the
 * library compiles against. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H

#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"

#include "devicesdk/SplitWallRecordsSdk.h"

#endif /* STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H */
