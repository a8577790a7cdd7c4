// A device's log through the library: the entries a condition matches
// counted in one short query, and a search read page by page into the
// caller's entries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

using namespace avbridge;

namespace {


AV_DUZADE::tagAV_IN_QueryLog queryOf(const _QUERY_DEVICE_LOG_PARAM& param)
{
    AV_DUZADE::tagAV_IN_QueryLog in{};
    in.dwSize = sizeof(in);
    in.stuStartTime = CAVDuzADEMgr::ConvertNetTimeToAVTime(&param.stuStartTime);
    in.stuEndTime = CAVDuzADEMgr::ConvertNetTimeToAVTime(&param.stuEndTime);
    BoundedCopy(in.szLogType, CAVDuzADEMgr::ConvertLogType(param.emLogType), sizeof(in.szLogType));
    in.nStartNum = param.nStartNum;
    return in;
}

// `count` zeroed entries with their sizes preset, or null.
std::unique_ptr<AV_DUZADE::tagAV_Log_Info[]> logEntries(int count)
{
    std::unique_ptr<AV_DUZADE::tagAV_Log_Info[]> entries(new (std::nothrow) AV_DUZADE::tagAV_Log_Info[count]());
    for (int i = 0; entries && i < count; ++i) {
        entries[i].dwSize = sizeof(entries[i]);
        entries[i].stuTime.dwSize = sizeof(entries[i].stuTime);
        entries[i].stuDetail.dwSize = sizeof(entries[i].stuDetail);
    }
    return entries;
}

// A member is copied when both records reach its end.
template <class Record>
bool reaches(const Record* from, const Record* to, size_t end)
{
    return from->dwSize >= end && to->dwSize >= end;
}
#define END_OF(type, member) (offsetof(type, member) + sizeof(type::member))

} // namespace

int CAVDuzADEMgr::ParamConvert(const tagNET_LOG_MESSAGE* from, tagNET_LOG_MESSAGE* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return 0;
    if (reaches(from, to, END_OF(tagNET_LOG_MESSAGE, szLogMessage)))
        BoundedCopy(to->szLogMessage, from->szLogMessage, sizeof(to->szLogMessage));
    return 1;
}

int CAVDuzADEMgr::ParamConvert(const tagNET_LOG_INFO* from, tagNET_LOG_INFO* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return 0;
    if (reaches(from, to, END_OF(tagNET_LOG_INFO, stuTime))) to->stuTime = from->stuTime;
    if (reaches(from, to, END_OF(tagNET_LOG_INFO, szUserName)))
        BoundedCopy(to->szUserName, from->szUserName, sizeof(to->szUserName));
    if (reaches(from, to, END_OF(tagNET_LOG_INFO, szLogType)))
        BoundedCopy(to->szLogType, from->szLogType, sizeof(to->szLogType));
    // The nested message counts with its own size, or its full size when
    // that is 0; a record that ends before the message's size holds none.
    constexpr size_t at = offsetof(tagNET_LOG_INFO, stuLogMsg);
    auto holdsMessage = [](const tagNET_LOG_INFO* r) {
        if (r->dwSize < at + sizeof(uint32_t)) return false;
        const uint32_t size = r->stuLogMsg.dwSize ? r->stuLogMsg.dwSize : sizeof(tagNET_LOG_MESSAGE);
        return r->dwSize >= at + size;
    };
    if (holdsMessage(from) && holdsMessage(to)) ParamConvert(&from->stuLogMsg, &to->stuLogMsg);
    return 1;
}

int CAVDuzADEMgr::ParamConvert(const tagNET_OUT_QUERYNEXTLOG* from, tagNET_OUT_QUERYNEXTLOG* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return 0;
    if (reaches(from, to, END_OF(tagNET_OUT_QUERYNEXTLOG, nMaxCount))) to->nMaxCount = from->nMaxCount;
    if (reaches(from, to, END_OF(tagNET_OUT_QUERYNEXTLOG, pstuLogInfo))) to->pstuLogInfo = from->pstuLogInfo;
    if (reaches(from, to, END_OF(tagNET_OUT_QUERYNEXTLOG, nRetCount))) to->nRetCount = from->nRetCount;
    return 1;
}

