// Video synopsis: tasks added, prepared, run, paused, resumed, removed and
// queried; live objects and task states; source paths and their add-file
// state; synopsis files found, downloaded and listed. Load, find, download
// and attach handles are the module's own and pass on unchecked.
#include "intelligent/VideoSynopsis.h"

#include <cstddef>

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::Synopsis;

namespace {

template <class Form, class Op>
typename Form::Result onLogin(const char* name, int line, LLONG login, const void* in, const void* out, Op op)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", name, login, in, out);
    return OnLogin<Form>(Call{name, line}, login, Bridge::None, NoBridge{}, op);
}

// A selector member of a caller's record, read only where the size it
// declares holds it whole; `absent` for a missing or too short record.
template <class T>
int selectorOf(const T* record, int T::*member, int absent)
{
    if (!record) return absent;
    const auto* bytes = reinterpret_cast<const char*>(record);
    const size_t end = reinterpret_cast<const char*>(&(record->*member)) - bytes + sizeof(int);
    return record->dwSize >= end ? record->*member : absent;
}

// A selector no operation answers.
BOOL unknownSelector()
{
    g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_AddVideoSynopsisTask(LLONG lLoginID, tagNET_IN_ADD_VIDEOSYNOPSIS* pstInParam,
                                                tagNET_OUT_ADD_VIDEOSYNOPSIS* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_AddVideoSynopsisTask", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().addTask(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_PreHandleVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* pstInParam,
                                                      tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_PreHandleVideoSynopsisTask", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().preTask(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_RunVideoSynopsisTask(LLONG lLoginID, tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* pstInParam,
                                                tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_RunVideoSynopsisTask", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().runTask(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_PauseVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PAUSE_VIDEOSYNOPSIS* pstInParam)
{
    return onLogin<AsVerdict>("CLIENT_PauseVideoSynopsisTask", __LINE__, lLoginID, pstInParam, nullptr, [&] {
        // Without a record, or one too short for the selector, the pause
        // answers it as missing.
        const int selector = selectorOf(pstInParam, &tagNET_IN_PAUSE_VIDEOSYNOPSIS::bPause, 1);
        if (selector == 1) return Synopsis().pauseTask(lLoginID, pstInParam);
        if (selector == 0) return Synopsis().resumeTask(lLoginID, pstInParam);
        return unknownSelector();
    });
}

CLIENT_SDK_API BOOL CLIENT_RemoveVideoSynopsisTask(LLONG lLoginID, tagNET_IN_REMOVE_VIDEOSYNOPSIS* pstInParam)
{
    return onLogin<AsVerdict>("CLIENT_RemoveVideoSynopsisTask", __LINE__, lLoginID, pstInParam, nullptr,
                              [&] { return Synopsis().removeTask(lLoginID, pstInParam); });
}

CLIENT_SDK_API BOOL CLIENT_QueryVideoSynopsisInfo(LLONG lLoginID, tagNET_IN_QUERY_VIDEOSYNOPSIS* pstInParam,
                                                  tagNET_OUT_QUERY_VIDEOSYNOPSIS* pstuOutParam)
{
    return onLogin<AsVerdict>("CLIENT_QueryVideoSynopsisInfo", __LINE__, lLoginID, pstInParam, pstuOutParam, [&] {
        if (!pstInParam || !pstuOutParam) {
            g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
            return 0;
        }
        const int type = selectorOf(pstInParam, &tagNET_IN_QUERY_VIDEOSYNOPSIS::emQueryType, -1);
        if (type == 0) return Synopsis().queryTaskInfo(lLoginID, pstInParam, pstuOutParam);
        if (type == 1) return Synopsis().queryObjInfo(lLoginID, pstInParam, pstuOutParam);
        return unknownSelector();
    });
}

CLIENT_SDK_API BOOL CLIENT_RealLoadObjectData(LLONG lLoginID, tagNET_IN_REALLOAD_OBJECTDATA* pstInParam,
                                              tagNET_OUT_REALLOAD_OBJECTDATA* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_RealLoadObjectData", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().RealLoadObjectData(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_StopLoadObjectData(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_OBJECTDATA* pstInParam)
{
    API_ENTER("Enter CLIENT_StopLoadObjectData. [lRealLoadHandle=%ld, pstInParam=%p.]", lRealLoadHandle,
              Ptr(pstInParam));
    return Direct<AsBool>(API_CALL("CLIENT_StopLoadObjectData"),
                          [&] { return Synopsis().StopLoadObjectData(lRealLoadHandle, pstInParam); });
}

CLIENT_SDK_API BOOL CLIENT_RealLoadSynopsisState(LLONG lLoginID, tagNET_IN_REALLAOD_SYNOPSISSTATE* pstInParam,
                                                 tagNET_OUT_REALLOAD_SYNOPSISSTATE* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_RealLoadSynopsisState", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().RealLoadSynopsisState(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_StopLoadSynopsisState(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_SYNOPSISSTATE* pstInParam)
{
    API_ENTER("Enter CLIENT_StopLoadSynopsisState. [lRealLoadHandle=%ld, pstInParam=%p.]", lRealLoadHandle,
              Ptr(pstInParam));
    return Direct<AsBool>(API_CALL("CLIENT_StopLoadSynopsisState"),
                          [&] { return Synopsis().StopLoadSynopsisState(lRealLoadHandle, pstInParam); });
}

CLIENT_SDK_API BOOL CLIENT_FindSynopsisFile(LLONG lLoginID, tagNET_IN_FIND_SYNOPSISFILE* pstInParam,
                                            tagNET_OUT_FIND_SYNOPSISFILE* pstuOutParam)
{
    return onLogin<AsVerdict>("CLIENT_FindSynopsisFile", __LINE__, lLoginID, pstInParam, pstuOutParam,
                              [&] { return Synopsis().FindSynopsisFile(lLoginID, pstInParam, pstuOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_FindNextSynopsisFile(LLONG lFindHandle, tagNET_IN_FINDNEXT_SYNOPSISFILE* pstInParam,
                                                tagNET_OUT_FINDNEXT_SYNOPSISFILE* pstOutParam)
{
    API_LOG(3, 0, "Enter CLIENT_FindNextSynopsisFile. [lFindHandle=%ld, pstInParam=%p, pstOutParam=%p.]", lFindHandle,
            Ptr(pstInParam), Ptr(pstOutParam));
    // The module stores its own error; a negative count is only FALSE here.
    return Direct<AsVerdict>(API_CALL("CLIENT_FindNextSynopsisFile"), [&] {
        return Synopsis().FindNextFile(lFindHandle, pstInParam, pstOutParam) >= 0 ? 1 : 0;
    });
}

CLIENT_SDK_API BOOL CLIENT_SynopsisFindClose(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_SynopsisFindClose. [lFindHandle=%ld.]", lFindHandle);
    return Direct<AsBool>(API_CALL("CLIENT_SynopsisFindClose"), [&] { return Synopsis().FindClose(lFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_DownLoadSynosisFile(LLONG lLoginID, tagNET_IN_DOWNLOAD_SYNOPSISFILE* pstInParam,
                                               tagNET_OUT_DOWNLOAD_SYNOPSISFILE* pstOutParam)
{
    return onLogin<AsVerdict>("CLIENT_DownLoadSynosisFile", __LINE__, lLoginID, pstInParam, pstOutParam,
                              [&] { return Synopsis().DownLoadSynosisFile(lLoginID, pstInParam, pstOutParam); });
}

CLIENT_SDK_API BOOL CLIENT_StopLoadSynosisFile(LLONG lDownLoadHandle)
{
    API_ENTER("Enter CLIENT_StopLoadSynosisFile. [lDownLoadHandle=%ld.]", lDownLoadHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopLoadSynosisFile"),
                          [&] { return Synopsis().StopLoadSynosisFile(lDownLoadHandle); });
}

CLIENT_SDK_API BOOL CLIENT_SetFilePathInfo(LLONG lLoginID, tagNET_IN_SET_FILEPATHINFO* pstInParam)
{
    return onLogin<AsVerdict>("CLIENT_SetFilePathInfo", __LINE__, lLoginID, pstInParam, nullptr,
                              [&] { return Synopsis().SetFilePathInfo(lLoginID, pstInParam); });
}

CLIENT_SDK_API LLONG CLIENT_AttachAddFileState(LLONG lLoginID, tagNET_IN_ADDFILE_STATE* pstInParam,
                                               tagNET_OUT_ADDFILE_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachAddFileState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachAddFileState"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return Synopsis().AttachAddFileState(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachAddFileState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachAddFileState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_DetachAddFileState"),
                             [&] { return Synopsis().DetachAddFileState(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_FindBucketName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_NAME* pstInParam,
                                          tagNET_OUT_FIND_BUCKET_NAME* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_FindBucketName. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_FindBucketName"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return Synopsis().FindBucketNameInfo(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_FindBucketFileName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_FILE_NAME* pstInParam,
                                              tagNET_OUT_FIND_BUCKET_FILE_NAME* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_FindBucketFileName. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_FindBucketFileName"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return Synopsis().FindBucketFileNameInfo(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}
