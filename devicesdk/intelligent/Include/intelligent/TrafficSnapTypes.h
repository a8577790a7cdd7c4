// The caller's records of the trafficSnap parking-space, lane-state and
// car-pass services: the status query, the three subscriptions, their
// pushed records and the callbacks that receive them.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficLaneRequests.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
