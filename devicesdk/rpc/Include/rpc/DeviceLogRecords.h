// The device log service's records: a find condition and the page asked
// for and returned. Shared by the log requests and the module that runs them.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct tagNET_QUERYLOG_CONDITION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    // "All" (any case) for no type filter.
    char szLogType[128];
    int nStartNum;
};

struct tagNET_IN_START_QUERYLOG {
    uint32_t dwSize;
};

struct tagNET_OUT_START_QUERYLOG {
    uint32_t dwSize;
};

struct tagNET_LOG_MESSAGE {
    uint32_t dwSize;
    char szLogMessage[1024];
};

struct tagNET_LOG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szUserName[32];
    char szLogType[128];
    tagNET_LOG_MESSAGE stuLogMsg;
};

struct tagNET_IN_QUERYNEXTLOG {
    uint32_t dwSize;
    int nGetCount;
};

struct tagNET_OUT_QUERYNEXTLOG {
    uint32_t dwSize;
    int nMaxCount;
    tagNET_LOG_INFO* pstuLogInfo;
    int nRetCount;
};
