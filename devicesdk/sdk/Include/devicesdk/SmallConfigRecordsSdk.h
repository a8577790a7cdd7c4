/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SMALLCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_SMALLCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_AUDIO_ENCODE_CAPS {
    uint32_t dwSize;
    int bSupportSourceSelect;
    int nSourceTypeNum;
    char szSourceType[32][32];
} tagNET_OUT_AUDIO_ENCODE_CAPS;

/* The reply of "devAudioInput.getCaps". */
typedef struct tagNET_IN_AUDIO_OUT_CAPS {
    uint32_t dwSize;
    int nMicNum;
    int nLineInNum;
} tagNET_IN_AUDIO_OUT_CAPS;

typedef struct tagCFG_NET_AUTO_ADAPT_ENCODE {
    int nMainIPSmooth;
    char byReserved[28];
    struct {
        int nIPSmooth;
        int bAdaptEnable;
    } stuExtra[4];
} tagCFG_NET_AUTO_ADAPT_ENCODE;

#endif /* STROVIN_DEVICESDK_SMALLCONFIGRECORDSSDK_H */
