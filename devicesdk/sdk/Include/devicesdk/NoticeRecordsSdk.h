/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_NOTICERECORDSSDK_H
#define STROVIN_DEVICESDK_NOTICERECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Type 12. */
typedef struct tagNET_RECORD_ANNOUNCEMENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; /* a seconds count on the wire */
    NET_TIME stuIssueTime;
    char szTitle[64];
    char szContent[256];
    char szUser[16];
    NET_TIME stuExpirTime;
    int emState;    /* 0 to 2 as the device says, 3 unknown */
    int emReadFlag; /* 0 or 1 as the device says, 2 unknown */
} tagNET_RECORD_ANNOUNCEMENT_INFO;

/* Type 13. */
typedef struct tagNET_RECORD_ALARMRECORD_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    int nChannel;
    int emSenseMethod; /* -1 for a name outside the sense-method table */
    char szRoomNumber[32];
    int emReadFlag;
} tagNET_RECORD_ALARMRECORD_INFO;

/* Type 14. */
typedef struct tagNET_RECORD_COMMODITY_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuSaleTime;
    char szName[128];
    int emSource; /* 0 unknown, 1 "Supermarket", 2 "Restaurant", 3 "Fruitstore" */
    char szURL[256];
    float fPrice;
    char szID[64];
    int emBargain; /* 0 unknown, 1 a bargain, 2 none */
} tagNET_RECORD_COMMODITY_NOTICE;

/* Type 15. */
typedef struct tagNET_RECORD_HEALTH_CARE_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szHospital[128];
    int emOffice; /* 0 unknown, 1 "Digest", 2 "Stomatology" */
    char szOfficeNumber[64];
    char szDoctorName[128];
    char szID[64];
} tagNET_RECORD_HEALTH_CARE_NOTICE;

/* Type 19. */
typedef struct tagNET_RECORD_SENSOR_RECORD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuTime;
    uint32_t nID;
    uint8_t byStatus;
    uint8_t byExceptionCode;
    uint8_t bySwitchOn;
    uint8_t byReserved;
    int nPowerVoltage;
    int nPowerCurrent;
    int nPowerValue;
    double dbActualValue;
    char szName[128];
    int emSenseMethod; /* -1 when absent or unknown */
    int emUnit;        /* -1 when absent or unknown */
} tagNET_RECORD_SENSOR_RECORD;

/* Type 17. */
typedef struct tagNET_RECORD_GPS_LOCATION_INFO {
    uint32_t dwSize;
    int nReserved;
    double dbLongitude;
    double dbLatitude;
    char szPlaceName[128];
    char szRadius[16];
} tagNET_RECORD_GPS_LOCATION_INFO;

#endif /* STROVIN_DEVICESDK_NOTICERECORDSSDK_H */
