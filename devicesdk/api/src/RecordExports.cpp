// Which recordings a device holds: by time window (normal and quick), by
// month, the oldest, and the find-handle iteration. The record module sets
// the last error of its BOOL answers itself.
#include "media/record/SearchRecordAndPlayBack.h"

#include "FamilyModules.h"
#include "EntryTexts.h"

using apiframe::AsVerdict;
using apiframe::Bridge;
using family::records;
using family::TimeText;

namespace {

// The module's verdict, or FALSE with CLIENT_ERR_NO_MEMORY when it could not be made.
template <class Call>
long verdict(Call call)
{
    return call(records());
}

BOOL queryFile(const apiframe::Call& call, Bridge variant, LLONG login, int channel, int type, NET_TIME* start,
               NET_TIME* end, char* card, NET_RECORDFILE_INFO* files, int maxlen, int* count, int waittime,
               BOOL bTime, uint32_t quick, bool* reached = nullptr)
{
    if (start && end)
        API_ENTER("Enter %s. [lLoginID=%ld. nChannelId=%d, nRecordFileType=%d, StartTime:%s EndTime:%s,pchCardid=%p, "
                  "maxlen=%d, waittime=%d, bTime=%d.]",
                  call.name, login, channel, type, TimeText(start).text, TimeText(end).text,
                  static_cast<void*>(card), maxlen, waittime, bTime);
    else
        API_ENTER("Enter %s. [lLoginID=%ld. nChannelId=%d, nRecordFileType=%d, time_start=%p, time_end=%p, "
                  "pchCardid=%p, maxlen=%d, waittime=%d, bTime=%d.]",
                  call.name, login, channel, type, static_cast<void*>(start), static_cast<void*>(end),
                  static_cast<void*>(card), maxlen, waittime, bTime);
    return apiframe::OnLogin<AsVerdict>(call, login, variant, apiframe::NoBridge{}, [&] {
        if (reached) *reached = true;
        return verdict([&](CSearchRecordAndPlayBack& m) {
            return m.QueryRecordFile(login, channel, type, start, end, card, files, maxlen, count, waittime,
                                     static_cast<uint32_t>(bTime), quick);
        });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                                           NET_TIME* time_end, char* pchCardid, NET_RECORDFILE_INFO* nriFileinfo,
                                           int maxlen, int* filecount, int waittime, BOOL bTime)
{
    return queryFile(API_CALL("CLIENT_QueryRecordFile"), Bridge::Ignored, lLoginID, nChannelId, nRecordFileType,
                     time_start, time_end, pchCardid, nriFileinfo, maxlen, filecount, waittime, bTime, 0);
}

CLIENT_SDK_API BOOL CLIENT_QuickQueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType,
                                                NET_TIME* time_start, NET_TIME* time_end, char* pchCardid,
                                                NET_RECORDFILE_INFO* nriFileinfo, int maxlen, int* filecount,
                                                int waittime, BOOL bTime)
{
    const apiframe::Call call = API_CALL("CLIENT_QuickQueryRecordFile");
    bool reached = false;
    const BOOL ret = queryFile(call, Bridge::None, lLoginID, nChannelId, nRecordFileType, time_start, time_end,
                               pchCardid, nriFileinfo, maxlen, filecount, waittime, bTime, 1, &reached);
    // A second leave line with the count, once the module was asked.
    if (!reached) return ret;
    if (filecount)
        apiframe::Leave(call, "Leave %s.[*filecount= [%d].]", call.name, *filecount);
    else
        apiframe::Leave(call, "Leave %s.[filecount= null.]", call.name);
    return ret;
}

CLIENT_SDK_API BOOL CLIENT_QueryRecordTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* pchCardid, BOOL* bResult, int waittime)
{
    API_ENTER("Enter CLIENT_QueryRecordTime. [lLoginID=%ld, nChannelId=%d, nRecordFileType=%d, tmStart=%s, "
              "tmEnd=%s, pchCardid=%p, bResult=%p, waittime=%d.]",
              lLoginID, nChannelId, nRecordFileType, TimeText(tmStart).text, TimeText(tmEnd).text,
              static_cast<void*>(pchCardid), static_cast<void*>(bResult), waittime);
    // A bridge login asks the record-file query, which ignores it.
    const auto bridge = [&]() -> long {
        NET_RECORDFILE_INFO one{};
        return CLIENT_QueryRecordFile(lLoginID, nChannelId, nRecordFileType, tmStart, tmEnd, pchCardid, &one,
                                      sizeof one, bResult, waittime, FALSE);
    };
    return apiframe::OnLogin<AsVerdict>(API_CALL("CLIENT_QueryRecordTime"), lLoginID, Bridge::Returned, bridge, [&] {
        return verdict([&](CSearchRecordAndPlayBack& m) {
            return m.QueryRecordTime(lLoginID, nChannelId, nRecordFileType, tmStart, tmEnd, pchCardid,
                                     reinterpret_cast<uint32_t*>(bResult), waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryRecordStatus(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmMonth,
                                             char* pchCardid, NET_RECORD_STATUS* pRecordStatus, int waittime)
{
    API_ENTER("Enter CLIENT_QueryRecordStatus. [lLoginID=%ld, nChannelId=%d, nRecordFileType=%d, tmMonth=%s, "
              "pchCardid=%p, pRecordStatus=%p, waittime=%d.]",
              lLoginID, nChannelId, nRecordFileType, TimeText(tmMonth).text, static_cast<void*>(pchCardid),
              static_cast<void*>(pRecordStatus), waittime);
    return apiframe::OnLogin<AsVerdict>(API_CALL("CLIENT_QueryRecordStatus"), lLoginID, Bridge::None,
                                        apiframe::NoBridge{}, [&] {
                                            return verdict([&](CSearchRecordAndPlayBack& m) {
                                                return m.QueryRecordStatus(lLoginID, nChannelId, nRecordFileType,
                                                                           tmMonth, pchCardid, pRecordStatus,
                                                                           waittime);
                                            });
                                        });
}

CLIENT_SDK_API BOOL CLIENT_QueryFurthestRecordTime(LLONG lLoginID, int nRecordFileType, char* pchCardid,
                                                   NET_FURTHEST_RECORD_TIME* pFurthrestTime, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryFurthestRecordTime. [lLoginID=%ld, nRecordFileType=%d, pchCardid=%p, "
              "pFurthrestTime=%p, nWaitTime=%d.]",
              lLoginID, nRecordFileType, static_cast<void*>(pchCardid), static_cast<void*>(pFurthrestTime),
              nWaitTime);
    return apiframe::OnLogin<AsVerdict>(API_CALL("CLIENT_QueryFurthestRecordTime"), lLoginID, Bridge::Refused,
                                        apiframe::NoBridge{}, [&] {
                                            return verdict([&](CSearchRecordAndPlayBack& m) {
                                                return m.QueryFurthestRecordTime(lLoginID, nRecordFileType, pchCardid,
                                                                                 pFurthrestTime, nWaitTime);
                                            });
                                        });
}

CLIENT_SDK_API LLONG CLIENT_FindFile(LLONG lLoginID, int nChannelId, int nRecordFileType, char* cardid,
                                     NET_TIME* time_start, NET_TIME* time_end, BOOL bTime, int waittime)
{
    API_ENTER("Enter CLIENT_FindFile. [lLoginID=%ld, nChannelId=%d, nRecordFileType=%d, cardid=%p, time_start=%s, "
              "time_end=%s, bTime=%d, waittime=%d.]",
              lLoginID, nChannelId, nRecordFileType, static_cast<void*>(cardid), TimeText(time_start).text,
              TimeText(time_end).text, bTime, waittime);
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_FindFile"), lLoginID, Bridge::Refused, apiframe::NoBridge{}, [&] {
            return records().FindFile(lLoginID, nChannelId, nRecordFileType, cardid, time_start, time_end,
                                      static_cast<uint32_t>(bTime), waittime);
        });
}

CLIENT_SDK_API int CLIENT_FindNextFile(LLONG lFindHandle, NET_RECORDFILE_INFO* lpFindData)
{
    API_ENTER("Enter CLIENT_FindNextFile. [lFindHandle=%ld, lpFindData=%p.]", lFindHandle,
              static_cast<void*>(lpFindData));
    return apiframe::Direct<apiframe::AsValue>(API_CALL("CLIENT_FindNextFile"),
                                               [&] { return records().FindNextFile(lFindHandle, lpFindData); });
}

CLIENT_SDK_API BOOL CLIENT_FindClose(LLONG lFindHandle)
{
    API_ENTER("Enter CLIENT_FindClose. [lFindHandle=%ld.]", lFindHandle);
    // TRUE for an answer of 0 or more; the last error is left as it was.
    const BOOL ret = records().FindClose(lFindHandle) >= 0 ? TRUE : FALSE;
    apiframe::AsVerdict::Write(API_CALL("CLIENT_FindClose"), ret);
    return ret;
}
