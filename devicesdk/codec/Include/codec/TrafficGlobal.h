// The global settings of traffic analysis: violation codes with their
// texts and speeding tiers, the list switches, priorities, naming formats,
// calibration data, transfer policy, light state and the three tables keyed
// by event type.
#pragma once

#include <cstdint>

#include "codec/AnalyseUtils.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "codec/TrafficEventChecks.h"
#include "devicesdk/TrafficConfigSdk.h"

// 1 "RealtimePriority", 2 "SequencePriority"; 0 anything else.
enum EM_TRANSFER_POLICY : int {
    EM_TRAFFIC_TRANSFER_UNKNOWN = 0,
    EM_TRAFFIC_TRANSFER_REALTIME,
    EM_TRAFFIC_TRANSFER_SEQUENCE,
};

static_assert(sizeof(EM_TRANSFER_POLICY) == sizeof(int),
              "CFG_TRAFFICGLOBAL_INFO: its int members hold these enums");

extern "C" {
CFGCODEC_API int VideoAnalyze_IntellectiveTrafficGlobal_Parse(const char* json, void* out, unsigned int outSize,
                                                              unsigned int* retLen);
CFGCODEC_API int VideoAnalyze_IntellectiveTrafficGlobal_Packet(const void* in, unsigned int inSize, char* json,
                                                               unsigned int outSize);
}
