/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVNEWCONFIGSDK_H
#define STROVIN_DEVICESDK_DEVNEWCONFIGSDK_H

#include "devicesdk/SdkBase.h"

/* Binary data sent after a JSON-RPC text and the lengths of the reply's parts. */
typedef struct tagNET_TRANSMIT_EXT_INFO {
    uint32_t dwSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_TRANSMIT_EXT_INFO;

#endif /* STROVIN_DEVICESDK_DEVNEWCONFIGSDK_H */
