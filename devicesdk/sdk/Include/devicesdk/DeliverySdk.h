/* Records that the exports of the storage family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DELIVERYSDK_H
#define STROVIN_DEVICESDK_DELIVERYSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_MANUAL_UPLOAD_PICTURE {
    uint32_t dwSize;
    /* 0 client, 1 FTP server. */
    uint32_t emTargetType;
    char szClientIP[16];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagNET_IN_MANUAL_UPLOAD_PICTURE;

typedef struct tagNET_OUT_MANUAL_UPLOAD_PICTURE {
    uint32_t dwSize;
} tagNET_OUT_MANUAL_UPLOAD_PICTURE;

typedef struct tagNET_DELIVERY_FILE_INFO {
    /* 1 video, 2 image. */
    int emFileType;
    char szFileURL[128];
    int nImageSustain;
    uint8_t byReserved[1024];
} tagNET_DELIVERY_FILE_INFO;

typedef struct tagNET_CTRL_DELIVERY_FILE {
    uint32_t dwSize;
    int nPort;
    /* 1 once, 2 repeat. */
    int emPlayMode;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileCount;
    tagNET_DELIVERY_FILE_INFO stuFileInfo[128];
} tagNET_CTRL_DELIVERY_FILE;

#endif /* STROVIN_DEVICESDK_DELIVERYSDK_H */
