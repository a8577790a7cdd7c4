// Multi-file downloads, the frame information and tags of a recorded file
// stream, motion matching, and record backup and restore sessions. The
// handles are the modules' own: they look them up and refuse the unknown.
#include "ExportFrame.h"
#include "Modules.h"
#include "media/record/FileOPerate.h"
#include "media/record/RecBakRestoreMdl.h"

using namespace apiframe;
using apimodules::MediaFiles;
using apimodules::RecBakRestore;

// TRUE when the module returned a download; it stored the cause otherwise.
BOOL CLIENT_DownLoadMultiFile(LLONG lLoginID, const tagNET_IN_DOWNLOAD_MULTI_FILE* pInParam,
                              tagNET_OUT_DOWNLOAD_MULTI_FILE* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DownLoadMultiFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsVerdict>(API_CALL("CLIENT_DownLoadMultiFile"), lLoginID, Bridge::None, NoBridge{}, [&]() -> long {
        return MediaFiles().DownLoadMultiFile(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_StopLoadMultiFile(LLONG lDownLoadHandle)
{
    API_ENTER("Enter CLIENT_StopLoadMultiFile. [lDownLoadHandle=%ld.]", lDownLoadHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopLoadMultiFile"),
                          [&]() -> long { return MediaFiles().StopLoadMultiFile(lDownLoadHandle); });
}

BOOL CLIENT_FindFrameInfo(LLONG lLoginID, const __NET_IN_FIND_FRAMEINFO_PRAM* pInParam,
                          __NET_OUT_FIND_FRAMEINFO_PRAM* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_FindFrameInfo. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_FindFrameInfo"), lLoginID, Bridge::None, NoBridge{}, [&]() -> long {
        return MediaFiles().FindFramInfo(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_FileStreamMotionMatch(LLONG lLoginID, const tagNET_IN_MOTIONMATCH_PARAM* pInParam,
                                  tagNET_OUT_MOTIONMATCH_PARAM* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_FileStreamMotionMatch. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_FileStreamMotionMatch"), lLoginID, Bridge::None, NoBridge{},
                           [&]() -> long {
                               return MediaFiles().FileStreamMotionMatch(lLoginID, pInParam, pOutParam, nWaitTime);
                           });
}

// The functions on an open file stream: the module finds the handle.
#define FILE_STREAM_EXPORT(name, In, Out, operation)                                                               \
    BOOL CLIENT_##name(LLONG lFindHandle, const In* pInParam, Out* pOutParam, int nWaitTime)                       \
    {                                                                                                              \
        API_ENTER("Enter CLIENT_" #name ". [lFindHandle=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",           \
                  lFindHandle, Ptr(pInParam), Ptr(pOutParam), nWaitTime);                                          \
        return Direct<AsBool>(API_CALL("CLIENT_" #name), [&]() -> long {                                           \
            return MediaFiles().operation(lFindHandle, pInParam, pOutParam, nWaitTime);                           \
        });                                                                                                        \
    }
FILE_STREAM_EXPORT(FindNextFrameInfo, __NET_IN_FINDNEXT_FRAMEINFO_PRAM, __NET_OUT_FINDNEXT_FRAMEINFO_PRAM,
                   FindNextFramInfo)
FILE_STREAM_EXPORT(FileStreamSetTags, tagNET_IN_FILE_STREAM_TAGS_INFO, tagNET_OUT_FILE_STREAM_TAGS_INFO,
                   FileStreamSetTags)
FILE_STREAM_EXPORT(FileStreamGetTags, tagNET_IN_FILE_STREAM_GET_TAGS_INFO, tagNET_OUT_FILE_STREAM_GET_TAGS_INFO,
                   FileStreamGetTags)
FILE_STREAM_EXPORT(FileStreamClearTags, tagNET_IN_FILE_STREAM_TAGS_INFO, tagNET_OUT_FILE_STREAM_TAGS_INFO,
                   FileStreamClearTags)
FILE_STREAM_EXPORT(FileStreamFilterTags, tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO, tagNET_OUT_FILE_STREAM_GET_TAGS_INFO,
                   FileStreamFilterTags)
#undef FILE_STREAM_EXPORT

BOOL CLIENT_FindFrameInfoClose(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_FindFrameInfoClose. [lFindHandle=%ld.]", lFindHandle);
    return Direct<AsBool>(API_CALL("CLIENT_FindFrameInfoClose"),
                          [&]() -> long { return MediaFiles().FindFramInfoClose(lFindHandle); });
}

LLONG CLIENT_StartRecordBackupRestore(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_StartRecordBackupRestore. [lLoginID=%ld.]", lLoginID);
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartRecordBackupRestore"), lLoginID, Bridge::None, NoBridge{},
                             [&]() -> long { return RecBakRestore().Start(lLoginID); });
}

void CLIENT_StopRecordBackupRestore(LLONG lRestoreID)
{
    API_ENTER("Enter CLIENT_StopRecordBackupRestore. [lRestoreID=%ld.]", lRestoreID);
    const int result = RecBakRestore().Stop(lRestoreID);
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    Leave(API_CALL("CLIENT_StopRecordBackupRestore"), "Leave CLIENT_StopRecordBackupRestore.");
}

BOOL CLIENT_AddRecordBackupRestoreTask(LLONG lRestoreID, const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                       int nWaitTime)
{
    API_ENTER("Enter CLIENT_AddRecordBackupRestoreTask. [lRestoreID=%ld, pInParam=%p, nWaitTime=%d.]", lRestoreID,
              Ptr(pInParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_AddRecordBackupRestoreTask"),
                          [&]() -> long { return RecBakRestore().AddTask(lRestoreID, pInParam, nWaitTime); });
}

BOOL CLIENT_RemoveRecordBackupRestoreTask(LLONG lRestoreID, const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                          int nWaitTime)
{
    API_ENTER("Enter CLIENT_RemoveRecordBackupRestoreTask. [lRestoreID=%ld, pInParam=%p, nWaitTime=%d.]", lRestoreID,
              Ptr(pInParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_RemoveRecordBackupRestoreTask"),
                          [&]() -> long { return RecBakRestore().RemoveTask(lRestoreID, pInParam, nWaitTime); });
}

BOOL CLIENT_QueryRecordBackupRestoreTask(LLONG lRestoreID, const tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                         tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryRecordBackupRestoreTask. [lRestoreID=%ld, pInParam=%p, pOutParam=%p, "
              "nWaitTime=%d.]",
              lRestoreID, Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_QueryRecordBackupRestoreTask"), [&]() -> long {
        return RecBakRestore().GetTasks(lRestoreID, pInParam, pOutParam, nWaitTime);
    });
}
