/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* The picture colour of one time section (its enable is a record-type mask). */
typedef struct QX_COLOR_CFG {
    tagQX_TSECT stSect;
    uint8_t byBrightness;
    uint8_t byContrast;
    uint8_t bySaturation;
    uint8_t byHue;
    uint8_t reserved[4];
} QX_COLOR_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H */
