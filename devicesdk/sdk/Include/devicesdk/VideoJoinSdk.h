/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOJOINSDK_H
#define STROVIN_DEVICESDK_VIDEOJOINSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_VIDEOJOIN_GET_STATUS {
    uint32_t dwSize;
} tagNET_IN_VIDEOJOIN_GET_STATUS;

typedef struct tagNET_OUT_VIDEOJOIN_GET_STATUS {
    uint32_t dwSize;
    int emJoinStatus; /* 0 unknown, 1 not started, 2 doing, 3 finished */
} tagNET_OUT_VIDEOJOIN_GET_STATUS;

typedef struct tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS {
    uint32_t dwSize;
} tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS;

typedef struct tagNET_OUT_VIDEOJOIN_CALIBRATE {
    uint32_t dwSize;
} tagNET_OUT_VIDEOJOIN_CALIBRATE;

typedef struct tagNET_VIDEOJOIN_POINT_GROUP {
    uint32_t dwSize;
    int nPairNum;
    QX_POINT stuPointPairs[128][2];
    int nChannelIDs[2];
} tagNET_VIDEOJOIN_POINT_GROUP;

typedef struct tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS {
    uint32_t dwSize;
    int emMode; /* tagNET_VIDEOJOIN_MODE */
    int nGroupNum;
    tagNET_VIDEOJOIN_POINT_GROUP stuGroups[32];
} tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS;

typedef struct tagNET_IN_VIDEOJOIN_CALIBRATE {
    uint32_t dwSize;
    int emMode; /* tagNET_VIDEOJOIN_MODE */
    int nGroupNum;
    tagNET_VIDEOJOIN_POINT_GROUP stuGroups[32];
} tagNET_IN_VIDEOJOIN_CALIBRATE;

#endif /* STROVIN_DEVICESDK_VIDEOJOINSDK_H */
