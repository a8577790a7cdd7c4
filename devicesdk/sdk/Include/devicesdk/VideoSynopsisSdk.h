/* Video synopsis: tasks, live objects and states, source paths, synopsis files and buckets. */
#ifndef STROVIN_DEVICESDK_VIDEOSYNOPSISSDK_H
#define STROVIN_DEVICESDK_VIDEOSYNOPSISSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/PlaybackSdk.h"

/* A video-synopsis file, or the source recording of one. byMode 2 plays only
 * the part between the two offsets (KB). */
typedef struct tagNET_SynopsisFileInfo {
    uint32_t dwSize;
    char szFilePath[260];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileLength; /* KB */
    uint8_t byMode;
    uint8_t byFileType; /* 1 synopsis, 2 source recording */
    uint8_t byReserved[2];
    uint32_t nStartOffset;
    uint32_t nEndOffset;
    uint32_t nTaskID;
    uint32_t nDriveNo;
    uint32_t nClusterNo;
} tagNET_SynopsisFileInfo;
typedef struct tagNET_CB_ADDFILE_STATE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszState;
} tagNET_CB_ADDFILE_STATE;
typedef struct tagNET_OUT_ADDFILE_STATE {
    uint32_t dwSize;
} tagNET_OUT_ADDFILE_STATE;
typedef struct tagNET_LOCALFILE_INFO {
    uint32_t dwSize;
    char szFilePath[260];
} tagNET_LOCALFILE_INFO;

/* Protocol types 2 and 3 are the two device protocol generations. */
typedef struct tagNET_REMOTEFILE_INFO {
    uint32_t dwSize;
    char szAddress[260];
    uint32_t nPort;
    char szUserName[16];
    char szPassword[16];
    uint8_t byProtocolType;
    uint8_t byReserved[3];
    char szFilePath[260];
    int nStartCluster;
    int nDriveNo;
} tagNET_REMOTEFILE_INFO;

/* File kind: nonzero a file on the device's own storage, 0 one on a remote device. */
typedef struct tagNET_FILEPATH_INFO {
    uint32_t dwSize;
    int bFileType;
    tagNET_LOCALFILE_INFO stuLocalFile;
    tagNET_REMOTEFILE_INFO stuRemoteFile;
} tagNET_FILEPATH_INFO;

/* Staff types: 1 horizontal, 2 vertical, 3 any, 4 cross. */
typedef struct tagNET_STAFF_INFO {
    QX_POINT stuStartLocation;
    QX_POINT stuEndLocation;
    float nLenth;
    int emType;
} tagNET_STAFF_INFO;

/* Area types: 1 ground, 2 horizontal, 3 vertical, 4 any. */
typedef struct tagNET_CALIBRATEAREA_INFO {
    uint8_t byReserved[88];
    uint32_t nCalibratePloygonAreaNum;
    QX_POINT stuCalibratePloygonArea[20];
    uint32_t nStaffNum;
    tagNET_STAFF_INFO stuStaffs[20];
    int emType;
} tagNET_CALIBRATEAREA_INFO;
typedef struct tagNET_GLOBAL_INFO {
    uint32_t dwSize;
    char szSceneType[16];
    uint32_t nReserved;
    uint8_t byReserved[320];
    uint32_t nCalibrateAreaNum;
    tagNET_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int nJitter;
    int bDejitter;
} tagNET_GLOBAL_INFO;
typedef struct tagNET_EXCLUDEREGION_INFO {
    uint32_t nPointNum;
    QX_POINT stuPoints[20];
} tagNET_EXCLUDEREGION_INFO;
typedef struct tagNET_MODULE_INFO {
    uint32_t dwSize;
    uint8_t bSensitivity;
    uint8_t byReserved[3];
    uint32_t nDetectRegionPoint;
    QX_POINT stuDetectRegion[16];
    uint32_t nExcludeRegionNum;
    tagNET_EXCLUDEREGION_INFO stuExcludeRegion[10];
} tagNET_MODULE_INFO;

/* Only the hour, minute and second of the two times are used. */
typedef struct tagNET_OBJFILTER_INFO {
    uint32_t dwSize;
    NET_TIME stuBeginTime;
    NET_TIME stuEndTime;
    char szObjectType[16];
    char szCategory[64];
    uint32_t nRGBMainColor[16];
    uint32_t nLowerBodyColor[16];
    int nMinSize;
    int nMaxSize;
    int nMinSpeed;
    int nMaxSpeed;
    uint32_t nMainColorNum;
    uint32_t nLowerBodyColorNum;
    int bPartitionLowerUpperBodyColor;
} tagNET_OBJFILTER_INFO;

