// Serial ports, split-screen and spot tours, CAN bus filters, zoom and focus
// sets of a video input, infrared remote-control boards and enclosure week
// schedules.
#pragma once

#include <cstdint>
#include <string>

#include "codec/CodecExport.h"
#include "codec/CommAttr.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "devicesdk/DeviceConfigSdk.h"

CFGCODEC_API unsigned int ConvertInfraredCategory(const std::string& text);
CFGCODEC_API std::string ConvertInfraredCategory(unsigned int category);
CFGCODEC_API void EnclosureTimeScheduleParse_Single(const DuzADE::Json::Value& value,
                                                    tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info);
CFGCODEC_API void EnclosureTimeSchedulePacket_Single(const tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO& info,
                                                     DuzADE::Json::Value& value);

extern "C" {
CFGCODEC_API int Comm_Comm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_Comm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_SplitTour_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_SplitTour_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_SpotMatrix_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_SpotMatrix_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// The PID lists are the caller's: at most nMaxPIDCount values each.
CFGCODEC_API int CAN_Filter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int CAN_Filter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VideoInZoomParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInZoomPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VideoInFocusParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInFocusPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int InfraredBoardTemplateParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int InfraredBoardTemplatePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int InfraredBoardParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int InfraredBoardPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int EnclosureTimeScheduleParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int EnclosureTimeSchedulePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
