/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagQXDEV_SNAP_UPLOAD_CFG {
    uint8_t byData[256];
} tagQXDEV_SNAP_UPLOAD_CFG;

/* Commands 95 and 100: the device's own blocks, carried unchanged. */
typedef struct QXDEV_NET_SNMP_CFG {
    uint8_t byData[332];
} QXDEV_NET_SNMP_CFG;

typedef struct QXDEV_ISCSI_CFG {
    uint8_t byData[608];
} QXDEV_ISCSI_CFG;

/* Command 118: the bit-rate limit in kbit/s. */
typedef struct _QXDEV_BIT_RATE {
    uint32_t nExpectCodeRate;
    uint8_t reserved[64];
} _QXDEV_BIT_RATE;

/* Command 87: the device's custom settings. */
typedef struct _QXDEV_CUSTOM_CFG {
    uint8_t byData[4096];
} _QXDEV_CUSTOM_CFG;

/* Commands 97, 98, 99: GPS mode, snapshot upload and speed limit. */
typedef struct tagQXDEV_GPS_MODE_CFG {
    uint8_t byData[256];
} tagQXDEV_GPS_MODE_CFG;

typedef struct tagQXDEV_SPEED_LIMIT_CFG {
    uint8_t byData[128];
} tagQXDEV_SPEED_LIMIT_CFG;

/* Command 103: the version of one component of the enclosure (the first
 * member names the component). */
typedef struct _QXDEV_ENCLOSURE_VERSION_CFG {
    int32_t nComponent;
    uint8_t byData[132];
} _QXDEV_ENCLOSURE_VERSION_CFG;

/* Command 92: up to 64 lights on serial lines. */
typedef struct QX_LIGHTCONTROL_ITEM {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate; /* the serial baud-rate code */
    uint8_t byData[32];
    uint8_t byAddress;
    uint8_t byState;
    uint8_t reserved[6];
} QX_LIGHTCONTROL_ITEM;

typedef struct __QXDEV_LIGHTCONTROL_CFG {
    QX_LIGHTCONTROL_ITEM stuLights[64];
    uint8_t byLightNum;
    uint8_t reserved[1023];
} __QXDEV_LIGHTCONTROL_CFG;

/* Command 83: the network cards, as the device lists them. */
typedef struct QXDEV_NETCARD_CFG {
    uint32_t dwNetCardNum; /* at most 128 */
    uint8_t stuNetCard[128][32];
    uint8_t reserved[32];
} QXDEV_NETCARD_CFG;

/* Command 88: the wireless networks in reach. */
typedef struct QXDEV_WLAN_DEVICE_EX2 {
    char szSSID[36];
    char szMacAddr[18];
    uint8_t byApConnected;
    uint8_t byLinkMode;
    int32_t nRSSIQuality;
    uint32_t dwApMaxBitRate;
    uint8_t byAuthMode;
    uint8_t byEncrAlgr; /* the SDK's security code: the device's n as n + 3, 0 none */
    uint8_t byLinkQuality;
    uint8_t reserved[61];
} QXDEV_WLAN_DEVICE_EX2;

typedef struct QXDEV_WLAN_DEVICE_LIST_EX {
    uint32_t dwSize;
    uint32_t bWlanDevCount; /* at most 32 */
    QXDEV_WLAN_DEVICE_EX2 lstWlanDev[32];
    uint8_t reserved[256];
} QXDEV_WLAN_DEVICE_LIST_EX;

/* Command 101: the wireless router mode. */
typedef struct QXDEV_WIRELESS_ROUTING_CFG {
    int32_t bEnable;
    char szSSID[36];
    int32_t bHideSSID;
    char szHostIP[16];
    char szSubMark[16];
    char szGateWay[16];
    char szCountry[32];
    int32_t nSafeType;   /* 0 OPEN, 1 WEP, 2 WPA-PSK, 3 WPA2-PSK */
    int32_t nEncryption; /* 0 AUTO, 1 OPEN, 2 SHARED, 3 TKIP, 4 AES */
    char szKey[32];
    int32_t nChannel;
    int32_t bAutoChannelSelect;
} QXDEV_WIRELESS_ROUTING_CFG;

#endif /* STROVIN_DEVICESDK_NEWCONFIGBLOCKSTRUCTURESSDK_H */
