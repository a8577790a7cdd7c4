/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_AUDIOTITLERECORDSSDK_H
#define STROVIN_DEVICESDK_AUDIOTITLERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ENCODE_CHANNELTITLE_INFO {
    uint32_t dwSize;
    char szChannelName[256];
} tagNET_ENCODE_CHANNELTITLE_INFO;

typedef struct tagNET_AUDIOIN_DENOISE_INFO {
    uint32_t dwSize;
    int bEnable;
} tagNET_AUDIOIN_DENOISE_INFO;

typedef struct tagNET_AUDIOIN_VOLUME_INFO {
    uint32_t dwSize;
    int nVolume;
} tagNET_AUDIOIN_VOLUME_INFO;

typedef struct tagNET_AUDIOOUT_VOLUME_INFO {
    uint32_t dwSize;
    int nVolume;
} tagNET_AUDIOOUT_VOLUME_INFO;

/* 1 "mute", 2 "notice", 3 "alert"; 0 unknown. */
typedef struct tagNET_ALARM_SOUND_INFO {
    uint32_t dwSize;
    int emSound;
} tagNET_ALARM_SOUND_INFO;

typedef struct tagNET_ENCODE_AUDIO_SOURCE_INFO {
    uint32_t dwSize;
    int nSourceNum;    /* entries a write takes */
    int nRetSourceNum; /* entries a read filled */
    int emSourceType[24]; /* tagNET_EM_AUDIOIN_SOURCE_TYPE */
} tagNET_ENCODE_AUDIO_SOURCE_INFO;

#endif /* STROVIN_DEVICESDK_AUDIOTITLERECORDSSDK_H */
