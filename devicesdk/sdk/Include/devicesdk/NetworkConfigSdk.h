/* Records of the configurations "RTSP", "Multicast", "Network", "DVRIP",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_NETWORKCONFIGSDK_H
#define STROVIN_DEVICESDK_NETWORKCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_NETWORK_INTERFACE {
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
    int emNetMode; /* tagEM_CFG_NETWORK_NETMODE */
    int emNetType; /* tagEM_CFG_NETWORK_TYPE */
    int nBonding;  /* -1 not reported */
} tagCFG_NETWORK_INTERFACE;

typedef struct tagCFG_NETWORK_INFO {
    char szHostName[128];
    char szDomain[128];
    char szDefInterface[128];
    int nInterfaceNum;
    tagCFG_NETWORK_INTERFACE stuInterfaces[32];
} tagCFG_NETWORK_INFO;

typedef struct tagCFG_SERVER_INFO {
    int nPort;
    char szAddress[256];
} tagCFG_SERVER_INFO;

typedef struct tagCFG_REGISTER_SERVER_INFO {
    int bEnable;
    char szDeviceID[256];
    int nServersNum;
    tagCFG_SERVER_INFO stuServers[10];
} tagCFG_REGISTER_SERVER_INFO;

typedef struct tagCFG_DVRIP_INFO {
    int nTcpPort;
    int nSSLPort;
    int nUDPPort;
    int nMaxConnections;
    int bMCASTEnable;
    int nMCASTPort;
    char szMCASTAddress[256];
    int nRegistersNum;
    tagCFG_REGISTER_SERVER_INFO stuRegisters[10];
    int emStreamPolicy; /* tagSTREAM_POLICY */
} tagCFG_DVRIP_INFO;

typedef struct tagCFG_RTSP_INFO_IN {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
} tagCFG_RTSP_INFO_IN;

typedef struct tagCFG_RTSP_INFO_OUT {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
} tagCFG_RTSP_INFO_OUT;

typedef struct tagCFG_MULTICAST_INFO {
    int nStructSize;
    unsigned char bReserved;
    unsigned char byReserved[3];
    int bEnable;
    char szMulticastAddr[256];
    int nPort;
    char szLocalAddr[256];
    int nChannelID;
    int nStreamType;
} tagCFG_MULTICAST_INFO;

typedef struct tagCFG_MULTICASTS_INFO {
    int nStructSize;
    tagCFG_MULTICAST_INFO stuMultiInfo[256];
    int nCount;
} tagCFG_MULTICASTS_INFO;

typedef struct tagCFG_MULTICASTS_INFO_OUT {
    int dwSize;
    tagCFG_MULTICASTS_INFO stuTSMulticast;
    tagCFG_MULTICASTS_INFO stuRTPMulticast;
    tagCFG_MULTICASTS_INFO stuVAVUMulticast;
    tagCFG_MULTICASTS_INFO stuRTPAudioMulticast;
} tagCFG_MULTICASTS_INFO_OUT;

typedef struct tagCFG_MULTICASTS_INFO_IN {
    int dwSize;
    tagCFG_MULTICAST_INFO* pTSMulticast;
    int nTSCount;
    tagCFG_MULTICAST_INFO* pRTPMulticast;
    int nRTPCount;
    tagCFG_MULTICAST_INFO* pVAVUMulticast;
    int nVAVUCount;
    tagCFG_MULTICAST_INFO* pRTPAudioMulticast;
    int nRTPAudioCount;
} tagCFG_MULTICASTS_INFO_IN;

#endif /* STROVIN_DEVICESDK_NETWORKCONFIGSDK_H */
