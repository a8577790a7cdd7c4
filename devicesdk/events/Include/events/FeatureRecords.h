// Person and non-motor-vehicle feature records of a structured-analysis
// camera; only the non-motor record carries a plate number.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/FeatureRecordsSdk.h"

