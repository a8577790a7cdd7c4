/* Records that the exports of the device-control family take or return, with
 * the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RAINBRUSHSDK_H
#define STROVIN_DEVICESDK_RAINBRUSHSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_RAINBRUSH_MOVEONCE {
    uint32_t dwSize;
    int nChannel;
} tagNET_CTRL_RAINBRUSH_MOVEONCE;

typedef struct tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY {
    uint32_t dwSize;
    int nChannel;
    uint32_t nInterval;
} tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY;

typedef struct tagNET_CTRL_RAINBRUSH_STOPMOVE {
    uint32_t dwSize;
    int nChannel;
} tagNET_CTRL_RAINBRUSH_STOPMOVE;

#endif /* STROVIN_DEVICESDK_RAINBRUSHSDK_H */
