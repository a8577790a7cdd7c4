// Finding devices on the local network without a login: the broadcast and
// multicast search, the search at given addresses, the custom multicast
// search and the network change of a found device.
#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"

#include "FamilyModules.h"

using apiframe::AsBool;
using apiframe::AsHandle;
using apiframe::Direct;
using apiframe::Text;

namespace {

CCustomMulticast* customSearch()
{
    return dynamic_cast<CCustomMulticast*>(g_Manager.Module(ModuleSlot::CustomMulticast));
}

} // namespace

CLIENT_SDK_API BOOL CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime,
                                         const char* szLocalIp)
{
    API_ENTER("Enter CLIENT_SearchDevices. [szBuf=%p, nBufLen=%d, pRetLen=%p, dwSearchTime=%u, szLocalIp=%s.]",
              static_cast<void*>(szBuf), nBufLen, static_cast<void*>(pRetLen), dwSearchTime, Text(szLocalIp));
    return Direct<AsBool>(API_CALL("CLIENT_SearchDevices"), [&] {
        return family::on(family::devInit(), [&](CDevInit& m) {
            return m.SearchDevice(szBuf, nBufLen, pRetLen, dwSearchTime, szLocalIp);
        });
    });
}

CLIENT_SDK_API LLONG CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData,
                                               const char* szLocalIp)
{
    API_ENTER("Enter CLIENT_StartSearchDevices. [cbSearchDevices=%p, pUserData=%p, szLocalIp=%s.]",
              apiframe::Ptr(cbSearchDevices), pUserData, Text(szLocalIp));
    return Direct<AsHandle>(API_CALL("CLIENT_StartSearchDevices"), [&]() -> long {
        CDevInit* module = family::devInit();
        return module ? module->StartSearchDevice(cbSearchDevices, pUserData, szLocalIp) : 0;
    });
}

CLIENT_SDK_API BOOL CLIENT_StopSearchDevices(LLONG lSearchHandle)
{
    API_ENTER("Enter CLIENT_StopSearchDevices. [lSearchHandle=%ld.]", lSearchHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopSearchDevices"), [&] {
        return family::on(family::devInit(), [&](CDevInit& m) { return m.StopSearchDevice(lSearchHandle); });
    });
}

CLIENT_SDK_API LLONG CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam,
                                                     const tagNET_OUT_SEARCH_PARAM* pOutParam)
{
    API_ENTER("Enter CLIENT_StartSearchCustomDevices. [pInParam=%p, pOutParam=%p.]", apiframe::Ptr(pInParam),
              apiframe::Ptr(pOutParam));
    return Direct<AsHandle>(API_CALL("CLIENT_StartSearchCustomDevices"), [&]() -> long {
        CCustomMulticast* module = customSearch();
        return module ? module->StartSearchCustomDevice(pInParam, pOutParam) : 0;
    });
}

CLIENT_SDK_API BOOL CLIENT_StopSearchCustomDevices(LLONG lSearchHandle)
{
    API_ENTER("Enter CLIENT_StopSearchCustomDevices. [lSearchHandle=%ld.]", lSearchHandle);
    return Direct<AsBool>(API_CALL("CLIENT_StopSearchCustomDevices"), [&] {
        return family::on(customSearch(),
                          [&](CCustomMulticast& m) { return m.StopSearchCustomDevice(lSearchHandle); });
    });
}

CLIENT_SDK_API BOOL CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo,
                                              fSearchDevicesCB cbSearchDevices, void* dwUserData,
                                              const char* szLocalIp, unsigned int dwWaitTime)
{
    API_ENTER("Enter CLIENT_SearchDevicesByIPs. [pIpSearchInfo=%p, cbSearchDevices=%p, dwUserData=%p, szLocalIp=%s, "
              "dwWaitTime=%u.]",
              apiframe::Ptr(pIpSearchInfo), apiframe::Ptr(cbSearchDevices), dwUserData, Text(szLocalIp), dwWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_SearchDevicesByIPs"), [&] {
        return family::on(family::devInit(), [&](CDevInit& m) {
            return m.SearchDevicesByIPs(pIpSearchInfo, cbSearchDevices, dwUserData, szLocalIp, dwWaitTime);
        });
    });
}

CLIENT_SDK_API BOOL CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError,
                                        const char* szLocalIp, void* reserved)
{
    API_ENTER("Enter CLIENT_ModifyDevice. [pDevNetInfo=%p, dwWaitTime=%u, iError=%p, szLocalIp=%s, reserved=%p.]",
              static_cast<void*>(pDevNetInfo), dwWaitTime, static_cast<void*>(iError), Text(szLocalIp), reserved);
    return Direct<AsBool>(API_CALL("CLIENT_ModifyDevice"), [&] {
        const long result = family::on(family::devInit(), [&](CDevInit& m) {
            return m.ModifyDevice(pDevNetInfo, dwWaitTime, szLocalIp, reserved);
        });
        // The module's answer reaches the caller twice: here and as the last error.
        if (iError) *iError = static_cast<int>(result);
        return result;
    });
}
