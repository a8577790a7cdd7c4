// Network configurations: interfaces ("Network"), the private protocol's
// ports and registration servers ("DVRIP"), the RTSP service ("RTSP") and the
// multicast streams of the four transport groups ("Multicast"). RTSP and
// multicast records are size-versioned by their leading size fields.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "devicesdk/NetworkConfigSdk.h"

enum tagEM_CFG_NETWORK_NETMODE { EM_CFG_NETMODE_ADAPT, EM_CFG_NETMODE_HALF10M, EM_CFG_NETMODE_FULL10M,
                                 EM_CFG_NETMODE_HALF100M, EM_CFG_NETMODE_FULL100M };
enum tagEM_CFG_NETWORK_TYPE { EM_CFG_NETWORK_TYPE_UNKNOWN, EM_CFG_NETWORK_TYPE_STANDARD, EM_CFG_NETWORK_TYPE_MANAGER,
                              EM_CFG_NETWORK_TYPE_EXTEND };
enum tagSTREAM_POLICY { STREAM_POLICY_UNKNOWN, STREAM_POLICY_NONE, STREAM_POLICY_QUALITY, STREAM_POLICY_FLUENCY,
                        STREAM_POLICY_AUTOADAPT };

static_assert(sizeof(tagCFG_MULTICASTS_INFO) == 137224, "exported layout");
static_assert(sizeof(tagCFG_MULTICASTS_INFO_OUT) == 548900, "exported layout");

CFGCODEC_API void Net_Parse_Register_Info(const DuzADE::Json::Value& server, tagCFG_REGISTER_SERVER_INFO& info);
CFGCODEC_API void Net_Packet_Register_Info(const tagCFG_REGISTER_SERVER_INFO& info, DuzADE::Json::Value& server);
CFGCODEC_API int Net_Parse_StreamPolicy(const std::string& text);
// Values 1 to 4 as their words; any other value as null.
CFGCODEC_API void Net_Packet_StreamPolicy(int policy, DuzADE::Json::Value& target);
CFGCODEC_API std::string StreamTypeIntToStr(int type);
CFGCODEC_API void Packet_Multicast_Info(const tagCFG_MULTICAST_INFO& info, DuzADE::Json::Value& entry);
// Copies member after member as far as the source's size covers.
CFGCODEC_API void ConvertOutputParamRTSP(const tagCFG_RTSP_INFO_OUT* src, tagCFG_RTSP_INFO_OUT* dst);
CFGCODEC_API void ConvertInputParamRTSP(const tagCFG_RTSP_INFO_IN* src, tagCFG_RTSP_INFO_IN* dst);
CFGCODEC_API void ConverInputMulticastInfo(const tagCFG_MULTICAST_INFO* src, tagCFG_MULTICAST_INFO* dst);
// A group only into a caller group whose size holds a whole group.
CFGCODEC_API void ConverParamMulticast(const tagCFG_MULTICASTS_INFO* src, tagCFG_MULTICASTS_INFO* dst);
CFGCODEC_API void ConvertOutputParamMulticast(const tagCFG_MULTICASTS_INFO_OUT* src, tagCFG_MULTICASTS_INFO_OUT* dst);

extern "C" {
CFGCODEC_API int Net_Network_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_Network_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Net_DVRIP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_DVRIP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Net_RTSP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_RTSP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Net_Multicast_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_Multicast_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
