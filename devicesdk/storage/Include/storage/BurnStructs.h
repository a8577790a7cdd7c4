// The caller's structures of disc burning sessions. Each starts with its
// size, so callers built against an older layout still work: only the bytes
// both sides know are copied.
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

const int kBurnMaxChannels = 32;
const int kBurnMaxSubSessions = 32;

static_assert(sizeof(tagNET_IN_START_BURN::nChannels) ==
                  sizeof(tagNET_IN_START_BURN::nChannels[0]) * kBurnMaxChannels,
              "tagNET_IN_START_BURN::nChannels holds kBurnMaxChannels");

static_assert(sizeof(tagNET_BURN_DEV_STATE) == 56, "a burner's record crosses the interface");

static_assert(sizeof(tagNET_OUT_BURN_GET_STATE::stuDevState) ==
                  sizeof(tagNET_OUT_BURN_GET_STATE::stuDevState[0]) * kBurnMaxSubSessions,
              "tagNET_OUT_BURN_GET_STATE::stuDevState holds kBurnMaxSubSessions");
static_assert(sizeof(tagNET_OUT_BURN_GET_STATE) == 16 + 128 + 16 + 24 + 32 * 56 + 8, "the state record's layout");

static_assert(sizeof(tagNET_BURN_CASE_INFO) == 4 + 4 + 48 + 12 + 256 + 2048 + 256 + 128 + 32, "a case's layout");
