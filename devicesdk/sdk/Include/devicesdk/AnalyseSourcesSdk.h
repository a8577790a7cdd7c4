/* Records of the configurations "VideoAnalyseSource", "RainBrush",
 * "SnapSource", "netApp.getRemoteDeviceStatus",
 * "intelli.getVideoAnalyseDeviceChannels",
 * "devVideoAnalyse.factory.getCollect", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSESOURCESSDK_H
#define STROVIN_DEVICESDK_ANALYSESOURCESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/RemoteDeviceSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_ANALYSESOURCE_INFO {
    bool bEnable;
    int nChannelID;
    int nStreamType;  /* EM_ANALYSE_STREAM_TYPE */
    char szRemoteDevice[128];
    int abDeviceInfo;
    /* The caller sets its video-input list and capacity before parsing. */
    AV_CFG_RemoteDevice stuDeviceInfo;
    int emSourceType;  /* EM_ANALYSE_SOURCE_TYPE */
    char szFilePath[260];
    int emFileStreamType;  /* EM_FILE_STREAM_TYPE */
} CFG_ANALYSESOURCE_INFO;

typedef struct CFG_RAINBRUSH_INFO {
    bool bEnable;
    uint8_t bSpeedRate;
    tagCFG_TIME_SECTION stuTimeSchedule[7][6];
} CFG_RAINBRUSH_INFO;

typedef struct CFG_ANALYSEDEVICE_CHANNELS_INFO {
    int nCount;
} CFG_ANALYSEDEVICE_CHANNELS_INFO;

typedef struct CFG_SNAPSOURCE_CHANNEL_INFO {
    bool bEnable;
    char szReserved1[3];
    char szDeviceID[64];
    int nChannel;
    int nLinkVideoChannel;
    char szReserved[512];
} CFG_SNAPSOURCE_CHANNEL_INFO;

typedef struct CFG_SNAPSOURCE_INFO {
    int nCount;
    CFG_SNAPSOURCE_CHANNEL_INFO stuSnapSource[256];
} CFG_SNAPSOURCE_INFO;

typedef struct CFG_REMOTEDEVICE_STATUS {
    char szDeviceID[32];
    bool bOnline;
    char szReserved[63];
} CFG_REMOTEDEVICE_STATUS;

typedef struct CFG_REMOTEDEVICE_STATUS_INFO {
    CFG_REMOTEDEVICE_STATUS stuStatus[256];
    int nCount;
    char szReserved[1024];
} CFG_REMOTEDEVICE_STATUS_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSESOURCESSDK_H */
