// How a channel asks for a link of its own to the device (a sub-connection):
// the description the opener fills.
#pragma once

#include <cstdint>

struct afk_connect_param_t {
    char szIp[128];
    char szLocalIp[128];
    int nPort;
    int nLocalPort;
    uint32_t nConnectID;
    uint32_t nRecvBufSize;
    uint32_t nConnTimeout;
    int nTryCount;
    uint32_t nNetType; // 0 TCP, 1 UDP, 2 multicast, 3 auto-register
    int nSubConnKind;  // 1 live view, 3 playback, 4 download
    int nAckWait;
    void* pUserData;
    uint32_t nJsonAckId;
    long lEngine;
    char* pFirstPacket;
    uint32_t nFirstPacketLen;
    int nSessionExtra;
    int nLoginWait;
};

// The multicast groups of one channel, as the login of an older device left
// them: the main stream's group and the one of the other streams. Read and
// written through the device information code AFK_INFO_MULTICAST_GROUPS with
// nChannel filled in; reading a channel without groups fails.
struct afk_multicast_group_s {
    char szIp[32];
    int nPort;
};
struct afk_multicast_channel_s {
    int nChannel;
    afk_multicast_group_s main;
    afk_multicast_group_s extra;
};
enum { AFK_INFO_MULTICAST_GROUPS = 106 };
