/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TESTOSDSDK_H
#define STROVIN_DEVICESDK_TESTOSDSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_TESTOSD_ADD_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnID;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_ADD_TEXT;

typedef struct tagNET_IN_TESTOSD_GET_TEXT {
    uint32_t dwSize;
    int nIDNum;
    const int* pnID;
} tagNET_IN_TESTOSD_GET_TEXT;

typedef struct tagNET_OUT_TESTOSD_MODIFY_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_MODIFY_TEXT;

typedef struct tagNET_IN_TESTOSD_DELETE_TEXT {
    uint32_t dwSize;
    int nIDNum;
    const int* pnID;
} tagNET_IN_TESTOSD_DELETE_TEXT;

typedef struct tagNET_OUT_TESTOSD_DELETE_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_DELETE_TEXT;

typedef struct tagNET_OUT_TESTOSD_ADD_PIC {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_ADD_PIC;

typedef struct tagNET_IN_TESTOSD_GET_PIC {
    uint32_t dwSize;
    int nLen;
} tagNET_IN_TESTOSD_GET_PIC;

typedef struct tagNET_OUT_TESTOSD_DELETE_PIC {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_DELETE_PIC;

#endif /* STROVIN_DEVICESDK_TESTOSDSDK_H */
