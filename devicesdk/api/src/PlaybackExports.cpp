// Playback of recordings: by record file (plain, with data, waiting, with a
// frame-rate cut, through the proxy records), by time window (the client's
// CLIENT_StartPlayBackByTime among them), and the controls of a running
// playback. The bridge serves none of them.
#include "media/record/SearchRecordAndPlayBack.h"

#include "FamilyModules.h"
#include "EntryTexts.h"

using apiframe::AsHandle;
using apiframe::Bridge;
using family::RecordText;
using family::TimeText;

namespace {

const uint32_t kPlaybackStartWait = 10000;

// The module's playback handle, or 0 with CLIENT_ERR_NO_MEMORY when it could not be made.
template <class Call>
long handle(Call call)
{
    return call(family::records());
}

template <class Call>
LLONG start(const apiframe::Call& call, LLONG login, Bridge variant, Call op)
{
    return apiframe::OnLogin<AsHandle>(call, login, variant, apiframe::NoBridge{}, [&] { return handle(op); });
}

// What every start by record file passes on.
struct FileStart {
    NET_RECORDFILE_INFO* file;
    void* hWnd;
    fDownLoadPosCallBack pos;
    LLONG posUser;
    fDataCallBack data;
    LLONG dataUser;
};

LLONG startByFile(const apiframe::Call& call, LLONG login, const FileStart& s, uint32_t cut,
                  fPlayDisConnectCallBack disconnect, LLONG disUser, uint32_t wait, uint32_t waitTime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, %s, hWnd=%p, cbDownLoadPos=%p, dwPosUser=%p, fDownLoadDataCallBack=%p, "
              "dwDataUser=%p, nCutFrameRate=%u, fDisConnectCallBack=%p. dwDisUser=%p, dwWaitTime=%u.]",
              call.name, login, RecordText(s.file).text, s.hWnd, apiframe::Ptr(s.pos), apiframe::Ptr(s.posUser),
              apiframe::Ptr(s.data), apiframe::Ptr(s.dataUser), cut, apiframe::Ptr(disconnect),
              apiframe::Ptr(disUser), waitTime);
    return start(call, login, Bridge::Refused, [&](CSearchRecordAndPlayBack& m) {
        return m.PlayBackByRecordFileEx(login, s.file, s.hWnd, s.pos, s.posUser, s.data, s.dataUser, cut, disconnect,
                                        disUser, wait, waitTime, nullptr);
    });
}

// What every start by time passes on.
struct TimeStart {
    int channel;
    NET_TIME* from;
    NET_TIME* to;
    void* hWnd;
    fDownLoadPosCallBack pos;
    LLONG posUser;
    fDataCallBack data;
    LLONG dataUser;
};

LLONG startByTime(const apiframe::Call& call, LLONG login, const TimeStart& s, int direction, uint32_t cut,
                  fPlayDisConnectCallBack disconnect, LLONG disUser, uint32_t wait, uint32_t waitTime)
{
    if (s.from && s.to)
        API_ENTER("Enter %s. [lLoginID=%ld, nChannelID=%d, StartTime:%s StopTime:%s, hWnd=%p, cbDownLoadPos=%p, "
                  "fDownLoadDataCallBack=%p, nPlayDirection=%d, nCutFrameRate=%u, dwWaitTime=%u.]",
                  call.name, login, s.channel, TimeText(s.from).text, TimeText(s.to).text, s.hWnd,
                  apiframe::Ptr(s.pos), apiframe::Ptr(s.data), direction, cut, waitTime);
    else
        API_ENTER("Enter %s. [lLoginID=%ld, nChannelID=%d, lpStartTime=%p, lpStopTime=%p, hWnd=%p.]", call.name,
                  login, s.channel, static_cast<void*>(s.from), static_cast<void*>(s.to), s.hWnd);
    return start(call, login, Bridge::Refused, [&](CSearchRecordAndPlayBack& m) {
        return m.PlayBackByTimeEx(login, s.channel, s.from, s.to, s.pos, s.posUser, s.hWnd, s.data, s.dataUser,
                                  direction, cut, disconnect, disUser, wait, waitTime, nullptr);
    });
}

