// The alarm capability reply and the alarms that watch a condition of the
// device or its vehicle: flash light, goods weight, full burner discs, disk
// and network flux, dated speed limits and timed voice prompts.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "codec/ExtensionAlarmConfig.h"
#include "devicesdk/AlarmConfigSdk.h"

#define CONDITION_ALARM_CODEC(parse, packet)                                                                    \
    CFGCODEC_API int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);            \
    CFGCODEC_API int packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
CFGCODEC_API int Alarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CONDITION_ALARM_CODEC(Alarm_FlashLight_Parse, Alarm_FlashLight_Packet)
CONDITION_ALARM_CODEC(AlarmGoodsWeightParse, AlarmGoodsWeightPacket)
CONDITION_ALARM_CODEC(Alarm_BurnFull_Parse, Alarm_BurnFull_Packet)
CONDITION_ALARM_CODEC(AlarmDiskFluxParse, AlarmDiskFluxPacket)
CONDITION_ALARM_CODEC(AlarmNetFluxParse, AlarmNetFluxPacket)
CONDITION_ALARM_CODEC(TimeSpeedLimitParse, TimeSpeedLimitPacket)
CONDITION_ALARM_CODEC(VoiceAlertParse, VoiceAlertPacket)
}
#undef CONDITION_ALARM_CODEC
