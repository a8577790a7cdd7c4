/* Multi-file downloads, the frame information and tags of a recorded file
 * stream, motion matching, and record backup and restore sessions.
 * Included by ClientSdk.h. Every handle below is the one its start or find
 * function wrote; an unknown or closed handle fails with 0x80000004. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_FILESTREAMSDK_H
#define STROVIN_DEVICESDK_FILESTREAMSDK_H

#include "devicesdk/FileStreamRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(__NET_IN_FIND_FRAMEINFO_PRAM) == 468, "__NET_IN_FIND_FRAMEINFO_PRAM");
CLIENT_SDK_ASSERT(sizeof(__NET_OUT_FINDNEXT_FRAMEINFO_PRAM) == 24, "__NET_OUT_FINDNEXT_FRAMEINFO_PRAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILE_STREAM_TAGS_INFO) == 16, "tagNET_IN_FILE_STREAM_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_FILE_STREAM_GET_TAGS_INFO) == 24, "tagNET_OUT_FILE_STREAM_GET_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO) == 164, "tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MOTIONMATCH_PARAM) == 548, "tagNET_IN_MOTIONMATCH_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MOTIONMATCH_PARAM) == 6152, "tagNET_OUT_MOTIONMATCH_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK) == 80, "tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK) == 24,
                  "tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_RECORD_BACKUP_RESTORE_TASK) == 192, "tagQX_RECORD_BACKUP_RESTORE_TASK");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK) == 24,
                  "tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK");

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DOWNLOAD_MULTI_FILE) == 48, "tagNET_IN_DOWNLOAD_MULTI_FILE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DOWNLOAD_MULTI_FILE) == 16, "tagNET_OUT_DOWNLOAD_MULTI_FILE");

/* Named for the library's own compile, which has its own definitions. */
struct tagNET_IN_DOWNLOAD_MULTI_FILE;
struct tagNET_OUT_DOWNLOAD_MULTI_FILE;

/* ---- Several recorded files in one download; the output carries its handle ---- */
CLIENT_SDK_API BOOL CLIENT_DownLoadMultiFile(LLONG lLoginID, const struct tagNET_IN_DOWNLOAD_MULTI_FILE* pInParam,
                                             struct tagNET_OUT_DOWNLOAD_MULTI_FILE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopLoadMultiFile(LLONG lDownLoadHandle);

/* ---- A recorded file stream: the find writes its handle into the output ---- */
CLIENT_SDK_API BOOL CLIENT_FindFrameInfo(LLONG lLoginID, const struct __NET_IN_FIND_FRAMEINFO_PRAM* pInParam,
                                         struct __NET_OUT_FIND_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindNextFrameInfo(LLONG lFindHandle, const struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM* pInParam,
                                             struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamSetTags(LLONG lFindHandle, const struct tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                             struct tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamGetTags(LLONG lFindHandle,
                                             const struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO* pInParam,
                                             struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamClearTags(LLONG lFindHandle,
                                               const struct tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                               struct tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamFilterTags(LLONG lFindHandle,
                                                const struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* pInParam,
                                                struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindFrameInfoClose(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_FileStreamMotionMatch(LLONG lLoginID, const struct tagNET_IN_MOTIONMATCH_PARAM* pInParam,
                                                 struct tagNET_OUT_MOTIONMATCH_PARAM* pOutParam, int nWaitTime);

/* ---- Record backup and restore sessions (0 on failure, the cause as last error) ---- */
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

#endif /* STROVIN_DEVICESDK_FILESTREAMSDK_H */