// The controls of a running playback: a bridge playback handle is refused.
template <class Op>
BOOL control(const apiframe::Call& call, LLONG playHandle, Op op)
{
    return apiframe::OnService<apiframe::AsBool>(call, playHandle, apiframe::Types({COnlineDeviceInfo::HT_PLAYBACK}),
                                                 Bridge::Refused, apiframe::NoBridge{},
                                                 [&] { return op(family::records()); });
}

} // namespace

CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                 fDownLoadPosCallBack cbDownLoadPos, LLONG dwUserData)
{
    const apiframe::Call call = API_CALL("CLIENT_PlayBackByRecordFile");
    API_ENTER("Enter CLIENT_PlayBackByRecordFile. [lLoginID=%ld, %s, hWnd=%p, cbDownLoadPos=%p, dwUserData=%p.]",
              lLoginID, RecordText(lpRecordFile).text, hWnd, apiframe::Ptr(cbDownLoadPos), apiframe::Ptr(dwUserData));
    return start(call, lLoginID, Bridge::Ignored, [&](CSearchRecordAndPlayBack& m) {
        return m.PlayBackByRecordFile(lLoginID, lpRecordFile, hWnd, cbDownLoadPos, dwUserData);
    });
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                   fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser)
{
    return startByFile(API_CALL("CLIENT_PlayBackByRecordFileEx"), lLoginID,
                       {lpRecordFile, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack, dwDataUser}, 0, nullptr,
                       0, 0, kPlaybackStartWait);
}

CLIENT_SDK_API LLONG CLIENT_StartPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                      fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                      fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                      fPlayDisConnectCallBack fDisConnectCallBack, LLONG dwDisUser,
                                                      unsigned int dwWaitTime)
{
    return startByFile(API_CALL("CLIENT_StartPlayBackByRecordFile"), lLoginID,
                       {lpRecordFile, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack, dwDataUser}, 0,
                       fDisConnectCallBack, dwDisUser, 1, dwWaitTime);
}

CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                           void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                           LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                           LLONG dwDataUser, unsigned int nCutFrameRate)
{
    return startByFile(API_CALL("CLIENT_FramCotrolPlayBackByRecordFile"), lLoginID,
                       {lpRecordFile, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack, dwDataUser},
                       nCutFrameRate, nullptr, 0, 0, kPlaybackStartWait);
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYFILE_PROXY* pInParam,
                                                      tagNET_OUT_PLAYBACK_BYFILE_PROXY* pOutParam)
{
    API_ENTER("Enter CLIENT_PlayBackByRecordFileProxy. [lLoginID=%ld, pInParam=%p, pOutParam=%p.]", lLoginID,
              apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam));
    return start(API_CALL("CLIENT_PlayBackByRecordFileProxy"), lLoginID, Bridge::None,
                 [&](CSearchRecordAndPlayBack& m) { return m.PlayBackByRecordFileProxy(lLoginID, pInParam, pOutParam); });
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYTIME_PROXY* pInParam,
                                                tagNET_OUT_PLAYBACK_BYTIME_PROXY* pOutParam)
{
    API_ENTER("Enter CLIENT_PlayBackByTimeProxy. [lLoginID=%ld, pInParam=%p, pOutParam=%p.]", lLoginID,
              apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam));
    return start(API_CALL("CLIENT_PlayBackByTimeProxy"), lLoginID, Bridge::None,
                 [&](CSearchRecordAndPlayBack& m) { return m.PlayBackByTimeProxy(lLoginID, pInParam, pOutParam); });
}

