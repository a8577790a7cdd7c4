// The wireless access points of the "AccessPoint" configuration: up to
// three interfaces, each with up to two wireless networks (work patterns).
// Keys, passwords and PINs travel in these records; nothing here logs them.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagNET_AP_FILTER_ENTRY {
    int bEffective;
    char szMAC[40];
    char szDescribe[256];
    unsigned char byReserved[256];
};

// Enumerated fields are positions in their name tables (0 unknown).
struct tagNET_AP_WORKPATTERN {
    int emSSIDType; // 1 "ssid", 2 "ssid1"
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
    int emWPSConnType; // 2 "PinEnrollee" carries the PIN
    char szPin[32];
    unsigned char byReserved5[260];
    int bFilterEnable;
    uint32_t nMaxAccessNum;
    int emFilterPolicy;
    tagNET_AP_FILTER_ENTRY* pstuFilterList; // the caller's array, or null
    int nMaxListNum;                        // its entries
    int nRetListNum;                        // entries a read filled
    unsigned char byReserved6[1280];
};

// `emAccessPointType` 1 "eth2", 2 "wlan0", 3 "apra0".
struct tagNET_ACCESSPOINT_INFO {
    int emAccessPointType;
    int nWorkPatternNum;
    tagNET_AP_WORKPATTERN stuWorkPattern[2];
    unsigned char byReserved[1024];
};

struct tagNET_NETAPP_ACCESSPOINT {
    uint32_t dwSize;
    int nAccessPointNum;
    tagNET_ACCESSPOINT_INFO stuAccessPoint[3];
};
