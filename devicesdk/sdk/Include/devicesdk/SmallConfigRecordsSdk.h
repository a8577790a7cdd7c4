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

#endif /* STROVIN_DEVICESDK_SMALLCONFIGRECORDSSDK_H */
