// The legacy binary configuration over a login: numbered blocks, channel
// names, record state, device time, serial protocols, system information,
// alarm I/O, work state, flux and users.

// The library's own structures first: the exported header is checked against them.
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "rpc/JsonTime.h"

#include "EntryTexts.h"
#include "FamilyModules.h"

using apiframe::Bridge;
using family::devConfig;
using family::LoginBool;
using family::TimeText;

namespace {

afk_device_s* deviceOf(LLONG login) { return reinterpret_cast<afk_device_s*>(login); }

// The device-time reads name the time they got in their leave line.
template <class Time, class Op>
BOOL readTime(const apiframe::Call& call, LLONG login, Bridge variant, Time* time, Op op)
{
    const apiframe::Call quiet{call.name, call.line, call.level, true};
    bool reachedModule = false;
    const BOOL ret = LoginBool(quiet, login, variant, [&] {
        reachedModule = true;
        return op();
    });
    if (!reachedModule) return ret; // unknown login: no leave line
    if (time)
        apiframe::Leave(call, "Leave %s.[ret=%d, devicetime=%s]", call.name, ret, TimeText(time).text);
    else
        apiframe::Leave(call, "Leave %s.[ret=%d.]", call.name, ret);
    return ret;
}

BOOL queryRecordState(const apiframe::Call& call, Bridge variant, LLONG login, char* buffer, int maxlen,
                      int* length, int waittime, int kind)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pRSBuffer=%p, maxlen=%d, nRSBufferlen=%p, waittime=%d.]", call.name, login,
              static_cast<void*>(buffer), maxlen, static_cast<void*>(length), waittime);
    return LoginBool(call, login, variant, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryRecordState(deviceOf(login), buffer, maxlen, length, waittime, kind);
        });
    });
}