int CAVDuzADEMgr::QueryLog(long lLoginID, const _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer,
                           int nLogBufferLen, int* pRecLogNum, int waittime)
{
    if (!pQueryParam || !pLogBuffer || !pRecLogNum || nLogBufferLen < static_cast<int>(sizeof(QX_DEVICE_LOG_ENTRY)))
        return Fail(CLIENT_ERR_INVALID_PARAM);
    // A negative count never fits: the product is taken unsigned and wide.
    const int64_t count = static_cast<int64_t>(pQueryParam->nEndNum) - pQueryParam->nStartNum + 1;
    if (count < 0 || static_cast<uint64_t>(count) * sizeof(QX_DEVICE_LOG_ENTRY) > static_cast<uint64_t>(nLogBufferLen))
        return Fail(CLIENT_ERR_INVALID_PARAM);
    auto& api = m_AVDuzADEAPI;
    if (!api.AV_QueryLog || !api.AV_GetNextLog || !api.AV_StopQueryLog) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_IN_QueryLog in = queryOf(*pQueryParam);
    memset(pLogBuffer, 0, static_cast<size_t>(nLogBufferLen));
    *pRecLogNum = 0;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long query = api.AV_QueryLog(lLoginID, &in, &out, waittime);
    if (!query) {
        TransmitLastError();
        return 0;
    }
    const int n = static_cast<int>(count);
    auto entries = logEntries(n ? n : 1);
    if (!entries) {
        api.AV_StopQueryLog(query);
        return Fail(CLIENT_ERR_NO_MEMORY);
    }
    const AV_DUZADE::tagAV_IN_GetNextLog next{sizeof(next), n};
    AV_DUZADE::tagAV_OUT_GetNextLog page{sizeof(page), n, entries.get(), 0};
    int result = 0;
    if (api.AV_GetNextLog(query, &next, &page, waittime)) {
        const int written = page.nRetCount < n ? (page.nRetCount > 0 ? page.nRetCount : 0) : n;
        auto* records = reinterpret_cast<QX_DEVICE_LOG_ENTRY*>(pLogBuffer);
        for (int i = 0; i < written; ++i) {
            const AV_DUZADE::tagAV_Log_Info& from = entries[i];
            QX_DEVICE_LOG_ENTRY record{};
            ConvertAVTimeToQXDEVTIME(from.stuTime, &record.stuOperateTime);
            BoundedCopy(record.szOperator, from.szUser, sizeof(record.szOperator));
            BoundedCopy(record.szDetailContext, from.stuDetail.szDetail, sizeof(record.szDetailContext));
            BoundedCopy(record.szOperation, from.szLogType, sizeof(record.szOperation));
            memcpy(&records[i], &record, sizeof(record));
        }
        *pRecLogNum = written;
        result = 1;
    } else {
        TransmitLastError();
    }
    api.AV_StopQueryLog(query);
    return result;
}

int CAVDuzADEMgr::QueryLogCount(long lLoginID, const tagNET_IN_GETCOUNT_LOG_PARAM* pInParam,
                                tagNET_OUT_GETCOUNT_LOG_PARAM* pOutParam, int waittime)
{
    if (!pInParam || !pOutParam) return Fail(CLIENT_ERR_INVALID_PARAM);
    auto& api = m_AVDuzADEAPI;
    if (!api.AV_QueryLog || !api.AV_QueryLogCount || !api.AV_StopQueryLog) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_IN_QueryLog in = queryOf(pInParam->stuQueryParam);
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long query = api.AV_QueryLog(lLoginID, &in, &out, waittime);
    if (!query) {
        TransmitLastError();
        return 0;
    }
    const AV_DUZADE::tagAV_Small countIn{sizeof(countIn)};
    AV_DUZADE::tagAV_OUT_QueryLogCount count{sizeof(count), 0};
    const int result = api.AV_QueryLogCount(query, &countIn, &count, waittime) ? 1 : 0;
    if (result)
        pOutParam->nLogCount = count.nCount;
    else
        TransmitLastError();
    api.AV_StopQueryLog(query);
    return result;
}

