/* SCADA points: point states and values, devices, alarms and their subscriptions. */
#ifndef STROVIN_DEVICESDK_POINTSTATESDK_H
#define STROVIN_DEVICESDK_POINTSTATESDK_H

#include "devicesdk/SdkBase.h"

CLIENT_SDK_API LLONG CLIENT_SCADAAlarmAttachInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADAAlarmDetachInfo(LLONG lAttachHandle);

typedef struct tagNET_OUT_SCADA_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_SCADA_ATTACH_INFO;
typedef struct tagNET_IN_SCADA_START_FIND {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    int bEndTimeValid;
    NET_TIME stuEndTime;
    char szDeviceID[64];
    char szID[32];
} tagNET_IN_SCADA_START_FIND;
typedef struct tagNET_OUT_SCADA_START_FIND {
    uint32_t dwSize;
    int nTotalCount;
} tagNET_OUT_SCADA_START_FIND;
typedef struct tagNET_IN_SCADA_DO_FIND {
    uint32_t dwSize;
    int nStartNo;
    int nCount;
} tagNET_IN_SCADA_DO_FIND;
typedef struct tagNET_SCADA_POINT_BY_ID_INFO {
    uint32_t dwSize;
    int emPointType;
    char szID[64];
    int nMeasuredVal;
    float fMeasuredVal;
    int nSetupVal;
    float fSetupVal;
    int emStatus;
    NET_TIME stuRecordTime;
} tagNET_SCADA_POINT_BY_ID_INFO;
typedef struct tagNET_OUT_SCADA_DO_FIND {
    uint32_t dwSize;
    int nRetNum;
    tagNET_SCADA_POINT_BY_ID_INFO* pstuInfo; /* the caller's array */
    int nMaxNum;
} tagNET_OUT_SCADA_DO_FIND;

/* One point's threshold; arrays of them are walked at the stride of their
 * first element's dwSize. */
typedef struct tagNET_SCADA_ID_THRESHOLD_INFO {
    uint32_t dwSize;
    int emPointType;
    char szID[32];
    float fThreshold;
    float fAbsoluteVal;
    float fRelativeVal;
    int nStatus; /* 0 to 6 */
} tagNET_SCADA_ID_THRESHOLD_INFO;
typedef struct tagNET_IN_SCADA_GET_THRESHOLD {
    uint32_t dwSize;
    char szDeviceID[64];
    int nIDNum;
    char szIDs[1024][32];
} tagNET_IN_SCADA_GET_THRESHOLD;
typedef struct tagNET_OUT_SCADA_GET_THRESHOLD {
    uint32_t dwSize;
    int nMaxCount; /* elements of pstuThresholds, each with its dwSize set */
    int nRetCount;
    tagNET_SCADA_ID_THRESHOLD_INFO* pstuThresholds;
} tagNET_OUT_SCADA_GET_THRESHOLD;
typedef struct tagNET_IN_SCADA_SET_THRESHOLD {
    uint32_t dwSize;
    char szDeviceID[64];
    int nThresholdNum;
    tagNET_SCADA_ID_THRESHOLD_INFO* pstuThresholds;
} tagNET_IN_SCADA_SET_THRESHOLD;
typedef struct tagNET_OUT_SCADA_SET_THRESHOLD {
    uint32_t dwSize;
    int nSuccessNum;
    char szSuccessIDs[1024][32];
    int nFailNum;
    char szFailIDs[1024][32];
} tagNET_OUT_SCADA_SET_THRESHOLD;

/* One point's set-point: nSetupVal for "YK" (5), fSetupVal for "YT" (4). */
typedef struct tagNET_SCADA_POINT_SET_INFO {
    uint32_t dwSize;
    int emPointType;
    char szID[64];
    int nSetupVal;
    float fSetupVal;
} tagNET_SCADA_POINT_SET_INFO;
typedef struct tagNET_IN_SCADA_POINT_SET_INFO_LIST {
    uint32_t dwSize;
    char szDeviceID[32];
    int nPointNum;
    tagNET_SCADA_POINT_SET_INFO stuPointInfo[128];
} tagNET_IN_SCADA_POINT_SET_INFO_LIST;
typedef struct tagNET_OUT_SCADA_POINT_SET_INFO_LIST {
    uint32_t dwSize;
    int nSuccessNum;
    char szSuccessIDs[128][32];
    int nFailNum;
    char szFailIDs[128][32];
} tagNET_OUT_SCADA_POINT_SET_INFO_LIST;

/* One pushed point value: fPointValue for "YC" points, nPointValue else. */
typedef struct tagNET_SCADA_NOTIFY_POINT_INFO {
    uint32_t dwSize;
    char szDevName[64];
    int emPointType;
    char szPointName[64];
    float fPointValue;
    int nPointValue;
    char szFSUID[64];
    char szID[64];
    char szDeviceID[64];
    NET_TIME_EX stuRecordTime;
} tagNET_SCADA_NOTIFY_POINT_INFO;
typedef struct tagNET_SCADA_NOTIFY_POINT_INFO_LIST {
    uint32_t dwSize;
    int nPointInfoNum; /* at most 256 */
    tagNET_SCADA_NOTIFY_POINT_INFO stuPointInfo[256];
} tagNET_SCADA_NOTIFY_POINT_INFO_LIST;

/* (login handle, attach handle, the list, its size, user value); the list
 * lives only during the call. */
typedef void (*fSCADAAttachInfoCallBack)(long lLoginID, long lAttachHandle,
                                         struct tagNET_SCADA_NOTIFY_POINT_INFO_LIST* pInfo, uint32_t nBufLen,
                                         long dwUser);
