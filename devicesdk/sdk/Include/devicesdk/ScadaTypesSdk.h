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

#endif /* STROVIN_DEVICESDK_SCADATYPESSDK_H */
