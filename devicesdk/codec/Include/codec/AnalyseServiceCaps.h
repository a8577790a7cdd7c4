// Short replies a caller reads before it configures analysis: the device's
// services, the linkage actions of its event handler, its audio-analysis
// rules and analysis mode, and the whole-device analysis channel type.
#pragma once

#include <cstdint>
#include "devicesdk/AnalyseConfigSdk.h"

// "Digital", "Anolog", "Both" (any case).
enum EM_VIDEO_CHANNEL_TYPE { EM_VIDEO_CHANNEL_TYPE_DIGITAL, EM_VIDEO_CHANNEL_TYPE_ANALOG, EM_VIDEO_CHANNEL_TYPE_BOTH };
// "RealStream", "RecordFileStream", "PicFileStream" (any case).
enum EM_ANALYSE_MODE { EM_ANALYSE_MODE_REAL_STREAM, EM_ANALYSE_MODE_RECORD_FILE_STREAM, EM_ANALYSE_MODE_PIC_FILE_STREAM };

// Positions without a name do not count, so the count can be below the
// highest filled slot.
int Dev_Service_List_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int EventHandler_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int AudioAnalyse_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// One int, EM_VIDEO_CHANNEL_TYPE; a value outside it packs the JSON null.
int VideoAnalyse_Whole_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_Whole_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// One int, EM_ANALYSE_MODE.
int Analyse_Mode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
