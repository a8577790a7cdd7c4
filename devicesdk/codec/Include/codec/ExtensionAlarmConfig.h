// An alarm host's extension side and its smaller alarms: extension inputs,
// outputs and boxes, their capability replies, sensor sampling, alarm
// subsystems, snapshot linkage, and the low-battery, MAC-conflict,
// user-lock and telephone-line-break alarms.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "codec/LocalAlarmConfig.h"
#include "devicesdk/AlarmConfigSdk.h"

// One "SupportSenseMethod" element; a null or non-array one gives none.
void ParseSenseMethodList(const DuzADE::Json::Value& element, CFG_SENSE_METHOD_LIST& list);

CFGCODEC_API int ParseAlarmExAlarmBox(const DuzADE::Json::Value& value, tagCFG_EXALARMBOX_INFO& box);
CFGCODEC_API int PacketAlarmExAlarmBox(const tagCFG_EXALARMBOX_INFO& box, DuzADE::Json::Value& value);
CFGCODEC_API int ParseAlarmSubSystem(const DuzADE::Json::Value& value, tagCFG_ALARM_SUBSYSTEM_INFO& info);
CFGCODEC_API int PacketAlarmSubSystem(const tagCFG_ALARM_SUBSYSTEM_INFO& info, DuzADE::Json::Value& value);

#define EXTENSION_ALARM_CODEC(parse, packet)                                                                    \
    CFGCODEC_API int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);            \
    CFGCODEC_API int packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
EXTENSION_ALARM_CODEC(AlarmExAlarmInput_Parse, AlarmExAlarmInput_Packet)
EXTENSION_ALARM_CODEC(AlarmExAlarmOutput_Parse, AlarmExAlarmOutput_Packet)
EXTENSION_ALARM_CODEC(AlarmExAlarmBox_Parse, AlarmExAlarmBox_Packet)
EXTENSION_ALARM_CODEC(SensorSample_Parse, SensorSample_Packet)
EXTENSION_ALARM_CODEC(AlarmSubSystem_Parse, AlarmSubSystem_Packet)
EXTENSION_ALARM_CODEC(BatteryLowPower_Parse, BatteryLowPower_Packet)
EXTENSION_ALARM_CODEC(SnapLinkage_Parse, SnapLinkage_Packet)
EXTENSION_ALARM_CODEC(Alarm_MacConflict_Parse, Alarm_MacConflict_Packet)
EXTENSION_ALARM_CODEC(Alarm_UserLockAlarm_Parse, Alarm_UserLockAlarm_Packet)
EXTENSION_ALARM_CODEC(Alarm_PSTNBreakLine_Parse, Alarm_PSTNBreakLine_Packet)
CFGCODEC_API int ExAlarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int ExAlarmBox_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogAlarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
#undef EXTENSION_ALARM_CODEC
