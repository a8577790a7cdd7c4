// The call-state subscription of a device's video-talk peer: what the caller
// hands in, what the attach answers and what each state push carries.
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

struct tagNET_TALK_STATE;

static_assert(sizeof(tagNET_IN_ATTACH_TALK_STATE) == 24, "the talk-state attach input callers hand in");

static_assert(sizeof(tagNET_OUT_ATTACH_TALK_STATE) == 68, "the talk-state attach output");

static_assert(sizeof(tagNET_TALK_STATE) == 4196, "the talk state pushed to subscribers");
