/* The records of PlaybackProxySdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_PLAYBACKPROXYRECORDSSDK_H
#define STROVIN_DEVICESDK_PLAYBACKPROXYRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Download progress and data, on the SDK's threads. */
typedef void (*fDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, LLONG dwUser);
typedef int (*fDataCallBack)(LLONG lRealHandle, uint32_t dwDataType, unsigned char* pBuffer, uint32_t dwBufSize,
                             LLONG dwUser);

typedef struct tagNET_IN_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME* lpStartTime;
    NET_TIME* lpStopTime;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    char szCardID[128];
} tagNET_IN_PLAYBACK_BYTIME_PROXY;
typedef struct tagNET_IN_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
    NET_RECORDFILE_INFO* lpRecordFile;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    char szCardID[128];
} tagNET_IN_PLAYBACK_BYFILE_PROXY;
typedef struct tagNET_OUT_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
} tagNET_OUT_PLAYBACK_BYTIME_PROXY;
typedef struct tagNET_OUT_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
} tagNET_OUT_PLAYBACK_BYFILE_PROXY;

#endif /* STROVIN_DEVICESDK_PLAYBACKPROXYRECORDSSDK_H */
