/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOTALKPHONEREQUESTSSDK_H
#define STROVIN_DEVICESDK_VIDEOTALKPHONEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_GET_VTP_CALLSTATE {
    uint32_t dwSize;
    /* 0 "SIP", 1 "GSM", 2 "Velkor2". */
    int emSubClassID;
    char szCallID[128];
    /* A cascaded device's id, or null. */
    const char* pszTarget;
    int emCallState;
} tagNET_GET_VTP_CALLSTATE;

typedef struct tagNET_CTRL_VTP_DISCONNECT {
    uint32_t dwSize;
    const char* pszTarget;
    int emSubClassID;
    char szCallID[128];
} tagNET_CTRL_VTP_DISCONNECT;

typedef struct tagNET_CTRL_VTP_DIVERTACK {
    uint32_t dwSize;
    int emSubClassID;
    const char* pszCallID;
    /* 1 answers "Busy". */
    int nBusy;
} tagNET_CTRL_VTP_DIVERTACK;

#endif /* STROVIN_DEVICESDK_VIDEOTALKPHONEREQUESTSSDK_H */
