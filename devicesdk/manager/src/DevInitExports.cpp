#include "manager/DevInitExports.h"

#include "ManagerLog.h"
#include "manager/Manager.h"

namespace {

CDevInit* devInit()
{
    auto* module = dynamic_cast<CDevInit*>(g_Manager.Module(ModuleSlot::DevInit));
    if (!module) g_Manager.SetLastError(CLIENT_ERR_NOT_INITIALISED);
    return module;
}

CCustomMulticast* customSearch()
{
    auto* module = dynamic_cast<CCustomMulticast*>(g_Manager.Module(ModuleSlot::CustomMulticast));
    if (!module) g_Manager.SetLastError(CLIENT_ERR_NOT_INITIALISED);
    return module;
}

// TRUE for a result that is not negative; otherwise it becomes the last error.
bool succeeded(const char* name, int result)
{
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    MGR_LOG(LOG_LEVEL_INFO, 0, "Leave %s.[ret=%d.]", name, result < 0 ? 0 : 1);
    return result >= 0;
}

// The seven requests to devices before login share one form.
template <class In, class Out>
bool callBeforeLogin(const char* name, int (CDevInit::*operation)(const In*, Out*, unsigned int, const char*),
                     const In* in, Out* out, unsigned int waitMs, const char* localIp)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter %s:[pInParam=%p, pOutParam=%p, dwWaitTime=%u, szLocalIp=%s].", name,
            static_cast<const void*>(in), static_cast<void*>(out), waitMs, localIp ? localIp : "");
    CDevInit* module = devInit();
    return module && succeeded(name, (module->*operation)(in, out, waitMs, localIp));
}

// The start entries hand the module's handle back unchanged.
template <class Module, class Start>
long startedHandle(const char* name, Module* module, Start start)
{
    const long handle = module ? start(*module) : 0;
    MGR_LOG(LOG_LEVEL_INFO, 0, "Leave %s.[ret=%ld.]", name, handle);
    return handle;
}

} // namespace

namespace mgrexports {

long CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData, const char* szLocalIp)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_StartSearchDevices:[cbSearchDevices=%p, pUserData=%p, szLocalIp=%s].",
            reinterpret_cast<void*>(cbSearchDevices), pUserData, szLocalIp ? szLocalIp : "");
    return startedHandle("CLIENT_StartSearchDevices", devInit(), [&](CDevInit& module) {
        return module.StartSearchDevice(cbSearchDevices, pUserData, szLocalIp);
    });
}

bool CLIENT_StopSearchDevices(long lSearchHandle)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_StopSearchDevices:[lSearchHandle=%ld].", lSearchHandle);
    CDevInit* module = devInit();
    return module && succeeded("CLIENT_StopSearchDevices", module->StopSearchDevice(lSearchHandle));
}

bool CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime, const char* szLocalIp)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_SearchDevices:[nBufLen=%d, dwSearchTime=%u, szLocalIp=%s].", nBufLen,
            dwSearchTime, szLocalIp ? szLocalIp : "");
    CDevInit* module = devInit();
    return module &&
           succeeded("CLIENT_SearchDevices", module->SearchDevice(szBuf, nBufLen, pRetLen, dwSearchTime, szLocalIp));
}

bool CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo, fSearchDevicesCB cbSearchDevices,
                               void* dwUserData, const char* szLocalIp, unsigned int dwWaitTime)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_SearchDevicesByIPs:[pIpSearchInfo=%p, dwWaitTime=%u, szLocalIp=%s].",
            static_cast<const void*>(pIpSearchInfo), dwWaitTime, szLocalIp ? szLocalIp : "");
    CDevInit* module = devInit();
    return module && succeeded("CLIENT_SearchDevicesByIPs", module->SearchDevicesByIPs(pIpSearchInfo, cbSearchDevices,
                                                                                       dwUserData, szLocalIp,
                                                                                       dwWaitTime));
}

