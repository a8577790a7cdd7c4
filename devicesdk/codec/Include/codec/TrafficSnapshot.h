// The traffic snapshot configuration of an intelligent traffic camera: how
// many pictures each violation takes, the radar, six lane detectors with
// their coils and speed limits, vehicle length classes, the overlays of the
// snapshot and of the merged picture, and the event handler. One record
// ("TrafficSnapshot"), a group of eight, or a caller's array of any length
// ("TrafficSnapshotNew"; a buffer size of exactly 16 selects the array).
// The records embed the event handler and are far too large for the stack.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "devicesdk/TrafficConfigSdk.h"

// "TOP", "BOTTOM" (any case; 0 none).
enum EM_OSD_POSITION { EM_OSD_POSITION_UNKNOWN, EM_OSD_POSITION_TOP, EM_OSD_POSITION_BOTTOM };
// "Whole", "Every Item" (any case; 0 none).
enum EM_OSD_ATTR_SCHEME { EM_OSD_ATTR_SCHEME_UNKNOWN, EM_OSD_ATTR_SCHEME_WHOLE, EM_OSD_ATTR_SCHEME_EVERYITEM };
// "Mask", "CustomizeSort" (any case; 0 none).
enum EM_OSD_CONTENT_SCHEME { EM_OSD_CONTENT_SCHEME_UNKNOWN, EM_OSD_CONTENT_SCHEME_MASK,
                             EM_OSD_CONTENT_SCHEME_CUSTOMIZESORT };
// "Last", "All" (any case; 0 none).
enum EM_REDLIGHT_TIME_DISPLAY { EM_REDLIGHT_TIME_DISPLAY_UNKNOWN, EM_REDLIGHT_TIME_DISPLAY_LAST,
                                EM_REDLIGHT_TIME_DISPLAY_ALL };

static_assert(sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO) == 16, "a size of 16 selects the caller's array");

// One record from one table object, and back. The reader leaves fields whose
// member is absent as they were (callers of the array form rely on it).
void TrafficSnapShot_Parse(tagCFG_TRAFFICSNAPSHOT_INFO& info, const DuzADE::Json::Value& table);
void TrafficSnapShot_Packet(const tagCFG_TRAFFICSNAPSHOT_INFO& info, DuzADE::Json::Value& table);

int VideoAnalyze_IntellectiveTrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize,
                                                   unsigned int* retLen);
int VideoAnalyze_IntellectiveTrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out,
                                                    unsigned int outSize);
// A size of exactly 16 goes to the Ex forms below.
int VideoAnalyze_TrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyze_TrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyze_TrafficSnapShotEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyze_TrafficSnapShotEx_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
