/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_OUT_GET_DEVICE_INFO {
    uint32_t dwSize;
    tagQX_REMOTE_DEVICE stuInfo;
} tagNET_OUT_GET_DEVICE_INFO;

#endif /* STROVIN_DEVICESDK_REMOTEDEVICEINFOREQUESTSRECORDSSDK_H */
