/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LOGICDEVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_LOGICDEVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GET_CAMERA_STATEINFO {
    uint32_t dwSize;
    /* 1 asks for every channel; any other value for the listed ones. */
    int emQueryType;
    int nValidCount;
    int nChannels[1024];
} tagNET_IN_GET_CAMERA_STATEINFO;

/* 1 "Connecting", 2 "Connected", 3 "Unconnect", 4 "Empty", 5 "Disable"; 0
 * when the state is missing or another text. */
typedef struct tagNET_CAMERA_STATE_INFO {
    int nChannel;
    int emConnectionState;
    char byReserved[1024];
} tagNET_CAMERA_STATE_INFO;

typedef struct tagNET_OUT_GET_CAMERA_STATEINFO {
    uint32_t dwSize;
    int nRetCount;
    int nMaxCount;
    tagNET_CAMERA_STATE_INFO* pStates;
} tagNET_OUT_GET_CAMERA_STATEINFO;

#endif /* STROVIN_DEVICESDK_LOGICDEVICEREQUESTSSDK_H */
