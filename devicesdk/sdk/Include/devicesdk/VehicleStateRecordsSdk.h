/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLESTATERECORDSSDK_H
#define STROVIN_DEVICESDK_VEHICLESTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagDEV_EVENT_VEHICLEACC_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatusInfo;
    int nACCStatus; /* 1 "On", 2 any other text, 0 absent */
    uint8_t bEventAction;
    uint8_t bConstantElecStatus; /* as the ignition state */
} tagDEV_EVENT_VEHICLEACC_INFO;

/* Turnover; a collision has the same record, told apart by the node's code. */
typedef struct tagDEV_EVENT_VEHICLETURNOVER_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatusInfo;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_VEHICLETURNOVER_INFO;

/* A fuel-dispensing transaction. */
typedef struct tagDEV_EVENT_TRAFFIC_FCC_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNum;
    int nLitre;
    int emType; /* fuel grade: 1 "98#" .. 12 "-50#", 0 otherwise */
    int dwMoney;
    char szText[16];
    char szTime[32];
    int nPicOffset;
    int nPicLength;
    uint16_t nPicWidth;
    uint16_t nPicHeight;
} tagDEV_EVENT_TRAFFIC_FCC_INFO;

/* A vehicle over its length, width or height limit. */
typedef struct tagDEV_EVENT_TRANSFINITE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    char szText[16];
    char szTime[20];
    double dbLength;
    double dbWidth;
    double dbHeight;
    char szViolationCode[16];
    char szDescribe[132];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_TRANSFINITE_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLESTATERECORDSSDK_H */
