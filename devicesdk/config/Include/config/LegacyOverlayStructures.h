// The legacy binary records of what is drawn on one channel's picture
// besides its titles: privacy covers, custom titles and the watermark.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/EncodeConfigSdk.h"

// Fixes the layout of the cover, title and watermark records at compile time and gives the entry
// counts of the first two.
static_assert(sizeof(QX_VIDEO_COVER_ATTR) == 72 && offsetof(QX_VIDEO_COVER_ATTR, bgrColor) == 32 &&
                  offsetof(QX_VIDEO_COVER_ATTR, bEncodeBlend) == 37,
              "cover entry");

const int QX_COVERS = 16;

// 16 covers of 72 bytes take 1152 bytes from offset 40 and end at 1192, which leaves 32 bytes to
// the end of the record.
static_assert(sizeof(__QXDEV_VIDEOCOVER_CFG) == 1224 && offsetof(__QXDEV_VIDEOCOVER_CFG, bTotalBlocks) == 36 &&
                  offsetof(__QXDEV_VIDEOCOVER_CFG, CoverBlock) == 40,
              "covers");

static_assert(sizeof(QX_DVR_VIDEO_WIDGET) == 100 && offsetof(QX_DVR_VIDEO_WIDGET, bPreviewBlend) == 24 &&
                  offsetof(QX_DVR_VIDEO_WIDGET, szOsdData) == 36,
              "custom title");

const int QX_CUSTOM_TITLES = 8;

// 8 titles of 100 bytes from offset 4 end at 804; 16 bytes remain.
static_assert(sizeof(QX_DVR_VIDEOOSD_CFG) == 820 && offsetof(QX_DVR_VIDEOOSD_CFG, StOSDTitleOpt) == 4,
              "custom titles");

static_assert(sizeof(__QXDEV_WATERMAKE_CFG) == 4752 && offsetof(__QXDEV_WATERMAKE_CFG, nEnable) == 4 &&
                  offsetof(__QXDEV_WATERMAKE_CFG, nKey) == 12 && offsetof(__QXDEV_WATERMAKE_CFG, szStr) == 16,
              "watermark");
