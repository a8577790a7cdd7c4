// The legacy binary records of what is drawn on one channel's picture
// besides its titles: privacy covers, custom titles and the watermark.
#pragma once

#include <cstddef>
#include <cstdint>

// A privacy cover: its colour is stored blue, green, red, alpha by byte.
struct QX_VIDEO_COVER_ATTR {
    int64_t rcBlock[4]; // left, top, right, bottom
    uint8_t bgrColor[4];
    uint8_t bBlockType;
    uint8_t bEncodeBlend;
    uint8_t bPreviewBlend;
    uint8_t reserved[33];
};
static_assert(sizeof(QX_VIDEO_COVER_ATTR) == 72 && offsetof(QX_VIDEO_COVER_ATTR, bgrColor) == 32 &&
                  offsetof(QX_VIDEO_COVER_ATTR, bEncodeBlend) == 37,
              "cover entry");

const int QX_COVERS = 16;

struct __QXDEV_VIDEOCOVER_CFG {
    uint32_t dwSize; // 1224
    char szChannelName[32];
    uint8_t bTotalBlocks; // the most covers the device supports
    uint8_t bCoverCount;
    uint8_t reserved0[2];
    QX_VIDEO_COVER_ATTR CoverBlock[QX_COVERS];
    uint8_t reserved1[32];
};
static_assert(sizeof(__QXDEV_VIDEOCOVER_CFG) == 1224 && offsetof(__QXDEV_VIDEOCOVER_CFG, bTotalBlocks) == 36 &&
                  offsetof(__QXDEV_VIDEOCOVER_CFG, CoverBlock) == 40,
              "covers");

// A custom title: colours red, green, blue, alpha by byte.
struct QX_DVR_VIDEO_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int32_t rcRect[4]; // left, top, right, bottom
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    uint8_t reserved[4];
    char szOsdData[64];
};
static_assert(sizeof(QX_DVR_VIDEO_WIDGET) == 100 && offsetof(QX_DVR_VIDEO_WIDGET, bPreviewBlend) == 24 &&
                  offsetof(QX_DVR_VIDEO_WIDGET, szOsdData) == 36,
              "custom title");

const int QX_CUSTOM_TITLES = 8;

struct QX_DVR_VIDEOOSD_CFG {
    uint32_t dwSize; // 820
    QX_DVR_VIDEO_WIDGET StOSDTitleOpt[QX_CUSTOM_TITLES];
    uint8_t reserved[16];
};
static_assert(sizeof(QX_DVR_VIDEOOSD_CFG) == 820 && offsetof(QX_DVR_VIDEOOSD_CFG, StOSDTitleOpt) == 4,
              "custom titles");

// The stream watermark; data kind 1 carries the text, 2 other data.
struct __QXDEV_WATERMAKE_CFG {
    uint32_t dwSize; // 4752
    int32_t nEnable;
    int32_t nStream;
    int32_t nKey;
    char szStr[128];
    uint8_t reserved[4608];
};
static_assert(sizeof(__QXDEV_WATERMAKE_CFG) == 4752 && offsetof(__QXDEV_WATERMAKE_CFG, nEnable) == 4 &&
                  offsetof(__QXDEV_WATERMAKE_CFG, nKey) == 12 && offsetof(__QXDEV_WATERMAKE_CFG, szStr) == 16,
              "watermark");
