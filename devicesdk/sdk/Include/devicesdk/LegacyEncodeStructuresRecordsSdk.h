/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"
#include "devicesdk/LegacyEncodeStructuresSdk.h"

/* The picture colour of one time section (its enable is a record-type mask). */
typedef struct QX_COLOR_CFG {
    tagQX_TSECT stSect;
    uint8_t byBrightness;
    uint8_t byContrast;
    uint8_t bySaturation;
    uint8_t byHue;
    uint8_t reserved[4];
} QX_COLOR_CFG;

typedef struct QXDEV_SNAP_CFG_EX {
    uint32_t dwSize;
    uint8_t bySnapEnable; /* non-zero is on */
    uint8_t reserved0[3];
    QX_VIDEOENC_OPT stSnapOpt[2];
    uint8_t reserved1[260];
} QXDEV_SNAP_CFG_EX;

#endif /* STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H */
