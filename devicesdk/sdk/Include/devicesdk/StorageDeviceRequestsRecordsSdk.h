/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"

typedef struct tagNET_OUT_STORAGE_DEV_INFOS {
    uint32_t dwSize;
    int nDevInfosNum;
    tagQX_STORAGE_DEVICE stuDevInfos[128];
} tagNET_OUT_STORAGE_DEV_INFOS;

#endif /* STROVIN_DEVICESDK_STORAGEDEVICEREQUESTSRECORDSSDK_H */
