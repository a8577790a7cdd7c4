/* Records of the live view and playback family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_FACEFINDSDK_H
#define STROVIN_DEVICESDK_FACEFINDSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQX_PIC_INFO_EX {
    uint32_t dwSize;
    int nFileLength;
    char szFilePath[260];
} tagQX_PIC_INFO_EX;

typedef struct __NET_CANDIDAT_PIC_PATHS {
    uint32_t dwSize;
    int nFileCount;
    tagQX_PIC_INFO_EX stFiles[48];
} __NET_CANDIDAT_PIC_PATHS;

#endif /* STROVIN_DEVICESDK_FACEFINDSDK_H */
