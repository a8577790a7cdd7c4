/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RAIDREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_RAIDREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"

/* At most 32 member disks, each a storage-device record. */
typedef struct tagNET_OUT_RAID_GET_SUBDEVICE {
    uint32_t dwSize;
    int nSubDeviceNum;
    tagQX_STORAGE_DEVICE stuSubDevices[32];
} tagNET_OUT_RAID_GET_SUBDEVICE;

#endif /* STROVIN_DEVICESDK_RAIDREQUESTSRECORDSSDK_H */