CLIENT_SDK_API LLONG CLIENT_PlayBackBySynopsisFile(LLONG lLoginID, tagNET_SynopsisFileInfo* lpRecordFile,
                                                   void* hWnd, fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                   LLONG dwUser)
{
    API_ENTER("Enter CLIENT_PlayBackBySynopsisFile. [lLoginID=%ld, lpRecordFile=%p, hWnd=%p, cbDownLoadPos=%p, "
              "dwPosUser=%p, fDownLoadDataCallBack=%p, dwDataUser=%p, dwUser=%p.]",
              lLoginID, apiframe::Ptr(lpRecordFile), hWnd, apiframe::Ptr(cbDownLoadPos), apiframe::Ptr(dwPosUser),
              apiframe::Ptr(fDownLoadDataCallBack), apiframe::Ptr(dwDataUser), apiframe::Ptr(dwUser));
    // The caller's dwUser is not passed on.
    return start(API_CALL("CLIENT_PlayBackBySynopsisFile"), lLoginID, Bridge::None, [&](CSearchRecordAndPlayBack& m) {
        return m.PlayBackBySynopsisFile(lLoginID, lpRecordFile, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack,
                                        dwDataUser, 0, 0, nullptr, 0, 0, kPlaybackStartWait);
    });
}

CLIENT_SDK_API BOOL CLIENT_PausePlayBack(LLONG lPlayHandle, BOOL bPause)
{
    API_ENTER("Enter CLIENT_PausePlayBack. [lPlayHandle=%ld, bPause=%d.]", lPlayHandle, bPause);
    return control(API_CALL("CLIENT_PausePlayBack"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        return m.PausePlayBack(lPlayHandle, static_cast<uint32_t>(bPause));
    });
}

CLIENT_SDK_API BOOL CLIENT_SeekPlayBack(LLONG lPlayHandle, unsigned int offsettime, unsigned int offsetbyte)
{
    API_ENTER("Enter CLIENT_SeekPlayBack. [lPlayHandle=%ld, offsettime=%u, offsetbyte=%u.]", lPlayHandle, offsettime,
              offsetbyte);
    return control(API_CALL("CLIENT_SeekPlayBack"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        const int r = m.SeekPlayBack(lPlayHandle, offsettime, offsetbyte);
        API_ENTER("====CLIENT_SeekPlayBack:lPlayHandle=%d, offsettime:%d r:%d", static_cast<int>(lPlayHandle),
                  static_cast<int>(offsettime), r);
        return r;
    });
}

CLIENT_SDK_API BOOL CLIENT_StopPlayBack(LLONG lPlayHandle)
{
    API_ENTER("Enter CLIENT_StopPlayBack. [lPlayHandle=%ld.]", lPlayHandle);
    return control(API_CALL("CLIENT_StopPlayBack"), lPlayHandle,
                   [&](CSearchRecordAndPlayBack& m) { return m.StopPlayBack(lPlayHandle); });
}

CLIENT_SDK_API BOOL CLIENT_StepPlayBack(LLONG lPlayHandle, BOOL bStop)
{
    API_ENTER("Enter CLIENT_StepPlayBack. [lPlayHandle=%ld, bStop=%d.]", lPlayHandle, bStop);
    return control(API_CALL("CLIENT_StepPlayBack"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        return m.StepPlayBack(lPlayHandle, static_cast<uint32_t>(bStop));
    });
}

