// The records of a device found on the local network: the full record the
// search callback gets (and hands back for a network change) and the short
// record the synchronous search writes into the caller's buffer.
#pragma once

#include <cstdint>

struct DEVICE_NET_INFO_EX {
    int32_t nIpVersion;
    char szIPAddress[64];
    int32_t nPort;
    char szSubnetMask[64];
    char szDefaultGateway[64];
    char szMac[40];
    char szDeviceClass[32];
    uint8_t byVendorCode;
    uint8_t byDefinition;
    uint8_t bDhcpEnable;
    uint8_t byReserved1;
    char byReplyBody[88];
    char szSerialNo[48];
    char szVersion[128];
    char szDeviceType[32];
    char szVendor[128];
    char szMachineName[64];
    char szUserName[16];
    char szPwd[16];
    uint16_t nHttpPort;
    uint16_t wVideoInputChannels;
    uint16_t wRemoteVideoInputChannels;
    uint16_t wVideoOutputChannels;
    uint16_t wAlarmInputChannels;
    uint16_t wAlarmOutputChannels;
    int32_t bLongPwd;
    char szLongPwd[64];
    uint8_t byInitState;
    uint8_t byFindWays;
    uint8_t byInitHigh;
    char reserved[173];
};
static_assert(sizeof(DEVICE_NET_INFO_EX) == 1052, "the layout callers and the network change share");

struct DEVICE_NET_INFO_SHORT {
    unsigned char address[16];
    int32_t port;
    unsigned char mask[16];
    unsigned char gateway[16];
    char mac[40];
    char deviceType[32];
    uint8_t vendorCode;
    uint8_t ipVersion;
    uint8_t initState;
    uint8_t findWays;
    uint8_t initHigh;
    char reserved[27];
};
static_assert(sizeof(DEVICE_NET_INFO_SHORT) == 156, "the synchronous search's record size");

using fSearchDevicesCB = void (*)(const DEVICE_NET_INFO_EX* device, void* user);
