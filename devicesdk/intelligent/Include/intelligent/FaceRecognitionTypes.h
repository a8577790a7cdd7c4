// The caller's records of the face recognition module: database edits,
// face detection, the paged search, groups, person types, the search
// picture, the two-face comparison and the person-information collection.
// Each begins with its size; the module copies it member by member into a
// record of its own size before reading it.
#pragma once

#include <cstdint>

#include "rpc/PersonReaders.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(tagNET_FACE_FIND_STATE) == 16, "a find-state entry's size");
