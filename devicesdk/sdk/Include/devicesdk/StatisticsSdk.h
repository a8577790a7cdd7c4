/* Counting and flow statistics: people counting, traffic flow and the template pictures of the
 * analysis. */
#ifndef STROVIN_DEVICESDK_STATISTICSSDK_H
#define STROVIN_DEVICESDK_STATISTICSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/EventBlocksSdk.h"

CLIENT_SDK_API LLONG CLIENT_AttachVideoStatSummary(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVideoStatSummary(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_QueryNetStat(LLONG lLoginID, int emType, void* lpInParam, int nInParamLen,
                                        void* lpOutParam, int nOutParamLen, int* pError, int waittime);

/* Called on an SDK thread for every analysed event: analyser handle, event
 * type (an EVENT_IVS_* type of SdkCodes.h, whose comment names the record),
 * event record, picture bytes and size, user value, sequence (0 first of
 * several, 1 middle, 2 last), reserved. The record, every buffer it points
 * to and the picture bytes are the library's and are freed when the
 * callback returns: copy what is kept. */
typedef int (*fRealLoadPicCallBack)(LLONG lAnalyzerHandle, unsigned int dwAlarmType, void* pAlarmInfo,
                                      unsigned char* pBuffer, unsigned int dwBufSize, LLONG dwUser, int nSequence,
                                      void* reserved);

/* One search's progress, as the find-state callback receives it. */
typedef struct tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO {
    uint32_t dwSize; /* always 16 */
    int nToken;
    int nProgress;
    int nCurrentCount;
} tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO;
typedef struct tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
} tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE;
typedef void (*fObjectStructlizeFindState)(long long lLoginID, long long lAttachHandle,
                                           tagNET_OBJECTSTRUCTLIZE_FIND_STATE_INFO* pstStates, int nStateNum,
                                           long long dwUser);
typedef struct tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int nTokens[8];
    fObjectStructlizeFindState cbFindState;
    long long dwUser;
} tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE;

