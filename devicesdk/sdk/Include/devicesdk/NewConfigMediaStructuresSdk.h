/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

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

#endif /* STROVIN_DEVICESDK_NEWCONFIGMEDIASTRUCTURESSDK_H */
