// Alarms of vehicle recorders, alarm panels and peripherals: parking cards,
// remote emergency calls, SCADA devices, defence-area delays, alarm
// shielding, unfocus detection, speed alarms, 4G flow and two notification
// alarms.
#pragma once

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "devicesdk/FieldPeripheralSdk.h"

// One SCADA device each; the record is read over the caller's contents.
CFGCODEC_API int SCADADevParse_Single(const DuzADE::Json::Value& value, tagCFG_SCADA_DEV_INFO& info);
CFGCODEC_API int SCADADevPacket_Single(const tagCFG_SCADA_DEV_INFO& info, DuzADE::Json::Value& value);

#define VEHICLE_ALARM_CODEC(parse, packet)                                                                      \
    CFGCODEC_API int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);            \
    CFGCODEC_API int packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
VEHICLE_ALARM_CODEC(Parking_Card_Parse, Parking_Card_Packet)
VEHICLE_ALARM_CODEC(Alarm_RCEmergencyCall_Parse, Alarm_RCEmergencyCall_Packet)
VEHICLE_ALARM_CODEC(SCADADevParse, SCADADevPacket)
VEHICLE_ALARM_CODEC(DefenceAreaDelay_Parse, DefenceAreaDelay_Packet)
VEHICLE_ALARM_CODEC(AlarmShieldRule_Parse, AlarmShieldRule_Packet)
VEHICLE_ALARM_CODEC(UnFocusDetect_Parse, UnFocusDetect_Packet)
VEHICLE_ALARM_CODEC(VEHICLE_HIGHSPEED_Parse, VEHICLE_HIGHSPEED_Packet)
VEHICLE_ALARM_CODEC(VEHICLE_LOWSPEED_Parse, VEHICLE_LOWSPEED_Packet)
VEHICLE_ALARM_CODEC(OIL_4G_OVERFLOW_Parse, OIL_4G_OVERFLOW_Packet)
VEHICLE_ALARM_CODEC(OIL_VIDEOWIDGET_4G_FLOW_Parse, OIL_VIDEOWIDGET_4G_FLOW_Packet)
VEHICLE_ALARM_CODEC(GPS_Not_Aligned_Parse, GPS_Not_Aligned_Packet)
VEHICLE_ALARM_CODEC(Wireless_Not_Connected_Parse, Wireless_Not_Connected_Packet)
}
#undef VEHICLE_ALARM_CODEC
