// Acting on a device as a whole: control, upgrade, serial channels, alarm
// listening and the alarm service, and the address lookup at a resolve
// server.
#include "FamilyModules.h"
#include "Modules.h"
#include "alarm/AlarmDeal.h"
#include "control/DevControl.h"
#include "manager/ServerSet.h"

using apiframe::Bridge;

namespace {

// The manager's own alarm-server module.
CServerSet& alarmServer()
{
    return *static_cast<CServerSet*>(g_Manager.Module(ModuleSlot::ServerSet));
}

CDevControl& control() { return apimodules::Control(); }

const int kBridgePowerWaitMs = 1000;

} // namespace

CLIENT_SDK_API BOOL CLIENT_ControlDevice(LLONG lLoginID, int type, void* param, int waittime)
{
    API_ENTER("Enter CLIENT_ControlDevice. [lLoginID=%ld, type=%d, param=%p, waittime=%d.]", lLoginID, type, param,
              waittime);
    return family::LoginBool(
        API_CALL("CLIENT_ControlDevice"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.DeviceControl(static_cast<long>(lLoginID), type, param, waittime); },
        [&] { return control().ControlDevice(lLoginID, type, param, waittime); });
}

// Reboot and shutdown; a bridge login gets the same command as control type
// 0 or 1 with a one-second wait.
#define LOGIN_ONLY_CONTROL(name, operation, controlType)                                                      \
    CLIENT_SDK_API BOOL name(LLONG lLoginID)                                                                  \
    {                                                                                                         \
        API_ENTER("Enter " #name ". [lLoginID=%ld.]", lLoginID);                                              \
        return family::LoginBool(                                                                             \
            API_CALL(#name), lLoginID, apiframe::Bridge::Served,                                              \
            [&] { return CLIENT_ControlDevice(lLoginID, controlType, nullptr, kBridgePowerWaitMs); },         \
            [&] { return control().operation(lLoginID); });                                                   \
    }

LOGIN_ONLY_CONTROL(CLIENT_RebootDev, RebootDev, 0)
LOGIN_ONLY_CONTROL(CLIENT_ShutDownDev, ShutDownDev, 1)

// Listening: the alarm module's answer, a negative one kept as the last error;
// a bridge login subscribes through the library.
#define LOGIN_ONLY_LISTEN(name, operation, bridgeOperation)                                                  \
    CLIENT_SDK_API BOOL name(LLONG lLoginID)                                                                 \
    {                                                                                                        \
        API_ENTER("Enter " #name ". [lLoginID=%ld.]", lLoginID);                                             \
        return apiframe::OnLogin<apiframe::AsBool>(                                                          \
            API_CALL(#name), lLoginID, apiframe::Bridge::Returned,                                           \
            [&] { return g_AVDuzADEMgr.bridgeOperation(lLoginID); },                                         \
            [&] { return apimodules::Alarm().operation(lLoginID); });                                        \
    }

LOGIN_ONLY_LISTEN(CLIENT_StartListen, StartListen, Subscribe)
LOGIN_ONLY_LISTEN(CLIENT_StartListenEx, StartListenEx, Subscribe)
LOGIN_ONLY_LISTEN(CLIENT_StopListen, StopListen, StopSubscribe)

CLIENT_SDK_API BOOL CLIENT_Reset(LLONG lLoginID, BOOL bReset)
{
    API_ENTER("Enter CLIENT_Reset. [lLoginID=%ld, bReset=%d.]", lLoginID, bReset);
    return family::LoginBool(API_CALL("CLIENT_Reset"), lLoginID, Bridge::Refused,
                             [&] { return control().Reset(lLoginID, static_cast<unsigned int>(bReset)); });
}

CLIENT_SDK_API BOOL CLIENT_MakeKeyFrame(LLONG lLoginID, int nChannelID, int nSubChannel)
{
    API_ENTER("Enter CLIENT_MakeKeyFrame. [lLoginID=%ld, nChannelID=%d, nSubChannel=%d.]", lLoginID, nChannelID,
              nSubChannel);
    return family::LoginBool(API_CALL("CLIENT_MakeKeyFrame"), lLoginID, Bridge::Refused,
                             [&] { return control().MakeKeyFrame(lLoginID, nChannelID, nSubChannel); });
}

CLIENT_SDK_API BOOL CLIENT_SetMaxFlux(LLONG lLoginID, uint16_t wFlux)
{
    API_ENTER("Enter CLIENT_SetMaxFlux. [lLoginID=%ld, wFlux=%u.]", lLoginID, wFlux);
    return family::LoginBool(API_CALL("CLIENT_SetMaxFlux"), lLoginID, Bridge::Refused,
                             [&] { return control().SetMaxFlux(lLoginID, wFlux); });
}

CLIENT_SDK_API LLONG CLIENT_StartUpgrade(LLONG lLoginID, char* pchFileName, fUpgradeCallBack cbUpgrade, LDWORD dwUser)
{
    API_ENTER("Enter CLIENT_StartUpgrade. [lLoginID=%ld, pchFileName=%s, cbUpgrade=%p, dwUser=%lld.]", lLoginID,
              apiframe::Text(pchFileName), apiframe::Ptr(cbUpgrade), dwUser);
    const auto bridged = [&]() -> long { return g_AVDuzADEMgr.StartUpgrade(lLoginID, pchFileName, cbUpgrade, dwUser); };
    return apiframe::OnLogin<apiframe::AsHandle>(API_CALL("CLIENT_StartUpgrade"), lLoginID, Bridge::Served, bridged,
                                                 [&] {
                                                     return control().StartUpgrade(lLoginID, pchFileName, cbUpgrade,
                                                                                   dwUser);
                                                 });
}

CLIENT_SDK_API LLONG CLIENT_StartUpgradeEx(LLONG lLoginID, int emType, char* pchFileName, fUpgradeCallBack cbUpgrade,
                                           LDWORD dwUser)
{
    API_ENTER("Enter CLIENT_StartUpgradeEx. [lLoginID=%ld, emType=%d, pchFileName=%s, cbUpgrade=%p, dwUser=%lld.]",
              lLoginID, emType, apiframe::Text(pchFileName), apiframe::Ptr(cbUpgrade), dwUser);
    // The bridge's start takes no upgrade type.
    const auto bridged = [&]() -> long { return g_AVDuzADEMgr.StartUpgrade(lLoginID, pchFileName, cbUpgrade, dwUser); };
    return apiframe::OnLogin<apiframe::AsHandle>(API_CALL("CLIENT_StartUpgradeEx"), lLoginID, Bridge::Served, bridged,
                                                 [&] {
                                                     return control().StartUpgradeEx(lLoginID, emType, pchFileName,
                                                                                     cbUpgrade, dwUser);
                                                 });
}

CLIENT_SDK_API LLONG CLIENT_CreateTransComChannel(LLONG lLoginID, int TransComType, unsigned int baudrate,
                                                  unsigned int databits, unsigned int stopbits, unsigned int parity,
                                                  fTransComCallBack cbTransCom, LDWORD dwUser)
{
    API_ENTER("Enter CLIENT_CreateTransComChannel. [lLoginID=%ld, TransComType=%d, baudrate=%u, databits=%u, "
              "stopbits=%u, parity=%u, cbTransCom=%p, dwUser=%lld.]",
              lLoginID, TransComType, baudrate, databits, stopbits, parity, apiframe::Ptr(cbTransCom), dwUser);
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_CreateTransComChannel"), lLoginID, Bridge::Refused, apiframe::NoBridge{}, [&] {
            return control().CreateTransComChannel(lLoginID, TransComType, baudrate, databits, stopbits, parity,
                                                   cbTransCom, dwUser);
        });
}

CLIENT_SDK_API BOOL CLIENT_SendUpgrade(LLONG lUpgradeID)
{
    API_ENTER("Enter CLIENT_SendUpgrade. [lUpgradeID=%ld.]", lUpgradeID);
    return apiframe::OnService<apiframe::AsBool>(API_CALL("CLIENT_SendUpgrade"), lUpgradeID,
                                                 apiframe::Types({COnlineDeviceInfo::HT_UPGRADE}), Bridge::Served,
                                                 [&]() -> long { return g_AVDuzADEMgr.SendUpgrade(lUpgradeID); },
                                                 [&] { return control().SendUpgrade(lUpgradeID); });
}

CLIENT_SDK_API BOOL CLIENT_StopUpgrade(LLONG lUpgradeID)
{
    API_ENTER("Enter CLIENT_StopUpgrade. [lUpgradeID=%ld.]", lUpgradeID);
    return apiframe::OnService<apiframe::AsBool>(
        API_CALL("CLIENT_StopUpgrade"), lUpgradeID, apiframe::Types({COnlineDeviceInfo::HT_UPGRADE}), Bridge::Served,
        [&]() -> long { return g_AVDuzADEMgr.StopUpgrade(lUpgradeID); }, [&] {
            const int result = control().StopUpgrade(lUpgradeID);
            if (result < 0) API_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000010), "Use cut function!");
            return result;
        });
}

