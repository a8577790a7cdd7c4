/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DECODERVIDEOINFOSDK_H
#define STROVIN_DEVICESDK_DECODERVIDEOINFOSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_VIDEOINFO_CHANNEL {
    int bEnable;
    int emState; /* 0 not listed, 1 idle, 2 playing, 3 monitoring, 4 touring */
    int nNetflow;
    int nBitrate;
    int nFrame;
    int emResolution; /* a capture-size code */
    char byReserved[256];
} tagNET_VIDEOINFO_CHANNEL;

typedef struct tagNET_IN_GET_VIDEOINFO {
    uint32_t dwSize;
} tagNET_IN_GET_VIDEOINFO;

typedef struct tagNET_OUT_GET_VIDEOINFO {
    uint32_t dwSize;
    int nVideoInfoNum;
    tagNET_VIDEOINFO_CHANNEL* pNetVideoChannelInfo;
    int nRetVideoInfoNum;
} tagNET_OUT_GET_VIDEOINFO;

#endif /* STROVIN_DEVICESDK_DECODERVIDEOINFOSDK_H */
