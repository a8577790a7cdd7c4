// What callers hand to and receive from the record module: record queries
// (synchronous, asynchronous, month status, earliest record), the callbacks
// of playback and download, and the versioned inputs of the proxies.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(NET_RECORDFILE_INFO) == 196, "the record-file entry callers size their arrays by");

static_assert(sizeof(NET_RECORD_STATUS) == 96, "the month status callers hand in");

static_assert(sizeof(tagNET_IN_START_QUERY_RECORDFILE) == 104, "caller layout");

// Playback and download callbacks.
using fDownLoadPosCallBack = void (*)(long lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, long dwUser);
using fDataCallBack = int (*)(long lRealHandle, uint32_t dwDataType, unsigned char* pBuffer, uint32_t dwBufSize,
                              long dwUser);
using fPlayDisConnectCallBack = void (*)(long lPlayHandle, int eventType, void* info, long dwUser);
using fYUVDataCallBack = void (*)(long lPlayHandle, unsigned char* data, int length, long dwUser);
using fTimeDownLoadPosCallBack = void (*)(long lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, int index,
                                          NET_RECORDFILE_INFO recordfileinfo, long dwUser);

static_assert(sizeof(tagNET_IN_PLAYBACK_BYTIME_PROXY) == 192, "caller layout");

static_assert(sizeof(tagNET_IN_PLAYBACK_BYFILE_PROXY) == 184, "caller layout");

static_assert(sizeof(__NET_MULTI_PLAYBACK_PARAM) == 416, "caller layout");

// Size-versioned copies: the fields both `dwSize` values cover, texts
// terminated within their field; the target's own `dwSize` stays.
void InterfaceParamConvert(const tagNET_IN_START_QUERY_RECORDFILE* from, tagNET_IN_START_QUERY_RECORDFILE* to);
void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYTIME_PROXY* from, tagNET_IN_PLAYBACK_BYTIME_PROXY* to);
void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYFILE_PROXY* from, tagNET_IN_PLAYBACK_BYFILE_PROXY* to);
void InterfaceParamConvert(const __NET_MULTI_PLAYBACK_PARAM* from, __NET_MULTI_PLAYBACK_PARAM* to);
