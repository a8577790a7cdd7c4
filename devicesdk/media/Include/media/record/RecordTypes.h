// What callers hand to and receive from the record module: record queries
// (synchronous, asynchronous, month status, earliest record), the callbacks
// of playback and download, and the versioned inputs of the proxies.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

static_assert(sizeof(NET_RECORDFILE_INFO) == 196, "the record-file entry callers size their arrays by");

// The device's recording state of a month, filled unchanged from its answer.
struct NET_RECORD_STATUS {
    unsigned char flag[32][3];
};
static_assert(sizeof(NET_RECORD_STATUS) == 96, "the month status callers hand in");

struct NET_FURTHEST_RECORD_TIME {
    int nChnCount;
    NET_TIME stuFurthestTime[16];
    uint32_t nBufLen;            // bytes at pFurthestTimeEx
    NET_TIME* pFurthestTimeEx;   // one per channel, for devices above 16 channels
};

// Called once on the response thread with every record found.
using fQueryRecordFileCallBack = void (*)(long lQueryHandle, NET_RECORDFILE_INFO* pInfo, int nCount, int nResult,
                                          void* reserved, long dwUser);

struct tagNET_IN_START_QUERY_RECORDFILE {
    uint32_t dwSize;
    int nChannelID;
    int nRecordFileType;
    int nSearchOption;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char* pchCardid;
    int nWaitTime; // ms, 0 for 10000
    fQueryRecordFileCallBack cbFunc;
    long dwUser;
    int bTime;
};
static_assert(sizeof(tagNET_IN_START_QUERY_RECORDFILE) == 104, "caller layout");

struct tagNET_OUT_START_QUERY_RECORDFILE {
    uint32_t dwSize;
    long lQueryHandle;
};

// Playback and download callbacks.
using fDownLoadPosCallBack = void (*)(long lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, long dwUser);
using fDataCallBack = int (*)(long lRealHandle, uint32_t dwDataType, unsigned char* pBuffer, uint32_t dwBufSize,
                              long dwUser);
using fPlayDisConnectCallBack = void (*)(long lPlayHandle, int eventType, void* info, long dwUser);
using fYUVDataCallBack = void (*)(long lPlayHandle, unsigned char* data, int length, long dwUser);
using fTimeDownLoadPosCallBack = void (*)(long lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, int index,
                                          NET_RECORDFILE_INFO recordfileinfo, long dwUser);

struct tagNET_IN_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME* lpStartTime;
    NET_TIME* lpStopTime;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    long dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    long dwDataUser;
    char szCardID[128];
};
static_assert(sizeof(tagNET_IN_PLAYBACK_BYTIME_PROXY) == 192, "caller layout");

struct tagNET_OUT_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
};

struct tagNET_IN_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
    NET_RECORDFILE_INFO* lpRecordFile;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    long dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    long dwDataUser;
    char szCardID[128];
};
static_assert(sizeof(tagNET_IN_PLAYBACK_BYFILE_PROXY) == 184, "caller layout");

struct tagNET_OUT_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
};

// Several channels of a window played as one composite stream.
struct __NET_MULTI_PLAYBACK_PARAM {
    uint32_t dwSize;
    int nChannels[64];
    int nChannelNum;
    int nType;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nFPS;
    int nBitRate;
    char szResolution[64]; // its first 16 bytes reach the device
    void* hWnd;
    fDataCallBack fDownLoadDataCallBack;
    long dwDataUser;
};
static_assert(sizeof(__NET_MULTI_PLAYBACK_PARAM) == 416, "caller layout");

// Size-versioned copies: the fields both `dwSize` values cover, texts
// terminated within their field; the target's own `dwSize` stays.
void InterfaceParamConvert(const tagNET_IN_START_QUERY_RECORDFILE* from, tagNET_IN_START_QUERY_RECORDFILE* to);
void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYTIME_PROXY* from, tagNET_IN_PLAYBACK_BYTIME_PROXY* to);
void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYFILE_PROXY* from, tagNET_IN_PLAYBACK_BYFILE_PROXY* to);
void InterfaceParamConvert(const __NET_MULTI_PLAYBACK_PARAM* from, __NET_MULTI_PLAYBACK_PARAM* to);