// The speed controls take the handle only.
#define SPEED_CONTROL(name, operation)                                                                           \
    CLIENT_SDK_API BOOL name(LLONG lPlayHandle)                                                                  \
    {                                                                                                            \
        API_ENTER("Enter " #name ". [lPlayHandle=%ld.]", lPlayHandle);                                           \
        return control(API_CALL(#name), lPlayHandle,                                                             \
                       [&](CSearchRecordAndPlayBack& m) { return m.operation(lPlayHandle); });                   \
    }

SPEED_CONTROL(CLIENT_FastPlayBack, FastPlayBack)
SPEED_CONTROL(CLIENT_SlowPlayBack, SlowPlayBack)
SPEED_CONTROL(CLIENT_NormalPlayBack, NormalPlayBack)

CLIENT_SDK_API BOOL CLIENT_PlayBackControlDirection(LLONG lPlayHandle, BOOL bBackward)
{
    API_ENTER("Enter CLIENT_PlayBackControlDirection. [lPlayHandle=%ld, bBackward=%d.]", lPlayHandle, bBackward);
    return control(API_CALL("CLIENT_PlayBackControlDirection"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        return m.ControlDirection(lPlayHandle, static_cast<uint32_t>(bBackward));
    });
}

CLIENT_SDK_API BOOL CLIENT_SmartSearchPlayBack(LLONG lPlayHandle, IntelligentSearchPlay* lpPlayBackParam)
{
    if (!lpPlayBackParam) {
        API_ENTER("Enter CLIENT_SmartSearchPlayBack. [lPlayHandle=%ld, lpPlayBackParam=%p.]", lPlayHandle,
                  static_cast<void*>(lpPlayBackParam));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return FALSE;
    }
    const IntelligentSearchPlay& p = *lpPlayBackParam;
    API_ENTER("Enter CLIENT_SmartSearchPlayBack. [lPlayHandle=%ld, bStart=%d, left=%d, top=%d, right=%d, bottom=%d, "
              "StartTime:%s EndTime:%s.]",
              lPlayHandle, p.bStart, p.nLeft, p.nTop, p.nRight, p.nBottom, TimeText(&p.stStartTime).text,
              TimeText(&p.stEndTime).text);
    return control(API_CALL("CLIENT_SmartSearchPlayBack"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        return m.SendSmartInfomation(lPlayHandle, lpPlayBackParam);
    });
}

CLIENT_SDK_API BOOL CLIENT_SetFramePlayBack(LLONG lPlayHandle, int framerate)
{
    API_ENTER("Enter CLIENT_SetFramePlayBack. [lPlayHandle=%ld, framerate=%d.]", lPlayHandle, framerate);
    return control(API_CALL("CLIENT_SetFramePlayBack"), lPlayHandle,
                   [&](CSearchRecordAndPlayBack& m) { return m.SetFramePlayBack(lPlayHandle, framerate); });
}

CLIENT_SDK_API BOOL CLIENT_GetPlayBackOsdTime(LLONG lPlayHandle, NET_TIME* lpOsdTime, NET_TIME* lpStartTime,
                                              NET_TIME* lpEndTime)
{
    // Quiet: read many times a second. A bridge handle is checked for its pointers first.
    if (g_AVDuzADEMgr.IsServiceValid(lPlayHandle, COnlineDeviceInfo::HT_PLAYBACK)) {
        g_Manager.SetLastError(lpOsdTime && lpStartTime && lpEndTime ? CLIENT_ERR_NOT_SUPPORTED
                                                                     : CLIENT_ERR_INVALID_PARAM);
        return FALSE;
    }
    return control(API_QUIET_CALL("CLIENT_GetPlayBackOsdTime"), lPlayHandle, [&](CSearchRecordAndPlayBack& m) {
        return m.GetPlayBackOsdTime(lPlayHandle, lpOsdTime, lpStartTime, lpEndTime);
    });
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                           NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                           LLONG dwPosUser)
{
    const apiframe::Call call = API_CALL("CLIENT_PlayBackByTime");
    API_ENTER("Enter CLIENT_PlayBackByTime. [lLoginID=%ld, nChannelID=%d, lpStartTime=%p, lpStopTime=%p, hWnd=%p, "
              "cbDownLoadPos=%p, dwPosUser=%p.]",
              lLoginID, nChannelID, static_cast<void*>(lpStartTime), static_cast<void*>(lpStopTime), hWnd,
              apiframe::Ptr(cbDownLoadPos), apiframe::Ptr(dwPosUser));
    return start(call, lLoginID, Bridge::Refused, [&](CSearchRecordAndPlayBack& m) {
        if (lpStartTime && lpStopTime)
            API_ENTER("CLIENT_PlayBackByTime: StartTime:%s StopTime:%s", TimeText(lpStartTime).text,
                      TimeText(lpStopTime).text);
        return m.PlayBackByTime(lLoginID, nChannelID, lpStartTime, lpStopTime, cbDownLoadPos, dwPosUser, hWnd);
    });
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                             NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                             LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser)
{
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID))
        API_LOG(LOG_LEVEL_ERROR, 0, "The current SDK does not support this fucntion.");
    return startByTime(API_CALL("CLIENT_PlayBackByTimeEx"), lLoginID,
                       {nChannelID, lpStartTime, lpStopTime, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack,
                        dwDataUser},
                       0, 0, nullptr, 0, 0, kPlaybackStartWait);
}

CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx2(LLONG lLoginID, int nChannelID, NET_IN_PLAY_BACK_BY_TIME_INFO* pstNetIn,
                                              void* pstNetOut)
{
    const apiframe::Call call = API_CALL("CLIENT_PlayBackByTimeEx2");
    API_ENTER("Enter CLIENT_PlayBackByTimeEx2. [lLoginID=%ld, nChannelID=%d, pstNetIn=%p, pstNetOut=%p.]", lLoginID,
              nChannelID, apiframe::Ptr(pstNetIn), pstNetOut);
    return start(call, lLoginID, Bridge::Refused, [&](CSearchRecordAndPlayBack& m) -> long {
        if (!pstNetIn) {
            API_LOG(LOG_LEVEL_ERROR, apiframe::kLogMissingArgument, "Invalid param:pstNetIn is null pointer");
            g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
            return 0;
        }
        NET_IN_PLAY_BACK_BY_TIME_INFO& in = *pstNetIn;
        return m.PlayBackByTimeEx(lLoginID, nChannelID, &in.stStartTime, &in.stStopTime, in.cbDownLoadPos,
                                  in.dwPosUser, in.hWnd, in.fDownLoadDataCallBack, in.dwDataUser, in.nPlayDirection, 0,
                                  nullptr, 0, 0, static_cast<uint32_t>(in.nWaittime), nullptr);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                LLONG dwDataUser, fPlayDisConnectCallBack fDisConnectCallBack,
                                                LLONG dwDisUser, unsigned int dwWaitTime)
{
    return startByTime(API_CALL("CLIENT_StartPlayBackByTime"), lLoginID,
                       {nChannelID, lpStartTime, lpStopTime, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack,
                        dwDataUser},
                       0, 0, fDisConnectCallBack, dwDisUser, dwWaitTime != 0 ? 1 : 0, dwWaitTime);
}

CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                     NET_TIME* lpStopTime, void* hWnd,
                                                     fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                     fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                     unsigned int nCutFrameRate)
{
    return startByTime(API_CALL("CLIENT_FramCotrolPlayBackByTime"), lLoginID,
                       {nChannelID, lpStartTime, lpStopTime, hWnd, cbDownLoadPos, dwPosUser, fDownLoadDataCallBack,
                        dwDataUser},
                       0, nCutFrameRate, nullptr, 0, 0, kPlaybackStartWait);
}

// Retired: nothing is checked or logged.
CLIENT_SDK_API LLONG CLIENT_GetFileByTime(LLONG, int, NET_TIME*, NET_TIME*, char*)
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

CLIENT_SDK_API BOOL CLIENT_PlayBackControl(LLONG, unsigned int, unsigned int, unsigned int*)
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return FALSE;
}

CLIENT_SDK_API BOOL CLIENT_SetPlaybackYUVCallBack(LLONG lPlayHandle, fYUVDataCallBack cYUVData, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_SetPlaybackYUVCallBack. [lPlayHandle=%ld, cYUVData=%p, dwUser=%p.]", lPlayHandle,
              apiframe::Ptr(cYUVData), apiframe::Ptr(dwUser));
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_SetPlaybackYUVCallBack"), [&] {
        return family::records().SetPlaybackYUVCallBack(lPlayHandle, cYUVData, dwUser);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetBitmap(LLONG lLoginID, tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam,
                                     int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetBitmap. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam), nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_GetBitmap"), lLoginID, Bridge::None, [&] {
        return family::records().GetBitmap(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

#undef SPEED_CONTROL
