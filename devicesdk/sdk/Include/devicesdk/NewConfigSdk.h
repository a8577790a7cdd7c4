/* The configurations of the newer configuration calls by number. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/ShapesSdk.h"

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

/* Command 38. */
typedef struct QXDEV_TALK_ENCODE_CFG {
    uint32_t dwSize;
    int32_t nCompression;
    int32_t nMode;
    uint8_t reserved[256];
} QXDEV_TALK_ENCODE_CFG;

/* Command 39. */
typedef struct QXDEV_RECORD_PACKET_CFG {
    uint32_t dwSize;
    int32_t nType;
    int32_t nValue;
    uint8_t reserved[128];
} QXDEV_RECORD_PACKET_CFG;

/* Command 56. */
typedef struct QXDEV_OSD_ENABLE_CFG {
    int32_t bEnable;
    int32_t nPort;
    uint8_t reserved[64];
} QXDEV_OSD_ENABLE_CFG;

/* Command 66. */
typedef struct QXDEV_ABOUT_VEHICLE_CFG {
    int32_t bAutoBootEnable;
    uint32_t dwAutoBootTime;
    int32_t bAutoShutDownEnable;
    uint32_t dwAutoShutDownTime;
    uint32_t dwShutDownDelayTime;
    uint8_t bEventNoDisk; /* 1 ignore, 2 reboot */
    uint8_t bWifiEnable;
    uint8_t bUpperSpeedEnable;
    uint8_t bLowerSpeedEnable;
    uint32_t dwUpperSpeedValue;
    uint32_t dwLowerSpeedValue;
    uint32_t dwUpperSpeedTime;
    uint32_t dwLowerSpeedTime;
    int32_t bSpeedAlarmMaskEnable;
    int32_t bUpperSpeedAlarmRecordEnable;
    int32_t bLowerSpeedAlarmRecordEnable;
    uint8_t reserved[480];
} QXDEV_ABOUT_VEHICLE_CFG;

/* Command 67: bit 0 network, bit 1 serial, bit 2 RS-422. */
typedef struct QXDEV_ATM_OVERLAY_GENERAL {
    uint32_t dwDataSource;
    char szProtocol[32][33];
    uint8_t reserved[256];
} QXDEV_ATM_OVERLAY_GENERAL;

/* Command 54: up to 16 channels of up to 144 presets. */
typedef struct QX_POINT_PRESET {
    uint8_t bPoint;
    uint8_t bEnable;
    uint8_t reserved[2];
} QX_POINT_PRESET;
typedef struct QX_POINT_CHANNEL {
    char szIP[16]; /* the channel's name */
    int32_t nValue;
    QX_POINT_PRESET stuPoint[144];
} QX_POINT_CHANNEL;
typedef struct _QXDEV_POINT_CFG {
    int32_t nSupportNum;
    QX_POINT_CHANNEL stuPointCfg[16];
    uint8_t reserved[256];
} _QXDEV_POINT_CFG;

/* Command 69: the decoder channel's tour of up to 64 sources. */
typedef struct QX_DECODER_TOUR_ITEM {
    char szIP[128];
    int32_t nPort;
    int32_t nDstChn;
    int32_t nPicType; /* 0 main, 1 second */
    char szUserName[32];
    char szPassword[32];
    int32_t nInterval;
    int32_t nManuFactory;
    int32_t nHttpPort;
    int32_t nRtspPort;
    uint8_t byServiceType; /* 0 TCP, 1 UDP, 2 multicast, 255 auto */
    uint8_t reserved[51];
} QX_DECODER_TOUR_ITEM;

/* Command 37: the address filter with 200 entries per list (86 has 512). */
typedef struct QXDEV_IPIFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType; /* 0 trust list, 1 banned list */
    uint32_t dwBannedIPNum;
    char szBannedIP[200][16];
    uint8_t reserved0[32];
    uint32_t dwTrustIPNum;
    char szTrustIP[200][16];
    uint8_t reserved1[288];
} QXDEV_IPIFILTER_CFG;

/* Command 40: who receives event messages; entries are not always terminated. */
typedef struct QXDEV_MMS_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwReceiverNum;
    char SZReceiver[100][32];
    uint8_t byType;
    char SZTitle[32];
    uint8_t reserved[223];
} QXDEV_MMS_CFG;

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

/* Command 70: the SIP account of one channel. */
typedef struct _QXDEV_SIP_CFG {
    int32_t bUnregOnBoot;
    char szAccoutName[64];
    char szSIPServer[128];
    char szOutBoundProxy[128];
    uint32_t dwUserID;
    uint32_t dwAuthID;
    char szAuthPassword[64];
    char szSTUNServer[128];
    uint32_t dwRegExp;
    uint32_t dwLocalSIPPort;
    uint32_t dwLocalRTPPort;
    int32_t bEnable;
    char szNotifyID[128];
    NET_TIME stuRegTime;
    uint8_t reserved[868];
} _QXDEV_SIP_CFG;

