/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_JSONVALUETABLESSDK_H
#define STROVIN_DEVICESDK_JSONVALUETABLESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagRANGE {
    float fMax;
    float fMin;
    int bHasStep;
    float fStep;
    int bHasDefault;
    float fDefault;
    char byReserved[32];
} tagRANGE;

#endif /* STROVIN_DEVICESDK_JSONVALUETABLESSDK_H */
