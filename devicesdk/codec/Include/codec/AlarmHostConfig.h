// An alarm panel's settings: the mobile-network link, the network and
// telephone alarm centres, the arming profiles, analog sensor inputs, alarm
// outputs, keypads and the panel's own power, chassis and emergency events.
// None of the parsers clears the caller's record first: fields whose members
// are absent keep what the caller put there.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/AlarmConfigSdk.h"

// 0 "" (no mode), 1 "Outdoor", 2 "AtHome", 3 "Whole", 4 "RightNow",
// 5 "Auto", 6 "Force", 7 "Sleeping", 8 "Custom".
enum tagemCFG_SCENE_MODE : int {};

// Any case; 0 for no match and for the empty text.
CFGCODEC_API tagemCFG_SCENE_MODE StringToSceneMode(const char* text);
// Null outside 0..8.
CFGCODEC_API const char* SceneModeToString(const tagemCFG_SCENE_MODE& mode);

extern "C" {

CFGCODEC_API int Wireless_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Wireless_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_AlarmServer_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_AlarmServer_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int CommGlobal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int CommGlobal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AnalogAlarm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogAlarm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmOut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmOut_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_PSTN_Alarm_Server_Prase(const char* json, void* out, unsigned int outSize,
                                                     unsigned int* retLen);
CFGCODEC_API int AlarmDevice_PSTN_Alarm_Server_Packet(const void* in, unsigned int inSize, char* out,
                                                      unsigned int outSize);
CFGCODEC_API int AlarmKeyboard_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmKeyboard_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_PowerFault_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_PowerFault_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_ChassisIntrusion_Prase(const char* json, void* out, unsigned int outSize,
                                                    unsigned int* retLen);
CFGCODEC_API int AlarmDevice_ChassisIntrusion_Packet(const void* in, unsigned int inSize, char* out,
                                                     unsigned int outSize);
CFGCODEC_API int AlarmDevice_Urgency_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_Urgency_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
