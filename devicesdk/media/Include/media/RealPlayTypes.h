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
