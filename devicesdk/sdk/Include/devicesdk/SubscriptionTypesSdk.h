/* Records that the exports of the extended configuration family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SUBSCRIPTIONTYPESSDK_H
#define STROVIN_DEVICESDK_SUBSCRIPTIONTYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/VideoStatSummarySdk.h"

/* One flight notice of a drone: its altitude, distance and speeds, and the
 * remote control's link quality. */
typedef struct tagNET_UAV_FLY_INFO {
    float fAltitude;
    float fDistance;
    float fHorizontalSpeed;
    float fVerticalSpeed;
    uint32_t nLinkQuality;
    char reserved[512];
} tagNET_UAV_FLY_INFO;
/* pInfo is valid during the call only. */
typedef void (*fUavFlyAttachCB)(LLONG lAttachHandle, tagNET_UAV_FLY_INFO* pInfo, int nInfoLen, LLONG dwUser);
typedef struct tagNET_IN_ATTACH_UAV_FLY {
    uint32_t dwSize;
    fUavFlyAttachCB cbNotify;
    uint32_t dwUser;
} tagNET_IN_ATTACH_UAV_FLY;
typedef struct tagNET_OUT_ATTACH_UAV_FLY {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAV_FLY;

/* Accepted and not used. */
typedef struct tagNET_OUT_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CONFIGCHANNGE;

typedef struct tagNET_OUT_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_VIDEOSTAT_SUM;

/* The first reply lands in szOutBuffer. */
typedef struct tagNET_OUT_ATTACH_TRANSMIT_INFO {
    uint32_t dwSize;
    unsigned char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_OUT_ATTACH_TRANSMIT_INFO;

typedef struct tagNET_IN_DETACH_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
} tagNET_IN_DETACH_TRANSMIT_INFO;

typedef struct tagNET_OUT_DETACH_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
} tagNET_OUT_DETACH_TRANSMIT_INFO;

/* A message of a transmit-information subscription, as the callback gets
 * it: the whole message and the lengths of its JSON and binary parts. */
typedef struct tagNET_CB_ATTACH_TRANSMIT_INFO {
    unsigned char* pBuffer;
    uint32_t dwBufferSize;
    uint32_t dwJsonLen;
    uint32_t dwBinLen;
    char reserved[256];
} tagNET_CB_ATTACH_TRANSMIT_INFO;

/* Called with each video-statistics summary of the subscribed channel. */
typedef void (*fVideoStatSumCallBack)(long lAttachHandle, tagNET_VIDEOSTAT_SUMMARY* pBuf, int nBufLen, long dwUser);

/* The video-statistics summary subscription of one channel. */
typedef struct tagNET_IN_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
    int nChannel;
    fVideoStatSumCallBack cbNotify;
    uint32_t dwUser;
} tagNET_IN_ATTACH_VIDEOSTAT_SUM;

typedef void (*fAttachTransmitInfoCB)(long lAttachHandle, tagNET_CB_ATTACH_TRANSMIT_INFO* pTransmitInfo,
                                      long dwUser);

typedef struct tagNET_IN_ATTACH_TRANSMIT_INFO {
    uint32_t dwSize;
    fAttachTransmitInfoCB cbNotify;
    int64_t dwUser;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
} tagNET_IN_ATTACH_TRANSMIT_INFO;

#endif /* STROVIN_DEVICESDK_SUBSCRIPTIONTYPESSDK_H */
