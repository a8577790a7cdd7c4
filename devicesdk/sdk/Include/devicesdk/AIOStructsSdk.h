/* Records of the access-control and peripheral family that callers hand to
 * the exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_AIOSTRUCTSSDK_H
#define STROVIN_DEVICESDK_AIOSTRUCTSSDK_H

#include "devicesdk/SdkBase.h"

/* One step of an upload as the request sees it. */
typedef struct QX_AIO_UPLOAD {
    const char* pszFileName;
    const unsigned char* pData;
    unsigned int nDataLen;
    const char* pszExtraInfo; /* or null */
    int emType;               /* 1 upSystem, 2 upApp, 0 other */
} QX_AIO_UPLOAD;

#endif /* STROVIN_DEVICESDK_AIOSTRUCTSSDK_H */
