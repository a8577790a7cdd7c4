// Network configurations: interfaces ("Network"), the private protocol's
// ports and registration servers ("DVRIP"), the RTSP service ("RTSP") and the
// multicast streams of the four transport groups ("Multicast"). RTSP and
// multicast records are size-versioned by their leading size fields.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"

enum tagEM_CFG_NETWORK_NETMODE { EM_CFG_NETMODE_ADAPT, EM_CFG_NETMODE_HALF10M, EM_CFG_NETMODE_FULL10M,
                                 EM_CFG_NETMODE_HALF100M, EM_CFG_NETMODE_FULL100M };
enum tagEM_CFG_NETWORK_TYPE { EM_CFG_NETWORK_TYPE_UNKNOWN, EM_CFG_NETWORK_TYPE_STANDARD, EM_CFG_NETWORK_TYPE_MANAGER,
                              EM_CFG_NETWORK_TYPE_EXTEND };
enum tagSTREAM_POLICY { STREAM_POLICY_UNKNOWN, STREAM_POLICY_NONE, STREAM_POLICY_QUALITY, STREAM_POLICY_FLUENCY,
                        STREAM_POLICY_AUTOADAPT };

struct tagCFG_NETWORK_INTERFACE {
    char szName[128];
    char szIP[256];
    char szSubnetMask[256];
    char szDefGateway[256];
    int bDhcpEnable;
    int bDnsAutoGet;
    char szDnsServers[2][256];
    int nMTU;
    char szMacAddress[256];
    int bEnable;
    int bReservedIP;
    int emNetMode; // tagEM_CFG_NETWORK_NETMODE
    int emNetType; // tagEM_CFG_NETWORK_TYPE
    int nBonding;  // -1 not reported
};

struct tagCFG_NETWORK_INFO {
    char szHostName[128];
    char szDomain[128];
    char szDefInterface[128];
    int nInterfaceNum;
    tagCFG_NETWORK_INTERFACE stuInterfaces[32];
};

struct tagCFG_SERVER_INFO {
    int nPort;
    char szAddress[256];
};

struct tagCFG_REGISTER_SERVER_INFO {
    int bEnable;
    char szDeviceID[256];
    int nServersNum;
    tagCFG_SERVER_INFO stuServers[10];
};

struct tagCFG_DVRIP_INFO {
    int nTcpPort;
    int nSSLPort;
    int nUDPPort;
    int nMaxConnections;
    int bMCASTEnable;
    int nMCASTPort;
    char szMCASTAddress[256];
    int nRegistersNum;
    tagCFG_REGISTER_SERVER_INFO stuRegisters[10];
    int emStreamPolicy; // tagSTREAM_POLICY
};

struct tagCFG_RTSP_INFO_IN {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
};
struct tagCFG_RTSP_INFO_OUT {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
};

struct tagCFG_MULTICAST_INFO {
    int nStructSize;
    unsigned char bReserved;
    unsigned char byReserved[3];
    int bEnable;
    char szMulticastAddr[256];
    int nPort;
    char szLocalAddr[256];
    int nChannelID;
    int nStreamType;
};

struct tagCFG_MULTICASTS_INFO {
    int nStructSize;
    tagCFG_MULTICAST_INFO stuMultiInfo[256];
    int nCount;
};

struct tagCFG_MULTICASTS_INFO_OUT {
    int dwSize;
    tagCFG_MULTICASTS_INFO stuTSMulticast;
    tagCFG_MULTICASTS_INFO stuRTPMulticast;
    tagCFG_MULTICASTS_INFO stuVAVUMulticast;
    tagCFG_MULTICASTS_INFO stuRTPAudioMulticast;
};
static_assert(sizeof(tagCFG_MULTICASTS_INFO) == 137224, "exported layout");
static_assert(sizeof(tagCFG_MULTICASTS_INFO_OUT) == 548900, "exported layout");

struct tagCFG_MULTICASTS_INFO_IN {
    int dwSize;
    tagCFG_MULTICAST_INFO* pTSMulticast;
    int nTSCount;
    tagCFG_MULTICAST_INFO* pRTPMulticast;
    int nRTPCount;
    tagCFG_MULTICAST_INFO* pVAVUMulticast;
    int nVAVUCount;
    tagCFG_MULTICAST_INFO* pRTPAudioMulticast;
    int nRTPAudioCount;
};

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