/* Output types: 0 none, 1 video summary, 2 synopsis video, 3 both. Sub */
/* types: 1 normal playback, 2 fast/slow playback. */
typedef struct tagNET_VIDEOSYNOPSISRULE_INFO {
    uint32_t dwSize;
    uint8_t byOutputType;
    uint8_t byDensity;
    uint8_t bShowTime;
    uint8_t bShowBox;
    uint8_t bEnableRecordResult;
    uint8_t byTime;
    uint8_t byReserved[2];
    tagNET_OBJFILTER_INFO stuFilter[16];
    uint32_t nObjFilterNum;
    char* pszDetailRule;
    uint32_t nBufferLen;
    int bResolution;
    int emResolution;
    int bMaximize;
    int bSmoothBorder;
    int emOutputSubType;
    int nExtractFrameRate;
    int nSpeed;
    int nSize;
    int bDirection;
    QX_POINT stuDirectionStart;
    QX_POINT stuDirectionEnd;
} tagNET_VIDEOSYNOPSISRULE_INFO;
typedef struct tagNET_IN_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
} tagNET_IN_ADD_VIDEOSYNOPSIS;

/* The count is the array's capacity on entry and the number returned after. */
typedef struct tagNET_OUT_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
} tagNET_OUT_ADD_VIDEOSYNOPSIS;
typedef struct tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
} tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS;
typedef struct tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    int nWaitTime;
    char szTaskName[64];
} tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS;
typedef struct tagNET_IN_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
} tagNET_IN_RUN_VIDEOSYNOPSIS_TASK;
typedef struct tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nFiltID;
    uint32_t nTime;
} tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK;

/* bPause: 1 pause, 0 resume. */
typedef struct tagNET_IN_PAUSE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int bPause;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
} tagNET_IN_PAUSE_VIDEOSYNOPSIS;

/* Task kinds: 1 pre-handle task, 2 synopsis task. */
typedef struct tagNET_IN_REMOVE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
    int emTaskType;
} tagNET_IN_REMOVE_VIDEOSYNOPSIS;

/* Query types: 0 tasks (tagNET_QUERY_VSTASK_INFO), 1 objects (tagNET_QUERY_VSOBJECT_INFO). */
typedef struct tagNET_IN_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int emQueryType;
    uint32_t nCount;
    uint32_t nBeginNumber;
    void* pQueryCondition;
    int nWaitTime;
} tagNET_IN_QUERY_VIDEOSYNOPSIS;
typedef struct tagNET_QUERY_VSTASK_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
} tagNET_QUERY_VSTASK_INFO;
typedef struct tagNET_QUERY_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nObjectID;
    char szObjectType[736];
} tagNET_QUERY_VSOBJECT_INFO;

/* The result array holds tagNET_VSTASK_INFO or tagNET_VSOBJECT_INFO records. */
typedef struct tagNET_OUT_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t nTotalCount;
    uint32_t nFoundCount;
    void* pResult;
    int nMaxCount;
} tagNET_OUT_QUERY_VIDEOSYNOPSIS;
typedef struct tagNET_VSTASK_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    NET_TIME stuCreateTime;
    char szCurrentState[64];
    char szCreateUserID[16];
    uint32_t nProgress;
    char szLocalFilePath[260];
    uint32_t nObjectCount;
    tagNET_FILEPATH_INFO stuVideoSourceFilePath;
    tagNET_FILEPATH_INFO stuSynopsisVideoFilePath;
    char szFailedCode[128];
    char szName[64];
} tagNET_VSTASK_INFO;

/* One object a synopsis task found, as the object query returns it. */
typedef struct tagNET_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    QX_MSG_OBJECT stuObjectInfo;
    tagNET_FILEPATH_INFO stuSnapshotFilePath;
    uint32_t nSnapshotFileSize;
} tagNET_VSOBJECT_INFO;

/* One object a running synopsis found, as its subscriber receives it. */
typedef struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagQX_MSG_OBJECT_EX2 stuObjectInfo;
} tagNET_VIDEOSYNOPSIS_OBJECT_DATA;

