// Downloads of recordings to a local file or a data callback: by record
// file or by time window, their stop and their progress. The bridge serves
// none of them. The record module writes what it receives as it comes, or
// converted into a program stream (1) or MP4 (3) when an Ex2 start asks.
#include "media/record/SearchRecordAndPlayBack.h"

#include "FamilyModules.h"
#include "EntryTexts.h"

using apiframe::Bridge;
using family::RecordText;
using family::TimeText;

namespace {

template <class Op>
LLONG startDownload(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<apiframe::AsHandle>(call, login, Bridge::Refused, apiframe::NoBridge{}, [&]() -> long {
        return op(family::records());
    });
}

LLONG byFile(const apiframe::Call& call, LLONG login, NET_RECORDFILE_INFO* file, char* saved,
             fDownLoadPosCallBack pos, LLONG user, fDataCallBack data, LLONG dataUser, int scType = -1)
{
    if (!call.quiet)
        API_ENTER("Enter %s. [lLoginID=%ld, %s, sSavedFileName=%s, cbDownLoadPos=%p, dwUserData=%p, "
                  "fDownLoadDataCallBack=%p, dwDataUser=%p.]",
                  call.name, login, RecordText(file).text, apiframe::Text(saved), apiframe::Ptr(pos),
                  apiframe::Ptr(user), apiframe::Ptr(data), apiframe::Ptr(dataUser));
    return startDownload(call, login, [&](CSearchRecordAndPlayBack& m) {
        return m.DownloadByRecordFile(login, file, saved, pos, user, data, dataUser, scType);
    });
}

LLONG byTime(const apiframe::Call& call, LLONG login, int channel, int type, NET_TIME* from, NET_TIME* to,
             char* saved, fTimeDownLoadPosCallBack pos, LLONG user, fDataCallBack data, LLONG dataUser,
             int scType = -1)
{
    if (!call.quiet)
        API_ENTER("Enter %s. [lLoginID=%ld, nChannelId=%d, nRecordFileType=%d, tmStart=%s, tmEnd=%s, "
                  "sSavedFileName=%s, cbTimeDownLoadPos=%p, dwUserData=%p, fDownLoadDataCallBack=%p.]",
                  call.name, login, channel, type, TimeText(from).text, TimeText(to).text, apiframe::Text(saved),
                  apiframe::Ptr(pos), apiframe::Ptr(user), apiframe::Ptr(data));
    return startDownload(call, login, [&](CSearchRecordAndPlayBack& m) {
        return m.DownloadByTime(login, channel, type, from, to, saved, pos, user, data, dataUser, scType);
    });
}

// The conversions a caller may ask for; any other value writes the stream as it comes.
int conversion(int scType)
{
    return scType == 1 || scType == 3 ? scType : -1;
}

} // namespace

CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                 char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                 LLONG dwUserData)
{
    return byFile(API_CALL("CLIENT_DownloadByRecordFile"), lLoginID, lpRecordFile, sSavedFileName, cbDownLoadPos,
                  dwUserData, nullptr, 0);
}

CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                   char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                   LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                   LLONG dwDataUser, void* /*pReserved*/)
{
    return byFile(API_CALL("CLIENT_DownloadByRecordFileEx"), lLoginID, lpRecordFile, sSavedFileName, cbDownLoadPos,
                  dwUserData, fDownLoadDataCallBack, dwDataUser);
}

CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx2(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                    char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                    LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                    LLONG dwDataUser, int scType)
{
    return byFile(API_QUIET_CALL("CLIENT_DownloadByRecordFileEx2"), lLoginID, lpRecordFile, sSavedFileName,
                  cbDownLoadPos, dwUserData, fDownLoadDataCallBack, dwDataUser, conversion(scType));
}

CLIENT_SDK_API LLONG CLIENT_DownloadByTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* sSavedFileName,
                                           fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData)
{
    return byTime(API_CALL("CLIENT_DownloadByTime"), lLoginID, nChannelId, nRecordFileType, tmStart, tmEnd,
                  sSavedFileName, cbTimeDownLoadPos, dwUserData, nullptr, 0);
}

CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                             NET_TIME* tmEnd, char* sSavedFileName,
                                             fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                             fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                             void* /*pReserved*/)
{
    return byTime(API_CALL("CLIENT_DownloadByTimeEx"), lLoginID, nChannelId, nRecordFileType, tmStart, tmEnd,
                  sSavedFileName, cbTimeDownLoadPos, dwUserData, fDownLoadDataCallBack, dwDataUser);
}

CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx2(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                              NET_TIME* tmEnd, char* sSavedFileName,
                                              fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                              fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser, int scType)
{
    return byTime(API_QUIET_CALL("CLIENT_DownloadByTimeEx2"), lLoginID, nChannelId, nRecordFileType, tmStart, tmEnd,
                  sSavedFileName, cbTimeDownLoadPos, dwUserData, fDownLoadDataCallBack, dwDataUser,
                  conversion(scType));
}

CLIENT_SDK_API BOOL CLIENT_StopDownload(LLONG lFileHandle)
{
    API_ENTER("Enter CLIENT_StopDownload. [lFileHandle=%ld.]", lFileHandle);
    return apiframe::OnService<apiframe::AsBool>(API_CALL("CLIENT_StopDownload"), lFileHandle,
                                                 apiframe::Types({COnlineDeviceInfo::HT_DOWNLOAD}), Bridge::Refused,
                                                 apiframe::NoBridge{},
                                                 [&] { return family::records().StopDownload(lFileHandle); });
}

CLIENT_SDK_API BOOL CLIENT_GetDownloadPos(LLONG lFileHandle, int* nTotalSize, int* nDownLoadSize)
{
    return apiframe::OnService<apiframe::AsBool>(
        API_QUIET_CALL("CLIENT_GetDownloadPos"), lFileHandle, apiframe::Types({COnlineDeviceInfo::HT_DOWNLOAD}),
        Bridge::Refused, apiframe::NoBridge{},
        [&] { return family::records().GetDownloadPos(lFileHandle, nTotalSize, nDownLoadSize); });
}
