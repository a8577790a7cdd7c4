// Three configurations of analysis and traffic devices: the calibration
// scenes of a PTZ camera with their camera positions ("VideoAnalyseCalibrate";
// the device speaks normalised pan, tilt and zoom, the record integer units),
// offline transfer ("TrafficTransferOffline") and parking-space lights
// ("ParkingSpaceLightState").
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CalibrateArea.h"
#include "devicesdk/VideoInConfigSdk.h"

enum EM_TRANSFER_OFFLINE_TYPE { EM_TRANSFER_OFFLINE_TYPE_IPADDR, EM_TRANSFER_OFFLINE_TYPE_MAC };

// "Red", "Yellow", "Blue", "Green", "Purple", "White", "Pink" (any case).
enum EM_PARKINGSPACE_LIGHT_COLOR { EM_LIGHT_RED, EM_LIGHT_YELLOW, EM_LIGHT_BLUE, EM_LIGHT_GREEN, EM_LIGHT_PURPLE,
                                   EM_LIGHT_WHITE, EM_LIGHT_PINK };

int VideoAnalyseCalibrate_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyseCalibrate_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int TrafficTransferOffline_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int TrafficTransferOffline_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int ParkingSpaceLightState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Writes the net-port abort count back clamped to 4, as callers have seen it.
int ParkingSpaceLightState_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

// Nothing for a null text; otherwise the colour number, -1 for no colour.
void ConvertStrToEmColor(const char* text, int& colour);
// The colour's text with its terminator and 1 for 0..6; 0 otherwise.
int ConvertEmColorToStr(char* out, int colour);
void ParseParkingSpaceLightStat(const DuzADE::Json::Value& object, unsigned char* group);