/* Commands 71 and 122: the vehicle's Wi-Fi access points. */
typedef struct QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG {
    int32_t bIsScan;
    char szSSID[128];
    int32_t nSafeType;   /* index of the safe-type names */
    int32_t nEncryption; /* index of the encryption names */
    char szKey[128];
    int32_t nStrength;
    int32_t nMaxBitRate;
    int32_t bIsConnected;
    int32_t bIsSaved;
    int32_t nPriority;
    char szHostIP[128];
    char szHostNetmask[128];
    char szHostGateway[128];
    int32_t nWifiFreq;
    int32_t bDhcp;
    uint8_t byWepIndex;
    uint8_t reserved[1051];
} QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG;
typedef struct QXDEV_VEHICLE_WIFI_AP_CFG {
    uint32_t bEnable;
    int32_t nCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG stuWifiAp[64];
} QXDEV_VEHICLE_WIFI_AP_CFG;

/* The MAC filters, which devices are not asked for: their structures carry
 * their sizes so that callers' versions convert. */
typedef struct MACFILTER_INFO {
    uint32_t dwSize;
    uint32_t dwMacNum;
    char szMac[512][40];
} MACFILTER_INFO;
typedef struct QXDEV_MACFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    MACFILTER_INFO stuBannedMac;
    MACFILTER_INFO stuTrustMac;
} QXDEV_MACFILTER_CFG;
typedef struct MACIP_INFO {
    uint32_t dwSize;
    char szMac[40];
    char szIp[16];
} MACIP_INFO;
typedef struct QXDEV_MACIPFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    uint32_t dwBannedMacIpNum;
    MACIP_INFO stuBannedMacIp[512];
    uint32_t dwTrustMacIpNum;
    MACIP_INFO stuTrustMacIp[512];
} QXDEV_MACIPFILTER_CFG;

/* Commands 41 and 42: who may wake the device by message or by a call. */
typedef struct QXDEV_SMSACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwSendorNum;
    char SZSendorNumber[100][32];
    uint8_t reserved[256];
} QXDEV_SMSACTIVATION_CFG;
typedef struct QXDEV_DIALINACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwCallerNum;
    char SZCallerNumber[100][32];
    uint8_t reserved[256];
} QXDEV_DIALINACTIVATION_CFG;

/* The caller's own record array of `nMaxCount` access points. */
typedef struct QXDEV_VEHICLE_WIFI_AP_CFG_EX {
    uint32_t bEnable;
    int32_t nCount;
    int32_t nMaxCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* pWifiAp;
    uint8_t reserved[2048];
} QXDEV_VEHICLE_WIFI_AP_CFG_EX;

/* The stream-media protocol a device offers: 0 none named, 1 "SIP", 2 "RTSP". */
typedef struct QX_STREAM_MEDIA_EN {
    int emProtocolType;
    char reserved[16];
} QX_STREAM_MEDIA_EN;

/* Binary data sent after a JSON-RPC text and the lengths of the reply's parts. */
typedef struct tagNET_TRANSMIT_EXT_INFO {
    uint32_t dwSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_TRANSMIT_EXT_INFO;

/* Command 102: the enclosure's settings, the device's bytes around one
 * 32-byte text in the local code page. */
typedef struct _QXDEV_ENCLOSURE_CFG {
    uint8_t byData[1048];
    char szText[32];
    uint8_t reserved[32];
} _QXDEV_ENCLOSURE_CFG;
CLIENT_SDK_ASSERT(sizeof(_QXDEV_ENCLOSURE_CFG) == 1112, "_QXDEV_ENCLOSURE_CFG");

/* Command 52: one alarm decoder with its eight inputs' handlers. */
typedef struct QX_ALARMDEC_CFG {
    uint32_t dwValue1; /* the device's bytes 0-3 */
    uint32_t dwValue2; /* and 4-7 */
    uint8_t byDevice[32]; /* the device's bytes 8-39 */
    uint8_t byFilled[32]; /* 0xFF */
    int32_t nInputNum;   /* 8 */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuInputs[8];
    uint8_t reserved0[2720];
    int32_t nInputNum2; /* 8 */
    uint8_t reserved1[120];
} QX_ALARMDEC_CFG;

/* Commands 50 and 51: per channel, up to 16. */
typedef struct QX_CHANNEL_EVENT_ITEM {
    int32_t bEnable;
    uint8_t reserved0[20];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuHandle;
} QX_CHANNEL_EVENT_ITEM;

/* Command 89: the ACC power-off alarm. */
typedef struct _QXDEV_ACC_POWEROFF_CFG {
    int32_t bEnable;
    int32_t nDelayTime; /* the device's second ACC setting */
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_ACC_POWEROFF_CFG;

/* Commands 90, 104 and 105: one enable word and its handler. */
typedef struct _QXDEV_EXPLOSION_PROOF_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_EXPLOSION_PROOF_CFG;
typedef struct _QXDEV_RAID_EVENT_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_RAID_EVENT_CFG;
typedef struct QXDEV_FIRE_ALARM_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} QXDEV_FIRE_ALARM_CFG;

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

#endif /* STROVIN_DEVICESDK_NEWCONFIGSDK_H */
