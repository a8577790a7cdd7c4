// Recording configurations: a channel's recording plan ("Record"), the
// recorder's video-input devices and device recordings (read only), the case
// information evidence recordings carry ("Judicature"), holiday schedules
// and the recording capabilities. All in the fixed form: one structure or a
// plain array of them.
#pragma once

#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"

// The recording plan is the exported interface's own record.
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"

extern "C" {
// A non-negative "channel" fills one plan with that channel number; a
// negative one reads an array table into as many plans as the buffer holds.
CFGCODEC_API int Record_Common_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// One plan packs to an object, more to an array; below one plan, "null".
CFGCODEC_API int Record_Common_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_VideoInDev_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_DevRecordGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Record_Judicature_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Record_Judicature_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Holiday_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Holiday_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// May fill the capabilities and still answer 0 when "result" refuses them.
CFGCODEC_API int Record_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