/* Progress of the searches named by token, pushed to the input's callback. */
CLIENT_SDK_API LLONG CLIENT_AttachObjectStructlizeFindState(LLONG lLoginID,
                                                            const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE* pstInParam,
                                                            tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE* pstOutParam,
                                                            int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachObjectStructlizeFindState(LLONG lAttachHandle);

/* One lane's figures over one period. */
typedef struct tagQX_TRAFFICFLOWSTAT {
    char szMachineAddress[256];
    char szMachineName[256];
    char szDrivingDirection[3][32];
    int nLane;
    NET_TIME_EX UTC;
    int nPeriod;
    int nVehicles;
    float fAverageSpeed;
    float fAverageLength;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    float fDensity;
    int nOverSpeedVehicles;
    int nUnderSpeedVehicles;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    int nMotoVehicles;
    int nLongVehicles;
} tagQX_TRAFFICFLOWSTAT;

/* The pushed figures reach cbData with dwUser. */
typedef struct __NET_IN_TRAFFICFLUXSTAT {
    uint32_t dwSize;
    fRealLoadPicCallBack cbData;
    LLONG dwUser;
} __NET_IN_TRAFFICFLUXSTAT;
typedef struct __NET_OUT_TRAFFICFLUXSTAT {
    uint32_t dwSize;
} __NET_OUT_TRAFFICFLUXSTAT;
typedef struct __NET_IN_TRAFFICSTARTFINDSTAT {
    uint32_t dwSize;
    NET_TIME StartTime;
    NET_TIME EndTime;
    int nWaitTime; /* ms */
} __NET_IN_TRAFFICSTARTFINDSTAT;

/* Not written: the search keeps its total to itself. */
typedef struct __NET_OUT_TRAFFICSTARTFINDSTAT {
    uint32_t dwSize;
    uint32_t dwTotalCount;
} __NET_OUT_TRAFFICSTARTFINDSTAT;
typedef struct __NET_IN_TRAFFICDOFINDSTAT {
    uint32_t dwSize;
    int nCount; /* the output's array holds at least this many records */
    int nWaitTime; /* ms */
} __NET_IN_TRAFFICDOFINDSTAT;
typedef struct __NET_OUT_TRAFFICDOFINDSTAT {
    uint32_t dwSize;
    uint32_t dwReserved;
    int nCount; /* records written */
    tagQX_TRAFFICFLOWSTAT* pstuTrafficFlowStat;
} __NET_OUT_TRAFFICDOFINDSTAT;

/* Granularity: 1 hour, 2 day, 3 week, 4 month, 5 season, 6 year, any
 * other value minute. */
typedef struct __NET_IN_FINDNUMBERSTAT {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nGranularityType;
    int nWaitTime; /* ms */
} __NET_IN_FINDNUMBERSTAT;
typedef struct __NET_OUT_FINDNUMBERSTAT {
    uint32_t dwSize;
    int dwTotalCount;
} __NET_OUT_FINDNUMBERSTAT;
typedef struct __NET_IN_DOFINDNUMBERSTAT {
    uint32_t dwSize;
    int nBeginNumber;
    int nCount;
    int nWaitTime; /* ms */
} __NET_IN_DOFINDNUMBERSTAT;

/* One rule's counts over one period. */
typedef struct NUMBERSTAT_RECORD {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nEnteredSubTotal;
    int nExitedSubtotal;
    int nAvgInside;
    int nMaxInside;
    int nEnteredWithHelmet;
    int nEnteredWithoutHelmet;
    int nExitedWithHelmet;
    int nExitedWithoutHelmet;
} NUMBERSTAT_RECORD;

/* The records are written at the library's record stride; nBufferLen is the
 * array's size in bytes and bounds how many come. */
typedef struct __NET_OUT_DOFINDNUMBERSTAT {
    uint32_t dwSize;
    int nCount;
    NUMBERSTAT_RECORD* pstuNumberStat;
    uint32_t nBufferLen;
} __NET_OUT_DOFINDNUMBERSTAT;

/* One template image: where its bytes stand in the image buffer. */
typedef struct tagQX_PIC_INFO_EXX {
    uint32_t dwSize;
    char szFilePath[256];
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    char reserved[28];
} tagQX_PIC_INFO_EXX;
typedef struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[128];
} tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE;

/* nRetLen is the bytes the images need, also when pBuffer is too small. */
typedef struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nPicNum;
    tagQX_PIC_INFO_EXX stuPicInfo[32];
    char* pBuffer;
    int nBufLen;
    int nRetLen;
} tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE;
typedef struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE {
    uint32_t dwSize;
    int nChannelID;
    char szRuleName[128];
    int nPicNum;
    tagQX_PIC_INFO_EXX stuPicInfo[32];
    char* pBuffer;
    int nBufLen;
} tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE;
typedef struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE {
    uint32_t dwSize;
} tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE;

/* The tracker operations' parameters: scene for 0 mark scene, 1 go to
 * scene and 4 mark the maximum zoom; scene limit for 2 mark and 3 go to a
 * limit (side 1 bottom, 2 left, 3 right, any other top); track object for 5. */
typedef struct tagNET_INTELLITRACKER_SCENE_PARAM {
    uint32_t dwSize;
    int nScene;
} tagNET_INTELLITRACKER_SCENE_PARAM;
typedef struct tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM {
    uint32_t dwSize;
    int nScene;
    int emLimitType;
} tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM;
typedef struct tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM {
    uint32_t dwSize;
    int nObjectID;
    int nBoundingBox[4];
} tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM;

/* Operation 0 to 5 take the parameter above whose dwSize equals
 * nParamLen; 6 start and 7 stop take none. */
typedef struct tagNET_IN_CONTROL_INTELLITRACKER {
    uint32_t dwSize;
    int nChannel;
    int emOperateType;
    void* pParam;
    uint32_t nParamLen;
    int nWaitTime; /* ms */
} tagNET_IN_CONTROL_INTELLITRACKER;
typedef struct tagNET_OUT_CONTROL_INTELLITRACKER {
    uint32_t dwSize;
} tagNET_OUT_CONTROL_INTELLITRACKER;

