/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_SPEAKREQUESTSSDK_H
#define STROVIN_DEVICESDK_SPEAKREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_START_PLAYAUDIO {
    uint32_t dwSize;
    char szAudioPath[260];
} tagNET_CTRL_START_PLAYAUDIO;

typedef struct tagNET_CTRL_PLAYAUDIO_INFO {
    uint32_t dwSize;
    int emType;
    char szDetail[128];
} tagNET_CTRL_PLAYAUDIO_INFO;

typedef struct tagNET_CTRL_START_PLAYAUDIOEX {
    uint32_t dwSize;
    /* At most 16 are sent. */
    int nCount;
    tagNET_CTRL_PLAYAUDIO_INFO stuInfo[16];
} tagNET_CTRL_START_PLAYAUDIOEX;

typedef struct tagNET_SPEAK_FILE_INFO {
    uint32_t dwSize;
    char szFilePath[260];
    int emAction;
    /* "SaveFlag" is true only for 1. */
    int nSaveFlag;
} tagNET_SPEAK_FILE_INFO;

typedef struct tagNET_CTRL_UPDATE_FILES {
    uint32_t dwSize;
    /* At most 32 are sent. */
    int nFileCount;
    tagNET_SPEAK_FILE_INFO stuFiles[32];
} tagNET_CTRL_UPDATE_FILES;

#endif /* STROVIN_DEVICESDK_SPEAKREQUESTSSDK_H */
