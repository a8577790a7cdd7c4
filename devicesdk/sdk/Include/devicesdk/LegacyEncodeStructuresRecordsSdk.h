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

/* A title drawn on the picture: colours red, green, blue, alpha by byte. The
 * channel record keeps 4-byte alignment around its 64-bit rectangle fields. */
#pragma pack(push, 4)
typedef struct QX_ENCODE_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int64_t rcRect[4]; /* left, top, right, bottom */
    uint8_t bEncodeBlend;
    uint8_t bShowWeek; /* the time title only */
    uint8_t reserved[6];
} QX_ENCODE_WIDGET;
#pragma pack(pop)

typedef struct QXDEV_SNAP_CFG_EX {
    uint32_t dwSize;
    uint8_t bySnapEnable; /* non-zero is on */
    uint8_t reserved0[3];
    QX_VIDEOENC_OPT stSnapOpt[2];
    uint8_t reserved1[260];
} QXDEV_SNAP_CFG_EX;

typedef struct QXDEV_CHANNEL_CFG {
    uint32_t dwSize; /* 408 */
    uint8_t reserved0[32];
    QX_VIDEOENC_OPT stMainVideoEncOpt[3];
    QX_VIDEOENC_OPT stAssiVideoEncOpt[3];
    QX_COLOR_CFG stColorCfg[2];
    uint8_t reserved1[4];
    QX_ENCODE_WIDGET stTimeOSD;
    QX_ENCODE_WIDGET stChannelOSD;
    uint8_t reserved2[56];
} QXDEV_CHANNEL_CFG;

/* The encode configuration's buffer: the channel record, then its snapshot record. */
typedef struct QX_ENCODE_BUFFER {
    QXDEV_CHANNEL_CFG stChannel;
    QXDEV_SNAP_CFG_EX stSnap;
} QX_ENCODE_BUFFER;

#endif /* STROVIN_DEVICESDK_LEGACYENCODESTRUCTURESRECORDSSDK_H */
