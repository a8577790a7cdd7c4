/* Records that the exports of the extended configuration family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* Command 72: static detection of one channel. Older devices' callers know
 * the layout without its last 68 bytes. */
typedef struct QX_STATIC_DETECT_CFG_EX {
    uint8_t byEnable;
    uint8_t byStaticSetting;
    uint16_t wSenseLevel;
    uint16_t wRegionRow;
    uint16_t wRegionCol;
    uint8_t byDetected[32][32];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
    uint32_t dwStaticSetting;
    uint8_t reserved[64];
} QX_STATIC_DETECT_CFG_EX;

/* Command 73: the decoder's buffering policy. */
typedef struct QXDEV_DECODE_POLICY_CFG {
    int nMinTime;
    int nMaxTime;
    int nBufTime;
    char reserved[128];
} QXDEV_DECODE_POLICY_CFG;

/* Command 91: the older network configuration, whose interface entries are
 * shorter than the current ones. */
typedef struct QXDEV_ETHERNET_OLDER {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t byFlags[4];
    char szMac[40];
    uint8_t bMode;
    uint8_t reserved[15];
    char szEthernetName[16];
} QXDEV_ETHERNET_OLDER;

typedef struct QXDEV_NET_CFG_MULTI_ETH {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6];
    uint32_t dwEthernetNum;
    QXDEV_ETHERNET_OLDER stEtherNet[10];
    uint8_t byHostMembers[1124];
    uint8_t reserved[640];
} QXDEV_NET_CFG_MULTI_ETH;

/* Command 93: one entry of the 3G traffic configuration. */
typedef struct QXDEV_3GFLOW_INFO_CFG {
    uint8_t bytes[96];
} QXDEV_3GFLOW_INFO_CFG;

/* Command 120: the decoder's RTSP addresses, versioned by its size member. */
typedef struct __QXDEV_DECODER_URL_CFG {
    uint32_t dwSize;
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
} __QXDEV_DECODER_URL_CFG;

/* Command 121: whether the decoder's tour is enabled and started. */
typedef struct tagQXDEV_TOUR_ENABLE {
    uint32_t dwSize;
    int bEnable;
    int bStart;
} tagQXDEV_TOUR_ENABLE;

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

#endif /* STROVIN_DEVICESDK_NEWCONFIGSTRUCTURESSDK_H */
