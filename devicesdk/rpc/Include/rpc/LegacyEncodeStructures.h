// The legacy binary records of one channel's encoding: its channel record
// with three main and three extra stream options, and its snapshot record
// with two snapshot formats. The encode configuration joins the two.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyTimeSection.h"
#include "devicesdk/EncodeConfigSdk.h"

static_assert(sizeof(QX_VIDEOENC_OPT) == 24 && offsetof(QX_VIDEOENC_OPT, wLimitStream) == 6 &&
                  offsetof(QX_VIDEOENC_OPT, wBitsPerSample) == 12 && offsetof(QX_VIDEOENC_OPT, byH264Profile) == 15 &&
                  offsetof(QX_VIDEOENC_OPT, nSamplesPerSec) == 16 && offsetof(QX_VIDEOENC_OPT, byIFrameInterval) == 20,
              "encode options");

const int QX_STREAMS = 3;
const int QX_SNAP_FORMATS = 2;

static_assert(sizeof(QX_COLOR_CFG) == 36, "colour section");

static_assert(sizeof(QX_ENCODE_WIDGET) == 48 && offsetof(QX_ENCODE_WIDGET, rcRect) == 8 &&
                  offsetof(QX_ENCODE_WIDGET, bEncodeBlend) == 40,
              "title overlay");

const int QX_COLOR_SECTIONS = 2;

static_assert(sizeof(QXDEV_CHANNEL_CFG) == 408 && offsetof(QXDEV_CHANNEL_CFG, stMainVideoEncOpt) == 36 &&
                  offsetof(QXDEV_CHANNEL_CFG, stAssiVideoEncOpt) == 108 &&
                  offsetof(QXDEV_CHANNEL_CFG, stColorCfg) == 180 && offsetof(QXDEV_CHANNEL_CFG, stTimeOSD) == 256 &&
                  offsetof(QXDEV_CHANNEL_CFG, stChannelOSD) == 304,
              "channel record");

static_assert(sizeof(QXDEV_SNAP_CFG_EX) == 316 && offsetof(QXDEV_SNAP_CFG_EX, stSnapOpt) == 8, "snapshot record");

static_assert(sizeof(QX_ENCODE_BUFFER) == 724 && offsetof(QX_ENCODE_BUFFER, stSnap) == 408, "encode buffer");

static_assert(sizeof(QXDEV_SNAP_CFG_EX::stSnapOpt) / sizeof(QXDEV_SNAP_CFG_EX::stSnapOpt[0]) == QX_SNAP_FORMATS,
              "QXDEV_SNAP_CFG_EX: the exported bound");

static_assert(sizeof(QXDEV_CHANNEL_CFG::stMainVideoEncOpt) / sizeof(QXDEV_CHANNEL_CFG::stMainVideoEncOpt[0]) == QX_STREAMS,
              "QXDEV_CHANNEL_CFG: the exported bound");
static_assert(sizeof(QXDEV_CHANNEL_CFG::stAssiVideoEncOpt) / sizeof(QXDEV_CHANNEL_CFG::stAssiVideoEncOpt[0]) == QX_STREAMS,
              "QXDEV_CHANNEL_CFG: the exported bound");
static_assert(sizeof(QXDEV_CHANNEL_CFG::stColorCfg) / sizeof(QXDEV_CHANNEL_CFG::stColorCfg[0]) == QX_COLOR_SECTIONS,
              "QXDEV_CHANNEL_CFG: the exported bound");
