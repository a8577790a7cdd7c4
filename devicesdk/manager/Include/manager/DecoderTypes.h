// The exported records of a network video decoder's outputs: the source
// (encoder) of a decoding channel, combinations and their tour, a channel's
// flow state, remote playback on a TV and the screen control record. They
// cross the library's binary interface.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DecoderSdk.h"

static_assert(sizeof(__DEV_ENCODER_INFO) == 248, "__DEV_ENCODER_INFO crosses the interface");

// The matrix module's wider source record: a shorter device name, the
// transmitter's address, and no wide display channel.
struct __DEV_ENCODER_INFO_INNER {
    char szDevIp[16];
    uint16_t wDevPort;
    uint8_t bDevChnEnable;
    uint8_t byEncoderID; // display channel
    char szDevUser[16];
    char szDevPwd[16];
    int nDevChannel;
    int nStreamType;
    uint8_t byConnType;
    uint8_t byWorkMode;
    uint16_t wListenPort;
    int dwProtoType;
    char szDevName[32];
    uint8_t byVideoInType;
    char szDevIpEx[64];
    uint8_t bySnapMode;
    uint8_t byManuFactory;
    uint8_t byDeviceType;
    uint8_t byDecodePolicy;
    uint8_t bReserved[3];
    int dwHttpPort;
    int dwRtspPort;
    char szChnName[32];
    char szServiceIP[16]; // the transmitter's, for mode 1
    uint8_t reserved[256];
};
static_assert(sizeof(__DEV_ENCODER_INFO_INNER) == 484, "__DEV_ENCODER_INFO_INNER's layout");

static_assert(sizeof(__DEV_DECODER_TV) == 3996, "__DEV_DECODER_TV crosses the interface");

// The same output with the sources of all its windows, as the matrix module
// and the split table read it.
struct __DEV_DECODER_TV_INNER {
    int nID;
    int bEnable;
    int nSplitType;
    __DEV_ENCODER_INFO stuDevInfo[256];
    uint8_t bySupportSplit[10];
    uint8_t byGroupNo;
    uint8_t byReserved;
    int emDisplayType;
};
static_assert(sizeof(__DEV_DECODER_TV_INNER) == 3996 + 240 * sizeof(__DEV_ENCODER_INFO), "__DEV_DECODER_TV_INNER's layout");

static_assert(sizeof(__DEC_COMBIN_INFO) == 40, "__DEC_COMBIN_INFO crosses the interface");

static_assert(sizeof(__DEC_TOUR_COMBIN) == 136, "__DEC_TOUR_COMBIN crosses the interface");

static_assert(sizeof(__DEV_DECCHANNEL_STATE) == 284, "__DEV_DECCHANNEL_STATE crosses the interface");

// A recording of the remote device, as its file search returned it.
struct __DEC_PLAYBACK_FILE {
    unsigned int ch;
    char filename[128]; // not sent
    unsigned int size;
    NET_TIME starttime;
    NET_TIME endtime;
    unsigned int driveno;
    unsigned int startcluster;
    uint8_t nRecordFileType; // 0 "R", other "A"
    uint8_t bImportantRecID; // not sent
    uint8_t bHint;
    uint8_t bRecType; // not sent
};

struct __DEC_PLAYBACK_FILE_PARAM {
    char szDevIp[16];
    uint16_t wDevPort;
    uint8_t bDevChnEnable;
    uint8_t byEncoderID;
    char szDevUser[16];
    char szDevPwd[16];
    __DEC_PLAYBACK_FILE stuRecordInfo;
    char reserved[12];
};
static_assert(sizeof(__DEC_PLAYBACK_FILE_PARAM) >= 260, "a by-file playback needs 260 bytes");

struct __DEC_PLAYBACK_TIME_PARAM {
    char szDevIp[16];
    uint16_t wDevPort;
    uint8_t bDevChnEnable;
    uint8_t byEncoderID;
    char szDevUser[16];
    char szDevPwd[16];
    int nChannelID;
    NET_TIME startTime;
    NET_TIME endTime;
    char reserved[12];
};
static_assert(sizeof(__DEC_PLAYBACK_TIME_PARAM) >= 116, "a by-time playback needs 116 bytes");

static_assert(sizeof(tagQX_CTRL_DECTV_SCREEN) == 24, "tagQX_CTRL_DECTV_SCREEN crosses the interface");

// The screen record copied field by field, each only when both sizes cover
// it; false (nothing copied) when either size is 0.
bool InterfaceParamConvert(const tagQX_CTRL_DECTV_SCREEN* source, tagQX_CTRL_DECTV_SCREEN* destination);
