// Temperature and fan-speed alarms: a normal range and the size-versioned
// event handler, exchanged with callers record by record as far as both
// sides' size fields reach. Each record is over half a MiB.
#pragma once

#include <cstdint>

#include "codec/AVEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/DeviceEventsSdk.h"

// One element of the configuration array into a complete record; 1.
CFGCODEC_API int ParseTemperatureAlarm(const DuzADE::Json::Value& value, tagAV_CFG_TemperatureAlarm* alarm);
CFGCODEC_API int PacketTemperatureAlarm(const tagAV_CFG_TemperatureAlarm* alarm, DuzADE::Json::Value& value);
CFGCODEC_API int ParseFanSpeedAlarm(const DuzADE::Json::Value& value, tagAV_CFG_FanSpeedAlarm* alarm);
CFGCODEC_API int PacketFanSpeedAlarm(const tagAV_CFG_FanSpeedAlarm* alarm, DuzADE::Json::Value& value);

void InterfaceParamConvert(const tagAV_CFG_TemperatureAlarm* src, tagAV_CFG_TemperatureAlarm* dst);
void InterfaceParamConvert(const tagAV_CFG_FanSpeedAlarm* src, tagAV_CFG_FanSpeedAlarm* dst);

extern "C" {

CFGCODEC_API int AlarmTemperatureParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmTemperaturePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmFanSpeedParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmFanSpeedPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