/* One task's state; the leading size stays 0. */
typedef struct tagNET_VIDEOSYNOPSIS_STATE_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    uint32_t nObjectNum;
    uint32_t nProgress;
    char szState[64];
    uint32_t nProgressOfCurrentState;
    char szFailedCode[128];
    char szPicPath[512];
    int nMaxTime;
    int nMinTime;
} tagNET_VIDEOSYNOPSIS_STATE_INFO;
typedef struct tagNET_OUT_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    long long lRealLoadHandle;
} tagNET_OUT_REALLOAD_OBJECTDATA;
typedef struct tagNET_OUT_REALLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    long long lRealLoadHandle;
} tagNET_OUT_REALLOAD_SYNOPSISSTATE;
typedef struct tagNET_IN_STOPLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
} tagNET_IN_STOPLOAD_OBJECTDATA;
typedef struct tagNET_IN_STOPLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
} tagNET_IN_STOPLOAD_SYNOPSISSTATE;
typedef struct tagNET_IN_SET_FILEPATHINFO {
    uint32_t dwSize;
    uint32_t nCount;
    tagNET_LOCALFILE_INFO* pFilePath;
    int nWaitTime;
} tagNET_IN_SET_FILEPATHINFO;
typedef struct tagNET_IN_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
} tagNET_IN_FIND_BUCKET_NAME;
typedef struct tagNET_BUCKET_NAME_INFO {
    char szBucketName[64];
    uint8_t byReserved[256];
} tagNET_BUCKET_NAME_INFO;
typedef struct tagNET_OUT_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_NAME_INFO* pstuBucketName;
    uint32_t nMaxNum;
} tagNET_OUT_FIND_BUCKET_NAME;
typedef struct tagNET_IN_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
    char szBucketName[64];
} tagNET_IN_FIND_BUCKET_FILE_NAME;
typedef struct tagNET_BUCKET_FILE_NAME_INFO {
    char szFileName[1024];
    uint8_t byReserved[256];
} tagNET_BUCKET_FILE_NAME_INFO;
typedef struct tagNET_OUT_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_FILE_NAME_INFO* pstuFileName;
    uint32_t nMaxNum;
} tagNET_OUT_FIND_BUCKET_FILE_NAME;

/* Query types: 0 source videos (__NET_SYNOPSIS_QUERY_VIDEO_PARAM), 1 synopsis */
/* videos (__NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM). */
typedef struct tagNET_IN_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    int emQueryType;
    void* pQueryParam;
    int nWaitTime;
} tagNET_IN_FIND_SYNOPSISFILE;
typedef struct tagNET_OUT_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    long long lFindHandle;
} tagNET_OUT_FIND_SYNOPSISFILE;

/* Condition bits: 0 the time range is used, 1 the file names are used. */
typedef struct __NET_SYNOPSIS_QUERY_VIDEO_PARAM {
    uint32_t dwSize;
    int nQueryMask;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFileName[10][260];
    int nFileNameNum;
} __NET_SYNOPSIS_QUERY_VIDEO_PARAM;
typedef struct __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM {
    uint32_t dwSize;
    uint32_t nTaskID;
} __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM;

/* The destination receives the search's file records. */
typedef struct tagNET_IN_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    int nReserved;
    void* pFileInfo;
    int nBufLen;
    int nWaitTime;
} tagNET_IN_FINDNEXT_SYNOPSISFILE;
typedef struct tagNET_OUT_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nRetFileCount;
} tagNET_OUT_FINDNEXT_SYNOPSISFILE;
typedef struct tagNET_OUT_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    long long lDownLoadHandle;
} tagNET_OUT_DOWNLOAD_SYNOPSISFILE;
typedef void (*fAddFileStateCallBack)(long lLoginID, long lAttachHandle, tagNET_CB_ADDFILE_STATE* pBuf, int nBufLen,
                                      long dwUser);
typedef struct tagNET_IN_ADDFILE_STATE {
    uint32_t dwSize;
    fAddFileStateCallBack cbAddFileState;
    long dwUser;
} tagNET_IN_ADDFILE_STATE;

/* The binary part is the object's snapshot file, when one was asked for. */
typedef int (*fVideoSynopsisObjData)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* pData, char* pBuf,
          uint32_t nBufLen, long long dwUser, void* pReserved);
