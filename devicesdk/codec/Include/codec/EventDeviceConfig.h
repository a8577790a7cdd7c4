// Event-related device configurations: events taken over from remote
// devices ("RemoteEvent", with the size-versioned handler), the alarm bell,
// telephone notification, audio detection (with the legacy handler), and the
// event-manager, traffic-snapshot device and network-access replies.
#pragma once

#include "codec/AVEventHandler.h"
#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/AlarmConfigSdk.h"

// Clears the record and sets every size field in it.
CFGCODEC_API void InitRemoteEvent(AV_CFG_RemoteEvent* event);
extern const paramconvert::MemberTable kRemoteEventMembers;
void InterfaceParamConvert(const AV_CFG_RemoteEvent* src, AV_CFG_RemoteEvent* dst);

extern "C" {
// Only an array table reads; records at the first record's stride.
CFGCODEC_API int Device_RemoteEvent_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_RemoteEvent_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AlarmBell_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AlarmBell_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_PhoneEventNotify_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_PhoneEventNotify_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// Reports every record the buffer holds, filled or not.
CFGCODEC_API int AudioDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioDetect_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_EventManager_Cap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Status_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Net_Cap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
