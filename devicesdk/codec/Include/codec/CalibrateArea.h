// Calibration areas: a reference line with its length, an outline, up to
// twenty measuring staffs, the area's orientation and the calibration
// method, as arrays of area objects under "CalibrateArea" or
// "CalibrateArea%d".
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/VideoInConfigSdk.h"

// Reads at most `capacity` areas into the first records; `count` is the
// number of elements that are not null. Records are never cleared: a member
// that is absent leaves its fields. Bad arguments change nothing.
CFGCODEC_API void parseCalibrateArea(const DuzADE::Json::Value& areas, tagCFG_CALIBRATEAREA_INFO* out, int capacity,
                                     unsigned int* count);
// Writes `count` records as "CalibrateArea" (number 0) or "CalibrateArea%d"
// of `parent`; nothing for no records.
CFGCODEC_API void PacketCalibrateArea(DuzADE::Json::Value& parent, const tagCFG_CALIBRATEAREA_INFO* areas, int count,
                                      unsigned int number);
