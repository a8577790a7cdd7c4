/* The records of FileStreamSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_FILESTREAMRECORDSSDK_H
#define STROVIN_DEVICESDK_FILESTREAMRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ClientRecordsSdk.h"

/* A recorded file to open: by file name (emFindType 1) or by the record. */
typedef struct __NET_IN_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int emFindType;
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    uint32_t dwFrameTypeMask; /* bit 0: motion frames */
} __NET_IN_FIND_FRAMEINFO_PRAM;
typedef struct __NET_OUT_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    LLONG lFindHandle;
} __NET_OUT_FIND_FRAMEINFO_PRAM;
typedef struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int nFramesCount;
} __NET_IN_FINDNEXT_FRAMEINFO_PRAM;
/* The motion grid of one frame (18 rows of 22 cells). */
typedef struct __NET_MOTION_FRAME_INFO {
    uint32_t dwSize;
    NET_TIME stuPts;
    int nRows;
    int nCols;
    uint8_t byMotionData[32][32];
} __NET_MOTION_FRAME_INFO;
typedef struct __NET_FILE_FRAME_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int16_t emStreamType; /* 0 main, 1-3 extra streams */
    int16_t bMotionFrame; /* 1 when pstuMotionFrame was filled */
    __NET_MOTION_FRAME_INFO* pstuMotionFrame; /* the caller's */
} __NET_FILE_FRAME_INFO;
typedef struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    __NET_FILE_FRAME_INFO* pstuFrameInfo; /* stride: the first record's dwSize */
    int nMaxFrameInfoNum;
    int nRetFrameInfoNum;
} __NET_OUT_FINDNEXT_FRAMEINFO_PRAM;
typedef struct tagNET_FILE_STREAM_TAG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
} tagNET_FILE_STREAM_TAG_INFO;
typedef struct tagNET_IN_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
    int nArrayCount;
    tagNET_FILE_STREAM_TAG_INFO* pstuTagInfo;
} tagNET_IN_FILE_STREAM_TAGS_INFO;
typedef struct tagNET_OUT_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
} tagNET_OUT_FILE_STREAM_TAGS_INFO;
/* emType 0 unknown, 1 normal, 2 alarm, 3 detection. */
typedef struct tagNET_FILE_STREAM_TAG_INFO_EX {
    uint32_t dwSize;
    NET_TIME stuTime;
    int nMillisecond;
    int nSequence;
    char szContext[64];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emType;
    char szUserName[32];
    char szChannelName[64];
} tagNET_FILE_STREAM_TAG_INFO_EX;
typedef struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
} tagNET_IN_FILE_STREAM_GET_TAGS_INFO;
typedef struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
    int nMaxNumber;
    int nRetTagsCount;
    tagNET_FILE_STREAM_TAG_INFO_EX* pstuTagInfoEx;
} tagNET_OUT_FILE_STREAM_GET_TAGS_INFO;
typedef struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO {
    uint32_t dwSize;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
} tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO;
typedef struct NET_MOTIONMATCH_POINT {
    int16_t nX;
    int16_t nY;
} NET_MOTIONMATCH_POINT;
typedef struct tagNET_IN_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int emFindType; /* 1 by file name, else by the record */
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    int nRegionNum;
    NET_MOTIONMATCH_POINT stuRegion[20];
} tagNET_IN_MOTIONMATCH_PARAM;
typedef struct NET_MOTIONMATCH_TIME_SECTION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} NET_MOTIONMATCH_TIME_SECTION;
typedef struct tagNET_OUT_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int nTimeSectionNum;
    NET_MOTIONMATCH_TIME_SECTION stuTimeSection[128];
} tagNET_OUT_MOTIONMATCH_PARAM;
typedef struct tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK {
    uint32_t dwSize;
    const char* pszDeviceID;
    int* pnChannels;
    int nChannelCount;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK;
typedef struct tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK {
    uint32_t dwSize;
    uint32_t* pnTaskIDs;
    int nTaskCount;
} tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK;
typedef struct tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK {
    uint32_t dwSize;
} tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK;
/* nState 0 normal, 1 running, 2 finished, 3 failed. */
typedef struct tagQX_RECORD_BACKUP_RESTORE_TASK {
    uint32_t dwSize;
    uint32_t nTaskID;
    char szDeviceID[128];
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nState;
} tagQX_RECORD_BACKUP_RESTORE_TASK;
typedef struct tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK {
    uint32_t dwSize;
    tagQX_RECORD_BACKUP_RESTORE_TASK* pTasks; /* stride: the first element's dwSize */
    int nMaxCount;
    int nReturnCount;
} tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK;
/* Conditions of a multi-file download (tagNET_DOWNLOADFILE_INFO and its
 * progress callback stand in ClientSdk.h); the progress callback names the
 * file or condition by its id. */
typedef struct tagNET_DOWNLOAD_CONDITION_INFO {
    uint32_t dwSize;
    uint32_t nID; /* reported back with the condition's progress */
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nTimeType; /* 0 snapshot time, 1 storage time */
    int nDataType; /* 0 recordings, 1 pictures */
    char szLocalFile[260];
} tagNET_DOWNLOAD_CONDITION_INFO;
typedef struct tagNET_OUT_DOWNLOAD_MULTI_FILE {
    uint32_t dwSize;
    LLONG lDownLoadHandle;
} tagNET_OUT_DOWNLOAD_MULTI_FILE;

typedef struct tagNET_IN_DOWNLOAD_MULTI_FILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbDownLoadPos;
    LLONG dwUserData;
    int emDownloadType;
    int nConditionCount;
    tagNET_DOWNLOAD_CONDITION_INFO* pConditionInfos;
} tagNET_IN_DOWNLOAD_MULTI_FILE;

#endif /* STROVIN_DEVICESDK_FILESTREAMRECORDSSDK_H */
