/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSPOINTRECORDSSDK_H
#define STROVIN_DEVICESDK_ACCESSPOINTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_AP_FILTER_ENTRY {
    int bEffective;
    char szMAC[40];
    char szDescribe[256];
    unsigned char byReserved[256];
} tagNET_AP_FILTER_ENTRY;

/* Enumerated fields are positions in their name tables (0 unknown). */
typedef struct tagNET_AP_WORKPATTERN {
    int emSSIDType; /* 1 "ssid", 2 "ssid1" */
    int bEnable;
    int bHideSSID;
    char szSSID[32];
    int emLinkMode;
    uint32_t nPriority;
    uint32_t nWlanChannel;
    uint32_t nChannelBandwidth;
    int emAuthentication;
    int emDataEncryption;
    int emPowerMode;
    int bDhcpEnable;
    char szStartIP[46];
    char szEndIP[46];
    uint32_t nLeaseTime;
    unsigned char byReserved1[512];
    char szIPAddress[46];
    char szSubnetMask[16];
    char szDefaultGateway[16];
    uint32_t nKeyID;
    char szKeys[4][64];
    unsigned char byReserved2[256];
    char szPSKPassword[64];
    unsigned char byReserved3[256];
    int emEAPMethod;
    int emEAPAuthType;
    char szIdentity[64];
    char szAnonymousID[64];
    char szEAPPassword[64];
    char szCaCert[512];
    char szUserCert[512];
    unsigned char byReserved4[256];
    int emWPSConnType; /* 2 "PinEnrollee" carries the PIN */
    char szPin[32];
    unsigned char byReserved5[260];
    int bFilterEnable;
    uint32_t nMaxAccessNum;
    int emFilterPolicy;
    tagNET_AP_FILTER_ENTRY* pstuFilterList; /* the caller's array, or null */
    int nMaxListNum;                        /* its entries */
    int nRetListNum;                        /* entries a read filled */
    unsigned char byReserved6[1280];
} tagNET_AP_WORKPATTERN;

/* `emAccessPointType` 1 "eth2", 2 "wlan0", 3 "apra0". */
typedef struct tagNET_ACCESSPOINT_INFO {
    int emAccessPointType;
    int nWorkPatternNum;
    tagNET_AP_WORKPATTERN stuWorkPattern[2];
    unsigned char byReserved[1024];
} tagNET_ACCESSPOINT_INFO;

typedef struct tagNET_NETAPP_ACCESSPOINT {
    uint32_t dwSize;
    int nAccessPointNum;
    tagNET_ACCESSPOINT_INFO stuAccessPoint[3];
} tagNET_NETAPP_ACCESSPOINT;

#endif /* STROVIN_DEVICESDK_ACCESSPOINTRECORDSSDK_H */
