// The intelligent-analysis module's picture subscriptions, snapshot-manager
// uploads, media-file downloads, traffic snapshots, lights and lists and
// master-slave tracking; the media-file module's paged searches. None is
// routed to the bridge: its logins fail the manager's check.
#include "intelligent/IntelligentDevice.h"
#include "media/record/FileOPerate.h"
#include "media/record/MediaFileFind.h"
#include "status/SnapshotRequests.h"
#include "storage/ReqIntelliOperateList.h"

#include "ExportFrame.h"
#include "IntelligentExportFrame.h"
#include "Modules.h"

using apiframe::Bridge;

using intelligentexport::intelligent;

namespace {

// Live pictures of RealLoadPicture ask for every event's picture files.
const unsigned int kAllPictures = 0xFFFFFFFF;

template <class Form, class Op>
typename Form::Result byHandle(const apiframe::Call& call, Op op)
{
    return apiframe::Direct<Form>(call, op);
}

} // namespace

CLIENT_SDK_API LLONG CLIENT_RealLoadPicture(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_RealLoadPicture. [lLoginID=%ld, nChannelID=%d, dwAlarmType=%u, cbAnalyzerData=%p, "
              "dwUser=%p.]",
              lLoginID, nChannelID, dwAlarmType, apiframe::Ptr(cbAnalyzerData), apiframe::Ptr(dwUser));
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_RealLoadPicture"), lLoginID, [&](CIntelligentDevice& m) {
        return m.RealLoadPicture(lLoginID, nChannelID, dwAlarmType, kAllPictures, cbAnalyzerData, dwUser, nullptr);
    });
}

CLIENT_SDK_API LLONG CLIENT_RealLoadPictureEx(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                              BOOL bNeedPicFile, fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser,
                                              void* Reserved)
{
    API_ENTER("Enter CLIENT_RealLoadPictureEx. [lLoginID=%ld, nChannelID=%d, dwAlarmType=%u, bNeedPicFile=%d, "
              "cbAnalyzerData=%p, dwUser=%p, Reserved=%p.]",
              lLoginID, nChannelID, dwAlarmType, bNeedPicFile, apiframe::Ptr(cbAnalyzerData), apiframe::Ptr(dwUser),
              Reserved);
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_RealLoadPictureEx"), lLoginID, [&](CIntelligentDevice& m) {
        return m.RealLoadPicture(lLoginID, nChannelID, dwAlarmType, static_cast<unsigned int>(bNeedPicFile),
                                 cbAnalyzerData, dwUser, static_cast<LOADPIC_EXTRA*>(Reserved));
    });
}

CLIENT_SDK_API BOOL CLIENT_StopLoadPic(LLONG lAnalyzerHandle)
{
    API_ENTER("Enter CLIENT_StopLoadPic. [lAnalyzerHandle=%ld.]", lAnalyzerHandle);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_StopLoadPic"),
                                      [&] { return apimodules::Intelligent().StopLoadPic(lAnalyzerHandle); });
}

CLIENT_SDK_API BOOL CLIENT_PauseLoadPic(LLONG lLoadHadle, BOOL bPause)
{
    API_ENTER("Enter CLIENT_PauseLoadPic. [lLoadHadle=%ld, bPause=%d.]", lLoadHadle, bPause);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_PauseLoadPic"),
                                      [&] { return apimodules::Intelligent().PauseLoadPic(lLoadHadle, bPause); });
}

CLIENT_SDK_API LLONG CLIENT_LoadOffLineFile(LLONG lLoginID, int nChannelID, unsigned int dwAlarmType,
                                            NET_TIME_EX* lpStartTime, NET_TIME_EX* lpEndTime,
                                            fRealLoadPicCallBack cbAnalyzerData, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_LoadOffLineFile. [lLoginID=%ld, nChannelID=%d, dwAlarmType=%u, lpStartTime=%p, "
              "lpEndTime=%p, cbAnalyzerData=%p, dwUser=%p.]",
              lLoginID, nChannelID, dwAlarmType, static_cast<void*>(lpStartTime), static_cast<void*>(lpEndTime),
              apiframe::Ptr(cbAnalyzerData), apiframe::Ptr(dwUser));
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_LoadOffLineFile"), lLoginID, [&](CIntelligentDevice& m) {
        return m.LoadOffLineFile(lLoginID, nChannelID, dwAlarmType, lpStartTime, lpEndTime, cbAnalyzerData, dwUser);
    });
}

