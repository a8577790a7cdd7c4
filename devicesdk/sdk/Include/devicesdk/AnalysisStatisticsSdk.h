/* Live traffic-flow statistics and paged searches of stored traffic-flow
 * and people-counting figures; video-analysis commands and template images,
 * the intelligent tracker, video-quality diagnosis (live and stored) and the
 * diagnosis service's real-time projects. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ANALYSISSTATISTICSSDK_H
#define STROVIN_DEVICESDK_ANALYSISSTATISTICSSDK_H

#include "devicesdk/AnalysisStatisticsRecordsSdk.h"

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

typedef struct tagQX_TRAFFICFLOWSTAT tagQX_TRAFFICFLOWSTAT;
typedef struct __NET_IN_TRAFFICFLUXSTAT __NET_IN_TRAFFICFLUXSTAT;
typedef struct __NET_OUT_TRAFFICFLUXSTAT __NET_OUT_TRAFFICFLUXSTAT;
typedef struct __NET_IN_TRAFFICSTARTFINDSTAT __NET_IN_TRAFFICSTARTFINDSTAT;
typedef struct __NET_OUT_TRAFFICSTARTFINDSTAT __NET_OUT_TRAFFICSTARTFINDSTAT;
typedef struct __NET_IN_TRAFFICDOFINDSTAT __NET_IN_TRAFFICDOFINDSTAT;
typedef struct __NET_OUT_TRAFFICDOFINDSTAT __NET_OUT_TRAFFICDOFINDSTAT;
typedef struct __NET_IN_FINDNUMBERSTAT __NET_IN_FINDNUMBERSTAT;
typedef struct __NET_OUT_FINDNUMBERSTAT __NET_OUT_FINDNUMBERSTAT;
typedef struct __NET_IN_DOFINDNUMBERSTAT __NET_IN_DOFINDNUMBERSTAT;
typedef struct NUMBERSTAT_RECORD NUMBERSTAT_RECORD;
typedef struct __NET_OUT_DOFINDNUMBERSTAT __NET_OUT_DOFINDNUMBERSTAT;
typedef struct tagQX_PIC_INFO_EXX tagQX_PIC_INFO_EXX;
typedef struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE;
typedef struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE;
typedef struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE;
typedef struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE;
typedef struct tagNET_INTELLITRACKER_SCENE_PARAM tagNET_INTELLITRACKER_SCENE_PARAM;
typedef struct tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM;
typedef struct tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM;
typedef struct tagNET_IN_CONTROL_INTELLITRACKER tagNET_IN_CONTROL_INTELLITRACKER;
typedef struct tagNET_OUT_CONTROL_INTELLITRACKER tagNET_OUT_CONTROL_INTELLITRACKER;
typedef struct tagNET_ARRAY tagNET_ARRAY;
typedef struct tagNET_VIDEODIAGNOSIS_COMMON_INFO tagNET_VIDEODIAGNOSIS_COMMON_INFO;
typedef struct tagNET_DIAGNOSIS_LEVEL_RESULT tagNET_DIAGNOSIS_LEVEL_RESULT;
typedef struct tagNET_DIAGNOSIS_STATE_RESULT tagNET_DIAGNOSIS_STATE_RESULT;
typedef struct tagNET_DIAGNOSIS_DELAY_RESULT tagNET_DIAGNOSIS_DELAY_RESULT;
typedef struct tagNET_DIAGNOSIS_PTZ_MOVING_RESULT tagNET_DIAGNOSIS_PTZ_MOVING_RESULT;
typedef struct tagNET_DIAGNOSIS_DETAIL_HEADER tagNET_DIAGNOSIS_DETAIL_HEADER;
typedef struct tagNET_REALTIME_DIAGNOSIS_RESULT tagNET_REALTIME_DIAGNOSIS_RESULT;
typedef struct tagNET_DIAGNOSIS_RESULT_ITEM tagNET_DIAGNOSIS_RESULT_ITEM;
typedef struct tagNET_IN_VIDEODIAGNOSIS tagNET_IN_VIDEODIAGNOSIS;
typedef struct tagNET_OUT_ATTACH_REALDIAGNOSIS tagNET_OUT_ATTACH_REALDIAGNOSIS;
typedef struct tagNET_IN_FIND_DIAGNOSIS tagNET_IN_FIND_DIAGNOSIS;
typedef struct tagNET_OUT_FIND_DIAGNOSIS tagNET_OUT_FIND_DIAGNOSIS;
typedef struct tagNET_IN_DIAGNOSIS_INFO tagNET_IN_DIAGNOSIS_INFO;
typedef struct tagNET_OUT_DIAGNOSIS_INFO tagNET_OUT_DIAGNOSIS_INFO;
typedef struct tagNET_IN_START_RT_PROJECT_INFO tagNET_IN_START_RT_PROJECT_INFO;
typedef struct tagNET_OUT_START_RT_PROJECT_INFO tagNET_OUT_START_RT_PROJECT_INFO;
typedef struct tagNET_IN_STOP_RT_PROJECT_INFO tagNET_IN_STOP_RT_PROJECT_INFO;
typedef struct tagNET_OUT_STOP_RT_PROJECT_INFO tagNET_OUT_STOP_RT_PROJECT_INFO;

/* ---- Traffic flow and people counting ---- */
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

/* ---- Video analysis and the intelligent tracker ---- */
/* szCmd names the operation and the types of the two records; a null szCmd
 * is FALSE with 0x80000007. */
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

/* ---- Video-quality diagnosis and real-time projects ---- */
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

#endif /* STROVIN_DEVICESDK_ANALYSISSTATISTICSSDK_H */
