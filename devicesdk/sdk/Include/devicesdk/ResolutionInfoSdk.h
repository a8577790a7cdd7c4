/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RESOLUTIONINFOSDK_H
#define STROVIN_DEVICESDK_RESOLUTIONINFOSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QX_RESOLUTION_INFO {
    uint16_t snWidth;
    uint16_t snHight;
} QX_RESOLUTION_INFO;

#endif /* STROVIN_DEVICESDK_RESOLUTIONINFOSDK_H */