/* A caller's text buffer: pArray holds dwArrayLen bytes. */
typedef struct tagNET_ARRAY {
    uint32_t dwSize;
    char* pArray;
    uint32_t dwArrayLen;
    uint32_t dwReserved;
} tagNET_ARRAY;

/* What every diagnosis result shares. Stream, result type and failed cause
 * are the device's texts numbered; bCollectivityState is TRUE when the
 * whole diagnosis succeeded, else szFailedCode is the cause as sent. */
typedef struct tagNET_VIDEODIAGNOSIS_COMMON_INFO {
    uint32_t dwSize;
    int nDiagnosisChannel;
    tagNET_ARRAY stProject;
    tagNET_ARRAY stTask;
    tagNET_ARRAY stProfile;
    tagNET_ARRAY stDeviceID;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nVideoChannelID;
    int emVideoStream;
    int emResultType;
    BOOL bCollectivityState;
    int emFailedCause;
    char szFailedCode[64];
    char szResultAddress[128];
    int nFrameRate;
    int nFrameWidth;
    int nFrameHeight;
} tagNET_VIDEODIAGNOSIS_COMMON_INFO;

/* Detection results. States: 0 none, 1 normal, 2 warning, 3 abnormal; each
 * PTZ direction: 0 none, 1 normal, 2 not obeyed, 3 not moved, 4 not
 * detected. */
typedef struct tagNET_DIAGNOSIS_LEVEL_RESULT {
    uint32_t dwSize;
    int nDiagnosisValue;
    int emState;
    int nDuration;
} tagNET_DIAGNOSIS_LEVEL_RESULT;
typedef struct tagNET_DIAGNOSIS_STATE_RESULT {
    uint32_t dwSize;
    int emState;
    int nDuration;
} tagNET_DIAGNOSIS_STATE_RESULT;
typedef struct tagNET_DIAGNOSIS_DELAY_RESULT {
    uint32_t dwSize;
    int nSignal;
    int nStream;
    int nIFrame;
} tagNET_DIAGNOSIS_DELAY_RESULT;
typedef struct tagNET_DIAGNOSIS_PTZ_MOVING_RESULT {
    uint32_t dwSize;
    int emUp;
    int emDown;
    int emLeft;
    int emRight;
    int emZoomWide;
    int emZoomTele;
} tagNET_DIAGNOSIS_PTZ_MOVING_RESULT;

/* Ahead of each detection result in a pushed result's buffer: the result
 * starts dwSize bytes after the header, the next header nDataLength bytes
 * after the result. */
typedef struct tagNET_DIAGNOSIS_DETAIL_HEADER {
    uint32_t dwSize;
    char szDiagnosisType[260];
    int nDataLength;
} tagNET_DIAGNOSIS_DETAIL_HEADER;

/* A pushed result, valid during the callback only. */
typedef struct tagNET_REALTIME_DIAGNOSIS_RESULT {
    uint32_t dwSize;
    tagNET_VIDEODIAGNOSIS_COMMON_INFO* pstDiagnosisCommonInfo;
    int nTypeCount;
    void* pDiagnosisResult; /* nTypeCount headers, each with its result */
    int nDiagnosisResultLen;
} tagNET_REALTIME_DIAGNOSIS_RESULT;

/* One found result: the caller's records, each bCollected flag TRUE when
 * the result had that detection and its record was given. */
typedef struct tagNET_DIAGNOSIS_RESULT_ITEM {
    uint32_t dwSize;
    tagNET_VIDEODIAGNOSIS_COMMON_INFO* pstDiagnosisCommonInfo;
    BOOL bCollectedDither;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstDither;
    BOOL bCollectedStriation;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstStriation;
    BOOL bCollectedLoss;
    tagNET_DIAGNOSIS_STATE_RESULT* pstLoss;
    BOOL bCollectedCover;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstCover;
    BOOL bCollectedFrozen;
    tagNET_DIAGNOSIS_STATE_RESULT* pstFrozen;
    BOOL bCollectedBrightness;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstBrightness;
    BOOL bCollectedContrast;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstContrast;
    BOOL bCollectedUnbalance;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstUnbalance;
    BOOL bCollectedNoise;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstNoise;
    BOOL bCollectedBlur;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstBlur;
    BOOL bCollectedSceneChange;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstSceneChange;
    BOOL bCollectedVideoDelay;
    tagNET_DIAGNOSIS_DELAY_RESULT* pstVideoDelay;
    BOOL bCollectedPTZMoving;
    tagNET_DIAGNOSIS_PTZ_MOVING_RESULT* pstPTZMoving;
} tagNET_DIAGNOSIS_RESULT_ITEM;
typedef struct tagNET_OUT_ATTACH_REALDIAGNOSIS {
    uint32_t dwSize;
    LLONG lDiagnosisHandle;
} tagNET_OUT_ATTACH_REALDIAGNOSIS;

