/* Records that the exports of the request family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_POSRECORDSSDK_H
#define STROVIN_DEVICESDK_POSRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_POS_INFO {
    int bEnable;
    uint32_t nPosID;
    char szName[64];
    int emConnectType; /* index in PosMng::s_connectType */
    char szSrcIP[40];  /* the net attributes: connection type 1 only */
    int nSrcPort;
    char szDstIP[40];
    int nDstPort;
    int nCommChannel;
    int nAddress;
    /* Serial attributes, connection type 3 only: data bits, stop-bit code,
     * parity code, the low byte of the baud rate. */
    unsigned char byDataBits;
    unsigned char byStopBits;
    unsigned char byParity;
    unsigned char byBaudRate;
    int emProtocol; /* index in PosMng::s_connectProt */
    char szStartStr[32];
    int bAnyCharater;
    char szEndStr[32];
    char szLineDelimiter[32];
    int nMoreLine;
    char szIgnoreStr[32];
    int bCaseSensitive;
    char reserved1[1024];
    int nTimeOut;
    int nLinkChannels[32];
    int nLinkChannelNum;
    int nPlayBackTime;
    int bPreviewBlend;
    char reserved2[1020];
} tagNET_POS_INFO;

typedef struct tagNET_POS_PTZ_LINK {
    int emAction; /* 1 "Preset" .. 6 "QuickFocus", 0 anything else */
    int nParams[4];
} tagNET_POS_PTZ_LINK;

typedef struct tagNET_POS_MONITOR_TOUR {
    int bEnable;
    int nChannels[256];
    int nChannelNum;
    char reserved[32];
} tagNET_POS_MONITOR_TOUR;

#endif /* STROVIN_DEVICESDK_POSRECORDSSDK_H */
