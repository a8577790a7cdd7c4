// Later behaviour and scene analysis records: abnormal sound, scene
// switches and changes, detected objects, bed, patrol and duty checks,
// shooting scores, objects too close and persons falling.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/IntelligentSdk.h"

using tagDEV_EVENT_PATROLDETECTION_INFO = tagDEV_EVENT_GETOUTBEDDETECTION_INFO;
using tagDEV_EVENT_ONDUTYDETECTION_INFO = tagDEV_EVENT_GETOUTBEDDETECTION_INFO;
