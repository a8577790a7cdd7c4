/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SCADATYPESSDK_H
#define STROVIN_DEVICESDK_SCADATYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PointStateRecordsSdk.h"

/* Input and result holder of "SCADA.get". */
typedef struct tagNET_SCADA_INFO_BY_ID {
    uint32_t dwSize;
    char szDeviceID[64];
    int nIDNum;
    char szIDs[128][64];
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_POINT_BY_ID_INFO* pstuInfo;
} tagNET_SCADA_INFO_BY_ID;

/* No size field of its own: the records lie one after another. */
typedef struct tagNET_SCADA_DEVICE_ID_INFO {
    char szDeviceID[64];
    char szDevName[64];
    char byReserved[1024];
} tagNET_SCADA_DEVICE_ID_INFO;
typedef struct tagNET_SCADA_DEVICE_LIST {
    uint32_t dwSize;
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_DEVICE_ID_INFO* pstuDevices;
} tagNET_SCADA_DEVICE_LIST;

#endif /* STROVIN_DEVICESDK_SCADATYPESSDK_H */
