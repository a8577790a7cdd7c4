// A device's hardware status, the users logged in to it, the people-counting
// summary of a rule (parse only), and the network collection servers and
// alarm-slot bindings (both ways). All in the fixed form.
#pragma once

#include <cstdint>
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceConfigSdk.h"

// The summary members of a video-statistics object (never dwSize); false,
// nothing written, for a null value.
bool Inner_VideoStatSummaryInfo_Parse(const DuzADE::Json::Value& value, tagCFG_CFG_VIDEOSATA_SUMMARY_INFO& summary);

extern "C" {
CFGCODEC_API int Comm_DEVSTATUS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// The users lie at the stride of the caller's first user's dwSize; none of
// the caller's size fields is written.
CFGCODEC_API int Comm_ActiveUserAllInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_VideoStatSummaryInfo_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int NetCollection_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int NetCollection_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmSlotBond_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmSlotBond_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
