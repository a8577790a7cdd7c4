/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_DECODERDISPLAYSDK_H
#define STROVIN_DEVICESDK_DECODERDISPLAYSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_AUDIO_MATRIX_SILENCE_INFO {
    int nMatrix;
    int nOutputCount;
    int nOutputChannel[8];
    char byReserved[64];
} tagNET_AUDIO_MATRIX_SILENCE_INFO;

typedef struct tagNET_IN_AUDIO_MATRIX_SILENCE {
    uint32_t dwSize;
    int bSilenceEnable;
    int nListCount;
    tagNET_AUDIO_MATRIX_SILENCE_INFO* pstuList;
} tagNET_IN_AUDIO_MATRIX_SILENCE;

typedef struct tagNET_OUT_AUDIO_MATRIX_SILENCE {
    uint32_t dwSize;
} tagNET_OUT_AUDIO_MATRIX_SILENCE;

typedef struct tagNET_IN_REBOOT_NET_DECODING_DEV {
    uint32_t dwSize;
    char szDeviceID[64];
    int nDelay;
} tagNET_IN_REBOOT_NET_DECODING_DEV;

typedef struct tagNET_OUT_REBOOT_NET_DECODING_DEV {
    uint32_t dwSize;
} tagNET_OUT_REBOOT_NET_DECODING_DEV;

#endif /* STROVIN_DEVICESDK_DECODERDISPLAYSDK_H */
