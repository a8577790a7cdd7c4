/* The bank-machine (ATM) configurations: the packet sniffer that reads the machine's
 * transactions off the network, and their overlay on the video. */
#ifndef STROVIN_DEVICESDK_ATMCONFIGSDK_H
#define STROVIN_DEVICESDK_ATMCONFIGSDK_H

#include "devicesdk/SdkBase.h"

/* Command 67: bit 0 network, bit 1 serial, bit 2 RS-422. */
typedef struct QXDEV_ATM_OVERLAY_GENERAL {
    uint32_t dwDataSource;
    char szProtocol[32][33];
    uint8_t reserved[256];
} QXDEV_ATM_OVERLAY_GENERAL;

/* Command 48: the ATM sniffer of one group, its six frames and their rules. */
typedef struct QX_SNIFFER_FRAMEID {
    int32_t nOffset;
    int32_t nLength;
    char szKey[16];
} QX_SNIFFER_FRAMEID;

typedef struct QX_SNIFFER_CONTENT {
    int32_t nOffset;
    int32_t nOffset2;
    int32_t nLength;
    int32_t nLength2;
    char szKeyTitle[12];
    uint8_t reserved[12];
} QX_SNIFFER_CONTENT;

typedef struct QX_SNIFFER_FRAME_EX {
    QX_SNIFFER_FRAMEID snifferFrameId;
    QX_SNIFFER_CONTENT snifferContent[8];
} QX_SNIFFER_FRAME_EX;

typedef struct QX_ATM_SNIFFER_CFG_EX {
    char szSrcIP[16];
    int32_t nSrcPort;
    char szDestIP[16];
    int32_t nDestPort;
    QX_SNIFFER_FRAME_EX stuFrame[6];
    int32_t nDisplayPosition;
    int32_t nChannelMask;
    int32_t bDateScopeEnable;
    int32_t bProtocolEnable;
    char szProtocolName[20];
    int32_t nSnifferMode;
    int32_t nChannelMask1;
    uint8_t reserved[252];
} QX_ATM_SNIFFER_CFG_EX;

/* Command 114: the ATM overlay with its 256-channel mask. */
typedef struct QXDEV_ATM_OVERLAY_CONFIG_EX {
    uint32_t dwSize;
    uint32_t dwDataSource;
    char szProtocol[32];
    uint8_t byReserved;
    uint32_t dwChannelMask[8];
    uint8_t bMode;
    uint8_t bLocation;
    uint32_t dwLatchTime;
    uint8_t nOverlayIdNum;
    uint32_t dwOverlayIds[256];
} QXDEV_ATM_OVERLAY_CONFIG_EX;

/* Command 68: the older ATM overlay, channels 0 to 31 only. */
typedef struct QXDEV_ATM_OVERLAY_CONFIG {
    uint32_t dwDataSource;
    char szProtocol[32];
    uint8_t byReserved;
    uint32_t dwChannelMask;
    uint8_t bMode;
    uint8_t bLocation;
    uint32_t dwLatchTime;
    uint8_t nOverlayIdNum;
    uint32_t dwOverlayIds[32];
    uint8_t reserved[120];
} QXDEV_ATM_OVERLAY_CONFIG;

/* A sniffer content item: numbers and two texts of 12 characters, which
 * need not be terminated. */
typedef struct QX_SNIFFER_ITEM {
    uint8_t byNumbers[16];
    char szText1[12];
    char szText2[12];
} QX_SNIFFER_ITEM;

typedef struct QX_SNIFFER_FRAME {
    uint8_t byHeader[24];
    QX_SNIFFER_ITEM stItems[4];
} QX_SNIFFER_FRAME;

typedef struct QX_SNIFFER_GROUP {
    char szSrcIp[16];
    int32_t nSrcPort;
    char szDstIp[16];
    int32_t nDstPort;
    uint8_t reserved[28];
    QX_SNIFFER_FRAME stFrames[6];
    int32_t nSetting1;
    int32_t nSetting2;
} QX_SNIFFER_GROUP;

/* Command 26: the older sniffer, four groups. */
typedef struct QXDEV_SNIFFER_CFG {
    uint32_t dwSize;
    QX_SNIFFER_GROUP stGroups[4];
    uint8_t reserved[256];
} QXDEV_SNIFFER_CFG;

#endif /* STROVIN_DEVICESDK_ATMCONFIGSDK_H */