CLIENT_SDK_API BOOL CLIENT_SnapManagerConfirmUpload(LLONG lLoginID,
                                                    const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* pstInParam,
                                                    tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* pstOutParam,
                                                    int waittime)
{
    API_ENTER("Enter CLIENT_SnapManagerConfirmUpload. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, waittime=%d.]",
              lLoginID, static_cast<const void*>(pstInParam), static_cast<void*>(pstOutParam), waittime);
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_SnapManagerConfirmUpload"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.SnapManagerConfirmUpload(lLoginID, pstInParam, pstOutParam,
                                                                               waittime);
                                         });
}

CLIENT_SDK_API LLONG CLIENT_FindFileEx(LLONG lLoginID, int emType, void* pQueryCondition, void* reserved,
                                       int waittime)
{
    API_ENTER("Enter CLIENT_FindFileEx. [lLoginID=%ld, emType=%d, pQueryCondition=%p, reserved=%p, waittime=%d.]",
              lLoginID, emType, pQueryCondition, reserved, waittime);
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_FindFileEx"), lLoginID, Bridge::None, apiframe::NoBridge{},
        [&] { return apimodules::MediaFiles().FindFile(lLoginID, emType, pQueryCondition, reserved, waittime); });
}

CLIENT_SDK_API int CLIENT_FindNextFileEx(LLONG lFindHandle, int nFilecount, void* pMediaFileInfo, int maxlen,
                                         void* reserved, int waittime)
{
    API_ENTER("Enter CLIENT_FindNextFileEx. [lFindHandle=%ld, nFilecount=%d, pMediaFileInfo=%p, maxlen=%d, "
              "reserved=%p, waittime=%d.]",
              lFindHandle, nFilecount, pMediaFileInfo, maxlen, reserved, waittime);
    int found = 0;
    const int r = apimodules::MediaFiles().FindNextFile(lFindHandle, nFilecount, pMediaFileInfo, maxlen, &found,
                                                        waittime, 0);
    // A failure is CLIENT_FINDNEXT_FAILED, never CLIENT_FINDNEXT_END (0),
    // the end of the results.
    int ret = found;
    if (r < 0) {
        g_Manager.SetLastError(static_cast<unsigned int>(r));
        ret = CLIENT_FINDNEXT_FAILED;
    }
    apiframe::Leave(API_CALL("CLIENT_FindNextFileEx"), "Leave CLIENT_FindNextFileEx. [ret=%d.]", ret);
    return ret;
}

CLIENT_SDK_API BOOL CLIENT_FindCloseEx(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_FindCloseEx. [lFindHandle=%ld.]", lFindHandle);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_FindCloseEx"),
                                      [&] { return apimodules::MediaFiles().FindClose(lFindHandle); });
}

CLIENT_SDK_API BOOL CLIENT_GetTotalFileCount(LLONG lFindHandle, int* pTotalCount, void* reserved, int waittime)
{
    API_ENTER("Enter CLIENT_GetTotalFileCount. [lFindHandle=%ld, pTotalCount=%p, reserved=%p, waittime=%d.]",
              lFindHandle, static_cast<void*>(pTotalCount), reserved, waittime);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_GetTotalFileCount"), [&] {
        return apimodules::MediaFiles().GetTotalFileCount(lFindHandle, pTotalCount, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetFindingJumpOption(LLONG lFindHandle, __NET_FINDING_JUMP_OPTION_INFO* pOption,
                                                void* reserved, int waittime)
{
    API_ENTER("Enter CLIENT_SetFindingJumpOption. [lFindHandle=%ld, pOption=%p, reserved=%p, waittime=%d.]",
              lFindHandle, static_cast<void*>(pOption), reserved, waittime);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_SetFindingJumpOption"), [&] {
        return apimodules::MediaFiles().SetFindingJumpOption(lFindHandle, pOption, waittime);
    });
}

