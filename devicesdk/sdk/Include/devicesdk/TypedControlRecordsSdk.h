/* The records of TypedControlSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_TYPEDCONTROLRECORDSSDK_H
#define STROVIN_DEVICESDK_TYPEDCONTROLRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Settings of the SDK log; each bSet flag says whether its value is used. */
typedef struct tagLogSetPrintInfo {
    uint32_t dwSize;
    int bSetFilePath;
    char szLogFilePath[260];
    int bSetFileSize;
    unsigned int nFileSize; /* KB */
    int bSetFileNum;
    unsigned int nFileNum;
    int bSetPrintStrategy;
    unsigned int nPrintStrategy; /* 0 or 1 */
} tagLogSetPrintInfo;
/* A channel armed (emMode 1) or disarmed (2); the password travels only as
 * its digest. */
typedef struct tagNET_IN_SET_DEFENCEMODE {
    uint32_t dwSize;
    char szDevPwd[64];
    int nChannel;
    int emMode;
} tagNET_IN_SET_DEFENCEMODE;
typedef struct tagNET_OUT_SET_DEFENCEMODE {
    uint32_t dwSize;
} tagNET_OUT_SET_DEFENCEMODE;
typedef struct tagNET_IN_GET_DEFENCEMODE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannel[128];
} tagNET_IN_GET_DEFENCEMODE;
/* emMode: 1 arming, 2 disarming, 0 another word. */
typedef struct tagNET_OUT_GET_DEFENCEMODE {
    uint32_t dwSize;
    int nModeNum;
    int emMode[128];
} tagNET_OUT_GET_DEFENCEMODE;
typedef struct tagNET_IN_GET_SUBSYSTEMMODE {
    uint32_t dwSize;
} tagNET_IN_GET_SUBSYSTEMMODE;
/* emState: 1 "active" .. 6 "PartArming", 0 another word. */
typedef struct tagNET_OUT_GET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nStateNum;
    int emState[128];
} tagNET_OUT_GET_SUBSYSTEMMODE;
/* One sub-region armed (emMode 1) or disarmed (2). */
typedef struct tagNET_IN_SET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nChannel;
    char szPwd[64];
    int emMode;
} tagNET_IN_SET_SUBSYSTEMMODE;
/* The alarm inputs and links that kept the sub-region from arming. */
typedef struct tagNET_OUT_SET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nSourceCount;
    int anSource[256];
    int nLinkCount;
    int anLink[256];
} tagNET_OUT_SET_SUBSYSTEMMODE;

#endif /* STROVIN_DEVICESDK_TYPEDCONTROLRECORDSSDK_H */
