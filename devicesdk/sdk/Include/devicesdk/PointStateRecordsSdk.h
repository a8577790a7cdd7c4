/* The records of PointStateSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_POINTSTATERECORDSSDK_H
#define STROVIN_DEVICESDK_POINTSTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"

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
typedef struct tagNET_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    int nProgress;
    char szState[64];
    char szFailedCode[64];
} tagNET_VIDEOANALYSE_STATE;
typedef struct __NET_OUT_ATTACH_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    long lAttachHandle;
} __NET_OUT_ATTACH_VIDEOANALYSE_STATE;
typedef struct tagNET_IN_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    int nCard; /* 0 "3G" .. 3 "3G3" */
} tagNET_IN_SIM_CARD_FLUX_INFO;
typedef struct tagNET_IN_SNAP_BY_EVENT {
    uint32_t dwSize;
    int nChannel;
    int nEventCode;
} tagNET_IN_SNAP_BY_EVENT;
typedef struct tagNET_OUT_SNAP_BY_EVENT {
    uint32_t dwSize;
} tagNET_OUT_SNAP_BY_EVENT;
typedef struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_REMOTECAMERA_ATTACH_INFO;
typedef struct tagNET_RAWSTREAM_NOTIFY_INFO {
    int nWidth;
    int nHeight;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    unsigned char* pRawData; /* the bytes behind the push, valid during the callback */
    uint32_t nRawDataLen;
    char reserved[516];
} tagNET_RAWSTREAM_NOTIFY_INFO;
typedef struct tagNET_OUT_RAWSTREAM_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_RAWSTREAM_ATTACH_INFO;
typedef struct tagNET_OUT_ATTACH_UAVINFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVINFO;
typedef struct tagNET_OUT_ATTACH_UAVPARAM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVPARAM;
typedef struct tagNET_OUT_ATTACH_UAVMISSION_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAVMISSION_STATE;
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
/* One day of a SIM card's traffic: the date has year, month and day only. */
typedef struct tagNET_SIM_CARD_DAY_FLUX {
    NET_TIME stuDate;
    uint32_t nDaySendFlux;
    uint32_t nDayRecvFlux;
    char byReserved[512];
} tagNET_SIM_CARD_DAY_FLUX;
typedef struct tagNET_OUT_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    uint32_t nTotalFlux;
    uint32_t nSendFlux;
    uint32_t nRecvFlux;
    NET_TIME stuTime;
    int nRecordNum; /* at most 7 */
    tagNET_SIM_CARD_DAY_FLUX stuRecord[7];
    uint32_t nLastMonthTotalFlux;
} tagNET_OUT_SIM_CARD_FLUX_INFO;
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
/* A traffic device's work state and the peripherals behind its camera, as
 * pushed; texts are NUL-terminated, figures as the device reports them. */
typedef struct tagNET_STORAGE_PARTITION {
    double dbTotalBytes;
    double dbUsedBytes;
    int bError;
} tagNET_STORAGE_PARTITION;
typedef struct tagNET_STORAGE_INFO {
    int emState; /* 1 "Error", 2 "Initializing", 3 "Success", 0 any other */
    int nPartitionNum;
    tagNET_STORAGE_PARTITION stuPartitions[8];
} tagNET_STORAGE_INFO;
typedef struct tagNET_WORKSTATE {
    int bOnline;
    char szVersion[128];
    float fTemperature;
    float fPower;
    int nCPUUsage;
    int nStorageNum;
    tagNET_STORAGE_INFO stuStorages[8];
    int nUpTimeLast;
    int nUpTimeTotal;
    double dbMemTotal;
    double dbMemFree;
    char szDevType[32];
    /* Network resources in kbit/s. */
    uint32_t nIPChanneIn;
    uint32_t nNetRemain;
    uint32_t nNetCapability;
    uint32_t nRemotePreview;
    uint32_t nRemotePlayAndDownload;
    uint32_t nRemoteSendRemain;
    uint32_t nRemoteSendCapability;
} tagNET_WORKSTATE;
typedef struct tagNET_DEVICE_COMMON_INFO {
    char szVendor[32];
    char szType[32];
    char szVersion[128];
    char szSerialNo[128];
} tagNET_DEVICE_COMMON_INFO;
typedef struct tagNET_VEHICLE_DETECTOR_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
    int nUsageNum; /* at most 16 */
    int nUsage[16];
} tagNET_VEHICLE_DETECTOR_INFO;
typedef struct tagNET_STROBOSCOPIC_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
} tagNET_STROBOSCOPIC_LAMP_INFO;
typedef struct tagNET_FLASH_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
} tagNET_FLASH_LAMP_INFO;
/* The lamps on the RS-485 bus share one record. */
typedef struct tagNET_RS485_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
    int nAddress;
    int nWokingStateCode;
    int nLuminance;
    int nSensibility;
    float fPower;
} tagNET_RS485_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_STROBOSCOPIC_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_FLASH_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_STEADY_LAMP_INFO;
/* Each count says how many of its eight records are filled. */
typedef struct tagNET_REMOTECAMERA_NOTIFY_INFO {
    int nChannel;
    tagNET_WORKSTATE stuWorkState;
    int nDetectorNum;
    tagNET_VEHICLE_DETECTOR_INFO stuDetector[8];
    int nStroboscopicLampNum;
    tagNET_STROBOSCOPIC_LAMP_INFO stuStroboscopicLamp[8];
    int nFlashLampNum;
    tagNET_FLASH_LAMP_INFO stuFlashLamp[8];
    int nRS485StroboscopicLampNum;
    tagNET_RS485_STROBOSCOPIC_LAMP_INFO stuRS485StroboscopicLamp[8];
    int nRS485FlashLampNum;
    tagNET_RS485_FLASH_LAMP_INFO stuRS485FlashLamp[8];
    int nRS485SteadyLampNum;
    tagNET_RS485_STEADY_LAMP_INFO stuRS485SteadyLamp[8];
} tagNET_REMOTECAMERA_NOTIFY_INFO;
/* A waypoint event: type 1 upload, 2 download; state 1 begin, 2 underway,
 * 3 success, 4 fail; 0 for a text not known. */
