// Deleting a configuration and reading its member names: the caller's
// records, which must have exactly their current sizes.
#pragma once

#include <cstdint>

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
    int nNameLen;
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
                  sizeof(tagNET_OUT_MEMBERNAME) == 32,
              "the caller's records");