/* pstDiagnosisTypes: nTypeCount arrays, one detection name each. */
typedef struct tagNET_IN_FIND_DIAGNOSIS {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime; /* ms */
    tagNET_ARRAY stuDeviceID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nVideoChannel;
    int nTypeCount;
    tagNET_ARRAY* pstDiagnosisTypes;
    char szProjectName[260];
} tagNET_IN_FIND_DIAGNOSIS;
typedef struct tagNET_OUT_FIND_DIAGNOSIS {
    uint32_t dwSize;
    LLONG lFindHandle;
    uint32_t dwTotalCount;
} tagNET_OUT_FIND_DIAGNOSIS;
typedef struct tagNET_IN_DIAGNOSIS_INFO {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime; /* ms */
    int nFindCount;
    int nBeginNumber;
} tagNET_IN_DIAGNOSIS_INFO;

/* nInputNum items at pstDiagnosisResult, the first with its common record. */
typedef struct tagNET_OUT_DIAGNOSIS_INFO {
    uint32_t dwSize;
    int nInputNum;
    int nReturnNum;
    tagNET_DIAGNOSIS_RESULT_ITEM* pstDiagnosisResult;
} tagNET_OUT_DIAGNOSIS_INFO;

/* The start takes a JSON text, the stop a comma-separated list of project
 * names. */
typedef struct tagNET_IN_START_RT_PROJECT_INFO {
    uint32_t dwSize;
    char* pszProjectInfo;
} tagNET_IN_START_RT_PROJECT_INFO;
typedef struct tagNET_OUT_START_RT_PROJECT_INFO {
    uint32_t dwSize;
} tagNET_OUT_START_RT_PROJECT_INFO;
typedef struct tagNET_IN_STOP_RT_PROJECT_INFO {
    uint32_t dwSize;
    char* pszProjectInfo;
} tagNET_IN_STOP_RT_PROJECT_INFO;
typedef struct tagNET_OUT_STOP_RT_PROJECT_INFO {
    uint32_t dwSize;
} tagNET_OUT_STOP_RT_PROJECT_INFO;

/* On the SDK's receive thread for every live result; pBuf is the JSON text
 * as received. The return value is not used. */
typedef int (*fRealVideoDiagnosisCallBack)(LLONG lDiagnosisHandle, tagNET_REALTIME_DIAGNOSIS_RESULT* pDiagnosisInfo,
                                           void* pBuf, int nBufLen, LLONG dwUser);

/* nDiagnosisID -1 asks for the diagnosis manager where the device has one;
 * the wait and the callback are required. */
typedef struct tagNET_IN_VIDEODIAGNOSIS {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime; /* ms */
    fRealVideoDiagnosisCallBack cbVideoDiagnosis;
    LLONG dwUser;
} tagNET_IN_VIDEODIAGNOSIS;

