/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYOVERLAYSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYOVERLAYSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

/* A privacy cover: its colour is stored blue, green, red, alpha by byte. */
typedef struct QX_VIDEO_COVER_ATTR {
    int64_t rcBlock[4]; /* left, top, right, bottom */
    uint8_t bgrColor[4];
    uint8_t bBlockType;
    uint8_t bEncodeBlend;
    uint8_t bPreviewBlend;
    uint8_t reserved[33];
} QX_VIDEO_COVER_ATTR;

typedef struct __QXDEV_VIDEOCOVER_CFG {
    uint32_t dwSize; /* 1224 */
    char szChannelName[32];
    uint8_t bTotalBlocks; /* the most covers the device supports */
    uint8_t bCoverCount;
    uint8_t reserved0[2];
    QX_VIDEO_COVER_ATTR CoverBlock[16];
    uint8_t reserved1[32];
} __QXDEV_VIDEOCOVER_CFG;

/* A custom title: colours red, green, blue, alpha by byte. */
typedef struct QX_DVR_VIDEO_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int32_t rcRect[4]; /* left, top, right, bottom */
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    uint8_t reserved[4];
    char szOsdData[64];
} QX_DVR_VIDEO_WIDGET;

typedef struct QX_DVR_VIDEOOSD_CFG {
    uint32_t dwSize; /* 820 */
    QX_DVR_VIDEO_WIDGET StOSDTitleOpt[8];
    uint8_t reserved[16];
} QX_DVR_VIDEOOSD_CFG;

/* The stream watermark; data kind 1 carries the text, 2 other data. */
typedef struct __QXDEV_WATERMAKE_CFG {
    uint32_t dwSize; /* 4752 */
    int32_t nEnable;
    int32_t nStream;
    int32_t nKey;
    char szStr[128];
    uint8_t reserved[4608];
} __QXDEV_WATERMAKE_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYOVERLAYSTRUCTURESSDK_H */
