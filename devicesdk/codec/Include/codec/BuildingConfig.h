// Building intercom settings: the building's numbering and layout, the
// forwarding of unanswered calls, the door station's numbering and dial
// rules, the management station's call time, the device list, the phone's
// general settings and the shortcut-call list. The device list and the
// shortcut calls live in caller arrays.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/DeviceConfigSdk.h"

void ParseVTNoAnswerForwardGroup(DuzADE::Json::Value& value, tagCFG_VT_NOANSWER_FORWARD_GROUP& group);
void PacketVTNoAnswerForwardGroup(DuzADE::Json::Value& value, const tagCFG_VT_NOANSWER_FORWARD_GROUP& group);
// Every member, an absent text as empty and an absent port as 0.
void ParseDevListInfo(const DuzADE::Json::Value& value, tagCFG_DEV_LIST& device);
void PacketDevListInfo(const tagCFG_DEV_LIST& device, DuzADE::Json::Value& value);

// The shortcut calls into the caller's array, at most its capacity; false
// without an array (and, packing, for more entries than it holds).
bool deserialize(const DuzADE::Json::Value& table, tagCFG_SHORTCUT_CALL_INFO& info);
bool serialize(const tagCFG_SHORTCUT_CALL_INFO& info, DuzADE::Json::Value& table);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_SHORTCUT_CALL& call);
bool serialize(const tagCFG_SHORTCUT_CALL& call, DuzADE::Json::Value& element);

extern "C" {

CFGCODEC_API int Building_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Building_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int BuildingExternal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int BuildingExternal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTNoAnswerForward_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTNoAnswerForward_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTOCall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTOCall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int DialRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int DialRule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VTS_Call_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTS_Call_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Dev_List_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Dev_List_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Video_Talk_Phone_General_Parse(const char* json, void* out, unsigned int outSize,
                                                unsigned int* retLen);
CFGCODEC_API int Video_Talk_Phone_General_Packet(const void* in, unsigned int inSize, char* out,
                                                 unsigned int outSize);

} // extern "C"