CLIENT_SDK_ASSERT(sizeof(tagQX_TRAFFICFLOWSTAT) == 712, "tagQX_TRAFFICFLOWSTAT");
CLIENT_SDK_ASSERT(sizeof(__NET_IN_FINDNUMBERSTAT) == 64, "__NET_IN_FINDNUMBERSTAT");
CLIENT_SDK_ASSERT(sizeof(__NET_OUT_FINDNUMBERSTAT) == 8, "__NET_OUT_FINDNUMBERSTAT");
CLIENT_SDK_ASSERT(sizeof(__NET_IN_DOFINDNUMBERSTAT) == 16, "__NET_IN_DOFINDNUMBERSTAT");
CLIENT_SDK_ASSERT(sizeof(NUMBERSTAT_RECORD) == 120, "NUMBERSTAT_RECORD");
CLIENT_SDK_ASSERT(sizeof(tagQX_PIC_INFO_EXX) == 300, "tagQX_PIC_INFO_EXX");
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEODIAGNOSIS_COMMON_INFO) == 376, "tagNET_VIDEODIAGNOSIS_COMMON_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_DIAGNOSIS_PTZ_MOVING_RESULT) == 28, "tagNET_DIAGNOSIS_PTZ_MOVING_RESULT");
CLIENT_SDK_ASSERT(sizeof(tagNET_DIAGNOSIS_DETAIL_HEADER) == 268, "tagNET_DIAGNOSIS_DETAIL_HEADER");
CLIENT_SDK_ASSERT(sizeof(tagNET_REALTIME_DIAGNOSIS_RESULT) == 40, "tagNET_REALTIME_DIAGNOSIS_RESULT");

/* The statistics handle (0 on failure, the cause as last error); the live
 * figures reach the input's callback until the stop. */
