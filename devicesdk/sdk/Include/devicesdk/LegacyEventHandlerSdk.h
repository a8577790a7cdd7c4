/* Records that the exports of the request family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYEVENTHANDLERSDK_H
#define STROVIN_DEVICESDK_LEGACYEVENTHANDLERSDK_H

#include "devicesdk/SdkBase.h"

/* The PTZ reaction of one channel: type 0 none, 1 preset, 2 tour, 3 pattern,
 * and the preset, tour or pattern number. */
typedef struct QX_PTZ_LINK {
    int32_t iType;
    int32_t iValue;
} QX_PTZ_LINK;

typedef struct QX_MSG_HANDLE {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[16];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[16];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[16];
    uint8_t byTourChannels[16];
    QX_PTZ_LINK stPtzLink[16];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[16];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byMailAttachmentType;
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[99];
} QX_MSG_HANDLE;

typedef struct QX_MSG_HANDLE_EX {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[32];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[32];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[32];
    uint8_t byTourChannels[32];
    QX_PTZ_LINK stPtzLink[32];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[32];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byTourChannelsHigh[32]; /* tour channels 32 to 63 */
    uint8_t byMailAttachmentType;   /* 0 picture, 1 video */
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[475];
} QX_MSG_HANDLE_EX;

#endif /* STROVIN_DEVICESDK_LEGACYEVENTHANDLERSDK_H */