bool CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError, const char* szLocalIp,
                         void* reserved)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_ModifyDevice:[pDevNetInfo=%p, dwWaitTime=%u, szLocalIp=%s].",
            static_cast<void*>(pDevNetInfo), dwWaitTime, szLocalIp ? szLocalIp : "");
    CDevInit* module = devInit();
    if (!module) return false;
    const int result = module->ModifyDevice(pDevNetInfo, dwWaitTime, szLocalIp, reserved);
    if (iError) *iError = result;
    return succeeded("CLIENT_ModifyDevice", result);
}

bool CLIENT_InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* pInParam, tagNET_OUT_INIT_DEVICE_ACCOUNT* pOutParam,
                           unsigned int dwWaitTime, const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_InitDevAccount", &CDevInit::InitDevAccount, pInParam, pOutParam, dwWaitTime,
                           szLocalIp);
}

bool CLIENT_InitAccount(const tagNET_IN_INIT_ACCOUNT* pInParam, tagNET_OUT_INIT_ACCOUNT* pOutParam,
                        unsigned int dwWaitTime, const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_InitAccount", &CDevInit::InitAccount, pInParam, pOutParam, dwWaitTime, szLocalIp);
}

bool CLIENT_SetNetAccess(const tagNET_IN_NETACCESS* pInParam, tagNET_OUT_NETACCESS* pOutParam, unsigned int dwWaitTime,
                         const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_SetNetAccess", &CDevInit::SetNetAccess, pInParam, pOutParam, dwWaitTime, szLocalIp);
}

bool CLIENT_GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* pInParam,
                                      tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* pOutParam, unsigned int dwWaitTime,
                                      const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_GetDescriptionForResetPwd", &CDevInit::GetDescriptionForResetPwd, pInParam,
                           pOutParam, dwWaitTime, szLocalIp);
}

bool CLIENT_CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* pInParam, tagNET_OUT_CHECK_AUTHCODE* pOutParam,
                          unsigned int dwWaitTime, const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_CheckAuthCode", &CDevInit::CheckAuthCode, pInParam, pOutParam, dwWaitTime,
                           szLocalIp);
}

bool CLIENT_ResetPwd(const tagNET_IN_RESET_PWD* pInParam, tagNET_OUT_RESET_PWD* pOutParam, unsigned int dwWaitTime,
                     const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_ResetPwd", &CDevInit::ResetPwd, pInParam, pOutParam, dwWaitTime, szLocalIp);
}

bool CLIENT_GetPwdSpecification(const tagNET_IN_PWD_SPECI* pInParam, tagNET_OUT_PWD_SPECI* pOutParam,
                                unsigned int dwWaitTime, const char* szLocalIp)
{
    return callBeforeLogin("CLIENT_GetPwdSpecification", &CDevInit::GetPwdSpecification, pInParam, pOutParam,
                           dwWaitTime, szLocalIp);
}

long CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam, const tagNET_OUT_SEARCH_PARAM* pOutParam)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_StartSearchCustomDevices:[pInParam=%p, pOutParam=%p].",
            static_cast<const void*>(pInParam), static_cast<const void*>(pOutParam));
    return startedHandle("CLIENT_StartSearchCustomDevices", customSearch(), [&](CCustomMulticast& module) {
        return module.StartSearchCustomDevice(pInParam, pOutParam);
    });
}

bool CLIENT_StopSearchCustomDevices(long lSearchHandle)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_StopSearchCustomDevices:[lSearchHandle=%ld].", lSearchHandle);
    CCustomMulticast* module = customSearch();
    return module && succeeded("CLIENT_StopSearchCustomDevices", module->StopSearchCustomDevice(lSearchHandle));
}

long CLIENT_GetStatiscFlux(long lLoginID, long lPlayHandle)
{
    MGR_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_GetStatiscFlux:[lLoginID=%ld, lPlayHandle=%ld].", lLoginID, lPlayHandle);
    const int result = g_Manager.GetStatiscFlux(lLoginID, lPlayHandle);
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    MGR_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_GetStatiscFlux.[ret=%d.]", result);
    return result;
}

} // namespace mgrexports
