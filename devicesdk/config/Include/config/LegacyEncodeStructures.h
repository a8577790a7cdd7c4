// The legacy binary records of one channel's encoding: its channel record
// with three main and three extra stream options, and its snapshot record
// with two snapshot formats. The encode configuration joins the two.
#pragma once

#include <cstddef>
#include <cstdint>

// The encode options of one stream or snapshot format.
struct QX_VIDEOENC_OPT {
    uint8_t byVideoEnable;
    uint8_t byBitRateControl;
    uint8_t byFramesPerSec; // snapshots: signed, -n is one frame every n seconds
    uint8_t byEncodeMode;   // compression
    uint8_t byImageSize;
    uint8_t byImageQlty; // bit 7: a value of the 100-step range; bits 0-6 the value
    uint16_t wLimitStream; // bit rate
    uint8_t byAudioEnable;
    uint8_t byAudioEncodeType;
    uint8_t reserved0[2];
    uint16_t wBitsPerSample;
    uint8_t reserved1;
    uint8_t byH264Profile; // 255 none
    int32_t nSamplesPerSec;
    uint8_t byIFrameInterval; // GOP
    uint8_t reserved2[3];
};
static_assert(sizeof(QX_VIDEOENC_OPT) == 24 && offsetof(QX_VIDEOENC_OPT, wLimitStream) == 6 &&
                  offsetof(QX_VIDEOENC_OPT, wBitsPerSample) == 12 && offsetof(QX_VIDEOENC_OPT, byH264Profile) == 15 &&
                  offsetof(QX_VIDEOENC_OPT, nSamplesPerSec) == 16 && offsetof(QX_VIDEOENC_OPT, byIFrameInterval) == 20,
              "encode options");

const int QX_STREAMS = 3;
const int QX_SNAP_FORMATS = 2;

struct QXDEV_CHANNEL_CFG {
    uint32_t dwSize; // 408
    uint8_t reserved0[32];
    QX_VIDEOENC_OPT stMainVideoEncOpt[QX_STREAMS];
    QX_VIDEOENC_OPT stAssiVideoEncOpt[QX_STREAMS];
    uint8_t reserved1[228];
};
static_assert(sizeof(QXDEV_CHANNEL_CFG) == 408 && offsetof(QXDEV_CHANNEL_CFG, stMainVideoEncOpt) == 36 &&
                  offsetof(QXDEV_CHANNEL_CFG, stAssiVideoEncOpt) == 108,
              "channel record");

struct QXDEV_SNAP_CFG_EX {
    uint32_t dwSize;
    uint8_t bySnapEnable; // non-zero is on
    uint8_t reserved0[3];
    QX_VIDEOENC_OPT stSnapOpt[QX_SNAP_FORMATS];
    uint8_t reserved1[260];
};
static_assert(sizeof(QXDEV_SNAP_CFG_EX) == 316 && offsetof(QXDEV_SNAP_CFG_EX, stSnapOpt) == 8, "snapshot record");

// The encode configuration's buffer: the channel record, then its snapshot record.
struct QX_ENCODE_BUFFER {
    QXDEV_CHANNEL_CFG stChannel;
    QXDEV_SNAP_CFG_EX stSnap;
};
static_assert(sizeof(QX_ENCODE_BUFFER) == 724 && offsetof(QX_ENCODE_BUFFER, stSnap) == 408, "encode buffer");
