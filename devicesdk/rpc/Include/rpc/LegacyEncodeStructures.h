// The legacy binary records of one channel's encoding: its channel record
// with three main and three extra stream options, and its snapshot record
// with two snapshot formats. The encode configuration joins the two.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyTimeSection.h"
#include "devicesdk/LegacyEncodeStructuresSdk.h"
#include "devicesdk/LegacyEncodeStructuresRecordsSdk.h"

static_assert(sizeof(QX_VIDEOENC_OPT) == 24 && offsetof(QX_VIDEOENC_OPT, wLimitStream) == 6 &&
                  offsetof(QX_VIDEOENC_OPT, wBitsPerSample) == 12 && offsetof(QX_VIDEOENC_OPT, byH264Profile) == 15 &&
                  offsetof(QX_VIDEOENC_OPT, nSamplesPerSec) == 16 && offsetof(QX_VIDEOENC_OPT, byIFrameInterval) == 20,
              "encode options");

const int QX_STREAMS = 3;
const int QX_SNAP_FORMATS = 2;

static_assert(sizeof(QX_COLOR_CFG) == 36, "colour section");

// A title drawn on the picture: colours red, green, blue, alpha by byte. The
// channel record keeps 4-byte alignment around its 64-bit rectangle fields.
#pragma pack(push, 4)
struct QX_ENCODE_WIDGET {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int64_t rcRect[4]; // left, top, right, bottom
    uint8_t bEncodeBlend;
    uint8_t bShowWeek; // the time title only
    uint8_t reserved[6];
};
#pragma pack(pop)
static_assert(sizeof(QX_ENCODE_WIDGET) == 48 && offsetof(QX_ENCODE_WIDGET, rcRect) == 8 &&
                  offsetof(QX_ENCODE_WIDGET, bEncodeBlend) == 40,
              "title overlay");

const int QX_COLOR_SECTIONS = 2;

struct QXDEV_CHANNEL_CFG {
    uint32_t dwSize; // 408
    uint8_t reserved0[32];
    QX_VIDEOENC_OPT stMainVideoEncOpt[QX_STREAMS];
    QX_VIDEOENC_OPT stAssiVideoEncOpt[QX_STREAMS];
    QX_COLOR_CFG stColorCfg[QX_COLOR_SECTIONS];
    uint8_t reserved1[4];
    QX_ENCODE_WIDGET stTimeOSD;
    QX_ENCODE_WIDGET stChannelOSD;
    uint8_t reserved2[56];
};
static_assert(sizeof(QXDEV_CHANNEL_CFG) == 408 && offsetof(QXDEV_CHANNEL_CFG, stMainVideoEncOpt) == 36 &&
                  offsetof(QXDEV_CHANNEL_CFG, stAssiVideoEncOpt) == 108 &&
                  offsetof(QXDEV_CHANNEL_CFG, stColorCfg) == 180 && offsetof(QXDEV_CHANNEL_CFG, stTimeOSD) == 256 &&
                  offsetof(QXDEV_CHANNEL_CFG, stChannelOSD) == 304,
              "channel record");

static_assert(sizeof(QXDEV_SNAP_CFG_EX) == 316 && offsetof(QXDEV_SNAP_CFG_EX, stSnapOpt) == 8, "snapshot record");

// The encode configuration's buffer: the channel record, then its snapshot record.
struct QX_ENCODE_BUFFER {
    QXDEV_CHANNEL_CFG stChannel;
    QXDEV_SNAP_CFG_EX stSnap;
};
static_assert(sizeof(QX_ENCODE_BUFFER) == 724 && offsetof(QX_ENCODE_BUFFER, stSnap) == 408, "encode buffer");
