// The caller's records of the video synopsis service: the task content
// (files, global scene, analysis module, rule), the task requests, the
// queries and their results, the live object and state subscriptions, the
// file searches, downloads and storage buckets. Each begins with its size;
// the module copies it member by member into a record of its own size.
#pragma once

#include <cstdint>

#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"

struct tagNET_LOCALFILE_INFO {
    uint32_t dwSize;
    char szFilePath[260];
};

// Protocol types 2 and 3 are the two device protocol generations.
struct tagNET_REMOTEFILE_INFO {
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
};

// File kind: nonzero a file on the device's own storage, 0 one on a remote device.
struct tagNET_FILEPATH_INFO {
    uint32_t dwSize;
    int bFileType;
    tagNET_LOCALFILE_INFO stuLocalFile;
    tagNET_REMOTEFILE_INFO stuRemoteFile;
};

// Staff types: 1 horizontal, 2 vertical, 3 any, 4 cross.
struct tagNET_STAFF_INFO {
    QX_POINT stuStartLocation;
    QX_POINT stuEndLocation;
    float nLenth;
    int emType;
};

// Area types: 1 ground, 2 horizontal, 3 vertical, 4 any.
struct tagNET_CALIBRATEAREA_INFO {
    uint8_t byReserved[88];
    uint32_t nCalibratePloygonAreaNum;
    QX_POINT stuCalibratePloygonArea[20];
    uint32_t nStaffNum;
    tagNET_STAFF_INFO stuStaffs[20];
    int emType;
};

struct tagNET_GLOBAL_INFO {
    uint32_t dwSize;
    char szSceneType[16];
    uint32_t nReserved;
    uint8_t byReserved[320];
    uint32_t nCalibrateAreaNum;
    tagNET_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int nJitter;
    int bDejitter;
};

struct tagNET_EXCLUDEREGION_INFO {
    uint32_t nPointNum;
    QX_POINT stuPoints[20];
};

struct tagNET_MODULE_INFO {
    uint32_t dwSize;
    uint8_t bSensitivity;
    uint8_t byReserved[3];
    uint32_t nDetectRegionPoint;
    QX_POINT stuDetectRegion[16];
    uint32_t nExcludeRegionNum;
    tagNET_EXCLUDEREGION_INFO stuExcludeRegion[10];
};

// Only the hour, minute and second of the two times are used.
struct tagNET_OBJFILTER_INFO {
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
};

// Output types: 0 none, 1 video summary, 2 synopsis video, 3 both. Sub
// types: 1 normal playback, 2 fast/slow playback.
struct tagNET_VIDEOSYNOPSISRULE_INFO {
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
    char* pszDetailRule; // the caller's buffer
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
};

struct tagNET_IN_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
};

// The count is the array's capacity on entry and the number returned after.
struct tagNET_OUT_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
};

struct tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
};

struct tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    int nWaitTime;
    char szTaskName[64];
};

struct tagNET_IN_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
};

struct tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nFiltID;
    uint32_t nTime;
};

// bPause: 1 pause, 0 resume.
struct tagNET_IN_PAUSE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int bPause;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
};

// Task kinds: 1 pre-handle task, 2 synopsis task.
struct tagNET_IN_REMOVE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
    int emTaskType;
};

// Query types: 0 tasks (tagNET_QUERY_VSTASK_INFO), 1 objects (tagNET_QUERY_VSOBJECT_INFO).
struct tagNET_IN_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int emQueryType;
    uint32_t nCount;
    uint32_t nBeginNumber;
    void* pQueryCondition;
    int nWaitTime;
};

struct tagNET_QUERY_VSTASK_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
};

struct tagNET_QUERY_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nObjectID;
    char szObjectType[736];
};

// The result array holds tagNET_VSTASK_INFO or tagNET_VSOBJECT_INFO records.
struct tagNET_OUT_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t nTotalCount;
    uint32_t nFoundCount;
    void* pResult;
    int nMaxCount;
};

struct tagNET_VSTASK_INFO {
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
};

struct tagNET_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    QX_MSG_OBJECT stuObjectInfo;
    tagNET_FILEPATH_INFO stuSnapshotFilePath;
    uint32_t nSnapshotFileSize;
};

// One object a running synopsis found, as its subscriber receives it.
struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagQX_MSG_OBJECT_EX2 stuObjectInfo;
};

// One task's state; the leading size stays 0.
struct tagNET_VIDEOSYNOPSIS_STATE_INFO {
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
};

// The binary part is the object's snapshot file, when one was asked for.
using fVideoSynopsisObjData = int (*)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* pData, char* pBuf,
                                      uint32_t nBufLen, long long dwUser, void* pReserved);
using fVideoSynopsisState = int (*)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_STATE_INFO* pStates, int nStateNum,
                                    long long dwUser, void* pReserved);

struct tagNET_IN_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int bNeedPicFile;
    int nWaitTime;
    fVideoSynopsisObjData cbVideoSynopsisObjData;
    long long dwUser;
};

struct tagNET_IN_REALLAOD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int nWaitTime;
    fVideoSynopsisState cbVideoSynopsisState;
    long long dwUser;
};

struct tagNET_OUT_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    long long lRealLoadHandle;
};

struct tagNET_OUT_REALLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    long long lRealLoadHandle;
};

struct tagNET_IN_STOPLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
};

struct tagNET_IN_STOPLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
};

struct tagNET_IN_SET_FILEPATHINFO {
    uint32_t dwSize;
    uint32_t nCount;
    tagNET_LOCALFILE_INFO* pFilePath;
    int nWaitTime;
};

struct tagNET_IN_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
};

struct tagNET_BUCKET_NAME_INFO {
    char szBucketName[64];
    uint8_t byReserved[256];
};

struct tagNET_OUT_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_NAME_INFO* pstuBucketName;
    uint32_t nMaxNum;
};

struct tagNET_IN_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
    char szBucketName[64];
};

struct tagNET_BUCKET_FILE_NAME_INFO {
    char szFileName[1024];
    uint8_t byReserved[256];
};

struct tagNET_OUT_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_FILE_NAME_INFO* pstuFileName;
    uint32_t nMaxNum;
};

// Query types: 0 source videos (__NET_SYNOPSIS_QUERY_VIDEO_PARAM), 1 synopsis
// videos (__NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM).
struct tagNET_IN_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    int emQueryType;
    void* pQueryParam;
    int nWaitTime;
};

struct tagNET_OUT_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    long long lFindHandle;
};

// Condition bits: 0 the time range is used, 1 the file names are used.
struct __NET_SYNOPSIS_QUERY_VIDEO_PARAM {
    uint32_t dwSize;
    int nQueryMask;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFileName[10][260];
    int nFileNameNum;
};

struct __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM {
    uint32_t dwSize;
    uint32_t nTaskID;
};

// The destination receives the search's file records.
struct tagNET_IN_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    int nReserved;
    void* pFileInfo;
    int nBufLen;
    int nWaitTime;
};

struct tagNET_OUT_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nRetFileCount;
};

struct tagNET_IN_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbPosCallBack;
    long long dwUserData;
    int nWaitTime;
};

struct tagNET_OUT_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    long long lDownLoadHandle;
};
