/* Records of the configurations "VideoInBoundary", "VideoOutputTitle",
 * "MonitorWallCollectionTour", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_WALLCOLLECTIONSSDK_H
#define STROVIN_DEVICESDK_WALLCOLLECTIONSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/RemoteDeviceSdk.h"

typedef struct tagCFG_DISPLAY_SOURCE {
    int bEnable;
    char szDevice[128];
    char szControlID[128];
    int nVideoChannel;
    int nVideoStream; /* -1 "Auto", 0 "Main", 1 "Extra1", ... */
    int nAudioChannel;
    int nAudioStream;
    int bDeviceInfoValid;
    AV_CFG_RemoteDevice stuDeviceInfo;
} tagCFG_DISPLAY_SOURCE;

typedef struct tagCFG_MONITORWALL_COLLECTION_TOUR_INFO {
    int nInterval;
    int nCollectionCount;
    char szCollectionGroup[64][128];
} tagCFG_MONITORWALL_COLLECTION_TOUR_INFO;

typedef struct tagCFG_VIDEO_IN_BOUNDARY {
    int nLeft;
    int nUp;
    int nRight;
    int nBottom;
} tagCFG_VIDEO_IN_BOUNDARY;

typedef struct tagCFG_VIDEO_OUT_TITLE {
    char szName[128];
} tagCFG_VIDEO_OUT_TITLE;

#endif /* STROVIN_DEVICESDK_WALLCOLLECTIONSSDK_H */
