/* Records of the configuration "WLan", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_WLANCONFIGSDK_H
#define STROVIN_DEVICESDK_WLANCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_WLAN_INFO {
    char szWlanName[32];
    int bEnable;
    char szSSID[36];
    int bConnectEnable;
    int bLinkEnable;
    int nLinkMode; /* 0 "Auto", 1 "Ad-hoc", 2 "Infrastructure"; 3 unknown */
    int nEncryption; /* 0 "Off" .. 11 "WPA2-PSK-AES"; 12 unknown */
    int emAuthentication; /* 1 "OPEN" .. 12; 0 unknown */
    int emDataEncryption; /* 1 "NONE" .. 5 "TKIP+AES"; 0 unknown */
    int nKeyType; /* 0 "Hex", 1 "ASCII"; 2 unknown */
    int nKeyID;
    char szKeys[4][32];
    int bKeyFlag;
    int emEapMethod; /* 1 "PEAP", 2 "TLS", 3 "TTLS" */
    int emEapAuthType; /* 1 "NONE" .. 5 "GTC" */
    char szIdentity[64];
    char szAnonymousID[64];
    char szPassword[64];
    char szCaCert[512];
    char szUserCert[512];
    char szIPAddress[40];
    char szSubnetMask[40];
    char szDefaultGateway[40];
    int bDhcpEnable;
    char szDnsServers[2][40];
} tagCFG_WLAN_INFO;

typedef struct tagCFG_NETAPP_WLAN {
    int nNum; /* entries in use, at most 8 */
    tagCFG_WLAN_INFO stuWlanInfo[8];
} tagCFG_NETAPP_WLAN;

#endif /* STROVIN_DEVICESDK_WLANCONFIGSDK_H */
