// Public structures of the newer media and device configurations a device
// answers over its text protocol: talk encoding, record packets, video
// outputs, TV margins, OSD, decoder sources, vehicle, ATM overlay, preset
// points and the decoder's tour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "manager/DecoderTypes.h"
#include "devicesdk/NewConfigSdk.h"

static_assert(sizeof(QXDEV_TALK_ENCODE_CFG) == 268, "talk encoding");

static_assert(sizeof(QXDEV_RECORD_PACKET_CFG) == 140, "record packets");

// Command 53: bit 0 PAL, bit 1 NTSC; resolution n sets bit n mod 32.
struct __DEV_VIDEOOUT_INFO {
    uint32_t dwVideoStandardMask;
    int32_t nVideoStandard;
    uint32_t dwImageSizeMask;
    int32_t nImageSize;
    uint8_t reserved[256];
};
static_assert(sizeof(__DEV_VIDEOOUT_INFO) == 272, "video output");

// Command 65: one TV output's margins.
struct __DEV_TVADJUST_CFG {
    int32_t nTop;
    int32_t nBotton;
    int32_t nLeft;
    int32_t nRight;
    uint8_t reserved[128];
};
static_assert(sizeof(__DEV_TVADJUST_CFG) == 144, "TV margins");

// Command 123: the decoder's sources, up to 128 (command 64 reads the
// 32-entry form of the legacy structures).
struct __DEV_ENCODER_CFG_EX {
    int32_t nChannelNum;
    __DEV_ENCODER_INFO stuDevInfo[128];
    uint8_t byHDAbility;
    uint8_t bTVAdjust;
    uint8_t bDecodeTour;
    uint8_t bRemotePTZCtl;
    uint8_t reserved[256];
};
static_assert(sizeof(__DEV_ENCODER_CFG_EX) == 32008, "decoder sources");

static_assert(sizeof(QXDEV_ABOUT_VEHICLE_CFG) == 532, "vehicle settings");

static_assert(sizeof(QX_POINT_CHANNEL) == 596, "preset points of a channel");

static_assert(sizeof(_QXDEV_POINT_CFG) == 9796, "preset points");

static_assert(sizeof(QX_DECODER_TOUR_ITEM) == 272, "tour source");

struct __DEV_DECODER_TOUR_CFG {
    int32_t nCfgNum;
    QX_DECODER_TOUR_ITEM stuCfg[64];
    uint8_t reserved[256];
};
static_assert(sizeof(__DEV_DECODER_TOUR_CFG) == 17668, "decoder tour");
