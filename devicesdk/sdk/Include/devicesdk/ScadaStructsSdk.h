/* Records that the exports of the access-control and peripheral family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SCADASTRUCTSSDK_H
#define STROVIN_DEVICESDK_SCADASTRUCTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_SCADA_POINT_LIST_INFO {
    uint32_t dwSize;
    char szDevType[64];
} tagNET_IN_SCADA_POINT_LIST_INFO;

typedef struct tagNET_SCADA_POINT_LIST {
    uint32_t dwSize;
    int nIndexNum;
    int nIndex[8];
    char szPath[256];
} tagNET_SCADA_POINT_LIST;

typedef struct tagNET_OUT_SCADA_POINT_LIST_INFO {
    uint32_t dwSize;
    int nPointListNum;
    tagNET_SCADA_POINT_LIST stuPointList[256];
} tagNET_OUT_SCADA_POINT_LIST_INFO;

typedef struct tagNET_IN_SCADA_INFO {
    uint32_t dwSize;
    int emPointType;
} tagNET_IN_SCADA_INFO;

typedef struct tagNET_SCADA_POINT_INFO {
    uint32_t dwSize;
    char szDevName[64];
    int nYXNum;
    uint32_t nYX[128];
    int nYCNum;
    float fYC[128];
} tagNET_SCADA_POINT_INFO;

typedef struct tagNET_OUT_SCADA_INFO {
    uint32_t dwSize;
    int nInfoNum;
    tagNET_SCADA_POINT_INFO stuInfo[8];
} tagNET_OUT_SCADA_INFO;

typedef struct tagNET_IN_SCADA_CAPS {
    uint32_t dwSize;
    int emCapsType; /* 1 all, 2 device information */
} tagNET_IN_SCADA_CAPS;

typedef struct tagNET_OUT_SCADA_CAPS_ITEM {
    uint32_t dwSize;
    char szDevType[32];
    int nDevNameNum;
    char szDevNames[16][32];
} tagNET_OUT_SCADA_CAPS_ITEM;

typedef struct tagNET_OUT_SCADA_CAPS {
    uint32_t dwSize;
    int nCapsNum;
    tagNET_OUT_SCADA_CAPS_ITEM stuItems[16];
} tagNET_OUT_SCADA_CAPS;

/* The point list, device information and capability queries: each input
 * and output in one record. */
typedef struct tagNET_SCADA_POINT_LIST_INFO {
    uint32_t dwSize;
    tagNET_IN_SCADA_POINT_LIST_INFO stuIn;
    tagNET_OUT_SCADA_POINT_LIST_INFO stuOut;
} tagNET_SCADA_POINT_LIST_INFO;
typedef struct tagNET_SCADA_INFO {
    uint32_t dwSize;
    tagNET_IN_SCADA_INFO stuIn;
    tagNET_OUT_SCADA_INFO stuOut;
} tagNET_SCADA_INFO;
typedef struct tagNET_SCADA_CAPS {
    uint32_t dwSize;
    tagNET_IN_SCADA_CAPS stuIn;
    tagNET_OUT_SCADA_CAPS stuOut;
} tagNET_SCADA_CAPS;

/* One device-id record of the "DeviceInfoCfg" configuration (named after it:
 * the device list's record is laid out otherwise). */
typedef struct tagNET_SCADA_DEVICEINFO_ID {
    char szDevName[32];
    char szDevType[32];
    char szNewDeviceId[32];
    char szOldDeviceId[32];
    unsigned char byReserved[128];
} tagNET_SCADA_DEVICEINFO_ID;
/* "DeviceInfoCfg": the station and its device ids, in the caller's array. */
typedef struct tagNET_SCADA_DEVICEINFO_CFG {
    uint32_t dwSize;
    char szCity[32];
    char szProvince[32];
    int nStation;
    tagNET_SCADA_DEVICEINFO_ID* pstuDeviceIdSets;
    int nMaxDeviceIdSets;
    int nRetDeviceIdSets;
} tagNET_SCADA_DEVICEINFO_CFG;

#endif /* STROVIN_DEVICESDK_SCADASTRUCTSSDK_H */
