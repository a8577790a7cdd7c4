// The legacy binary configuration over a login: numbered blocks, channel
// names, record state, device time, serial protocols, system information,
// alarm I/O, work state, flux and users.

// The library's own structures first: the exported header is checked against them.
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "manager/UserManageInfo.h"
#include "rpc/JsonTime.h"

#include "EntryTexts.h"
#include "FamilyModules.h"

using apiframe::Bridge;
using family::devConfig;
using family::LoginBool;
using family::TimeText;

namespace {

// The device-time reads name the time they got in their leave line.
template <class Time, class BridgeOp, class Op>
BOOL readTime(const apiframe::Call& call, LLONG login, Bridge variant, Time* time, BridgeOp bridgeOp, Op op)
{
    const apiframe::Call quiet{call.name, call.line, call.level, true};
    bool reachedModule = false;
    const auto bridged = [&]() -> long {
        reachedModule = true;
        return bridgeOp();
    };
    const BOOL ret = LoginBool(quiet, login, variant, bridged, [&] {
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

template <class Time, class Op>
BOOL readTime(const apiframe::Call& call, LLONG login, Bridge variant, Time* time, Op op)
{
    return readTime(call, login, variant, time, apiframe::UnsupportedHandle, op);
}

BOOL queryRecordState(const apiframe::Call& call, Bridge variant, LLONG login, char* buffer, int maxlen,
                      int* length, int waittime, int kind)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pRSBuffer=%p, maxlen=%d, nRSBufferlen=%p, waittime=%d.]", call.name, login,
              static_cast<void*>(buffer), maxlen, static_cast<void*>(length), waittime);
    // One state byte per channel, every channel at once.
    const auto bridged = [&]() -> long {
        unsigned int channels = 0;
        if (!g_AVDuzADEMgr.QueryConfig(login, 768, -1, buffer, maxlen > 0 ? static_cast<unsigned int>(maxlen) : 0,
                                       &channels, waittime))
            return FALSE;
        if (length) *length = static_cast<int>(channels);
        return TRUE;
    };
    return LoginBool(call, login, variant, bridged, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryRecordState(apiframe::DeviceOf(login), buffer, maxlen, length, waittime, kind);
        });
    });
}

