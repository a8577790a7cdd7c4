/* The on-vehicle device configurations: start and stop with the ignition, speed limits, the
 * GPS mode, snapshot upload, the electronic enclosure and the vehicle's Wi-Fi access points. */
#ifndef STROVIN_DEVICESDK_VEHICLECONFIGSDK_H
#define STROVIN_DEVICESDK_VEHICLECONFIGSDK_H

#include "devicesdk/SdkBase.h"

/* Commands 97, 98, 99: GPS mode, snapshot upload and speed limit, the
 * device's own blocks carried unchanged. */
typedef struct tagQXDEV_GPS_MODE_CFG {
    uint8_t byData[256];
} tagQXDEV_GPS_MODE_CFG;
typedef struct tagQXDEV_SNAP_UPLOAD_CFG {
    uint8_t byData[256];
} tagQXDEV_SNAP_UPLOAD_CFG;

typedef struct tagQXDEV_SPEED_LIMIT_CFG {
    uint8_t byData[128];
} tagQXDEV_SPEED_LIMIT_CFG;

/* Command 103: the version of one component of the enclosure (the first
 * member names the component). */
typedef struct _QXDEV_ENCLOSURE_VERSION_CFG {
    int32_t nComponent;
    uint8_t byData[132];
} _QXDEV_ENCLOSURE_VERSION_CFG;
CLIENT_SDK_ASSERT(sizeof(_QXDEV_ENCLOSURE_VERSION_CFG) == 136, "_QXDEV_ENCLOSURE_VERSION_CFG");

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
CLIENT_SDK_ASSERT(sizeof(QXDEV_ABOUT_VEHICLE_CFG) == 532, "QXDEV_ABOUT_VEHICLE_CFG");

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

/* The caller's own record array of `nMaxCount` access points. */
typedef struct QXDEV_VEHICLE_WIFI_AP_CFG_EX {
    uint32_t bEnable;
    int32_t nCount;
    int32_t nMaxCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* pWifiAp;
    uint8_t reserved[2048];
} QXDEV_VEHICLE_WIFI_AP_CFG_EX;

/* Command 102: the enclosure's settings, the device's bytes around one
 * 32-byte text in the local code page. */
typedef struct _QXDEV_ENCLOSURE_CFG {
    uint8_t byData[1048];
    char szText[32];
    uint8_t reserved[32];
} _QXDEV_ENCLOSURE_CFG;
CLIENT_SDK_ASSERT(sizeof(_QXDEV_ENCLOSURE_CFG) == 1112, "_QXDEV_ENCLOSURE_CFG");

#endif /* STROVIN_DEVICESDK_VEHICLECONFIGSDK_H */
