// Public structures of the newer media and device configurations a device
// answers over its text protocol: talk encoding, record packets, video
// outputs, TV margins, OSD, decoder sources, vehicle, ATM overlay, preset
// points and the decoder's tour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "manager/DecoderTypes.h"
#include "devicesdk/NewConfigMediaStructuresSdk.h"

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

// Command 66.
struct QXDEV_ABOUT_VEHICLE_CFG {
    int32_t bAutoBootEnable;
    uint32_t dwAutoBootTime;
    int32_t bAutoShutDownEnable;
    uint32_t dwAutoShutDownTime;
    uint32_t dwShutDownDelayTime;
    uint8_t bEventNoDisk; // 1 ignore, 2 reboot
    uint8_t bWifiEnable;
    uint8_t bUpperSpeedEnable;
    uint8_t bLowerSpeedEnable;
    uint32_t dwUpperSpeedValue;
    uint32_t dwLowerSpeedValue;
    uint32_t dwUpperSpeedTime;
    uint32_t dwLowerSpeedTime;
    int32_t bSpeedAlarmMaskEnable;
    int32_t bUpperSpeedAlarmRecordEnable;
    int32_t bLowerSpeedAlarmRecordEnable;
    uint8_t reserved[480];
};
static_assert(sizeof(QXDEV_ABOUT_VEHICLE_CFG) == 532, "vehicle settings");

// Command 67: bit 0 network, bit 1 serial, bit 2 RS-422.
struct QXDEV_ATM_OVERLAY_GENERAL {
    uint32_t dwDataSource;
    char szProtocol[32][33];
    uint8_t reserved[256];
};

// Command 54: up to 16 channels of up to 144 presets.
struct QX_POINT_PRESET {
    uint8_t bPoint;
    uint8_t bEnable;
    uint8_t reserved[2];
};

struct QX_POINT_CHANNEL {
    char szIP[16]; // the channel's name
    int32_t nValue;
    QX_POINT_PRESET stuPoint[144];
};
static_assert(sizeof(QX_POINT_CHANNEL) == 596, "preset points of a channel");

struct _QXDEV_POINT_CFG {
    int32_t nSupportNum;
    QX_POINT_CHANNEL stuPointCfg[16];
    uint8_t reserved[256];
};
static_assert(sizeof(_QXDEV_POINT_CFG) == 9796, "preset points");

// Command 69: the decoder channel's tour of up to 64 sources.
struct QX_DECODER_TOUR_ITEM {
    char szIP[128];
    int32_t nPort;
    int32_t nDstChn;
    int32_t nPicType; // 0 main, 1 second
    char szUserName[32];
    char szPassword[32];
    int32_t nInterval;
    int32_t nManuFactory;
    int32_t nHttpPort;
    int32_t nRtspPort;
    uint8_t byServiceType; // 0 TCP, 1 UDP, 2 multicast, 255 auto
    uint8_t reserved[51];
};
static_assert(sizeof(QX_DECODER_TOUR_ITEM) == 272, "tour source");

struct __DEV_DECODER_TOUR_CFG {
    int32_t nCfgNum;
    QX_DECODER_TOUR_ITEM stuCfg[64];
    uint8_t reserved[256];
};
static_assert(sizeof(__DEV_DECODER_TOUR_CFG) == 17668, "decoder tour");
