/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_COMPOSITECAPSSDK_H
#define STROVIN_DEVICESDK_COMPOSITECAPSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_IN_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[256];
    int nLayoutFirst;
    int nLayoutSecond;
} tagNET_IN_COMPOSITE_CAPS;

typedef struct tagNET_OUT_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nModeNum;
    tagQX_SPLIT_MODE emModes[64];
    int nMaxFreeWindow;
} tagNET_OUT_COMPOSITE_CAPS;

#endif /* STROVIN_DEVICESDK_COMPOSITECAPSSDK_H */