CLIENT_SDK_API LLONG CLIENT_StartTrafficFluxStat(LLONG lLoginID, struct __NET_IN_TRAFFICFLUXSTAT* pstInParam,
                                                 struct __NET_OUT_TRAFFICFLUXSTAT* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopTrafficFluxStat(LLONG lFluxStatHandle);

/* Stored figures page by page: start returns the find handle (0 on
 * failure); each do-find returns the number of records it delivered, 0 when
 * none are left, or -1 with the cause as last error. */
CLIENT_SDK_API LLONG CLIENT_StartFindFluxStat(LLONG lLoginID, struct __NET_IN_TRAFFICSTARTFINDSTAT* pstInParam,
                                              struct __NET_OUT_TRAFFICSTARTFINDSTAT* pstOutParam);
CLIENT_SDK_API int CLIENT_DoFindFluxStat(LLONG lFindHandle, struct __NET_IN_TRAFFICDOFINDSTAT* pstInParam,
                                         struct __NET_OUT_TRAFFICDOFINDSTAT* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopFindFluxStat(LLONG lFindHandle);
CLIENT_SDK_API LLONG CLIENT_StartFindNumberStat(LLONG lLoginID, struct __NET_IN_FINDNUMBERSTAT* pstInParam,
                                                struct __NET_OUT_FINDNUMBERSTAT* pstOutParam);
CLIENT_SDK_API int CLIENT_DoFindNumberStat(LLONG lFindHandle, struct __NET_IN_DOFINDNUMBERSTAT* pstInParam,
                                           struct __NET_OUT_DOFINDNUMBERSTAT* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopFindNumberStat(LLONG lFindHandle);

/* szCmd names the operation and the types of the two records; a null szCmd
 * is FALSE with CLIENT_ERR_INVALID_PARAM. */
CLIENT_SDK_API BOOL CLIENT_OperateVideoAnalyseDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                                     void* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_VideoAnalyseGetTemplateImage(LLONG lLoginID,
                                                        struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* pstInParam,
                                                        struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* pstOutParam,
                                                        int waittime);
CLIENT_SDK_API BOOL CLIENT_VideoAnalyseSetTemplateImage(LLONG lLoginID,
                                                        struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* pstInParam,
                                                        struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE* pstOutParam,
                                                        int waittime);

/* FALSE on failure with the last error left as it was. */
CLIENT_SDK_API BOOL CLIENT_ControlIntelliTracker(LLONG lLoginID, struct tagNET_IN_CONTROL_INTELLITRACKER* pstInParam,
                                                 struct tagNET_OUT_CONTROL_INTELLITRACKER* pstOutParam);

/* The diagnosis handle comes in the output record. */
CLIENT_SDK_API BOOL CLIENT_StartVideoDiagnosis(LLONG lLoginID, struct tagNET_IN_VIDEODIAGNOSIS* pstInParam,
                                               struct tagNET_OUT_ATTACH_REALDIAGNOSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopVideoDiagnosis(LLONG hDiagnosisHandle);

/* TRUE when a search was opened; its find handle comes in the output record. */
CLIENT_SDK_API BOOL CLIENT_StartFindDiagnosisResult(LLONG lLoginID, struct tagNET_IN_FIND_DIAGNOSIS* pstInParam,
                                                    struct tagNET_OUT_FIND_DIAGNOSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_DoFindDiagnosisResult(LLONG hFindHandle, struct tagNET_IN_DIAGNOSIS_INFO* pstInParam,
                                                 struct tagNET_OUT_DIAGNOSIS_INFO* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopFindDiagnosis(LLONG hFindHandle);
CLIENT_SDK_API BOOL CLIENT_StartRealTimeProject(LLONG lLoginID, struct tagNET_IN_START_RT_PROJECT_INFO* pstInParam,
                                                struct tagNET_OUT_START_RT_PROJECT_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopRealTimeProject(LLONG lLoginID, struct tagNET_IN_STOP_RT_PROJECT_INFO* pstInParam,
                                               struct tagNET_OUT_STOP_RT_PROJECT_INFO* pstOutParam, int nWaitTime);

typedef struct tagNET_VIDEOSTAT_SUBTOTAL {
    int nTotal;
    int nHour;
    int nToday;
    int nTotalInTimeSection;
    char reserved[252];
} tagNET_VIDEOSTAT_SUBTOTAL;
typedef struct tagNET_VIDEOSTAT_SUMMARY {
    int nChannel;
    char szRuleName[32];
    NET_TIME_EX stuTime; /* UTC */
    tagNET_VIDEOSTAT_SUBTOTAL stuEnteredSubtotal;
    tagNET_VIDEOSTAT_SUBTOTAL stuExitedSubtotal;
} tagNET_VIDEOSTAT_SUMMARY;
typedef struct tagDEV_TRAFFIC_FLOW_STATE {
    int nLane;
    int nState;
    int nFlow;
    int nPeriod;
    int emDrivingDirection; /* 1 approach, 2 leave */
    char szDrivingDirection1[16];
    char szDrivingDirection2[16];
    int nVehicles;
    float fAverageSpeed;
    float fAverageLength;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    float fDensity;
    int nOverSpeedVehicles;
    int nUnderSpeedVehicles;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    int nMotoVehicles;
    int nLongVehicles;
    int nVolume;
    int nFlowRate;
    int nTravelTime;
    int nDelay;
    uint8_t byDirection[16]; /* 1 left, 2 right, 3 straight, 4 U-turn */
    uint8_t byDirectionNum;
    int emJamState;
    int nPassengerCarVehicles;
    int nLargeTruckVehicles;
    int nMidTruckVehicles;
    int nSaloonCarVehicles;
    int nMicrobusVehicles;
    int nMicroTruckVehicles;
    int nTricycleVehicles;
    int nMotorcycleVehicles;
    int nPasserbyVehicles;
    int emRank; /* 1 rapid, 2 trunk, 3 sub-trunk, 4 branch */
    int nDetailState;
    int bOccupyHeadCoil;
    int bOccupyTailCoil;
    int bStatistics;
    int nLeftVehicles;
    int nRightVehicles;
    int nStraightVehicles;
    int nUTurnVehicles;
    QX_POINT stQueueEnd;
    double dBackOfQueue;
} tagDEV_TRAFFIC_FLOW_STATE;
typedef struct tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    int nStateNum;
    tagDEV_TRAFFIC_FLOW_STATE stuStates[8];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO;

/* One statistics push as the subscriber's callback gets it. */
typedef struct tagALARM_TRAFFIC_FLUX_STAT_INFO {
    char reserved[176];
    int nStatisticsCount;
    tagQX_TRAFFICFLOWSTAT stuStatistics[8];
    int nReserved;
} tagALARM_TRAFFIC_FLUX_STAT_INFO;

#endif /* STROVIN_DEVICESDK_STATISTICSSDK_H */