CLIENT_SDK_API BOOL CLIENT_SendTransComData(LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize)
{
    // Quiet: it carries the caller's serial data.
    return apiframe::Direct<apiframe::AsBool>(API_QUIET_CALL("CLIENT_SendTransComData"), [&] {
        return control().SendTransComData(lTransComChannel, pBuffer, dwBufSize);
    });
}

CLIENT_SDK_API BOOL CLIENT_DestroyTransComChannel(LLONG lTransComChannel)
{
    API_ENTER("Enter CLIENT_DestroyTransComChannel. [lTransComChannel=%ld.]", lTransComChannel);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_DestroyTransComChannel"),
                                              [&] { return control().DestroyTransComChannel(lTransComChannel); });
}

CLIENT_SDK_API LLONG CLIENT_StartService(uint16_t wPort, char* pIp, fServiceCallBack pfscb, unsigned int dwTimeOut,
                                         LDWORD dwUserData)
{
    API_ENTER("Enter CLIENT_StartService. [wPort=%u, pIp=%s, pfscb=%p, dwTimeOut=%u, dwUserData=%lld.]", wPort,
              apiframe::Text(pIp), apiframe::Ptr(pfscb), dwTimeOut, dwUserData);
    return apiframe::Direct<apiframe::AsHandle>(API_CALL("CLIENT_StartService"), [&] {
        return alarmServer().StartServer(wPort, pIp, pfscb, dwTimeOut, dwUserData);
    });
}