long CAVDuzADEMgr::StartQueryLog(long lLoginID, const tagNET_IN_START_QUERYLOG* pInParam,
                                 tagNET_OUT_START_QUERYLOG* pOutParam, int nWaitTime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_QueryLog) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    // The caller's condition is not the library's: the search is whole.
    AV_DUZADE::tagAV_IN_QueryLog in{};
    in.dwSize = sizeof(in);
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long query = m_AVDuzADEAPI.AV_QueryLog(lLoginID, &in, &out, nWaitTime);
    if (!query) {
        TransmitLastError();
        return 0;
    }
    const COnlineDeviceInfo::CLogInfo info{query};
    AddLogInfo(lLoginID, &info);
    return query;
}

int CAVDuzADEMgr::QueryNextLog(long lLogID, const tagNET_IN_QUERYNEXTLOG* pInParam, tagNET_OUT_QUERYNEXTLOG* pOutParam,
                               int nWaitTime)
{
    if (!IsServiceValid(lLogID, COnlineDeviceInfo::HT_LOG)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || !pInParam->dwSize || !pOutParam->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagNET_OUT_QUERYNEXTLOG out{};
    out.dwSize = sizeof(out);
    ParamConvert(pOutParam, &out);
    if (!out.pstuLogInfo || out.nMaxCount <= 0) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_GetNextLog) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    // The caller's entries lie its first entry's dwSize apart.
    const uint32_t stride = SizeOf(out.pstuLogInfo);
    if (!stride) return Fail(CLIENT_ERR_INVALID_PARAM);
    const int wanted = pInParam->dwSize >= offsetof(tagNET_IN_QUERYNEXTLOG, nGetCount) + sizeof(int)
                           ? pInParam->nGetCount
                           : 0;
    auto entries = logEntries(out.nMaxCount);
    if (!entries) return Fail(CLIENT_ERR_NO_MEMORY);
    const AV_DUZADE::tagAV_IN_GetNextLog in{sizeof(in), wanted};
    AV_DUZADE::tagAV_OUT_GetNextLog page{sizeof(page), out.nMaxCount, entries.get(), 0};
    const int result = m_AVDuzADEAPI.AV_GetNextLog(lLogID, &in, &page, nWaitTime);
    if (result) {
        const int written = page.nRetCount < out.nMaxCount ? page.nRetCount : out.nMaxCount;
        char* target = reinterpret_cast<char*>(out.pstuLogInfo);
        for (int i = 0; i < written; ++i) {
            const AV_DUZADE::tagAV_Log_Info& from = entries[i];
            tagNET_LOG_INFO info{};
            info.dwSize = sizeof(info);
            info.stuLogMsg.dwSize = sizeof(info.stuLogMsg);
            info.stuTime = ConvertAVTimeToNetTime(from.stuTime);
            BoundedCopy(info.szUserName, from.szUser, sizeof(info.szUserName));
            BoundedCopy(info.szLogType, from.szLogType, sizeof(info.szLogType));
            BoundedCopy(info.stuLogMsg.szLogMessage, from.stuDetail.szDetail, sizeof(info.stuLogMsg.szLogMessage));
            ParamConvert(&info, reinterpret_cast<tagNET_LOG_INFO*>(target + static_cast<size_t>(i) * stride));
        }
        out.nRetCount = page.nRetCount;
        ParamConvert(&out, pOutParam);
    }
    TransmitLastError();
    return result;
}

int CAVDuzADEMgr::StopQueryLog(long lLogID)
{
    if (!IsServiceValid(lLogID, COnlineDeviceInfo::HT_LOG)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_StopQueryLog) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!m_AVDuzADEAPI.AV_StopQueryLog(lLogID)) return 0;
    RemoveLogInfo(lLogID);
    return 1;
}

#undef END_OF