typedef int (*fVideoSynopsisState)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_STATE_INFO* pStates, int nStateNum,
        long long dwUser, void* pReserved);
typedef struct tagNET_IN_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int bNeedPicFile;
    int nWaitTime;
    fVideoSynopsisObjData cbVideoSynopsisObjData;
    long long dwUser;
} tagNET_IN_REALLOAD_OBJECTDATA;
typedef struct tagNET_IN_REALLAOD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int nWaitTime;
    fVideoSynopsisState cbVideoSynopsisState;
    long long dwUser;
} tagNET_IN_REALLAOD_SYNOPSISSTATE;
typedef struct tagNET_IN_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbPosCallBack;
    long long dwUserData;
    int nWaitTime;
} tagNET_IN_DOWNLOAD_SYNOPSISFILE;

CLIENT_SDK_ASSERT(sizeof(tagNET_SynopsisFileInfo) == 340, "tagNET_SynopsisFileInfo");

CLIENT_SDK_API LLONG CLIENT_PlayBackBySynopsisFile(LLONG lLoginID, tagNET_SynopsisFileInfo* lpRecordFile,
                                                   void* hWnd, fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                   LLONG dwUser);

CLIENT_SDK_ASSERT(sizeof(tagNET_VSOBJECT_INFO) == 1596, "tagNET_VSOBJECT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOSYNOPSIS_OBJECT_DATA) == 812, "tagNET_VIDEOSYNOPSIS_OBJECT_DATA");

CLIENT_SDK_API BOOL CLIENT_AddVideoSynopsisTask(LLONG lLoginID, tagNET_IN_ADD_VIDEOSYNOPSIS* pstInParam,
                                                tagNET_OUT_ADD_VIDEOSYNOPSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_PreHandleVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* pstInParam,
                                                      tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_RunVideoSynopsisTask(LLONG lLoginID, tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* pstInParam,
                                                tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_PauseVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PAUSE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_RemoveVideoSynopsisTask(LLONG lLoginID, tagNET_IN_REMOVE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_QueryVideoSynopsisInfo(LLONG lLoginID, tagNET_IN_QUERY_VIDEOSYNOPSIS* pstInParam,
                                                  tagNET_OUT_QUERY_VIDEOSYNOPSIS* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_RealLoadObjectData(LLONG lLoginID, tagNET_IN_REALLOAD_OBJECTDATA* pstInParam,
                                              tagNET_OUT_REALLOAD_OBJECTDATA* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadObjectData(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_OBJECTDATA* pstInParam);
CLIENT_SDK_API BOOL CLIENT_RealLoadSynopsisState(LLONG lLoginID, tagNET_IN_REALLAOD_SYNOPSISSTATE* pstInParam,
                                                 tagNET_OUT_REALLOAD_SYNOPSISSTATE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadSynopsisState(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_SYNOPSISSTATE* pstInParam);
CLIENT_SDK_API BOOL CLIENT_FindSynopsisFile(LLONG lLoginID, tagNET_IN_FIND_SYNOPSISFILE* pstInParam,
                                            tagNET_OUT_FIND_SYNOPSISFILE* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_FindNextSynopsisFile(LLONG lFindHandle, tagNET_IN_FINDNEXT_SYNOPSISFILE* pstInParam,
                                                tagNET_OUT_FINDNEXT_SYNOPSISFILE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_SynopsisFindClose(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DownLoadSynosisFile(LLONG lLoginID, tagNET_IN_DOWNLOAD_SYNOPSISFILE* pstInParam,
                                               tagNET_OUT_DOWNLOAD_SYNOPSISFILE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadSynosisFile(LLONG lDownLoadHandle);
CLIENT_SDK_API BOOL CLIENT_SetFilePathInfo(LLONG lLoginID, tagNET_IN_SET_FILEPATHINFO* pstInParam);
CLIENT_SDK_API LLONG CLIENT_AttachAddFileState(LLONG lLoginID, tagNET_IN_ADDFILE_STATE* pstInParam,
                                               tagNET_OUT_ADDFILE_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachAddFileState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FindBucketName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_NAME* pstInParam,
                                          tagNET_OUT_FIND_BUCKET_NAME* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindBucketFileName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_FILE_NAME* pstInParam,
                                              tagNET_OUT_FIND_BUCKET_FILE_NAME* pstOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_VIDEOSYNOPSISSDK_H */
