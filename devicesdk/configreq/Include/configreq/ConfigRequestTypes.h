// The caller's records of the general configuration requests: deleting a
// configuration, reading its member names, and the multicast table.
#pragma once

#include <cstdint>

#include "codec/NetworkConfig.h"

struct tagNET_IN_DELETECFG {
    uint32_t dwSize; // 16
    char* szCommand;
};
struct tagNET_OUT_DELETECFG {
    uint32_t dwSize; // 16
    int nError;
    int nRestart;
    uint32_t dwOptionMask;
};
struct tagNET_IN_MEMBERNAME {
    uint32_t dwSize; // 16
    char* szCommand;
};
struct tagNET_ARRAY_NAME {
    uint32_t dwSize;
    char* pszName;
    int nNameLen; // in: the buffer's capacity; out: the bytes copied
};
struct tagNET_OUT_MEMBERNAME {
    uint32_t dwSize; // 32
    int nError;
    int nRestart;
    int nTotalNameCount;
    int nRetNameCount;
    tagNET_ARRAY_NAME* pstNames;
};
static_assert(sizeof(tagNET_IN_DELETECFG) == 16 && sizeof(tagNET_OUT_DELETECFG) == 16 &&
                  sizeof(tagNET_ARRAY_NAME) == 24 && sizeof(tagNET_OUT_MEMBERNAME) == 32,
              "the caller's records");

// The multicast records are the configuration codec's (one definition for both).

