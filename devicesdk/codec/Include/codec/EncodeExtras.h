// The encoder's smaller configurations: watermark, regions of interest,
// encode plans, adaptive encoding, compressed playback, smart encoding and
// the stroboscopic lamps of a traffic camera.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "devicesdk/EncodeConfigSdk.h"

enum tagEM_CFG_ENCODE_ADAPT_POLICY { EM_CFG_ENCODE_ADAPT_UNKNOWN, EM_CFG_ENCODE_ADAPT_NONE, EM_CFG_ENCODE_ADAPT_QUALITY,
                                     EM_CFG_ENCODE_ADAPT_FLUENCY };
enum tagEM_CFG_FLUENCY_MODE { EM_CFG_FLUENCY_UNKNOWN, EM_CFG_FLUENCY_FAST, EM_CFG_FLUENCY_SLOW, EM_CFG_FLUENCY_SYNC,
                              EM_CFG_FLUENCY_SLOWSYNC };

// One record each; the adaptive-encoding and compressed-playback ones do
// nothing for a null record.
CFGCODEC_API bool ParseSmartEncode(const DuzADE::Json::Value& table, tagCFG_SMART_ENCODE_INFO& info);
CFGCODEC_API bool PacketSmartEncode(const tagCFG_SMART_ENCODE_INFO& info, DuzADE::Json::Value& table);
CFGCODEC_API void ParseEncodeAdapt(const DuzADE::Json::Value& table, tagCFG_ENCODE_ADAPT_INFO* info);
CFGCODEC_API void PacketEncodeAdapt(DuzADE::Json::Value& table, const tagCFG_ENCODE_ADAPT_INFO* info);
CFGCODEC_API void ParseCompressPlay(const DuzADE::Json::Value& table, tagCFG_COMPRESS_PLAY_INFO* info);
CFGCODEC_API void PacketCompressPlay(DuzADE::Json::Value& table, const tagCFG_COMPRESS_PLAY_INFO* info);
CFGCODEC_API void ParseStroboscopicLampConfig(const DuzADE::Json::Value& lamp, tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO& info);
CFGCODEC_API void PackageStroboscopicLampConfig(const tagCFG_SINGLE_STROBOSCOPIC_LAMP_INFO& info, DuzADE::Json::Value& lamp);

extern "C" {
CFGCODEC_API int Encode_WaterMark_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_WaterMark_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Encode_VideoEncodeROI_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_VideoEncodeROI_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Encode_Plan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_Plan_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Encode_Adapt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_Adapt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int CompressPlay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int CompressPlay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int SmartEncode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int SmartEncode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Stroboscopic_Lamp_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Stroboscopic_Lamp_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
