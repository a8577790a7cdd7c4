/* The records of ConfigFileSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_CONFIGFILERECORDSSDK_H
#define STROVIN_DEVICESDK_CONFIGFILERECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* A JSON-RPC request text passed through as written, binary data after it
 * when pInBinBuffer is set. emType 0 lets the library choose the protocol
 * for configuration requests; 1 sends JSON-RPC only. */
typedef struct tagNET_IN_TRANSMIT_INFO {
    uint32_t dwSize;
    int emType;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
} tagNET_IN_TRANSMIT_INFO;
/* The reply lands in szOutBuffer; the two lengths are the JSON and binary
 * parts the device announced. */
typedef struct tagNET_OUT_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_OUT_TRANSMIT_INFO;

#endif /* STROVIN_DEVICESDK_CONFIGFILERECORDSSDK_H */
