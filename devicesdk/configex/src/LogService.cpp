// The device's log service: searches by handle (start, pages, count, stop),
// the whole-range read and the count built on them, and clearing the log.
// Its requests ("log.factory.instance", "log.startFind", "log.doFind",
// "log.getCount", "log.stopFind", "log.destroy", "log.clear") are the storage
// family's, reached through the hooks it registers.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "configex/DevConfigEx.h"
#include "configex/LogServiceHooks.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "rpc/ParamConvert.h"

using namespace cfgexlog;

namespace {

const char* const kLogTypeNames[] = {"All", "System", "Config", "Storage", "Event", "All", "Account", "Log.Clear", "Play"};

const char* logTypeName(int type)
{
    return type >= 0 && type < static_cast<int>(sizeof kLogTypeNames / sizeof *kLogTypeNames) ? kLogTypeNames[type]
                                                                                              : "All";
}

tagNET_QUERYLOG_CONDITION conditionOf(const _QUERY_DEVICE_LOG_PARAM& query)
{
    tagNET_QUERYLOG_CONDITION condition{};
    condition.stuStartTime = query.stuStartTime;
    condition.stuEndTime = query.stuEndTime;
    snprintf(condition.szLogType, sizeof condition.szLogType, "%s", logTypeName(query.emLogType));
    condition.nStartNum = query.nStartNum;
    return condition;
}

_QXDEVTIME deviceTime(const NET_TIME& time)
{
    const uint32_t packed = packDeviceTime(time);
    _QXDEVTIME out;
    memcpy(&out, &packed, sizeof out);
    return out;
}

// A handle and a pair of versioned structures: 0, or the code refusing them.
template <class In, class Out>
int refusal(long handle, const In* in, const Out* out)
{
    if (!handle) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLoginID = NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0 || out->dwSize == 0) {
        SDK_LOG(0, kLogSizeField, "dwsize invalid, pInParam->dwsize = %d pOutParam->dwSize = %d", in->dwSize,
                out->dwSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return 0;
}

} // namespace

int CDevConfigEx::failWith(int code)
{
    m_pManager->SetLastError(static_cast<unsigned int>(code));
    return 0;
}

int CDevConfigEx::LogInstance(long lLoginID, unsigned int& id, int waittime)
{
    id = 0;
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return LogServiceRequestsInUse().Instance(*m_pManager, lLoginID, id, logWait(lLoginID, waittime));
}

int CDevConfigEx::LogDestroy(long lLoginID, unsigned int id)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return id == 0 ? 0 : LogServiceRequestsInUse().Destroy(*m_pManager, lLoginID, id, logWait(lLoginID, 0));
}

int CDevConfigEx::logWait(long lLoginID, int waittime)
{
    if (waittime > 0) return waittime;
    NET_PARAM net{};
    m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(lLoginID), &net);
    return net.nWaittime;
}

bool CDevConfigEx::logSearch(long lLogID, st_QueryLog_Info& search)
{
    bool listed = false;
    m_logSearches.lock.Lock();
    for (st_QueryLog_Info* record : m_logSearches.items)
        if (reinterpret_cast<long>(record) == lLogID) search = *record, listed = true;
    m_logSearches.lock.UnLock();
    return listed && search.device;
}

long CDevConfigEx::GetLoginHandleByLogID(long lLogID)
{
    // Only a registered search is read: a stale or foreign handle gives none.
    long login = 0;
    m_logSearches.lock.Lock();
    for (st_QueryLog_Info* record : m_logSearches.items)
        if (reinterpret_cast<long>(record) == lLogID) login = reinterpret_cast<long>(record->device);
    m_logSearches.lock.UnLock();
    return login;
}

long CDevConfigEx::StartQueryLog(long lLoginID, const tagNET_QUERYLOG_CONDITION* pCondition, unsigned int waittime)
{
    if (!lLoginID) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLoginID = NULL");
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!pCondition) {
        SDK_LOG(0, kLogBadParam, "param null, pInParam = %p pOutParam = %p", static_cast<const void*>(pCondition),
                nullptr);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    unsigned int instance = 0;
    if (LogInstance(lLoginID, instance, static_cast<int>(waittime)) != 0 || instance == 0) {
        m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
        return 0;
    }
    unsigned int token = 0;
    const int started = LogServiceRequestsInUse().StartFind(*m_pManager, lLoginID, instance, *pCondition, token,
                                                            logWait(lLoginID, static_cast<int>(waittime)));
    if (started < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(started));
        LogDestroy(lLoginID, instance);
        return 0;
    }
    auto* record = new (std::nothrow) st_QueryLog_Info{reinterpret_cast<afk_device_s*>(lLoginID), token, instance};
    if (!record) {
        LogDestroy(lLoginID, instance);
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    m_logSearches.lock.Lock();
    m_logSearches.items.push_back(record);
    m_logSearches.lock.UnLock();
    return reinterpret_cast<long>(record);
}

