// Door (access-control) configurations: the controller's settings, each
// door's settings, the capability replies, the weekly schedule, the doors'
// work modes, the opening groups and routes and the texts shown at a door.
// The parsers do not clear the caller's records: fields whose members are
// absent keep what the caller put there (texts read are emptied first).
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AccessControlSdk.h"

// One per door in "AccessWorkMode": 0 not given, 1 "Normal", 2 "Clean",
// 3 "Decoration", 4 "Unused", 5 "Outstanding".
typedef int EM_ACCESS_WORK_MODE;

// A device method number 0..11 gives the number plus one, any other 0.
CFGCODEC_API int ConvertStringToDoorOpenMethod(int method);

extern "C" {

CFGCODEC_API int Access_General_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_General_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_Event_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Event_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AccessControlManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int RecordFinderCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Time_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Time_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_Word_Mode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Word_Mode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_OpenDoorGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_OpenDoorGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_OpenDoorRoute_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_OpenDoorRoute_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_TextDisplay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_TextDisplay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
