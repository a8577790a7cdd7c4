/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_FILETRANSFERTYPESSDK_H
#define STROVIN_DEVICESDK_FILETRANSFERTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* A black or white list downloaded into a local file. */
typedef struct QXDEV_LOAD_BLACKWHITE_LIST_INFO {
    char szFile[240];
    uint8_t byFileType; /* 0 black list, 1 white list */
    char reserved[127];
} QXDEV_LOAD_BLACKWHITE_LIST_INFO;

#endif /* STROVIN_DEVICESDK_FILETRANSFERTYPESSDK_H */
