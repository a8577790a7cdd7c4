// Several files of a device's storage fetched in one session, each into a
// local file: named by remote path or by search condition. What callers hand
// to the media-file module and what its progress callback reports.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

enum EM_MULTI_FILE_DOWNLOAD_STATE {
    EM_MULTI_FILE_DOWNLOAD_PROGRESS = 0,   // position; -1 once the current file is complete
    EM_MULTI_FILE_DOWNLOAD_REPLY_TOO_LONG = 1,
    EM_MULTI_FILE_DOWNLOAD_PACKET_LOST = 2,
    EM_MULTI_FILE_DOWNLOAD_REFUSED = 3,
    EM_MULTI_FILE_DOWNLOAD_LOCAL_FILE = 4, // a local file cannot be opened
};

static_assert(sizeof(tagNET_DOWNLOADFILE_INFO) == 532, "the file entry callers size their arrays by");

static_assert(sizeof(tagNET_DOWNLOAD_CONDITION_INFO) == 328, "the condition entry callers size their arrays by");

enum EM_MULTI_FILE_DOWNLOAD_TYPE {
    EM_MULTI_FILE_DOWNLOAD_BY_FILE = 0,
    EM_MULTI_FILE_DOWNLOAD_BY_CONDITION = 1,
};

static_assert(sizeof(tagNET_IN_DOWNLOAD_MULTI_FILE) == 48, "the versioned input");

static_assert(sizeof(tagNET_OUT_DOWNLOAD_MULTI_FILE) == 16, "the versioned output");
