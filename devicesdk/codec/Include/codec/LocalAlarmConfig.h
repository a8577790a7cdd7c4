// The device's own alarm configurations: alarm inputs, network alarms,
// motion, loss and blind detection, the abnormal-condition alarms and the
// teller-machine alarm, with the alarm-input enumerations the alarm-host and
// extension-alarm codecs share. Most records embed the legacy event handler
// and are hundreds of KiB: keep them off the stack.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/AlarmConfigSdk.h"

// Sensing method of an alarm input: 0 "DoorMagnetism" .. 26 "AmbientLight",
// -1 for a text outside the table.
enum tagEM_SENSE_METHOD { EM_SENSE_UNKNOWN = -1, EM_SENSE_DOOR = 0, EM_SENSE_AMBIENTLIGHT = 26 };
// 0 "Normal", 1 "EnableAlways", 2 "DisableOnce", 3 "DisableAlways".
enum tagEM_CTRL_ENABLE { EM_CTRL_NORMAL = 0, EM_CTRL_ALWAYS_EN, EM_CTRL_ONCE_DIS, EM_CTRL_ALWAYS_DIS };
// 0 none, 1 "Intime" .. 14 "PeopleDetect".
enum EM_DEFENCE_AREA_TYPE { EM_DEFENCE_AREA_TYPE_UNKNOWN = 0, EM_DEFENCE_AREA_TYPE_PEOPLEDETECT = 14 };

// Any case; -1 for a null text or one outside the table.
CFGCODEC_API int SenseMethodStrToEm(const char* text);
// 1 with the text in `buffer` (cut to size - 1), 0 for a value outside
// 0..26, a null buffer or a size not above 0.
CFGCODEC_API int SenseMethodEmToStr(int value, char* buffer, int size);
// Any case; 0 for a null text or one outside the table.
CFGCODEC_API int EnableControlStr2Em(const char* text);
// `buffer` must hold 14 bytes; 0 for a value outside 0..3 or a null buffer.
CFGCODEC_API int EnableControlEm2Str(int value, char* buffer);

extern "C" {

CFGCODEC_API int Alarm_Input_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_Input_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_Net_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_Net_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_Motion_Ex_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_Motion_Ex_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_Lost_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_Lost_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_Blind_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_Blind_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_IPConflict_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_IPConflict_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_NetAbort_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_NetAbort_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_NoDisk_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_NoDisk_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_StorageError_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_StorageError_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_NoDiskSpace_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_NoDiskSpace_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Alarm_ATMMotion_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Alarm_ATMMotion_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
