/* Live traffic-flow statistics and paged searches of stored traffic-flow
 * and people-counting figures; video-analysis commands and template images,
 * the intelligent tracker, video-quality diagnosis (live and stored) and the
 * diagnosis service's real-time projects. Included by ClientSdk.h. */
#ifndef STROVIN_DEVICESDK_ANALYSISSTATISTICSSDK_H
#define STROVIN_DEVICESDK_ANALYSISSTATISTICSSDK_H

/* Records the library reads or fills whole; a C caller passes them on. */
struct __NET_IN_TRAFFICFLUXSTAT;
struct __NET_OUT_TRAFFICFLUXSTAT;
struct __NET_IN_TRAFFICSTARTFINDSTAT;
struct __NET_OUT_TRAFFICSTARTFINDSTAT;
struct __NET_IN_TRAFFICDOFINDSTAT;
struct __NET_OUT_TRAFFICDOFINDSTAT;
struct __NET_IN_FINDNUMBERSTAT;
struct __NET_OUT_FINDNUMBERSTAT;
struct __NET_IN_DOFINDNUMBERSTAT;
struct __NET_OUT_DOFINDNUMBERSTAT;
struct tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE;
struct tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE;
struct tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE;
struct tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE;
struct tagNET_IN_CONTROL_INTELLITRACKER;
struct tagNET_OUT_CONTROL_INTELLITRACKER;
struct tagNET_IN_VIDEODIAGNOSIS;
struct tagNET_OUT_ATTACH_REALDIAGNOSIS;
struct tagNET_IN_FIND_DIAGNOSIS;
struct tagNET_OUT_FIND_DIAGNOSIS;
struct tagNET_IN_DIAGNOSIS_INFO;
struct tagNET_OUT_DIAGNOSIS_INFO;
struct tagNET_IN_START_RT_PROJECT_INFO;
struct tagNET_OUT_START_RT_PROJECT_INFO;
struct tagNET_IN_STOP_RT_PROJECT_INFO;
struct tagNET_OUT_STOP_RT_PROJECT_INFO;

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
