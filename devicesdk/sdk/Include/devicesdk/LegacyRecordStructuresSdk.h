/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYRECORDSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYRECORDSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct QXDEV_RECORD_CFG {
    uint32_t dwSize;
    tagQX_TSECT stSect[7][6];
    uint8_t byPreRecord;
    uint8_t reserved0;
    uint8_t byStreamType; /* 0 main, 1 to 3 the extra streams */
    uint8_t reserved1;
} QXDEV_RECORD_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYRECORDSTRUCTURESSDK_H */
