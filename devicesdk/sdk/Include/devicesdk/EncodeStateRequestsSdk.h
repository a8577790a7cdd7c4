/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_ENCODESTATEREQUESTSSDK_H
#define STROVIN_DEVICESDK_ENCODESTATEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;

#endif /* STROVIN_DEVICESDK_ENCODESTATEREQUESTSSDK_H */
