// Configuration by number and by name, device state and the attribute reads
// over a login.
#include <cstdint>

#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacySystemStructures.h"
#include "devicesdk/DeviceSdk.h"
#include "configex/DevConfigEx.h"
#include "control/DevControl.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceRequests.h"

#include "FamilyModules.h"
#include "Modules.h"
#include "alarm/AlarmDeal.h"

using apiframe::Bridge;
using family::devConfig;
using family::devNewConfig;
using family::LoginBool;

namespace {

// Numbered commands from here on belong to the extended configuration.
const unsigned int kFirstExtendedCommand = 37;
const unsigned int kPtzOptAttrSize = 56;

apiframe::Call debugCall(const char* name, int line) { return apiframe::Call{name, line, LOG_LEVEL_DEBUG}; }

BOOL queryDevState(const apiframe::Call& call, Bridge variant, LLONG login, int type, int channel, char* buffer,
                   int length, int* returned, int waittime)
{
    API_ENTER("Enter %s. [lLoginID=%ld, nType=%d, nChannelID=%d, pBuf=%p, nBufLen=%d, pRetLen=%p, waittime=%d.]",
              call.name, login, type, channel, static_cast<void*>(buffer), length, static_cast<void*>(returned),
              waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryState(login, type, buffer, length, returned, waittime);
    };
    return apiframe::OnLogin<apiframe::AsBool>(call, login, variant, bridged, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryDevState(apiframe::DeviceOf(login), type, buffer, length, returned, waittime, channel);
        });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_GetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime)
{
    API_LOG(LOG_LEVEL_DEBUG, 0,
            "Enter CLIENT_GetDevConfig. [lLoginID=%ld, dwCommand=%u, lChannel=%d, lpOutBuffer=%p, "
            "dwOutBufferSize=%u, lpBytesReturned=%p, waittime=%d.]",
            lLoginID, dwCommand, lChannel, lpOutBuffer, dwOutBufferSize, static_cast<void*>(lpBytesReturned),
            waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryConfig(lLoginID, dwCommand, lChannel, static_cast<char*>(lpOutBuffer),
                                         dwOutBufferSize, lpBytesReturned, waittime)
                   ? TRUE
                   : FALSE;
    };
    return LoginBool(debugCall("CLIENT_GetDevConfig", __LINE__), lLoginID, Bridge::Served, bridged, [&]() -> long {
        if (dwCommand >= kFirstExtendedCommand)
            return apimodules::ConfigEx().GetDevNewConfig(lLoginID, dwCommand, lChannel, lpOutBuffer,
                                                          dwOutBufferSize, lpBytesReturned, waittime);
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.GetDevConfig(apiframe::DeviceOf(lLoginID), dwCommand, lChannel, lpOutBuffer, dwOutBufferSize,
                                  lpBytesReturned, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                        unsigned int dwInBufferSize, int waittime)
{
    API_LOG(LOG_LEVEL_DEBUG, 0,
            "Enter CLIENT_SetDevConfig. [lLoginID=%ld, dwCommand=%u, lChannel=%d, lpInBuffer=%p, dwInBufferSize=%u, "
            "waittime=%d.]",
            lLoginID, dwCommand, lChannel, lpInBuffer, dwInBufferSize, waittime);
    return LoginBool(debugCall("CLIENT_SetDevConfig", __LINE__), lLoginID, Bridge::None, [&]() -> long {
        if (dwCommand >= kFirstExtendedCommand)
            return apimodules::ConfigEx().SetDevNewConfig(lLoginID, dwCommand, lChannel, lpInBuffer, dwInBufferSize,
                                                          waittime);
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.SetDevConfig(apiframe::DeviceOf(lLoginID), dwCommand, lChannel, lpInBuffer, dwInBufferSize, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_StartControlDevice(LLONG lLoginID, int type, void* param)
{
    API_ENTER("Enter CLIENT_StartControlDevice. [lLoginID=%ld, type=%d, param=%p.]", lLoginID, type, param);
    // Its own wording of the unknown-login line.
    apiframe::LoginUse use(lLoginID);
    if (!use.Held()) {
        API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "Invalid  login handle:%p", apiframe::Ptr(lLoginID));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return FALSE;
    }
    // The use is held while the request goes out: a logout meanwhile must
    // not free the device under it.
    const BOOL ret = apiframe::AsBool::From(apimodules::Control().StartControlDevice(lLoginID, type, param));
    use.Release();
    apiframe::AsBool::Write(API_CALL("CLIENT_StartControlDevice"), ret);
    return ret;
}

CLIENT_SDK_API BOOL CLIENT_QueryDevState(LLONG lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                         int waittime)
{
    return queryDevState(API_CALL("CLIENT_QueryDevState"), Bridge::Served, lLoginID, nType, 0, pBuf, nBufLen,
                         pRetLen, waittime);
}

CLIENT_SDK_API BOOL CLIENT_QueryRemotDevState(LLONG lLoginID, int nType, int nChannelID, char* pBuf, int nBufLen,
                                              int* pRetLen, int waittime)
{
    return queryDevState(API_CALL("CLIENT_QueryRemotDevState"), Bridge::None, lLoginID, nType, nChannelID, pBuf,
                         nBufLen, pRetLen, waittime);
}

CLIENT_SDK_API BOOL CLIENT_GetPtzOptAttr(LLONG lLoginID, unsigned int dwProtocolIndex, void* lpOutBuffer,
                                         unsigned int dwBufLen, int* lpBytesReturned, int waittime)
{
    API_ENTER("Enter CLIENT_GetPtzOptAttr. [lLoginID=%ld, dwProtocolIndex=%u, lpOutBuffer=%p, dwBufLen=%u, "
              "lpBytesReturned=%p, waittime=%d.]",
              lLoginID, dwProtocolIndex, lpOutBuffer, dwBufLen, static_cast<void*>(lpBytesReturned), waittime);
    const BOOL ret = LoginBool(API_CALL("CLIENT_GetPtzOptAttr"), lLoginID, Bridge::Refused, [&]() -> long {
        if (dwBufLen < kPtzOptAttrSize) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.GetDevConfig_PtzCfg(apiframe::DeviceOf(lLoginID), static_cast<PTZ_OPT_ATTR*>(lpOutBuffer),
                                         static_cast<int>(dwProtocolIndex), waittime);
        });
    });
    if (lpBytesReturned) *lpBytesReturned = ret ? static_cast<int>(kPtzOptAttrSize) : 0;
    return ret;
}

CLIENT_SDK_API BOOL CLIENT_GetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* error, int waittime)
{
    API_LOG(LOG_LEVEL_DEBUG, 0,
            "Enter CLIENT_GetNewDevConfig. [lLoginID=%ld, szCommand=%s, nChannelID=%d, szOutBuffer=%p, "
            "dwOutBufferSize=%u, error=%p, waittime=%d.]",
            lLoginID, apiframe::Text(szCommand), nChannelID, static_cast<void*>(szOutBuffer), dwOutBufferSize,
            static_cast<void*>(error), waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.GetNewConfig(lLoginID, szCommand, nChannelID, szOutBuffer, dwOutBufferSize, error,
                                          waittime);
    };
    return LoginBool(debugCall("CLIENT_GetNewDevConfig", __LINE__), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) {
            return m.GetDevConfig(lLoginID, szCommand, nChannelID, szOutBuffer, dwOutBufferSize, error, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                           unsigned int dwInBufferSize, int* error, int* restart, int waittime)
{
    API_ENTER("Enter CLIENT_SetNewDevConfig. [lLoginID=%ld, szCommand=%s, nChannelID=%d, szInBuffer=%p, "
              "dwInBufferSize=%u, error=%p, restart=%p, waittime=%d.]",
              lLoginID, apiframe::Text(szCommand), nChannelID, static_cast<void*>(szInBuffer), dwInBufferSize,
              static_cast<void*>(error), static_cast<void*>(restart), waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.SetNewConfig(lLoginID, szCommand, nChannelID, szInBuffer, dwInBufferSize, error, restart,
                                          waittime);
    };
    return LoginBool(API_CALL("CLIENT_SetNewDevConfig"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) {
            return m.SetDevConfig(lLoginID, szCommand, nChannelID, szInBuffer, dwInBufferSize, error, restart,
                                  waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_DeleteDevConfig(LLONG lLoginID, tagNET_IN_DELETECFG* pInParam,
                                           tagNET_OUT_DELETECFG* pOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_DeleteDevConfig. [lLoginID=%ld, pInParam=%p, pOutParam=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(pInParam), static_cast<void*>(pOutParam), waittime);
    return LoginBool(API_CALL("CLIENT_DeleteDevConfig"), lLoginID, Bridge::None, [&] {
        return family::on(devNewConfig(),
                          [&](CDevNewConfig& m) { return m.DeleteDevConfig(lLoginID, pInParam, pOutParam, waittime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetMemberNames(LLONG lLoginID, tagNET_IN_MEMBERNAME* pInParam,
                                          tagNET_OUT_MEMBERNAME* pOutParam, int waittime)
{
    API_ENTER("Enter CLIENT_GetMemberNames. [lLoginID=%ld, pInParam=%p, pOutParam=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(pInParam), static_cast<void*>(pOutParam), waittime);
    return LoginBool(API_CALL("CLIENT_GetMemberNames"), lLoginID, Bridge::None, [&] {
        return family::on(devNewConfig(),
                          [&](CDevNewConfig& m) { return m.GetMemberNames(lLoginID, pInParam, pOutParam, waittime); });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryNetStat(LLONG lLoginID, int emType, void* lpInParam, int nInParamLen,
                                        void* lpOutParam, int nOutParamLen, int* pError, int waittime)
{
    API_ENTER("Enter CLIENT_QueryNetStat. [lLoginID=%ld, emType=%d, lpInParam=%p, nInParamLen=%d, lpOutParam=%p, "
              "nOutParamLen=%d, pError=%p, waittime=%d.]",
              lLoginID, emType, lpInParam, nInParamLen, lpOutParam, nOutParamLen, static_cast<void*>(pError),
              waittime);
    return LoginBool(API_CALL("CLIENT_QueryNetStat"), lLoginID, Bridge::None, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) {
            return m.GetNetStat(lLoginID, emType, lpInParam, nInParamLen, lpOutParam, nOutParamLen, pError, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryNewSystemInfo(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                              unsigned int dwOutBufferSize, int* error, int waittime)
{
    API_ENTER("Enter CLIENT_QueryNewSystemInfo. [lLoginID=%ld, szCommand=%s, nChannelID=%d, szOutBuffer=%p, "
              "dwOutBufferSize=%u, error=%p, waittime=%d.]",
              lLoginID, apiframe::Text(szCommand), nChannelID, static_cast<void*>(szOutBuffer), dwOutBufferSize,
              static_cast<void*>(error), waittime);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.QueryNewSysInfo(lLoginID, szCommand, nChannelID, szOutBuffer, dwOutBufferSize, error,
                                             waittime);
    };
    return LoginBool(API_CALL("CLIENT_QueryNewSystemInfo"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) {
            return m.GetDevFunctionInfo(lLoginID, szCommand, nChannelID, szOutBuffer, dwOutBufferSize, error,
                                        waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetVideoInAnalyse(LLONG lLoginID, char* szCommand, int nChannelID, int emClassType,
                                             char* szOutBuffer, unsigned int dwOutBufferSize, int* error,
                                             int waittime)
{
    API_ENTER("Enter CLIENT_GetVideoInAnalyse. [lLoginID=%ld, szCommand=%s, nChannelID=%d, emClassType=%d, "
              "szOutBuffer=%p, dwOutBufferSize=%u, error=%p, waittime=%d.]",
              lLoginID, apiframe::Text(szCommand), nChannelID, emClassType, static_cast<void*>(szOutBuffer),
              dwOutBufferSize, static_cast<void*>(error), waittime);
    return LoginBool(API_CALL("CLIENT_GetVideoInAnalyse"), lLoginID, Bridge::None, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) {
            const auto scene = static_cast<tagEM_SCENE_CLASS_TYPE>(emClassType);
            return m.GetVideoInAnalyse(lLoginID, szCommand, nChannelID, scene, szOutBuffer, dwOutBufferSize, error,
                                       waittime);
        });
    });
}

namespace {

// The encode-plan queries: one typed query each, over a login that only the
// manager serves.
template <class In, class Out>
BOOL encodePlan(const apiframe::Call& call, LLONG login, In* in, Out* out, int waitTime,
                int (CDevNewConfig::*query)(long, const In*, Out*, int))
{
    API_ENTER("Enter %s. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", call.name, login,
              static_cast<void*>(in), static_cast<void*>(out), waitTime);
    return LoginBool(call, login, Bridge::None, [&] {
        return family::on(devNewConfig(), [&](CDevNewConfig& m) { return (m.*query)(login, in, out, waitTime); });
    });
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, tagQX_IN_GET_ENCODE_PLAN* pInParam,
                                         tagQX_OUT_GET_ENCODE_PLAN* pOutParam, int nWaitTime)
{
    return encodePlan(API_CALL("CLIENT_GetEncodePlan"), lLoginID, pInParam, pOutParam, nWaitTime,
                      &CDevNewConfig::GetEncodePlan);
}

CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* pInParam,
                                                     tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* pOutParam,
                                                     int nWaitTime)
{
    return encodePlan(API_CALL("CLIENT_GetEncodePlanByResolution"), lLoginID, pInParam, pOutParam, nWaitTime,
                      &CDevNewConfig::GetEncodePlanByResolution);
}

CLIENT_SDK_API BOOL CLIENT_SetupChannelName(LLONG lLoginID, char* pbuf, int nbuflen)
{
    API_ENTER("Enter CLIENT_SetupChannelName. [lLoginID=%ld, pbuf=%p, nbuflen=%d.]", lLoginID,
              static_cast<void*>(pbuf), nbuflen);
    const auto bridged = [&]() -> long {
        return g_AVDuzADEMgr.SetupConfig(lLoginID, 769, -1, pbuf, nbuflen > 0 ? static_cast<unsigned int>(nbuflen) : 0,
                                         0);
    };
    return LoginBool(API_CALL("CLIENT_SetupChannelName"), lLoginID, Bridge::Served, bridged, [&] {
        return family::on(devConfig(),
                          [&](CDevConfig& m) { return m.SetupChannelName(apiframe::DeviceOf(lLoginID), pbuf, nbuflen, 1, 0); });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetupChannelOsdString(LLONG lLoginID, int nChannelNo, void* struOsdString, int nbuflen)
{
    API_ENTER("Enter CLIENT_SetupChannelOsdString. [lLoginID=%ld, nChannelNo=%d, struOsdString=%p, nbuflen=%d.]",
              lLoginID, nChannelNo, struOsdString, nbuflen);
    return LoginBool(API_CALL("CLIENT_SetupChannelOsdString"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.SetupChannelOsdString(apiframe::DeviceOf(lLoginID), nChannelNo,
                                           static_cast<const _QX_CHANNEL_OSDSTRING*>(struOsdString), nbuflen);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_GetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpOutBuffer, unsigned int dwOutBufferSize,
                                           unsigned int* lpBytesReturned, int waittime)
{
    API_ENTER("Enter CLIENT_GetPlatFormInfo. [lLoginID=%ld, dwCommand=%u, nSubCommand=%d, nParam=%d, lpOutBuffer=%p, "
              "dwOutBufferSize=%u, lpBytesReturned=%p, waittime=%d.]",
              lLoginID, dwCommand, nSubCommand, nParam, lpOutBuffer, dwOutBufferSize,
              static_cast<void*>(lpBytesReturned), waittime);
    return LoginBool(API_CALL("CLIENT_GetPlatFormInfo"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.GetPlatFormInfo(apiframe::DeviceOf(lLoginID), dwCommand, nSubCommand, nParam, lpOutBuffer, dwOutBufferSize,
                                     lpBytesReturned, waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_SetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpInBuffer, unsigned int dwInBufferSize, int waittime)
{
    API_ENTER("Enter CLIENT_SetPlatFormInfo. [lLoginID=%ld, dwCommand=%u, nSubCommand=%d, nParam=%d, lpInBuffer=%p, "
              "dwInBufferSize=%u, waittime=%d.]",
              lLoginID, dwCommand, nSubCommand, nParam, lpInBuffer, dwInBufferSize, waittime);
    return LoginBool(API_CALL("CLIENT_SetPlatFormInfo"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.SetPlatFormInfo(apiframe::DeviceOf(lLoginID), dwCommand, nSubCommand, nParam, lpInBuffer, dwInBufferSize,
                                     waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryTransComParams(LLONG lLoginID, int TransComType, void* pCommState, int waittime)
{
    API_ENTER("Enter CLIENT_QueryTransComParams. [lLoginID=%ld, TransComType=%d, pCommState=%p, waittime=%d.]",
              lLoginID, TransComType, pCommState, waittime);
    return LoginBool(API_CALL("CLIENT_QueryTransComParams"), lLoginID, Bridge::None, [&] {
        return family::on(devConfig(), [&](CDevConfig& m) {
            return m.QueryTransComParams(apiframe::DeviceOf(lLoginID), TransComType, static_cast<QX_COMM_STATE*>(pCommState),
                                         waittime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_AlarmReset(LLONG lLoginID, unsigned int dwAlarmType, int nChannel, void* pReserved,
                                      int nWaitTime)
{
    API_ENTER("Enter CLIENT_AlarmReset. [lLoginID=%ld, dwAlarmType=%u, nChannel=%d, pReserved=%p, nWaitTime=%d.]",
              lLoginID, dwAlarmType, nChannel, pReserved, nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_AlarmReset"), lLoginID, apiframe::Bridge::None,
                             [&] { return apimodules::Alarm().Reset(lLoginID, dwAlarmType, nChannel, nWaitTime); });
}
