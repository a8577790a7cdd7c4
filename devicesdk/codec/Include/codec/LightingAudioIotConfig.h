// Lighting, emergency recording, the RTMP push service, audio processing,
// the telnet switch and the IoT reactions of a device.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "devicesdk/DeviceConfigSdk.h"

enum tagEM_CFG_LIGHTING_MODE { EM_CFG_LIGHTING_MODE_UNKNOWN, EM_CFG_LIGHTING_MODE_MANUAL, EM_CFG_LIGHTING_MODE_ZOOMPRIO,
                               EM_CFG_LIGHTING_MODE_TIMING, EM_CFG_LIGHTING_MODE_AUTO, EM_CFG_LIGHTING_MODE_OFF };

#define LIGHTING_AUDIO_IOT_PAIR(Name)                                                                        \
    CFGCODEC_API int Name##_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen); \
    CFGCODEC_API int Name##_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
LIGHTING_AUDIO_IOT_PAIR(LightInfo)
LIGHTING_AUDIO_IOT_PAIR(EmergencyRecordForPull)
LIGHTING_AUDIO_IOT_PAIR(RTMP)
LIGHTING_AUDIO_IOT_PAIR(AudioOutQualizer)
LIGHTING_AUDIO_IOT_PAIR(AudioOutSuppression)
LIGHTING_AUDIO_IOT_PAIR(AudioInControl)
LIGHTING_AUDIO_IOT_PAIR(Telnet)
LIGHTING_AUDIO_IOT_PAIR(IOT_InfraredDetect)
LIGHTING_AUDIO_IOT_PAIR(IOT_RecordHandle)
LIGHTING_AUDIO_IOT_PAIR(IOT_SnapHandle)
}
#undef LIGHTING_AUDIO_IOT_PAIR

// One channel's detail array into `info`; an empty array leaves it as it was.
CFGCODEC_API void ParseCFG_LIGHTING_INFO(const DuzADE::Json::Value& details, tagCFG_LIGHTING_INFO& info);
// Null when the record holds no detail.
CFGCODEC_API void PacketCFG_LIGHTING_INFO(const tagCFG_LIGHTING_INFO& info, DuzADE::Json::Value& details);
CFGCODEC_API void ParseCFG_RTMP_INFO(const DuzADE::Json::Value& table, tagCFG_RTMP_INFO& info);
CFGCODEC_API void PacketCFG_RTMP_INFO(const tagCFG_RTMP_INFO& info, DuzADE::Json::Value& table);
