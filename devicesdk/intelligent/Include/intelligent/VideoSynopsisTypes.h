// The caller's records of the video synopsis service: the task content
// (files, global scene, analysis module, rule), the task requests, the
// queries and their results, the live object and state subscriptions, the
// file searches, downloads and storage buckets. Each begins with its size;
// the module copies it member by member into a record of its own size.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/ClientRecordsSdk.h"

// One object a running synopsis found, as its subscriber receives it.
struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagQX_MSG_OBJECT_EX2 stuObjectInfo;
};

