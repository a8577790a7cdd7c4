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
