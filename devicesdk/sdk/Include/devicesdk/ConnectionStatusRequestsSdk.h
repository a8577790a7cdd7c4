/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CONNECTIONSTATUSREQUESTSSDK_H
#define STROVIN_DEVICESDK_CONNECTIONSTATUSREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GETCONNECTION_STATUS {
    uint32_t dwSize;
} tagNET_IN_GETCONNECTION_STATUS;

typedef struct tagNET_OUT_GETCONNECTION_STATUS {
    uint32_t dwSize;
    int nCount;
    int anState[256];
} tagNET_OUT_GETCONNECTION_STATUS;

typedef struct tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS {
    uint32_t dwSize;
} tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS;

typedef struct tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS {
    uint32_t dwSize;
    int nCount;
    int anState[16];
} tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS;

typedef struct tagNET_IN_RADIOMETRY_Y_IMAGE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_Y_IMAGE;

typedef struct tagNET_OUT_RADIOMETRY_Y_IMAGE {
    uint32_t dwSize;
    uint32_t nWidth;
    double dPTS;
    uint32_t nHeight;
    unsigned char* pbDataBuf;
    int nBufLen;
    int nDataLen;
} tagNET_OUT_RADIOMETRY_Y_IMAGE;

#endif /* STROVIN_DEVICESDK_CONNECTIONSTATUSREQUESTSSDK_H */