typedef struct tagNET_IN_SCADA_ATTACH_INFO {
    uint32_t dwSize;
    fSCADAAttachInfoCallBack cbPointInfo;
    int emPointType; /* 1 all, 2 "YC", 3 "YX" */
    long dwUser;
} tagNET_IN_SCADA_ATTACH_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_START_FIND) == 152, "tagNET_IN_SCADA_START_FIND");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_POINT_BY_ID_INFO) == 116, "tagNET_SCADA_POINT_BY_ID_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_ID_THRESHOLD_INFO) == 56, "tagNET_SCADA_ID_THRESHOLD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_GET_THRESHOLD) == 32840, "tagNET_IN_SCADA_GET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_GET_THRESHOLD) == 24, "tagNET_OUT_SCADA_GET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_SET_THRESHOLD) == 80, "tagNET_IN_SCADA_SET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_SET_THRESHOLD) == 65548, "tagNET_OUT_SCADA_SET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_POINT_SET_INFO) == 80, "tagNET_SCADA_POINT_SET_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_POINT_SET_INFO_LIST) == 10280, "tagNET_IN_SCADA_POINT_SET_INFO_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_POINT_SET_INFO_LIST) == 8204, "tagNET_OUT_SCADA_POINT_SET_INFO_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_NOTIFY_POINT_INFO) == 372, "tagNET_SCADA_NOTIFY_POINT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_NOTIFY_POINT_INFO_LIST) == 95240, "tagNET_SCADA_NOTIFY_POINT_INFO_LIST");

CLIENT_SDK_API LLONG CLIENT_SCADAAttachInfo(LLONG lLoginID, const struct tagNET_IN_SCADA_ATTACH_INFO* pInParam,
                                            struct tagNET_OUT_SCADA_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADADetachInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_StartFindSCADA(LLONG lLoginID, const struct tagNET_IN_SCADA_START_FIND* pInParam,
                                           struct tagNET_OUT_SCADA_START_FIND* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindSCADA(LLONG lFindHandle, const struct tagNET_IN_SCADA_DO_FIND* pInParam,
                                       struct tagNET_OUT_SCADA_DO_FIND* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindSCADA(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_SCADAGetThreshold(LLONG lLoginID, const struct tagNET_IN_SCADA_GET_THRESHOLD* pInParam,
                                             struct tagNET_OUT_SCADA_GET_THRESHOLD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADASetThreshold(LLONG lLoginID, const struct tagNET_IN_SCADA_SET_THRESHOLD* pInParam,
                                             struct tagNET_OUT_SCADA_SET_THRESHOLD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADASetInfo(LLONG lLoginID, const struct tagNET_IN_SCADA_POINT_SET_INFO_LIST* pInParam,
                                        struct tagNET_OUT_SCADA_POINT_SET_INFO_LIST* pOutParam, int nWaitTime);

typedef struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO {
    uint32_t dwSize;
    char szDeviceID[16];
    char szID[128];
    int bAlarmFlag;
    NET_TIME stuAlarmTime;
    int nAlarmLevel;
    int nSerialNo;
    char szAlarmDesc[128];
} tagNET_SCADA_NOTIFY_POINT_ALARM_INFO;

/* The alarms of one push, up to 256. */
typedef struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST {
    uint32_t dwSize;
    int nAlarmNum;
    tagNET_SCADA_NOTIFY_POINT_ALARM_INFO stuAlarms[256];
} tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST;

/* The list is valid only during the call. */
typedef void (*fSCADAAlarmAttachInfoCallBack)(LLONG lAttachHandle, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST* pInfo,
                                              int nInfoLen, LLONG dwUser);

/* The input of CLIENT_SCADAAlarmAttachInfo. */
typedef struct tagNET_IN_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
    fSCADAAlarmAttachInfoCallBack cbAlarm;
    int64_t dwUser;
} tagNET_IN_SCADA_ALARM_ATTACH_INFO;

/* Accepted and not used. */
typedef struct tagNET_OUT_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_SCADA_ALARM_ATTACH_INFO;

/* Alarm 0x31A2 of the message callback: a telemetry point of a SCADA
 * device changed its alarm state. */
typedef struct tagALARM_SCADA_DEV_INFO {
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    char szDevName[64];
    char szDesc[256];
    int nAction; /* the action, -1 for "State" */
    char szID[32];
    char szDeviceID[32];
    char szFSUID[32];
    char szPointName[64];
    int nAlarmFlag;
} tagALARM_SCADA_DEV_INFO;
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
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_DEVICEINFO_ID) == 256, "tagNET_SCADA_DEVICEINFO_ID");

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
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_DEVICEINFO_CFG) == 88, "tagNET_SCADA_DEVICEINFO_CFG");

/* Input and result holder of "SCADA.get". */
typedef struct tagNET_SCADA_INFO_BY_ID {
    uint32_t dwSize;
    char szDeviceID[64];
    int nIDNum;
    char szIDs[128][64];
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_POINT_BY_ID_INFO* pstuInfo;
} tagNET_SCADA_INFO_BY_ID;

/* No size field of its own: the records lie one after another. */
typedef struct tagNET_SCADA_DEVICE_ID_INFO {
    char szDeviceID[64];
    char szDevName[64];
    char byReserved[1024];
} tagNET_SCADA_DEVICE_ID_INFO;
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_DEVICE_ID_INFO) == 1152, "tagNET_SCADA_DEVICE_ID_INFO");
typedef struct tagNET_SCADA_DEVICE_LIST {
    uint32_t dwSize;
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_DEVICE_ID_INFO* pstuDevices;
} tagNET_SCADA_DEVICE_LIST;

#endif /* STROVIN_DEVICESDK_POINTSTATESDK_H */
