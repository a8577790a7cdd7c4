// Where a device's video analysis takes its pictures from: the analysis
// source of a channel ("VideoAnalyseSource"), snapshot sources
// ("SnapSource"), the wiper schedule ("RainBrush"), the number of analysis
// channels and the online state of remote devices.
#pragma once

#include <cstdint>

#include "codec/RemoteDevice.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/DeviceSdk.h"

// "Snapshot", "Main", "Extra1", "Extra2", "Extra3", "Object" (any case).
enum EM_ANALYSE_STREAM_TYPE { EM_ANALYSE_STREAM_SNAPSHOT, EM_ANALYSE_STREAM_MAIN, EM_ANALYSE_STREAM_EXTRA1,
                              EM_ANALYSE_STREAM_EXTRA2, EM_ANALYSE_STREAM_EXTRA3, EM_ANALYSE_STREAM_OBJECT };
enum EM_ANALYSE_SOURCE_TYPE { EM_ANALYSE_SOURCE_REALSTREAM, EM_ANALYSE_SOURCE_FILESTREAM };
enum EM_FILE_STREAM_TYPE { EM_FILE_STREAM_UNKNOWN, EM_FILE_STREAM_RECORD, EM_FILE_STREAM_PICTURE };

int VideoAnalyse_Source_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_Source_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyse_RainBrush_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_RainBrush_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// "intelli.getVideoAnalyseDeviceChannels" and "devVideoAnalyse.factory.getCollect".
int VideoAnalyse_Device_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Reads one record; packs null, one object or an array by the count.
int VideoAnalyse_SnapSource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_SnapSource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyse_RemoteDeviceStatus_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
