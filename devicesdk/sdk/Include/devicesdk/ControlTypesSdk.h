/* Records that the exports of the device-control family take or return, with
 * the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CONTROLTYPESSDK_H
#define STROVIN_DEVICESDK_CONTROLTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* The channels a running multi-channel playback shows (control type 241). */
typedef struct tagNET_CTRL_MULTIPLAYBACK_CHANNALES {
    uint32_t dwSize;
    long lPlayBackHandle;
    int nChannels[64];
    /* At most 64 are read. */
    int nChannelNum;
} tagNET_CTRL_MULTIPLAYBACK_CHANNALES;

#endif /* STROVIN_DEVICESDK_CONTROLTYPESSDK_H */
