/* Records of the configurations "GPS", "VTOBasicInfo", "GPSLocationVersion",
 * "WorkTime", "AroudWifiSearch", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_OWNSDK_H
#define STROVIN_DEVICESDK_OWNSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"

/* Positioning modes: 0 none, 1 "GPS", 2 "BEIDOU", 3 "GLONASS", 4 "MIX".
 * Transfer platforms: 0 none, 1 "Halvex", 2 "JTBB". */
typedef struct tagCFG_GPS_INFO {
    int bEnable;
    int nSampleInterval; /* as the device counts it, carried unchanged */
    int nNotifyInterval;
    int bSyncTime;
    int emCurMode;
    int nSupportModeNum;
    int emSupportModes[5];
    char szCurModule[64];
    int bShowLocation;
    int nSaveDays;
    int nTransferPlatformNum;
    int emTransferPlatform[3];
} tagCFG_GPS_INFO;

typedef struct tagCFG_GPS_INFO_ALL {
    int nCfgNum;
    tagCFG_GPS_INFO stuGpsInfo[16];
} tagCFG_GPS_INFO_ALL;

typedef struct tagCFG_VTO_BASIC_INFO {
    char szNumber[32];
    int emDeviceType; /* 1 to 3, 0 when not given */
    int emType;       /* 1 to 2, 0 when not given */
    char szAnalogVersion[64];
    int bFaceDetect;
    int nPosition;
} tagCFG_VTO_BASIC_INFO;

typedef struct tagCFG_WORK_TIME_INFO {
    int bEnable;
    tagCFG_TIME stuWorkTimeStart;
    tagCFG_TIME stuWorkTimeEnd;
    unsigned int dwOutTimeStart;
    unsigned int dwOutTimeEnd;
} tagCFG_WORK_TIME_INFO;

typedef struct tagCFG_WIFI_SEARCH_INFO {
    int bEnable;
    int nPeriod;
    int bOptimizNotification;
} tagCFG_WIFI_SEARCH_INFO;

typedef struct tagCFG_LOCATION_VER_INFO {
    unsigned int nVersion;
} tagCFG_LOCATION_VER_INFO;

#endif /* STROVIN_DEVICESDK_OWNSDK_H */
