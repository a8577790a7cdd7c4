/* Files on the device: remote file management, uploads and downloads of files, configuration
 * files, multi-file downloads and record backup. */
#ifndef STROVIN_DEVICESDK_FILESSDK_H
#define STROVIN_DEVICESDK_FILESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_DOWNLOADFILE_INFO {
    uint32_t dwSize;
    uint32_t nFileID;
    uint32_t nChannelID;
    char szRemoteFile[260];
    char szLocalFile[260];
} tagNET_DOWNLOADFILE_INFO;
typedef void (*fMultiFileDownLoadPosCB)(long lDownLoadHandle, uint32_t value1, uint32_t value2, int position,
                                        int state, long dwUser, long reserved);

// Files of the device's own file system.
CLIENT_SDK_API BOOL CLIENT_CreateRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RemoveRemoteFiles(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RenameRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ListRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_UploadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetFileAttribute(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadPieceFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);

// Files to and from the device by transfer type (upgrade file, lists,
// backup file): a transfer handle, or TRUE/FALSE for the types that take one.
typedef void (*fTransFileCallBack)(LLONG lHandle, int nTransType, int nState, int nSendSize, int nTotalSize,
                                   LLONG dwUser);

CLIENT_SDK_API LLONG CLIENT_FileTransmit(LLONG lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                         fTransFileCallBack cbTransFile, LLONG dwUserData, int waittime);

typedef void (*fUploadFileCallBack)(long lUploadHandle, int nTotalSize, int nSendSize, long dwUser);

CLIENT_SDK_API LLONG CLIENT_StartUploadRemoteFile(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                  fUploadFileCallBack cbUploadFile, long dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadRemoteFile(LLONG lUploadFileHandle);

/* Progress of an export or import: handle, total, count or state, user value. */
typedef void (*fConfigFileProgress)(LLONG lHandle, uint32_t dwTotalSize, uint32_t dwCount, LLONG dwUser);

CLIENT_SDK_API LLONG CLIENT_ExportConfigFile(LLONG lLoginID, int emConfigFileType, char* szSavedFilePath,
                                             fConfigFileProgress cbDownLoadPos, LLONG dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopExportCfgFile(LLONG lExportHandle);

/* `param` is reserved. */
CLIENT_SDK_API LLONG CLIENT_ImportConfigFile(LLONG lLoginID, char* szFileName, fConfigFileProgress cbUploadPos,
                                             LLONG dwUserData, unsigned int param);
CLIENT_SDK_API BOOL CLIENT_StopImportCfgFile(LLONG lImportHandle);
CLIENT_SDK_API BOOL CLIENT_ImportConfigFileJson(LLONG lLoginID, char* pSendBuf, int nSendBufLen, void* reserved,
                                                int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ExportConfigFileJson(LLONG lLoginID, char* pOutBuffer, int maxlen, int* pRetlen,
                                                void* reserved, int nWaitTime);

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

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK) == 80, "tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK) == 24,
                  "tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_RECORD_BACKUP_RESTORE_TASK) == 192, "tagQX_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK) == 24,
                  "tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DOWNLOAD_MULTI_FILE) == 48, "tagNET_IN_DOWNLOAD_MULTI_FILE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DOWNLOAD_MULTI_FILE) == 16, "tagNET_OUT_DOWNLOAD_MULTI_FILE");

