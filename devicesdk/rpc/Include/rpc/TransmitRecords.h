// The callers' records of a JSON-RPC text carried to the device as it was
// written: through the web transmit (the extended form) and directly, with
// binary data after the text.
#pragma once

#include <cstdint>

struct tagNET_IN_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szInBuffer;
    uint32_t dwInBufferSize;
    uint64_t nReserved1; // not read here
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint64_t nReserved2; // not read here
};
struct tagNET_OUT_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutLen;
};
static_assert(sizeof(tagNET_IN_TRANSMIT_DIRECTLY) == 56 && sizeof(tagNET_OUT_TRANSMIT_DIRECTLY) == 24,
              "the direct transmission's current versions");

struct tagNET_IN_TRANSMIT_INFO {
    uint32_t dwSize;
    int emType; // 0 with protocol choice, 1 JSON-RPC only
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
};
struct tagNET_OUT_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
};
