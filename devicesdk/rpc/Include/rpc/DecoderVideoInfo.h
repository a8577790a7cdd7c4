// The caller's records of a decoder's video-channel states, which the
// extended configuration asks for and the decoder requests read.
#pragma once

#include <cstdint>

struct tagNET_VIDEOINFO_CHANNEL {
    int bEnable;
    int emState; // 0 not listed, 1 idle, 2 playing, 3 monitoring, 4 touring
    int nNetflow;
    int nBitrate;
    int nFrame;
    int emResolution; // a capture-size code
    char byReserved[256];
};

struct tagNET_IN_GET_VIDEOINFO {
    uint32_t dwSize;
};
struct tagNET_OUT_GET_VIDEOINFO {
    uint32_t dwSize;
    int nVideoInfoNum;
    tagNET_VIDEOINFO_CHANNEL* pNetVideoChannelInfo;
    int nRetVideoInfoNum;
};
