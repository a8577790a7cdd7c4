// The manager's listening server and the answer to a registering device,
// and the registration commands of the auto-register module.
#include <cstring>

#include "manager/AutoRegister.h"
#include "control/CloudServiceTypes.h"
#include "control/DevControl.h"

#include "ExportFrame.h"
#include "Modules.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"

CLIENT_SDK_API LLONG CLIENT_ListenServer(char* ip, uint16_t port, int nTimeout, fListenCallBack cbListen,
                                         LLONG dwUserData)
{
    API_ENTER("Enter CLIENT_ListenServer. [ip=%s, port=%u, nTimeout=%d, cbListen=%p, dwUserData=%p.]",
              apiframe::Text(ip), static_cast<unsigned>(port), nTimeout, apiframe::Ptr(cbListen),
              apiframe::Ptr(dwUserData));
    return apiframe::Direct<apiframe::AsHandle>(API_CALL("CLIENT_ListenServer"), [&] {
        return reinterpret_cast<long>(g_Manager.ListenServer(ip, port, cbListen, dwUserData));
    });
}

CLIENT_SDK_API BOOL CLIENT_StopListenServer(LLONG lServerHandle)
{
    API_ENTER("Enter CLIENT_StopListenServer. [lServerHandle=%ld.]", lServerHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_StopListenServer"),
                                                 [&] { return g_Manager.StopListenServer(lServerHandle); });
}

CLIENT_SDK_API BOOL CLIENT_ResponseDevReg(char* devSerial, char* ip, uint16_t port, BOOL bAccept)
{
    API_ENTER("Enter CLIENT_ResponseDevReg. [devSerial=%s, ip=%s, port=%u, bAccept=%d.]", apiframe::Text(devSerial),
              apiframe::Text(ip), static_cast<unsigned>(port), bAccept);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_ResponseDevReg"), [&] {
        return g_Manager.ResponseDevReg(devSerial, ip, port, static_cast<unsigned int>(bAccept));
    });
}

CLIENT_SDK_API LLONG CLIENT_ControlConnectServer(LLONG lLoginID, char* RegServerIP, uint16_t RegServerPort,
                                                 int TimeOut)
{
    API_ENTER("Enter CLIENT_ControlConnectServer. [lLoginID=%ld, RegServerIP=%s, RegServerPort=%u, TimeOut=%d.]",
              lLoginID, apiframe::Text(RegServerIP), static_cast<unsigned>(RegServerPort), TimeOut);
    return apiframe::OnLoginUnbridged<apiframe::AsHandle>(API_CALL("CLIENT_ControlConnectServer"), lLoginID, [&] {
        return apimodules::Registration().ConnectRegServer(lLoginID, RegServerIP, RegServerPort, TimeOut);
    });
}

CLIENT_SDK_API BOOL CLIENT_ControlRegisterServer(LLONG lLoginID, int ConnectionID, int waittime)
{
    API_ENTER("Enter CLIENT_ControlRegisterServer. [lLoginID=%ld, ConnectionID=%d, waittime=%d.]", lLoginID,
              ConnectionID, waittime);
    return apiframe::OnLoginUnbridged<apiframe::AsSign>(API_CALL("CLIENT_ControlRegisterServer"), lLoginID, [&] {
        return apimodules::Registration().ControlRegister(lLoginID, ConnectionID, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ControlDisconnectRegServer(LLONG lLoginID, int ConnectionID)
{
    API_ENTER("Enter CLIENT_ControlDisconnectRegServer. [lLoginID=%ld, ConnectionID=%d.]", lLoginID, ConnectionID);
    return apiframe::OnLoginUnbridged<apiframe::AsSign>(API_CALL("CLIENT_ControlDisconnectRegServer"), lLoginID, [&] {
        return apimodules::Registration().DisConnectRegServer(lLoginID, ConnectionID);
    });
}

CLIENT_SDK_API BOOL CLIENT_QueryControlRegServerInfo(LLONG lLoginID, __DEV_SERVER_AUTOREGISTER* lpRegServerInfo,
                                                     int waittime)
{
    API_ENTER("Enter CLIENT_QueryControlRegServerInfo. [lLoginID=%ld, lpRegServerInfo=%p, waittime=%d.]", lLoginID,
              static_cast<void*>(lpRegServerInfo), waittime);
    return apiframe::OnLoginUnbridged<apiframe::AsBool>(API_CALL("CLIENT_QueryControlRegServerInfo"), lLoginID, [&] {
        return apimodules::Registration().QueryRegServerInfo(lLoginID, lpRegServerInfo, waittime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ControlRegisterOtherServer(LLONG lLoginID, tagNET_IN_REGISTER_INFO* pInParam,
                                                      tagNET_OUT_REGISTER_INFO* pOutParam, int waittime)
{
    if (pInParam) {
        // The line shows what the caller's size reaches, whole members only.
        using In = tagNET_IN_REGISTER_INFO;
        In in = CurrentVersion<In>();
        PackedCopy(pInParam, &in, &In::szAddress, &In::nPort);
        char address[sizeof in.szAddress + 1] = {};
        memcpy(address, in.szAddress, sizeof in.szAddress);
        API_ENTER("Enter CLIENT_ControlRegisterOtherServer. [lLoginID=%ld, RegServerIP=%s, RegServerPort=%u, "
                  "pOutParam=%p, waittime=%d.]",
                  lLoginID, address, static_cast<unsigned>(in.nPort), static_cast<void*>(pOutParam), waittime);
    } else {
        API_ENTER("Enter CLIENT_ControlRegisterOtherServer. [lLoginID=%ld, pInParam=%p, pOutParam=%p, waittime=%d.]",
                  lLoginID, static_cast<void*>(pInParam), static_cast<void*>(pOutParam), waittime);
    }
    apiframe::LoginUse use(lLoginID);
    if (!use.Held()) {
        apiframe::RejectLogin(lLoginID);
        return FALSE;
    }
    // The module's code is kept as the last error; the leave line shows it too.
    const int raw = apimodules::Registration().ControlRegOtherServer(lLoginID, pInParam, pOutParam, waittime);
    use.Release();
    if (raw < 0) g_Manager.SetLastError(static_cast<unsigned int>(raw));
    apiframe::Leave(API_CALL("CLIENT_ControlRegisterOtherServer"), "Leave CLIENT_ControlRegisterOtherServer. [ret=%d.]",
                    raw);
    return raw >= 0 ? TRUE : FALSE;
}

CLIENT_SDK_API LLONG CLIENT_ConnectCloudService(LLONG lLoginID, tagCLOUDSERVICE_CONNECT_PARAM* pConnectParm,
                                                fCloudServiceConnectCallBack pConnectMessCB, LLONG dwUser,
                                                void* pReserved)
{
    API_ENTER("Enter CLIENT_ConnectCloudService. [lLoginID=%ld, pConnectParm=%p, pConnectMessCB=%p, dwUser=%p, "
              "pReserved=%p.]",
              lLoginID, static_cast<void*>(pConnectParm), apiframe::Ptr(pConnectMessCB), apiframe::Ptr(dwUser),
              pReserved);
    return apiframe::OnLoginUnbridged<apiframe::AsHandle>(API_CALL("CLIENT_ConnectCloudService"), lLoginID, [&] {
        return apimodules::Control().ConnectCloudService(lLoginID, pConnectParm, pConnectMessCB, dwUser);
    });
}
