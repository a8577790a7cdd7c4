// Picture-in-picture layouts ("PicInPic", with further layouts under
// "Extend") and stream encryption: per stream of a channel ("EncodeEncrypt")
// and the recorders that receive a channel's encrypted stream ("NvrEncrypt").
// The first two fill arrays the caller owns, never past their capacities.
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

enum tagEM_CFG_ENCRYPT_TYPE { EM_ENCRYPT_TYPE_AES, EM_ENCRYPT_TYPE_UNKNOWN };
enum tagEM_CFG_ENCRYPT_MODE { EM_ENCRYPT_MODE_ECB, EM_ENCRYPT_MODE_CBC, EM_ENCRYPT_MODE_CFB, EM_ENCRYPT_MODE_OFB,
                              EM_ENCRYPT_MODE_UNKNOWN };

// One layout. Packing stops at a split mode without a name or a missing
// caller array (false), keeping what it wrote.
CFGCODEC_API int ParsePicInPic(const DuzADE::Json::Value& layout, tagCFG_PICINPIC_INFO& info);
CFGCODEC_API int PacketPicInPic(const tagCFG_PICINPIC_INFO& info, DuzADE::Json::Value& layout);
CFGCODEC_API int ParseEncryptParse(const DuzADE::Json::Value& table, tagCFG_ENCODE_ENCRYPT_CHN_INFO* info);
CFGCODEC_API void ParseNetNvrEncryptConfig(const DuzADE::Json::Value& entries, tagCFG_NETNVR_ENCRYPT_INFO* info);
CFGCODEC_API void PackageNetSerEncryptConfig(const tagCFG_NETNVR_ENCRYPT_INFO* info, DuzADE::Json::Value& entries);

extern "C" {
CFGCODEC_API int Encode_PicInPic_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_PicInPic_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Encode_Encrypt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Encode_Encrypt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// More channels than the buffer holds fail, writing only record 0's channel.
CFGCODEC_API int NetNvr_Encrypt_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int NetNvr_Encrypt_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