CLIENT_SDK_API LLONG CLIENT_DownloadMediaFile(LLONG lLoginID, int emType, void* lpMediaFileInfo,
                                              char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                              LLONG dwUserData, void* reserved)
{
    API_ENTER("Enter CLIENT_DownloadMediaFile. [lLoginID=%ld, emType=%d, lpMediaFileInfo=%p, sSavedFileName=%s, "
              "cbDownLoadPos=%p, dwUserData=%p, reserved=%p.]",
              lLoginID, emType, lpMediaFileInfo, apiframe::Text(sSavedFileName), apiframe::Ptr(cbDownLoadPos),
              apiframe::Ptr(dwUserData), reserved);
    return intelligent<apiframe::AsHandle>(API_CALL("CLIENT_DownloadMediaFile"), lLoginID, [&](CIntelligentDevice& m) {
        return m.DownloadFile(lLoginID, emType, lpMediaFileInfo, sSavedFileName, cbDownLoadPos, dwUserData, reserved);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopDownloadMediaFile(LLONG lFileHandle)
{
    API_ENTER("Enter CLIENT_StopDownloadMediaFile. [lFileHandle=%ld.]", lFileHandle);
    return byHandle<apiframe::AsBool>(API_CALL("CLIENT_StopDownloadMediaFile"),
                                      [&] { return apimodules::Intelligent().StopDownload(lFileHandle); });
}

CLIENT_SDK_API BOOL CLIENT_TrafficSnapByNetwork(LLONG lLoginID, int nChannelID, __NET_IN_SNAPSHOT* pstInParam,
                                                __NET_OUT_SNAPSHOT* pstOutParam)
{
    API_ENTER("Enter CLIENT_TrafficSnapByNetwork. [lLoginID=%ld, nChannelID=%d, pstInParam=%p, pstOutParam=%p.]",
              lLoginID, nChannelID, static_cast<void*>(pstInParam), static_cast<void*>(pstOutParam));
    return intelligent<apiframe::AsVerdict>(API_CALL("CLIENT_TrafficSnapByNetwork"), lLoginID,
                                            [&](CIntelligentDevice& m) {
                                                return m.TrafficSnapByNetwork(lLoginID, nChannelID, pstInParam,
                                                                              pstOutParam);
                                            });
}

CLIENT_SDK_API BOOL CLIENT_TrafficForceLightState(LLONG lLoginID, int nChannelID,
                                                  __NET_IN_FORCELIGHTSTATE* pstInParam,
                                                  __NET_OUT_FORCELIGHTSTATE* pstOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_TrafficForceLightState. [lLoginID=%ld, nChannelID=%d, pstInParam=%p, pstOutParam=%p, "
              "waittime=%d.]",
              lLoginID, nChannelID, static_cast<void*>(pstInParam), static_cast<void*>(pstOutParam), waittime);
    return intelligent<apiframe::AsVerdict>(API_CALL("CLIENT_TrafficForceLightState"), lLoginID,
                                            [&](CIntelligentDevice& m) {
                                                return m.TrafficForceLightState(lLoginID, nChannelID, pstInParam,
                                                                                pstOutParam, waittime);
                                            });
}

CLIENT_SDK_API BOOL CLIENT_OperateTrafficList(LLONG lLoginID, tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* pstInParam,
                                              tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* pstOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_OperateTrafficList. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, waittime=%d.]",
              lLoginID, static_cast<void*>(pstInParam), static_cast<void*>(pstOutParam), waittime);
    return intelligent<apiframe::AsVerdict>(API_CALL("CLIENT_OperateTrafficList"), lLoginID,
                                            [&](CIntelligentDevice& m) {
                                                return m.OperateTrafficList(lLoginID, pstInParam, pstOutParam,
                                                                            waittime);
                                            });
}

CLIENT_SDK_API BOOL CLIENT_OperateMasterSlaveDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                                    void* pstOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_OperateMasterSlaveDevice. [lLoginID=%ld, nChannelID=%d, szCmd=%s, pstInParam=%p, "
              "pstOutParam=%p, waittime=%d.]",
              lLoginID, nChannelID, apiframe::Text(szCmd), pstInParam, pstOutParam, waittime);
    // A missing command reaches the module, which refuses it.
    return intelligent<apiframe::AsBool>(API_CALL("CLIENT_OperateMasterSlaveDevice"), lLoginID,
                                         [&](CIntelligentDevice& m) {
                                             return m.OperateMasterSlaveDevice(lLoginID, nChannelID, szCmd, pstInParam,
                                                                               pstOutParam, waittime);
                                         });
}
