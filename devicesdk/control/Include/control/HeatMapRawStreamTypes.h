// The records of the raw heat-map stream subscription.
#pragma once

#include <cstdint>

#include "rpc/HeatMapRawStream.h"
#include "devicesdk/PointStateRecordsSdk.h"

// (attach handle, the push's information with its raw data, its size, user value).
typedef void (*fHeatMapRawStreamCallBack)(long lAttachHandle, tagNET_RAWSTREAM_NOTIFY_INFO* pInfo,
                                          unsigned int nBufLen, long long dwUser);

struct tagNET_IN_RAWSTREAM_ATTACH_INFO {
    uint32_t dwSize;
    int nChannel;
    fHeatMapRawStreamCallBack cbNotify;
    long long dwUser;
};
