// The exported records of the all-in-one screen functions: uploads, the
// file-processing subscription, adverts, the screen's name and the Android
// debug bridge. They cross the library's binary interface.
#pragma once

#include <cstdint>
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

enum tagNET_EM_AIO_FILE_STATUS {
    NET_EM_AIO_FILE_STATUS_UNKNOWN = 0,
    NET_EM_AIO_FILE_STATUS_BEGIN = 1,
    NET_EM_AIO_FILE_STATUS_UPLOADING = 2,
    NET_EM_AIO_FILE_STATUS_END = 3,
};

static_assert(sizeof(tagNET_CB_AIOFILEPROC) == 32, "tagNET_CB_AIOFILEPROC crosses the interface");

static_assert(sizeof(tagNET_IN_UPLOAD_AIO_FILE) == 40, "tagNET_IN_UPLOAD_AIO_FILE crosses the interface");
static_assert(sizeof(tagNET_IN_ATTACH_AIO) == 24, "tagNET_IN_ATTACH_AIO crosses the interface");
static_assert(sizeof(tagNET_IN_SET_ADVERT) == 16, "tagNET_IN_SET_ADVERT crosses the interface");
static_assert(sizeof(tagNET_OUT_AIO_SCREEN) == 260, "tagNET_OUT_AIO_SCREEN crosses the interface");
static_assert(sizeof(tagNET_IN_CONTROL_ANDROID_ADB) == 8, "tagNET_IN_CONTROL_ANDROID_ADB crosses the interface");
