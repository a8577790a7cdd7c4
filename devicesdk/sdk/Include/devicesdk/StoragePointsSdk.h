/* Records of the configuration codec family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEPOINTSSDK_H
#define STROVIN_DEVICESDK_STORAGEPOINTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_STORAGE_POINT_ENTRY {
    unsigned int dwSize;
    int emStoragePointType; /* EM_STORAGEPOINT_TYPE */
    signed char nLocal;
    char szCompressServer[256];
    char szRedundantServer[256];
    char szRemoteServer[256];
    int bAutoSync;
    unsigned int nAutoSyncRange;
    int bLocalEmergency;
    unsigned int nCompressBefore;
} tagCFG_STORAGE_POINT_ENTRY;

typedef struct tagCFG_RECORDTOSTORAGEPOINT_INFO {
    int nStoragePointNum;
    tagCFG_STORAGE_POINT_ENTRY stuStoragePoints[32];
} tagCFG_RECORDTOSTORAGEPOINT_INFO;

#endif /* STROVIN_DEVICESDK_STORAGEPOINTSSDK_H */
