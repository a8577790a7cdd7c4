// Callbacks and caller structures of live view.
#pragma once

#include <cstdint>
#include <type_traits>

#include "manager/Manager.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

// The exported callback is the one the manager keeps.
static_assert(std::is_same<fRealPlayDisConnect, CManager::fPlayDisConnect>::value,
              "the play-disconnect callback the manager holds");

static_assert(sizeof(QXDEV_IN_MULTIPLAY_PARAM) == 40, "one batch request entry");

static_assert(sizeof(QXDEV_OUT_MULTIPLAY_PARAM) == 48, "one batch answer entry");

// Error codes of the media modules.
namespace mediaerr {
const unsigned int kNoMemory = 0x80000001;
const unsigned int kTimeout = 0x80000002;
const unsigned int kInvalidHandle = 0x80000004;
const unsigned int kCloseFailed = 0x80000006;
const unsigned int kInvalidParam = 0x80000007;
const unsigned int kNoRenderResource = 0x8000000a;
const unsigned int kDecoderStart = 0x8000000b;
const unsigned int kDecoderStop = 0x8000000c;
const unsigned int kAlreadySaving = 0x80000011;
const unsigned int kNotSaving = 0x80000012;
const unsigned int kOpenFile = 0x80000013;
const unsigned int kTimer = 0x80000014;
const unsigned int kNotSupported = 0x8000004f;
const unsigned int kNoRender = 0x8000001b;
const unsigned int kSizeRefused = 0x800001a7;
} // namespace mediaerr
