/* What a device's intelligent analysis produces, live or from stored files;
 * media-file searches page by page and media-file downloads; traffic
 * lists (snapshot and light records are in ClientSdkTraffic.h); master-slave tracking. Included by
 * ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_INTELLIGENTSDK_H
#define STROVIN_DEVICESDK_INTELLIGENTSDK_H

#include "devicesdk/IntelligentRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(__NET_FINDING_JUMP_OPTION_INFO) == 8, "__NET_FINDING_JUMP_OPTION_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD) == 264, "tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD) == 8, "tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD");
CLIENT_SDK_ASSERT(sizeof(tagNET_AUTHORITY_TYPE) == 12, "tagNET_AUTHORITY_TYPE");
CLIENT_SDK_ASSERT(sizeof(tagNET_TRAFFIC_LIST_RECORD) == 320, "tagNET_TRAFFIC_LIST_RECORD");

typedef struct __NET_FINDING_JUMP_OPTION_INFO __NET_FINDING_JUMP_OPTION_INFO;
typedef struct tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD;
typedef struct tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD;
typedef struct __NET_IN_SNAPSHOT __NET_IN_SNAPSHOT;
typedef struct __NET_OUT_SNAPSHOT __NET_OUT_SNAPSHOT;
typedef struct __NET_IN_FORCELIGHTSTATE __NET_IN_FORCELIGHTSTATE;
typedef struct __NET_OUT_FORCELIGHTSTATE __NET_OUT_FORCELIGHTSTATE;
typedef struct tagNET_AUTHORITY_TYPE tagNET_AUTHORITY_TYPE;
typedef struct tagNET_TRAFFIC_LIST_RECORD tagNET_TRAFFIC_LIST_RECORD;
typedef struct NET_INSERT_RECORD_INFO NET_INSERT_RECORD_INFO;
typedef struct NET_UPDATE_RECORD_INFO NET_UPDATE_RECORD_INFO;
typedef struct NET_REMOVE_RECORD_INFO NET_REMOVE_RECORD_INFO;
typedef struct tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD;
typedef struct tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD;

/* Live pictures ask for the picture files of every event. */
CLIENT_SDK_API LLONG CLIENT_RealLoadPicture(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_RealLoadPictureEx(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                              BOOL bNeedPicFile, fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser,
                                              void* Reserved);
CLIENT_SDK_API BOOL CLIENT_StopLoadPic(LLONG lAnalyzerHandle);
CLIENT_SDK_API BOOL CLIENT_PauseLoadPic(LLONG lLoadHadle, BOOL bPause);
CLIENT_SDK_API LLONG CLIENT_LoadOffLineFile(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            NET_TIME_EX* lpStartTime, NET_TIME_EX* lpEndTime,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SnapManagerConfirmUpload(LLONG lLoginID,
                                                    const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* pstInParam,
                                                    tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* pstOutParam,
                                                    int waittime);

/* Media-file searches: FindNextFileEx answers how many records came, 0 at
 * the end of the results and -1 on failure. */
CLIENT_SDK_API LLONG CLIENT_FindFileEx(LLONG lLoginID, int emType, void* pQueryCondition, void* reserved,
                                       int waittime);
CLIENT_SDK_API int CLIENT_FindNextFileEx(LLONG lFindHandle, int nFilecount, void* pMediaFileInfo, int maxlen,
                                         void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_FindCloseEx(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_GetTotalFileCount(LLONG lFindHandle, int* pTotalCount, void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetFindingJumpOption(LLONG lFindHandle, __NET_FINDING_JUMP_OPTION_INFO* pOption,
                                                void* reserved, int waittime);
CLIENT_SDK_API LLONG CLIENT_DownloadMediaFile(LLONG lLoginID, int emType, void* lpMediaFileInfo,
                                              char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                              LLONG dwUserData, void* reserved);
CLIENT_SDK_API BOOL CLIENT_StopDownloadMediaFile(LLONG lFileHandle);

CLIENT_SDK_API BOOL CLIENT_TrafficSnapByNetwork(LLONG lLoginID, int nChannelID, __NET_IN_SNAPSHOT* pstInParam,
                                                __NET_OUT_SNAPSHOT* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_TrafficForceLightState(LLONG lLoginID, int nChannelID,
                                                  __NET_IN_FORCELIGHTSTATE* pstInParam,
                                                  __NET_OUT_FORCELIGHTSTATE* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateTrafficList(LLONG lLoginID, tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* pstInParam,
                                              tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* pstOutParam, int waittime);

CLIENT_SDK_API BOOL CLIENT_OperateMasterSlaveDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                                    void* pstOutParam, int waittime);

#endif /* STROVIN_DEVICESDK_INTELLIGENTSDK_H */
