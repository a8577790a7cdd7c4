/* The records CLIENT_ParseData fills and CLIENT_PacketData reads for the
 * configurations "Encode" (a channel's main, extra and snapshot formats) and
 * "Record" (a channel's week of recording time sections). One record per
 * channel, or a plain array of them for every channel (channel -1). The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_CONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_CONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* The enumerated members are plain ints (same width): a caller may hand in
 * any number, and an enum type cannot hold every one. */
typedef struct tagCFG_VIDEOENC_OPT {
    unsigned char abVideoEnable;
    unsigned char abAudioEnable;
    unsigned char abSnapEnable;
    unsigned char abReserved;
    unsigned char abAudioFormat;
    int bVideoEnable;
    unsigned char abCompression;
    unsigned char abWidth;
    unsigned char abHeight;
    unsigned char abBitRateControl;
    unsigned char abBitRate;
    unsigned char abFrameRate;
    unsigned char abIFrameInterval;
    unsigned char abImageQuality;
    unsigned char abFrameType;
    unsigned char abProfile;
    int emCompression;
    int nWidth;
    int nHeight;
    int emBitRateControl;
    int nBitRate;
    float fFrameRate;
    int nIFrameInterval;
    int nImageQuality;
    int nFrameType;
    int emProfile;
    int bAudioEnable;
    int bSnapEnable;
    int bReserved;
    unsigned char abAudioCompression;
    unsigned char abAudioDepth;
    unsigned char abAudioFrequency;
    unsigned char abAudioMode;
    unsigned char abAudioFrameType;
    unsigned char abAudioPacketPeriod;
    int emAudioCompression;
    int nAudioDepth;
    int nAudioFrequency;
    int nAudioMode;
    int nAudioFrameType;
    int nAudioPacketPeriod;
} tagCFG_VIDEOENC_OPT;
typedef struct tagCFG_ENCODE_INFO {
    int nChannelID;
    unsigned char byReserved1[64];
    tagCFG_VIDEOENC_OPT stuMainStream[4];
    int nMainStreamNum;
    tagCFG_VIDEOENC_OPT stuExtraStream[4];
    int nExtraStreamNum;
    tagCFG_VIDEOENC_OPT stuSnapFormat[4];
    int nSnapFormatNum;
    unsigned char byReserved2[924];
    int nFillMark;
} tagCFG_ENCODE_INFO;
CLIENT_SDK_ASSERT(sizeof(tagCFG_VIDEOENC_OPT) == 108, "tagCFG_VIDEOENC_OPT");
CLIENT_SDK_ASSERT(sizeof(tagCFG_ENCODE_INFO) == 2304, "tagCFG_ENCODE_INFO");

typedef struct tagCFG_RECORD_INFO {
    int nChannelID;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int nPreRecTime;
    int bRedundancyEn;
    int nStreamType; /* negative: not given */
    int nProtocolVer;
    int bHolidayValid;
    int bHolidayEnable;
    tagCFG_TIME_SECTION stuHolTimeSection[6];
} tagCFG_RECORD_INFO;
CLIENT_SDK_ASSERT(sizeof(tagCFG_RECORD_INFO) == 1372, "tagCFG_RECORD_INFO");


#endif /* STROVIN_DEVICESDK_CONFIGRECORDSSDK_H */
