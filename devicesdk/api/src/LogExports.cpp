// A device's own log over a login: the whole-log queries of the legacy
// module; the typed, GPS, paged and counted queries of the extended module.
#include "config/DevConfig.h"
#include "configex/DevConfigEx.h"

#include "Modules.h"

#include "FamilyModules.h"

using apiframe::Bridge;

namespace {

BOOL queryLog(const apiframe::Call& call, LLONG login, int logType, char* buffer, int maxlen, int* length,
              void* reserved, int waittime)
{
    const apiframe::Call quiet{call.name, call.line, call.level, true};
    bool reachedModule = false;
    const BOOL ret = family::LoginBool(quiet, login, Bridge::Refused, [&] {
        reachedModule = true;
        return family::on(family::devConfig(), [&](CDevConfig& m) {
            return m.QueryLog(reinterpret_cast<afk_device_s*>(login), buffer, maxlen, length,
                              static_cast<int*>(reserved), waittime, logType);
        });
    });
    if (!reachedModule) return ret;
    if (length)
        apiframe::Leave(call, "Leave %s.[ret=%d.], nLogBufferlen=%d.", call.name, ret, *length);
    else
        apiframe::Leave(call, "Leave %s.[ret=%d.]", call.name, ret);
    return ret;
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryLogCallback(LLONG lLoginID, fLogDataCallBack cbLogData, void* dwUser)
{
    API_ENTER("Enter CLIENT_QueryLogCallback. [lLoginID=%ld, cbLogData=%p, dwUser=%p.]", lLoginID,
              apiframe::Ptr(cbLogData), dwUser);
    return family::LoginBool(API_CALL("CLIENT_QueryLogCallback"), lLoginID, Bridge::Refused, [&] {
        return family::on(family::devConfig(), [&](CDevConfig& m) {
            // The callback's first argument is the login, which is the device object.
            return m.QueryLogCallback(reinterpret_cast<afk_device_s*>(lLoginID),
                                      reinterpret_cast<CDevConfig::fLogCallback>(reinterpret_cast<void (*)()>(cbLogData)), dwUser);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryLog(LLONG lLoginID, char* pLogBuffer, int maxlen, int* nLogBufferlen, int waittime)
{
    API_ENTER("Enter CLIENT_QueryLog. [lLoginID=%ld, pLogBuffer=%p, maxlen=%d, nLogBufferlen=%p, waittime=%d.]",
              lLoginID, static_cast<void*>(pLogBuffer), maxlen, static_cast<void*>(nLogBufferlen), waittime);
    return queryLog(API_CALL("CLIENT_QueryLog"), lLoginID, 0, pLogBuffer, maxlen, nLogBufferlen, nullptr, waittime);
}

CLIENT_SDK_API BOOL CLIENT_QueryLogEx(LLONG lLoginID, int logType, char* pLogBuffer, int maxlen, int* nLogBufferlen,
                                      void* reserved, int waittime)
{
    API_ENTER("Enter CLIENT_QueryLogEx. [lLoginID=%ld, logType=%d, pLogBuffer=%p, maxlen=%d, nLogBufferlen=%p, "
              "reserved=%p, waittime=%d.]",
              lLoginID, logType, static_cast<void*>(pLogBuffer), maxlen, static_cast<void*>(nLogBufferlen), reserved,
              waittime);
    return queryLog(API_CALL("CLIENT_QueryLogEx"), lLoginID, logType, pLogBuffer, maxlen, nLogBufferlen, reserved,
                    waittime);
}

CLIENT_SDK_API BOOL CLIENT_QueryDeviceLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                          int* pRecLogNum, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDeviceLog. [lLoginID=%ld, pQueryParam=%p, pLogBuffer=%p, nLogBufferLen=%d, "
              "pRecLogNum=%p, waittime=%d.]",
              lLoginID, pQueryParam, static_cast<void*>(pLogBuffer), nLogBufferLen, static_cast<void*>(pRecLogNum),
              waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryLog(lLoginID, static_cast<const _QUERY_DEVICE_LOG_PARAM*>(pQueryParam), pLogBuffer,
                                      nLogBufferLen, pRecLogNum, waittime);
    };
    return family::LoginBool(API_CALL("CLIENT_QueryDeviceLog"), lLoginID, Bridge::Returned, bridged, [&] {
        return apimodules::ConfigEx().QueryDeviceLog(lLoginID, static_cast<_QUERY_DEVICE_LOG_PARAM*>(pQueryParam),
                                                     pLogBuffer, nLogBufferLen, pRecLogNum, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryDevLogCount(LLONG lLoginID, void* pInParam, void* pOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDevLogCount. [lLoginID=%ld, pInParam=%p, pOutParam=%p, waittime=%d.]", lLoginID,
              pInParam, pOutParam, waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryLogCount(lLoginID, static_cast<const tagNET_IN_GETCOUNT_LOG_PARAM*>(pInParam),
                                           static_cast<tagNET_OUT_GETCOUNT_LOG_PARAM*>(pOutParam), waittime);
    };
    return apiframe::OnLogin<apiframe::AsVerdict>(API_CALL("CLIENT_QueryDevLogCount"), lLoginID, Bridge::Served,
                                                  bridged, [&] {
        return apimodules::ConfigEx().QueryLogCount(lLoginID, static_cast<tagNET_IN_GETCOUNT_LOG_PARAM*>(pInParam),
                                                    static_cast<tagNET_OUT_GETCOUNT_LOG_PARAM*>(pOutParam), waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryGPSLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                       int* pRecLogNum, BOOL* bContinue, int waittime)
{
    API_ENTER("Enter CLIENT_QueryGPSLog. [lLoginID=%ld, pQueryParam=%p, pLogBuffer=%p, nLogBufferLen=%d, "
              "pRecLogNum=%p, bContinue=%p, waittime=%d.]",
              lLoginID, pQueryParam, static_cast<void*>(pLogBuffer), nLogBufferLen, static_cast<void*>(pRecLogNum),
              static_cast<void*>(bContinue), waittime);
    return family::LoginBool(API_CALL("CLIENT_QueryGPSLog"), lLoginID, Bridge::Refused, [&] {
        return apimodules::ConfigEx().QueryGPSLog(lLoginID, static_cast<_QUERY_GPS_LOG_PARAM*>(pQueryParam),
                                                  pLogBuffer, nLogBufferLen, pRecLogNum, bContinue, waittime);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartQueryLog(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartQueryLog. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.StartQueryLog(lLoginID, static_cast<const tagNET_IN_START_QUERYLOG*>(pInParam),
                                           static_cast<tagNET_OUT_START_QUERYLOG*>(pOutParam), nWaitTime);
    };
    return apiframe::OnLogin<apiframe::AsHandle>(API_CALL("CLIENT_StartQueryLog"), lLoginID, Bridge::Served,
                                                 bridged, [&] {
        return apimodules::ConfigEx().StartQueryLog(lLoginID, static_cast<const tagNET_IN_START_QUERYLOG*>(pInParam),
                                                    static_cast<tagNET_OUT_START_QUERYLOG*>(pOutParam), nWaitTime);
    });
}

// A log-query handle whose search has no valid login behind it is refused as
// a handle whose login is not valid.
namespace {

template <class BridgeOp, class Op>
BOOL pagedQueryHandle(const apiframe::Call& call, LLONG logId, BridgeOp bridgeOp, Op op)
{
    return apiframe::OnService<apiframe::AsVerdict>(
        call, logId, apiframe::Types({COnlineDeviceInfo::HT_LOG}), Bridge::Served, bridgeOp, [&] {
            CDevConfigEx& module = apimodules::ConfigEx();
            const LLONG login = module.GetLoginHandleByLogID(static_cast<long>(logId));
            // The login stays referenced while the page is read, so a logout waits.
            apiframe::LoginUse use(login);
            if (!login || !use.Held()) {
                API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "Invalid login lLogID:%p handle:%p",
                        apiframe::Ptr(logId), apiframe::Ptr(login));
                g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
                return FALSE;
            }
            return op(module) ? TRUE : FALSE;
        });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryNextLog(LLONG lLogID, void* pInParam, void* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryNextLog. [lLogID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLogID, pInParam,
              pOutParam, nWaitTime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryNextLog(static_cast<long>(lLogID), static_cast<const tagNET_IN_QUERYNEXTLOG*>(pInParam),
                                          static_cast<tagNET_OUT_QUERYNEXTLOG*>(pOutParam), nWaitTime);
    };
    return pagedQueryHandle(API_CALL("CLIENT_QueryNextLog"), lLogID, bridged, [&](CDevConfigEx& module) {
        return module.QueryNextLog(static_cast<long>(lLogID), static_cast<const tagNET_IN_QUERYNEXTLOG*>(pInParam),
                                   static_cast<tagNET_OUT_QUERYNEXTLOG*>(pOutParam), nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopQueryLog(LLONG lLogID)
{
    API_ENTER("Enter CLIENT_StopQueryLog. [lLogID=%ld.]", lLogID);
    const auto bridged = [&]() -> long { return g_AVDuzADEMgr.StopQueryLog(static_cast<long>(lLogID)); };
    return pagedQueryHandle(API_CALL("CLIENT_StopQueryLog"), lLogID, bridged,
                            [&](CDevConfigEx& module) { return module.StopQueryLog(static_cast<long>(lLogID)); });
}
