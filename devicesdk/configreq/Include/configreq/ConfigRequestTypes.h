// The caller's records of the general configuration requests: deleting a
// configuration, reading its member names, and the multicast table.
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

struct tagCFG_MULTICAST_INFO {
    uint32_t dwSize; // 536
    int32_t nReserved;
    int32_t bEnable;
    char szMulticastAddr[256];
    int32_t nPort;
    char szLocalAddr[256];
    int32_t nChannelID;
    int32_t nStreamType; // 0 main, 1..3 extra, 4 snapshot, 5 object
};
struct tagCFG_MULTICASTS_INFO {
    uint32_t dwSize; // 137224
    tagCFG_MULTICAST_INFO stuMultiInfo[256];
    int32_t nCount;
};
struct tagCFG_MULTICASTS_INFO_OUT {
    uint32_t dwSize; // 548900
    tagCFG_MULTICASTS_INFO stuTSMultiInfo;
    tagCFG_MULTICASTS_INFO stuRTPMultiInfo;
    tagCFG_MULTICASTS_INFO stuVAVUMultiInfo;
    tagCFG_MULTICASTS_INFO stuRTPAudioMultiInfo;
};
static_assert(sizeof(tagCFG_MULTICAST_INFO) == 536 && sizeof(tagCFG_MULTICASTS_INFO) == 137224 &&
                  sizeof(tagCFG_MULTICASTS_INFO_OUT) == 548900,
              "the multicast records");
