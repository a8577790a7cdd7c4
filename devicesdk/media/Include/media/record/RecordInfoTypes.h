// What callers hand to the record module's further services: the
// subscription to the device's notices about created and deleted record
// files, the record bitmap of channels over a period, playing an audio file
// on the device, the smart search of a running playback and playback of a
// video-synopsis file.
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

static_assert(sizeof(tagNET_CB_RECORD_INFO) == 276, "the entry callers step through");

static_assert(sizeof(tagNET_IN_ATTACH_RECORD_INFO) == 32, "caller layout");

// The record bitmap: for each channel, one bit per slot of the period at
// the chosen accuracy, set where a recording exists.
enum { EM_BITMAP_ACCURACY_DAY = 0, EM_BITMAP_ACCURACY_HOUR = 1, EM_BITMAP_ACCURACY_5MINUTES = 2 };

static_assert(sizeof(tagQX_IN_BITMAP) == 1080, "caller layout");

static_assert(sizeof(tagQX_BITMAP_INFO) == 268, "the entry callers step through");

static_assert(sizeof(tagQX_OUT_BITMAP) == 24, "caller layout");

static_assert(sizeof(tagNET_IN_PLAY_AUDIO_FILE) == 24, "caller layout");

static_assert(sizeof(IntelligentSearchPlay) == 60, "caller layout");

static_assert(sizeof(tagNET_SynopsisFileInfo) == 340, "caller layout");
