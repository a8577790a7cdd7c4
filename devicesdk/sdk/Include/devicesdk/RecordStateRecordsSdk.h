/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_RECORDSTATERECORDSSDK_H
#define STROVIN_DEVICESDK_RECORDSTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_RECORD_STATE_DETAIL {
    uint32_t dwSize;
    int nMainStream;
    int nExtraStream1;
    int nExtraStream2;
    int nExtraStream3;
} tagNET_RECORD_STATE_DETAIL;

#endif /* STROVIN_DEVICESDK_RECORDSTATERECORDSSDK_H */