BOOL setupRecordState(const apiframe::Call& call, Bridge variant, LLONG login, const char* buffer, int length,
                      int kind)
{
    API_ENTER("Enter %s. [lLoginID=%ld, pRSBuffer=%p, nRSBufferlen=%d.]", call.name, login,
              static_cast<const void*>(buffer), length);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.SetupConfig(login, 768, -1, const_cast<char*>(buffer),
                                         length > 0 ? static_cast<unsigned int>(length) : 0, 0);
    };
    return LoginBool(call, login, variant, bridged, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupRecordState(apiframe::DeviceOf(login), buffer, length, kind); });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int maxlen,
                                       int* nConfigbuflen, int waittime)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_QueryConfig. [lLoginID=%ld, nConfigType=%d]", lLoginID, nConfigType);
    return LoginBool(apiframe::Call{"CLIENT_QueryConfig", __LINE__, LOG_LEVEL_DEBUG}, lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryConfig(apiframe::DeviceOf(lLoginID), nConfigType, 0, pConfigbuf, maxlen, nConfigbuflen, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int buflen)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_SetupConfig. [lLoginID=%ld, nConfigType=%d]", lLoginID, nConfigType);
    return LoginBool(apiframe::Call{"CLIENT_SetupConfig", __LINE__, LOG_LEVEL_DEBUG}, lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.SetupConfig(apiframe::DeviceOf(lLoginID), nConfigType, 0, pConfigbuf, buflen);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryChannelName(LLONG lLoginID, char* pChannelName, int maxlen, int* nChannelCount,
                                            int waittime)
{
    API_ENTER("Enter CLIENT_QueryChannelName. [lLoginID=%ld, pChannelName=%p, maxlen=%d, nChannelCount=%p, "
              "waittime=%d.]",
              lLoginID, static_cast<void*>(pChannelName), maxlen, static_cast<void*>(nChannelCount), waittime);
    const auto bridged = [&]() -> long {
        unsigned int names = 0;
        const unsigned int room = maxlen > 0 ? static_cast<unsigned int>(maxlen) : 0;
        if (!g_AVDuzADEMgr.QueryConfig(lLoginID, 769, -1, pChannelName, room, &names, waittime))
            return FALSE;
        if (nChannelCount) *nChannelCount = static_cast<int>(names);
        return TRUE;
    };
    return LoginBool(API_CALL("CLIENT_QueryChannelName"), lLoginID, Bridge::Returned, bridged, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryChannelName(apiframe::DeviceOf(lLoginID), pChannelName, maxlen, nChannelCount, waittime);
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
    const auto bridged = [&]() -> long { return g_AVDuzADEMgr.GetDeviceTime(lLoginID, pDeviceTime, waittime); };
    return readTime(API_CALL("CLIENT_QueryDeviceTime"), lLoginID, Bridge::Served, pDeviceTime, bridged, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.QueryDeviceTime(apiframe::DeviceOf(lLoginID), pDeviceTime, waittime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime, int waittime)
{
    API_ENTER("Enter CLIENT_QueryDeviceTimeEx. [lLoginID=%ld, pDeviceTime=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(pDeviceTime), waittime);
    return readTime(API_CALL("CLIENT_QueryDeviceTimeEx"), lLoginID, Bridge::None, pDeviceTime, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryDeviceTimeEx(apiframe::DeviceOf(lLoginID), pDeviceTime, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime)
{
    API_ENTER("Enter CLIENT_SetupDeviceTime. [lLoginID=%ld, devicetime=%s.]", lLoginID, TimeText(pDeviceTime).text);
    const auto bridged = [&]() -> long { return g_AVDuzADEMgr.SetDeviceTime(lLoginID, pDeviceTime); };
    return LoginBool(API_CALL("CLIENT_SetupDeviceTime"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupDeviceTime(apiframe::DeviceOf(lLoginID), pDeviceTime, 0); });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime)
{
    API_ENTER("Enter CLIENT_SetupDeviceTimeEx. [lLoginID=%ld, devicetime=%s.]", lLoginID, TimeText(pDeviceTime).text);
    return LoginBool(API_CALL("CLIENT_SetupDeviceTimeEx"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupDeviceTimeEx(apiframe::DeviceOf(lLoginID), pDeviceTime, 0); });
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
            return m.QueryComProtocol(apiframe::DeviceOf(lLoginID), nProtocolType, pProtocolBuffer, maxlen, nProtocollen,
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
    const auto bridged = [&]() -> long {
        const int answer = g_AVDuzADEMgr.QueryAbility(lLoginID, nSystemType, pSysInfoBuffer, maxlen, nSysInfolen);
        if (!answer) g_AVDuzADEMgr.TransmitLastError();
        return answer;
    };
    const auto own = [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.GetDevFunctionInfo(apiframe::DeviceOf(lLoginID), nSystemType, pSysInfoBuffer, maxlen, nSysInfolen,
                                        waittime);
        });
    };
    return apiframe::OnLogin<apiframe::AsBool>(API_CALL("CLIENT_QuerySystemInfo"), lLoginID, Bridge::Served, bridged,
                                               own);
}

CLIENT_SDK_API LLONG CLIENT_GetStatiscFlux(LLONG lLoginID, LLONG lPlayHandle)
{
    // Quiet, and refused for a login of the bridge; the manager's answer, a
    // byte count or a negative code, is the result.
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const int result = g_Manager.GetStatiscFlux(lLoginID, lPlayHandle);
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    return result;
}

CLIENT_SDK_API BOOL CLIENT_QueryIOControlState(LLONG lLoginID, int emType, void* pState, int maxlen, int* nIOCount,
                                               int waittime)
{
    API_ENTER("Enter CLIENT_QueryIOControlState. [lLoginID=%ld, emType=%d, pState=%p, maxlen=%d, nIOCount=%p, "
              "waittime=%d.]",
              lLoginID, emType, pState, maxlen, static_cast<void*>(nIOCount), waittime);
    return LoginBool(API_CALL("CLIENT_QueryIOControlState"), lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryIOControlState(apiframe::DeviceOf(lLoginID), emType, pState, maxlen, nIOCount, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_IOControl(LLONG lLoginID, int emType, void* pState, int maxlen)
{
    API_ENTER("Enter CLIENT_IOControl. [lLoginID=%ld, emType=%d, pState=%p, maxlen=%d.]", lLoginID, emType, pState,
              maxlen);
    // The device's acknowledgement is waited for at most 3000 ms, whatever the device.
    return LoginBool(API_CALL("CLIENT_IOControl"), lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.IOControl(apiframe::DeviceOf(lLoginID), emType, pState, maxlen, 3000); });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetDEVWorkState(LLONG lLoginID, NET_DEV_WORKSTATE* lpWorkState, int waittime)
{
    API_ENTER("Enter CLIENT_GetDEVWorkState. [lLoginID=%ld, lpWorkState=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(lpWorkState), waittime);
    return LoginBool(API_CALL("CLIENT_GetDEVWorkState"), lLoginID, Bridge::Refused, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.GetDEVWorkState(apiframe::DeviceOf(lLoginID), lpWorkState, waittime); });
    });
}

namespace {

// The user queries and operations: one legacy operation each.
template <class Op>
BOOL userCall(const apiframe::Call& call, Bridge variant, LLONG login, Op op)
{
    return LoginBool(call, login, variant,
                     [&] { return family::on(devConfig(), [&](CDevConfig& m) { return op(m, apiframe::DeviceOf(login)); }); });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_QueryUserInfo(LLONG lLoginID, void* info, int waittime)
{
    API_ENTER("Enter CLIENT_QueryUserInfo. [lLoginID=%ld, info=%p, waittime=%d.]", lLoginID, info, waittime);
    return userCall(API_CALL("CLIENT_QueryUserInfo"), Bridge::Refused, lLoginID, [&](CDevConfig& m, afk_device_s* d) {
        return m.QueryUserInfo(d, static_cast<_USER_MANAGE_INFO*>(info), waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryUserInfoEx(LLONG lLoginID, void* info, int waittime)
{
    API_ENTER("Enter CLIENT_QueryUserInfoEx. [lLoginID=%ld, info=%p, waittime=%d.]", lLoginID, info, waittime);
    return userCall(API_CALL("CLIENT_QueryUserInfoEx"), Bridge::Refused, lLoginID,
                    [&](CDevConfig& m, afk_device_s* d) {
                        return m.QueryUserInfoEx(d, static_cast<_USER_MANAGE_INFO_EX*>(info), waittime);
                    });
}

CLIENT_SDK_API BOOL CLIENT_QueryUserInfoNew(LLONG lLoginID, void* info, void* /*pReserved*/, int waittime)
{
    API_ENTER("Enter CLIENT_QueryUserInfoNew. [lLoginID=%ld, info=%p, waittime=%d.]", lLoginID, info, waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryUserInfoNew(lLoginID, static_cast<_USER_MANAGE_INFO_NEW*>(info), waittime);
    };
    return LoginBool(API_CALL("CLIENT_QueryUserInfoNew"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryUserInfoNew(apiframe::DeviceOf(lLoginID), static_cast<_USER_MANAGE_INFO_NEW*>(info), waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_OperateUserInfoNew(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                              void* /*pReserved*/, int waittime)
{
    API_ENTER("Enter CLIENT_OperateUserInfoNew. [lLoginID=%ld, nOperateType=%d, opParam=%p, subParam=%p, "
              "waittime=%d.]",
              lLoginID, nOperateType, opParam, subParam, waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.OperateUserInfoNew(lLoginID, nOperateType, opParam, subParam, waittime);
    };
    return LoginBool(API_CALL("CLIENT_OperateUserInfoNew"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.OperateUserInfoEx(apiframe::DeviceOf(lLoginID), nOperateType, opParam, subParam, waittime, 1);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_OperateUserInfoEx(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                             int waittime)
{
    API_ENTER("Enter CLIENT_OperateUserInfoEx. [lLoginID=%ld, nOperateType=%d, opParam=%p, subParam=%p, "
              "waittime=%d.]",
              lLoginID, nOperateType, opParam, subParam, waittime);
    return userCall(API_CALL("CLIENT_OperateUserInfoEx"), Bridge::Refused, lLoginID,
                    [&](CDevConfig& m, afk_device_s* d) {
                        return m.OperateUserInfoEx(d, nOperateType, opParam, subParam, waittime, 0);
                    });
}

CLIENT_SDK_API BOOL CLIENT_OperateUserInfo(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                           int waittime)
{
    API_ENTER("Enter CLIENT_OperateUserInfo. [lLoginID=%ld, nOperateType=%d, opParam=%p, subParam=%p, waittime=%d.]",
              lLoginID, nOperateType, opParam, subParam, waittime);
    return userCall(API_CALL("CLIENT_OperateUserInfo"), Bridge::Refused, lLoginID,
                    [&](CDevConfig& m, afk_device_s* d) {
                        return m.OperateUserInfo(d, nOperateType, opParam, subParam, waittime);
                    });
}