long CDevConfigEx::StartQueryLog(long lLoginID, const tagNET_IN_START_QUERYLOG* pInParam,
                                 tagNET_OUT_START_QUERYLOG* pOutParam, int waittime)
{
    // A missing handle is refused, and logged, by the search itself.
    const int refused = lLoginID ? refusal(lLoginID, pInParam, pOutParam) : 0;
    if (refused) return failWith(refused);
    tagNET_QUERYLOG_CONDITION all{};
    snprintf(all.szLogType, sizeof all.szLogType, "All");
    return StartQueryLog(lLoginID, &all, static_cast<unsigned int>(waittime > 0 ? waittime : 0));
}

int CDevConfigEx::QueryNextLog(long lLogID, const tagNET_IN_QUERYNEXTLOG* pInParam, tagNET_OUT_QUERYNEXTLOG* pOutParam,
                               int waittime)
{
    const int refused = refusal(lLogID, pInParam, pOutParam);
    if (refused) return failWith(refused);
    if (pInParam->nGetCount <= 0 || pOutParam->nMaxCount <= 0 || !pOutParam->pstuLogInfo) {
        SDK_LOG(0, kLogBadParam, "param invalid, nGetCount = %d nMaxCount = %d pstuLogInfo = %p", pInParam->nGetCount,
                pOutParam->nMaxCount, static_cast<void*>(pOutParam->pstuLogInfo));
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    for (int i = 0; i < pOutParam->nMaxCount; ++i) {
        const tagNET_LOG_INFO& entry = pOutParam->pstuLogInfo[i];
        if (entry.dwSize == 0 || entry.stuLogMsg.dwSize == 0) {
            SDK_LOG(0, kLogSizeField, "dwsize invalid, %d pstuLogInfo->dwsize = %d stuLogMsg.dwSize = %d", i,
                    entry.dwSize, entry.stuLogMsg.dwSize);
            return failWith(static_cast<int>(CLIENT_ERR_BAD_SIZE));
        }
    }
    st_QueryLog_Info search{};
    if (!logSearch(lLogID, search)) {
        SDK_LOG(0, kLogHandle, "QueryLog handle invalid, lLogID = %ld", lLogID);
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    }
    const long login = reinterpret_cast<long>(search.device);
    const int found = LogServiceRequestsInUse().DoFind(*m_pManager, login, search.nInstance, search.nToken,
                                                       static_cast<unsigned int>(pInParam->nGetCount), *pOutParam,
                                                       logWait(login, waittime));
    return found < 0 ? failWith(found) : 1;
}

int CDevConfigEx::StopQueryLog(long lLogID)
{
    if (!lLogID) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLogID = NULL");
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    bool listed = false;
    m_logSearches.lock.Lock();
    for (auto it = m_logSearches.items.begin(); it != m_logSearches.items.end(); ++it) {
        st_QueryLog_Info* record = *it;
        if (reinterpret_cast<long>(record) != lLogID) continue;
        listed = true;
        const long login = reinterpret_cast<long>(record->device);
        result = login ? LogServiceRequestsInUse().StopFind(*m_pManager, login, record->nInstance, record->nToken,
                                                            logWait(login, 0))
                       : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
        LogDestroy(reinterpret_cast<long>(record->device), record->nInstance);
        delete record;
        m_logSearches.items.erase(it);
        break;
    }
    m_logSearches.lock.UnLock();
    if (!listed) SDK_LOG(0, kLogHandle, "login handle invalid, lLogID = %ld", lLogID);
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result == 0 ? 1 : 0;
}

int CDevConfigEx::GetLogCount(long lLogID, unsigned int& count, unsigned int waittime)
{
    count = 0;
    st_QueryLog_Info search{};
    if (!logSearch(lLogID, search)) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const long login = reinterpret_cast<long>(search.device);
    return LogServiceRequestsInUse().GetCount(*m_pManager, login, search.nInstance, search.nToken, count,
                                              logWait(login, static_cast<int>(waittime)));
}

int CDevConfigEx::QueryLogCount(long lLoginID, tagNET_IN_GETCOUNT_LOG_PARAM* pInParam,
                                tagNET_OUT_GETCOUNT_LOG_PARAM* pOutParam, int waittime)
{
    const int refused = refusal(lLoginID, pInParam, pOutParam);
    if (refused) return failWith(refused);
    tagNET_IN_GETCOUNT_LOG_PARAM local{};
    local.dwSize = sizeof local;
    _ParamConvert(*pInParam, local);
    const tagNET_QUERYLOG_CONDITION condition = conditionOf(local.stuQueryParam);
    const long search = StartQueryLog(lLoginID, &condition, static_cast<unsigned int>(waittime));
    if (!search) return 0;
    unsigned int count = 0;
    const int counted = GetLogCount(search, count, static_cast<unsigned int>(waittime));
    StopQueryLog(search);
    if (counted < 0) return failWith(counted);
    pOutParam->nLogCount = static_cast<int>(count);
    return 1;
}

int CDevConfigEx::QueryLog(long lLoginID, _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                           int* pRecLogNum, int waittime)
{
    if (!lLoginID) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLoginID = NULL");
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    }
    if (!pQueryParam || !pLogBuffer || !pRecLogNum) {
        SDK_LOG(0, kLogBadParam, "param null, pQueryParam = %p pLogBuffer = %p pRecLogNum = %p",
                static_cast<void*>(pQueryParam), static_cast<void*>(pLogBuffer), static_cast<void*>(pRecLogNum));
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    if (pQueryParam->nEndNum < pQueryParam->nStartNum) {
        SDK_LOG(0, kLogBadParam, "nStartNum > nEndNum, nStartNum = %d nEndNum = %d", pQueryParam->nStartNum,
                pQueryParam->nEndNum);
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const long long wanted = static_cast<long long>(pQueryParam->nEndNum) - pQueryParam->nStartNum + 1;
    const long long entry = sizeof(QX_DEVLOG_DETAIL_ENTRY);
    if (nLogBufferLen < entry || nLogBufferLen < wanted * entry) {
        SDK_LOG(0, kLogBadParam, "nLogBufferLen is not enough, nLogBufferLen = %d", nLogBufferLen);
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    memset(pLogBuffer, 0, static_cast<size_t>(nLogBufferLen));
    *pRecLogNum = 0;
    const tagNET_QUERYLOG_CONDITION condition = conditionOf(*pQueryParam);
    const long search = StartQueryLog(lLoginID, &condition, static_cast<unsigned int>(waittime));
    if (!search) return 0;
    std::vector<tagNET_LOG_INFO> found;
    try {
        found.resize(static_cast<size_t>(wanted));
    } catch (const std::bad_alloc&) {
        StopQueryLog(search);
        return failWith(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    for (tagNET_LOG_INFO& info : found) {
        info.dwSize = sizeof info;
        info.stuLogMsg.dwSize = sizeof info.stuLogMsg;
    }
    tagNET_IN_QUERYNEXTLOG in{sizeof in, static_cast<int>(wanted)};
    tagNET_OUT_QUERYNEXTLOG out{sizeof out, static_cast<int>(wanted), found.data(), 0};
    const int paged = QueryNextLog(search, &in, &out, waittime);
    if (paged != 1) {
        const unsigned int error = m_pManager->GetLastError();
        StopQueryLog(search);
        return failWith(static_cast<int>(error));
    }
    auto* entries = reinterpret_cast<QX_DEVLOG_DETAIL_ENTRY*>(pLogBuffer);
    const int count = std::min(out.nRetCount, out.nMaxCount);
    for (int i = 0; i < count; ++i) {
        const tagNET_LOG_INFO& info = found[static_cast<size_t>(i)];
        entries[i].stuOperateTime = deviceTime(info.stuTime);
        snprintf(entries[i].szOperator, sizeof entries[i].szOperator, "%.15s", info.szUserName);
        snprintf(entries[i].szDetailContext, sizeof entries[i].szDetailContext, "%.1023s", info.stuLogMsg.szLogMessage);
        snprintf(entries[i].szOperation, sizeof entries[i].szOperation, "%.31s", info.szLogType);
    }
    *pRecLogNum = count;
    StopQueryLog(search);
    return 1;
}

int CDevConfigEx::LogClear(long lLoginID, unsigned int waittime)
{
    int result = 0;
    unsigned int instance = 0;
    if (!lLoginID) {
        SDK_LOG(0, kLogHandle, "login handle invalid, lLoginID = NULL");
        result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    } else if (!m_pManager->IsMethodSupported(lLoginID, "log.clear", static_cast<int>(waittime), nullptr)) {
        result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    } else if (LogInstance(lLoginID, instance, static_cast<int>(waittime)) != 0 || instance == 0) {
        result = static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    } else {
        result = LogServiceRequestsInUse().Clear(*m_pManager, lLoginID, instance, logWait(lLoginID, static_cast<int>(waittime)));
        LogDestroy(lLoginID, instance);
    }
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result;
}
