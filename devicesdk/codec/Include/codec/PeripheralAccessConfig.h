// Peripherals and platform access: serial-port subscriptions, air
// conditioners on a serial bus, a vehicle's fuel tank and the access of the
// device to a video surveillance platform over SIP.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "devicesdk/DeviceConfigSdk.h"

enum tagEM_CFG_AIRCONDITION_MODE { EM_CFG_AIRCONDITION_MODE_UNKNOWN, EM_CFG_AIRCONDITION_MODE_AUTO,
    EM_CFG_AIRCONDITION_MODE_HOT, EM_CFG_AIRCONDITION_MODE_COLD, EM_CFG_AIRCONDITION_MODE_WET,
    EM_CFG_AIRCONDITION_MODE_WIND };
enum tagEM_CFG_AIRCONDITION_WINDMODE { EM_CFG_AIRCONDITION_WINDMODE_UNKNOWN, EM_CFG_AIRCONDITION_WINDMODE_STOP,
    EM_CFG_AIRCONDITION_WINDMODE_AUTO, EM_CFG_AIRCONDITION_WINDMODE_HIGH, EM_CFG_AIRCONDITION_WINDMODE_MIDDLE,
    EM_CFG_AIRCONDITION_WINDMODE_LOW };

extern "C" {
CFGCODEC_API int Device_CommSubscribe_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_CommSubscribe_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AirCondition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AirCondition_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int OilMassInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OilMassInfo_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VSPGAYS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VSPGAYS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
