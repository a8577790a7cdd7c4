/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

typedef struct tagNET_IN_MSGROUP_RECTLOCATE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    tagNET_RECT stuRect;
    int nDirection;
} tagNET_IN_MSGROUP_RECTLOCATE_INFO;

typedef struct tagNET_IN_MSGROUP_LOCATE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    QX_POINT stuPoint;
    int anMasterInfo[3];
} tagNET_IN_MSGROUP_LOCATE_INFO;

#endif /* STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSRECORDSSDK_H */
