// The library's device-log records: the query condition, a page of entries
// and the entry itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "avbridge/AVLibraryTypes.h"

namespace AV_DUZADE {

struct tagAV_IN_QueryLog {
    uint32_t dwSize; // 200
    tagAV_Time stuStartTime;
    tagAV_Time stuEndTime;
    char szLogType[128];
    int nStartNum;
};
struct tagAV_OUT_QueryLogCount {
    uint32_t dwSize; // 8
    int nCount;
};
struct tagAV_IN_GetNextLog {
    uint32_t dwSize; // 8
    int nCount;
};
struct tagAV_Log_Detail {
    uint32_t dwSize; // 1028
    char szDetail[1024];
};
struct tagAV_Log_Info {
    uint32_t dwSize; // 1224
    tagAV_Time stuTime;
    char szUser[32];
    char szLogType[128];
    tagAV_Log_Detail stuDetail;
};
struct tagAV_OUT_GetNextLog {
    uint32_t dwSize; // 24
    int nMaxCount;
    tagAV_Log_Info* pstuLogs;
    int nRetCount;
};
static_assert(sizeof(tagAV_IN_QueryLog) == 200 && offsetof(tagAV_IN_QueryLog, nStartNum) == 196 &&
                  sizeof(tagAV_Log_Info) == 1224 && offsetof(tagAV_Log_Info, stuDetail) == 196 &&
                  sizeof(tagAV_OUT_GetNextLog) == 24 && offsetof(tagAV_OUT_GetNextLog, nRetCount) == 16,
              "library log records");

} // namespace AV_DUZADE
