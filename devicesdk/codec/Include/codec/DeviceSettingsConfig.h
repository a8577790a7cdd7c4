// Device-wide settings: locale and daylight-saving time, interface language,
// IP access filter, automatic maintenance, client custom data, keep-alive
// check and network time.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "codec/ParamConvert.h"
#include "devicesdk/DeviceConfigSdk.h"

void InterfaceParamConvert(const AV_CFG_Locales* src, AV_CFG_Locales* dst);
void InterfaceParamConvert(const AV_CFG_Language* src, AV_CFG_Language* dst);
void InterfaceParamConvert(const AV_CFG_AccessFilter* src, AV_CFG_AccessFilter* dst);
void InterfaceParamConvert(const AV_CFG_AutoMaintain* src, AV_CFG_AutoMaintain* dst);

extern "C" {
CFGCODEC_API int Device_Locales_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Locales_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_Language_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_Language_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AccesFilter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AccesFilter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AutoMaintain_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AutoMaintain_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// "Data" goes only into a given buffer, within its nDataLen bytes.
CFGCODEC_API int Device_ClientCustomData_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_ClientCustomData_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_KeepAlive_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Refuses an interval below 10.
CFGCODEC_API int Device_KeepAlive_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_NTP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_NTP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