BOOL setupRecordState(const apiframe::Call& call, Bridge variant, LLONG login, const char* buffer, int length,
                      int kind)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pRSBuffer=%p, nRSBufferlen=%d.]", call.name, login,
              static_cast<const void*>(buffer), length);
    return LoginBool(call, login, variant, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupRecordState(deviceOf(login), buffer, length, kind); });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int maxlen,
                                       int* nConfigbuflen, int waittime)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_QueryConfig. [lLoginID=%ld, nConfigType=%d]", lLoginID, nConfigType);
    return LoginBool(apiframe::Call{"CLIENT_QueryConfig", __LINE__, LOG_LEVEL_DEBUG}, lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryConfig(deviceOf(lLoginID), nConfigType, 0, pConfigbuf, maxlen, nConfigbuflen, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int buflen)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_SetupConfig. [lLoginID=%ld, nConfigType=%d]", lLoginID, nConfigType);
    return LoginBool(apiframe::Call{"CLIENT_SetupConfig", __LINE__, LOG_LEVEL_DEBUG}, lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.SetupConfig(deviceOf(lLoginID), nConfigType, 0, pConfigbuf, buflen);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryChannelName(LLONG lLoginID, char* pChannelName, int maxlen, int* nChannelCount,
                                            int waittime)
{
    API_ENTER("Enter CLIENT_QueryChannelName. [lLoginID=%ld, pChannelName=%p, maxlen=%d, nChannelCount=%p, "
              "waittime=%d.]",
              lLoginID, static_cast<void*>(pChannelName), maxlen, static_cast<void*>(nChannelCount), waittime);
    return LoginBool(API_CALL("CLIENT_QueryChannelName"), lLoginID, Bridge::Returned, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryChannelName(deviceOf(lLoginID), pChannelName, maxlen, nChannelCount, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                            int waittime)
{
    return queryRecordState(API_CALL("CLIENT_QueryRecordState"), Bridge::Served, lLoginID, pRSBuffer, maxlen,
                            nRSBufferlen, waittime, 0);
}

CLIENT_SDK_API BOOL CLIENT_QueryExtraRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                                 void* /*pReserved*/, int waittime)
{
    return queryRecordState(API_CALL("CLIENT_QueryExtraRecordState"), Bridge::None, lLoginID, pRSBuffer, maxlen,
                            nRSBufferlen, waittime, 1);
}

CLIENT_SDK_API BOOL CLIENT_SetupRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen)
{
    return setupRecordState(API_CALL("CLIENT_SetupRecordState"), Bridge::Served, lLoginID, pRSBuffer, nRSBufferlen,
                            0);
}

CLIENT_SDK_API BOOL CLIENT_SetupExtraRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen,
                                                 void* /*pReserved*/)
{
    return setupRecordState(API_CALL("CLIENT_SetupExtraRecordState"), Bridge::None, lLoginID, pRSBuffer,
                            nRSBufferlen, 1);
}

CLIENT_SDK_API BOOL CLIENT_QueryDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDeviceTime. [lLoginID=%ld, pDeviceTime=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(pDeviceTime), waittime);
    return readTime(API_CALL("CLIENT_QueryDeviceTime"), lLoginID, Bridge::Served, pDeviceTime, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.QueryDeviceTime(deviceOf(lLoginID), pDeviceTime, waittime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDeviceTimeEx. [lLoginID=%ld, pDeviceTime=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(pDeviceTime), waittime);
    return readTime(API_CALL("CLIENT_QueryDeviceTimeEx"), lLoginID, Bridge::None, pDeviceTime, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryDeviceTimeEx(deviceOf(lLoginID), pDeviceTime, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime)
{
    API_ENTER("Enter CLIENT_SetupDeviceTime. [lLoginID=%ld, devicetime=%s.]", lLoginID, TimeText(pDeviceTime).text);
    return LoginBool(API_CALL("CLIENT_SetupDeviceTime"), lLoginID, Bridge::Served, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupDeviceTime(deviceOf(lLoginID), pDeviceTime, 0); });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime)
{
    API_ENTER("Enter CLIENT_SetupDeviceTimeEx. [lLoginID=%ld, devicetime=%s.]", lLoginID, TimeText(pDeviceTime).text);
    return LoginBool(API_CALL("CLIENT_SetupDeviceTimeEx"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupDeviceTimeEx(deviceOf(lLoginID), pDeviceTime, 0); });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryComProtocol(LLONG lLoginID, int nProtocolType, char* pProtocolBuffer, int maxlen,
                                            int* nProtocollen, int waittime)
{
    API_ENTER("Enter CLIENT_QueryComProtocol. [lLoginID=%ld, nProtocolType=%d, pProtocolBuffer=%p, maxlen=%d, "
              "nProtocollen=%p, waittime=%d.]",
              lLoginID, nProtocolType, static_cast<void*>(pProtocolBuffer), maxlen, static_cast<void*>(nProtocollen),
              waittime);
    return LoginBool(API_CALL("CLIENT_QueryComProtocol"), lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryComProtocol(deviceOf(lLoginID), nProtocolType, pProtocolBuffer, maxlen, nProtocollen,
                                      waittime, 0);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QuerySystemInfo(LLONG lLoginID, int nSystemType, char* pSysInfoBuffer, int maxlen,
                                           int* nSysInfolen, int waittime)
{
    API_ENTER("Enter CLIENT_QuerySystemInfo. [lLoginID=%ld, nSystemType=%d, pSysInfoBuffer=%p, maxlen=%d, "
              "nSysInfolen=%p, waittime=%d.]",
              lLoginID, nSystemType, static_cast<void*>(pSysInfoBuffer), maxlen, static_cast<void*>(nSysInfolen),
              waittime);
    return LoginBool(API_CALL("CLIENT_QuerySystemInfo"), lLoginID, Bridge::Served, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.GetDevFunctionInfo(deviceOf(lLoginID), nSystemType, pSysInfoBuffer, maxlen, nSysInfolen,
                                        waittime);
        });
    });
}

CLIENT_SDK_API LLONG CLIENT_GetStatiscFlux(LLONG lLoginID, LLONG lPlayHandle)
{
    // Quiet, and refused for a login of the bridge; the manager's answer, a
    // byte count or a negative code, is the result.
    if (g_AVNetSDKMgr.IsDeviceValid(lLoginID)) {
        g_Manager.SetLastError(apiframe::kNotSupported);
        return 0;
    }
    const int result = g_Manager.GetStatiscFlux(lLoginID, lPlayHandle);
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    return result;
}

// Alarm I/O, work state and user management: their legacy operations are not built yet.
LOGIN_NOT_SUPPORTED(CLIENT_QueryIOControlState, Refused, int, void*, int, int*, int)
LOGIN_NOT_SUPPORTED(CLIENT_IOControl, Refused, int, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_GetDEVWorkState, Refused, NET_DEV_WORKSTATE*, int)
LOGIN_NOT_SUPPORTED(CLIENT_QueryUserInfo, Refused, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_QueryUserInfoEx, Refused, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_QueryUserInfoNew, Served, void*, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_OperateUserInfoNew, Served, int, void*, void*, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_OperateUserInfoEx, Refused, int, void*, void*, int)
LOGIN_NOT_SUPPORTED(CLIENT_OperateUserInfo, Refused, int, void*, void*, int)