CLIENT_SDK_API BOOL CLIENT_StopService(LLONG lHandle)
{
    API_ENTER("Enter CLIENT_StopService. [lHandle=%ld.]", lHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_StopService"),
                                                 [&] { return alarmServer().StopServer(static_cast<long>(lHandle)); });
}

CLIENT_SDK_API BOOL CLIENT_GetDVRIPByResolveRuv(char* pchDVRIP, uint16_t wDVRPort, unsigned char* sDVRName,
                                                uint16_t wDVRNameLen, unsigned char* sDVRSerialNumber,
                                                uint16_t wDVRSerialLen, char* sGetIP)
{
    API_ENTER("Enter CLIENT_GetDVRIPByResolveRuv. [pchDVRIP=%s, wDVRPort=%u, sDVRName=%p, wDVRNameLen=%u, "
              "sDVRSerialNumber=%p, wDVRSerialLen=%u, sGetIP=%p.]",
              apiframe::Text(pchDVRIP), wDVRPort, static_cast<void*>(sDVRName), wDVRNameLen,
              static_cast<void*>(sDVRSerialNumber), wDVRSerialLen, static_cast<void*>(sGetIP));
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_GetDVRIPByResolveRuv"), [&] {
        return g_Manager.GetDVRIPByResolveRuv(pchDVRIP, wDVRPort, sDVRName, wDVRNameLen, sDVRSerialNumber,
                                              wDVRSerialLen, sGetIP);
    });
}

CLIENT_SDK_API LLONG CLIENT_StartUploadRemoteFile(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                  fUploadFileCallBack cbUploadFile, long dwUser)
{
    API_ENTER("Enter CLIENT_StartUploadRemoteFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, cbUploadFile=%p]",
              lLoginID, pInParam, pOutParam, reinterpret_cast<void*>(cbUploadFile));
    return apiframe::OnLogin<apiframe::AsHandle>(
        API_CALL("CLIENT_StartUploadRemoteFile"), lLoginID, Bridge::None, apiframe::NoBridge{},
        [&] { return control().StartUploadRemoteFile(lLoginID, pInParam, pOutParam, cbUploadFile, dwUser); });
}

CLIENT_SDK_API BOOL CLIENT_StopUploadRemoteFile(LLONG lUploadFileHandle)
{
    API_ENTER("Enter CLIENT_StopUploadRemoteFile. [lUploadFileHandle=%ld.]", lUploadFileHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_StopUploadRemoteFile"),
                                                 [&] { return control().StopUploadRemoteFile(lUploadFileHandle) == 0; });
}

#undef LOGIN_ONLY_CONTROL
#undef LOGIN_ONLY_LISTEN
