// Later records of one vehicle's state (ignition, turnover, collision), a
// fuel-dispensing transaction, and a vehicle over its size limits.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"

struct tagDEV_EVENT_VEHICLEACC_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatusInfo;
    int nACCStatus; // 1 "On", 2 any other text, 0 absent
    uint8_t bEventAction;
    uint8_t bConstantElecStatus; // as the ignition state
};

// Turnover; a collision has the same record, told apart by the node's code.
struct tagDEV_EVENT_VEHICLETURNOVER_INFO {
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
};

// A fuel-dispensing transaction.
struct tagDEV_EVENT_TRAFFIC_FCC_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNum;
    int nLitre;
    int emType; // fuel grade: 1 "98#" .. 12 "-50#", 0 otherwise
    int dwMoney;
    char szText[16];
    char szTime[32];
    int nPicOffset;
    int nPicLength;
    uint16_t nPicWidth;
    uint16_t nPicHeight;
};

// A vehicle over its length, width or height limit.
struct tagDEV_EVENT_TRANSFINITE_INFO {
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
};
