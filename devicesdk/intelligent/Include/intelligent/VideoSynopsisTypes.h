// The caller's records of the video synopsis service (task content, task
// requests, queries and results, live object and state subscriptions, file
// searches, downloads, storage buckets), as the exported records define
// them, with the detected objects they hold.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