typedef struct tagNET_UAVMISSION_STATE {
    int emType;
    int emState;
    int nCount;
    int nIndex;
} tagNET_UAVMISSION_STATE;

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
typedef int (*fVideoAnalyseState)(long lAttachHandle, tagNET_VIDEOANALYSE_STATE* pAnalyseStateInfos, long dwUser);
typedef struct __NET_IN_ATTACH_VIDEOANALYSE_STATE {
    uint32_t dwSize;
    int nChannelID;
    fVideoAnalyseState cbVideoAnalyseState;
    long dwUser;
} __NET_IN_ATTACH_VIDEOANALYSE_STATE;
/* The attach handle, the pushed state, the record's size, the caller's value. */
typedef void (*fRemoteCameraStateCallBack)(long lAttachHandle, struct tagNET_REMOTECAMERA_NOTIFY_INFO* pstuNotifyInfo,
                                           unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_REMOTECAMERA_ATTACH_INFO {
    uint32_t dwSize;
    fRemoteCameraStateCallBack cbNotify;
    long long dwUser;
} tagNET_IN_REMOTECAMERA_ATTACH_INFO;
/* (attach handle, the push's information with its raw data, its size, user value). */
typedef void (*fHeatMapRawStreamCallBack)(long lAttachHandle, tagNET_RAWSTREAM_NOTIFY_INFO* pInfo,
                                          unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_RAWSTREAM_ATTACH_INFO {
    uint32_t dwSize;
    int nChannel;
    fHeatMapRawStreamCallBack cbNotify;
    long long dwUser;
} tagNET_IN_RAWSTREAM_ATTACH_INFO;
typedef struct tagNET_UAVINFO tagNET_UAVINFO;
/* The drone callbacks: the attach handle, the pushed record(s), the record's
 * size (for parameters the number of values), the caller's value. */
typedef void (*fUAVInfoCallBack)(long lAttachHandle, struct tagNET_UAVINFO* pstuUAVInfo, unsigned int nBufLen,
                                 long long dwUser);
typedef struct tagNET_UAVPARAM_VALUE tagNET_UAVPARAM_VALUE;
typedef void (*fUAVParamCallBack)(long lAttachHandle, struct tagNET_UAVPARAM_VALUE* pstuValues, unsigned int nCount,
                                  long long dwUser);
typedef void (*fUAVMissionStateCallBack)(long lAttachHandle, struct tagNET_UAVMISSION_STATE* pstuState,
                                         unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_ATTACH_UAVINFO {
    uint32_t dwSize;
    fUAVInfoCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVINFO;
typedef struct tagNET_IN_ATTACH_UAVPARAM {
    uint32_t dwSize;
    fUAVParamCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVPARAM;
typedef struct tagNET_IN_ATTACH_UAVMISSION_STATE {
    uint32_t dwSize;
    fUAVMissionStateCallBack cbNotify;
    long long dwUser;
} tagNET_IN_ATTACH_UAVMISSION_STATE;

#endif /* STROVIN_DEVICESDK_POINTSTATERECORDSSDK_H */
