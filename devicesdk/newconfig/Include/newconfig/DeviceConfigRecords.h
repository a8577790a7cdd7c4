// The caller's structures of the snapshot mode, vehicle numbers,
// supplementary lighting schedule, media packing, stereo calibration,
// calibration matrices, statistics plans, radar and intercom user of
// `CLIENT_GetConfig` and `CLIENT_SetConfig` (each starts with its `dwSize`;
// the matrix elements and plan records are plain records inside them).
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/LegacyTimeSection.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigRecordsSdk.h"

static_assert(sizeof(tagNET_YUEQING_SUPPLYLIGHTING_INFO) == 12 + 48 * 28, "supplementary lighting");

static_assert(offsetof(tagNET_MEDIA_GLOBAL_INFO, nPacketSize) == 12 && sizeof(tagNET_MEDIA_GLOBAL_INFO) == 28,
              "media global");

struct tagNET_CALIBRATE_MATRIX_ELEMENT_EX {
    char szMasterSN[48];
    char szSlaveSN[48];
    int nExpectRatio[3];
    tagNET_CALIBRATE_SCENE stuPointPairEx[8];
    unsigned char byReserved[32];
    int nPointPairNum;
};

// `nMaxNum`: elements to write, or the room of the caller's array on a read,
// which fills `nRetNum` of them (and gives `nMaxNum` back as 0).
struct tagNET_MULTI_SENSOR_INFO {
    uint32_t dwSize;
    int nMaxNum;
    int nRetNum;
    tagNET_CALIBRATE_MATRIX_ELEMENT_EX* pstuMatrixElement;
};

