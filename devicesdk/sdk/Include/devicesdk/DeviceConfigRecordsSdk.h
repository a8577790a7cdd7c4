/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"
#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"

/* Seven day rows and a holiday row of six sections each. */
typedef struct tagNET_YUEQING_SUPPLYLIGHTING_INFO {
    uint32_t dwSize;
    int bTimeEnable;
    int bManualEnable;
    tagQX_TSECT stuTimeSection[8][6];
} tagNET_YUEQING_SUPPLYLIGHTING_INFO;

/* `emTextAlign` 1..9 number the device's alignment codes 0, 1, 16, 17, 2, 32,
 * 64, 128, 256; 0 any other code. */
typedef struct tagNET_OSD_NUMBER_PLAN {
    int nPlanID;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    int emTextAlign;
    tagNET_RECT stuRect;
    int bShowEnterNum;
    int bShowExitNum;
    unsigned char byReserved[128];
} tagNET_OSD_NUMBER_PLAN;

typedef struct tagNET_OSD_NUMBER_STATPLAN {
    uint32_t dwSize;
    int nPlanNum;
    tagNET_OSD_NUMBER_PLAN stuPlan[32];
} tagNET_OSD_NUMBER_STATPLAN;

typedef struct tagNET_SNAP_MODE {
    uint32_t dwSize;
    int nSnapMode;
    uint32_t nDirectStorageMode;
} tagNET_SNAP_MODE;

typedef struct tagNET_DEV_CAR_COACH_INFO {
    uint32_t dwSize;
    char szCarNo[20];
    char szCoachNo[12];
} tagNET_DEV_CAR_COACH_INFO;

/* `emSnapFormatAs` 1 main, 2 extra, 3 extra 2, 4 extra 3 format. */
typedef struct tagNET_MEDIA_GLOBAL_INFO {
    uint32_t dwSize;
    int nPacketType;
    unsigned char byPacketLength;
    uint32_t nPacketSize;
    int bLogRecord;
    int bLogEncode;
    int emSnapFormatAs;
} tagNET_MEDIA_GLOBAL_INFO;

typedef struct tagNET_STEREO_CALIBRATE_INFO {
    uint32_t dwSize;
    int nCameraHeight;
    float fCameraAngle;
} tagNET_STEREO_CALIBRATE_INFO;

typedef struct tagNET_CALIBRATE_POINT_PAIR {
    QX_POINT stuMasterPoint;
    QX_POINT stuSlavePoint;
    unsigned char byReserved[256];
} tagNET_CALIBRATE_POINT_PAIR;

typedef struct tagNET_CALIBRATE_SCENE {
    unsigned char byReserved1[32];
    int nCaliSceneID;
    uint32_t nSlaveCenter[3];
    unsigned char byReserved2[32];
    tagNET_CALIBRATE_POINT_PAIR stuPoint[16];
    int nPointNum;
    unsigned char byReserved3[224];
} tagNET_CALIBRATE_SCENE;

typedef struct tagNET_CFG_VTH_PASSWORD_INFO {
    uint32_t dwSize;
    char szUser[8];
} tagNET_CFG_VTH_PASSWORD_INFO;

/* `nProtocol` 1: the protocol named "Velkor" (the only one whose "Config"
 * members are carried). */
typedef struct tagDEV_RADAR_CONFIG {
    uint32_t dwSize;
    int bEnable;
    int nPort;
    QX_COMM_PROP stuCommAttr;
    int nAddress;
    int nPreSpeedWait;
    int nDelaySpeedWait;
    int nProtocol;
    int nAngle;
    int bLowSpeedTrigger;
    int bSpeedLimitForSize;
    int nSmallCarTriggerSpeed[2];
    int nSmallCarSpeedLimit[2];
    int nMediumCarTriggerSpeed[2];
    int nMediumCarSpeedLimit[2];
    int nBigCarTriggerSpeed[2];
    int nBigCarSpeedLimit[2];
    char szName[256];
    int nSensitivity;
    int nDetectMode;
    unsigned char byReserved[1024];
} tagDEV_RADAR_CONFIG;

typedef struct tagNET_CALIBRATE_MATRIX_ELEMENT_EX {
    char szMasterSN[48];
    char szSlaveSN[48];
    int nExpectRatio[3];
    tagNET_CALIBRATE_SCENE stuPointPairEx[8];
    unsigned char byReserved[32];
    int nPointPairNum;
} tagNET_CALIBRATE_MATRIX_ELEMENT_EX;

/* `nMaxNum`: elements to write, or the room of the caller's array on a read,
 * which fills `nRetNum` of them (and gives `nMaxNum` back as 0). */
typedef struct tagNET_MULTI_SENSOR_INFO {
    uint32_t dwSize;
    int nMaxNum;
    int nRetNum;
    tagNET_CALIBRATE_MATRIX_ELEMENT_EX* pstuMatrixElement;
} tagNET_MULTI_SENSOR_INFO;

#endif /* STROVIN_DEVICESDK_DEVICECONFIGRECORDSSDK_H */