CLIENT_SDK_API BOOL CLIENT_DownLoadMultiFile(LLONG lLoginID, const struct tagNET_IN_DOWNLOAD_MULTI_FILE* pInParam,
                                             struct tagNET_OUT_DOWNLOAD_MULTI_FILE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopLoadMultiFile(LLONG lDownLoadHandle);
CLIENT_SDK_API LLONG CLIENT_StartRecordBackupRestore(LLONG lLoginID);

/* Returns nothing; a failure is the last error. */
CLIENT_SDK_API void CLIENT_StopRecordBackupRestore(LLONG lRestoreID);
CLIENT_SDK_API BOOL CLIENT_AddRecordBackupRestoreTask(LLONG lRestoreID,
                                                      const struct tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RemoveRecordBackupRestoreTask(
    LLONG lRestoreID, const struct tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK* pInParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordBackupRestoreTask(LLONG lRestoreID,
                                                        const struct tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                                        struct tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK* pOutParam,
                                                        int nWaitTime);

typedef struct tagNET_IN_GET_RINGFILELIST {
    uint32_t dwSize;
} tagNET_IN_GET_RINGFILELIST;
typedef struct tagNET_OUT_GET_RINGFILELIST {
    uint32_t dwSize;
    int nRingFileNum;
    char szRingFile[64][64];
} tagNET_OUT_GET_RINGFILELIST;

CLIENT_SDK_API BOOL CLIENT_GetRingFileList(LLONG lLoginID, struct tagNET_IN_GET_RINGFILELIST* pstuInParam,
                                           struct tagNET_OUT_GET_RINGFILELIST* pstuOutParam, int nWaitTime);

/* A black or white list downloaded into a local file. */
typedef struct QXDEV_LOAD_BLACKWHITE_LIST_INFO {
    char szFile[240];
    uint8_t byFileType; /* 0 black list, 1 white list */
    char reserved[127];
} QXDEV_LOAD_BLACKWHITE_LIST_INFO;
typedef struct tagNET_IN_MANUAL_UPLOAD_PICTURE {
    uint32_t dwSize;
    /* 0 client, 1 FTP server. */
    uint32_t emTargetType;
    char szClientIP[16];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagNET_IN_MANUAL_UPLOAD_PICTURE;
typedef struct tagNET_OUT_MANUAL_UPLOAD_PICTURE {
    uint32_t dwSize;
} tagNET_OUT_MANUAL_UPLOAD_PICTURE;
typedef struct tagNET_DELIVERY_FILE_INFO {
    /* 1 video, 2 image. */
    int emFileType;
    char szFileURL[128];
    int nImageSustain;
    uint8_t byReserved[1024];
} tagNET_DELIVERY_FILE_INFO;
typedef struct tagNET_CTRL_DELIVERY_FILE {
    uint32_t dwSize;
    int nPort;
    /* 1 once, 2 repeat. */
    int emPlayMode;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileCount;
    tagNET_DELIVERY_FILE_INFO stuFileInfo[128];
} tagNET_CTRL_DELIVERY_FILE;
typedef struct tagQX_IN_LIST_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int bFileNameOnly;
    /* 0 no condition, 1 voice files; any other value is invalid. */
    int emCondition;
} tagQX_IN_LIST_REMOTE_FILE;
typedef struct tagQX_REMOTE_FILE_INFO {
    uint32_t dwSize;
    int bDirectory;
    char szPath[260];
    NET_TIME stuCreateTime;
    NET_TIME stuModifyTime;
    int64_t nFileSize;
    char szFileType[64];
} tagQX_REMOTE_FILE_INFO;
typedef struct tagQX_OUT_LIST_REMOTE_FILE {
    uint32_t dwSize;
    tagQX_REMOTE_FILE_INFO* pstuFiles;
    int nMaxFileCount;
    int nRetFileCount;
} tagQX_OUT_LIST_REMOTE_FILE;
typedef struct tagQX_IN_CREATE_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszPath;
    int nReserved;
} tagQX_IN_CREATE_REMOTE_FILE;
typedef struct tagQX_IN_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
    const char** ppszFiles;
    int nFileCount;
} tagQX_IN_REMOVE_REMOTE_FILES;
typedef struct tagQX_IN_RENAME_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszOldName;
    const char* pszNewName;
} tagQX_IN_RENAME_REMOTE_FILE;
typedef struct tagQX_IN_SET_FILEATTRIBUTE {
    uint32_t dwSize;
    uint32_t nDisk;
    uint32_t nPartition;
    uint32_t nCluster;
    int emAction;
    char szValue[64];
} tagQX_IN_SET_FILEATTRIBUTE;
typedef struct tagNET_IN_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    char szFileName[260];
    uint32_t nOffset;
    uint32_t nNeedLength;
} tagNET_IN_DOWNLOAD_PIECE_FILE;
typedef struct tagNET_OUT_DOWNLOAD_PIECE_FILE {
    uint32_t dwSize;
    uint32_t nFileLength;
    uint32_t nPacketLength;
    char* szBuffer;
    uint32_t nBufferLen;
} tagNET_OUT_DOWNLOAD_PIECE_FILE;
typedef struct tagQX_IN_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszFileDst;
} tagQX_IN_DOWNLOAD_REMOTE_FILE;
typedef struct tagQX_IN_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
    const char* pszFileSrc;
    const char* pszFileDst;
    /* May be null. */
    const char* pszFolderDst;
    /* 0 sends the whole file in one request. */
    uint32_t nPacketLen;
} tagQX_IN_UPLOAD_REMOTE_FILE;

/* The outputs of these operations carry only their size; nothing reads or
 * writes them. */
typedef struct tagQX_OUT_CREATE_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_CREATE_REMOTE_FILE;
typedef struct tagQX_OUT_REMOVE_REMOTE_FILES {
    uint32_t dwSize;
} tagQX_OUT_REMOVE_REMOTE_FILES;
typedef struct tagQX_OUT_RENAME_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_RENAME_REMOTE_FILE;
typedef struct tagQX_OUT_SET_FILEATTRIBUTE {
    uint32_t dwSize;
} tagQX_OUT_SET_FILEATTRIBUTE;
typedef struct tagQX_OUT_DOWNLOAD_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_DOWNLOAD_REMOTE_FILE;
typedef struct tagQX_OUT_UPLOAD_REMOTE_FILE {
    uint32_t dwSize;
} tagQX_OUT_UPLOAD_REMOTE_FILE;
typedef struct QX_FILE_DOWNLOAD {
    const char* szRemoteFile;
    const char* szLocalFile;
} QX_FILE_DOWNLOAD;
typedef struct QX_FILE_UPLOAD {
    const char* szFileName;
    /* The bytes of this request: kept, never written into the text. */
    const char* pData;
    uint32_t nFileLength;
    /* Destination folder; null sends no "Path". */
    const char* szPath;
} QX_FILE_UPLOAD;

#endif /* STROVIN_DEVICESDK_FILESSDK_H */
