/* The inputs of playback by time and by file through a proxy. Each begins
 * with its dwSize: the library copies the members both sizes cover, and a
 * card text at most 127 characters long. The outputs carry only their
 * dwSize and are not written. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H
#define STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYTIME_PROXY) == 192, "tagNET_IN_PLAYBACK_BYTIME_PROXY");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYFILE_PROXY) == 184, "tagNET_IN_PLAYBACK_BYFILE_PROXY");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_PLAYBACKPROXYSDK_H */
