// Requests to devices nobody has logged in to, addressed by MAC over
// multicast: account initialisation, password reset and its rules, network
// access; the search ports; the web password reset over a login. No line
// carries a field of the records (they hold passwords).
#include "config/DevConfig.h"
#include "manager/DevInit.h"
#include "rpc/LegacyOperationTypes.h"

#include "FamilyModules.h"

namespace {

template <class In, class Out>
BOOL beforeLogin(const apiframe::Call& call, int (CDevInit::*operation)(const In*, Out*, unsigned int, const char*),
                 const In* in, Out* out, unsigned int waitTime, const char* localIp)
{
    API_ENTER("Enter %s. [pInParam=%p, pOutParam=%p, dwWaitTime=%u, szLocalIp=%s].", call.name, apiframe::Ptr(in),
              apiframe::Ptr(out), waitTime, apiframe::Text(localIp));
    return apiframe::Direct<apiframe::AsBool>(call, [&] {
        return family::on(family::devInit(),
                          [&](CDevInit& m) { return (m.*operation)(in, out, waitTime, localIp); });
    });
}

} // namespace

// The seven device requests share one form.
#define BEFORE_LOGIN(name, operation, In, Out)                                                                     \
    CLIENT_SDK_API BOOL name(const In* pInParam, Out* pOutParam, unsigned int dwWaitTime, const char* szLocalIp)  \
    {                                                                                                              \
        return beforeLogin(API_CALL(#name), &CDevInit::operation, pInParam, pOutParam, dwWaitTime, szLocalIp);     \
    }

BEFORE_LOGIN(CLIENT_InitDevAccount, InitDevAccount, tagNET_IN_INIT_DEVICE_ACCOUNT, tagNET_OUT_INIT_DEVICE_ACCOUNT)
BEFORE_LOGIN(CLIENT_InitAccount, InitAccount, tagNET_IN_INIT_ACCOUNT, tagNET_OUT_INIT_ACCOUNT)
BEFORE_LOGIN(CLIENT_GetDescriptionForResetPwd, GetDescriptionForResetPwd, tagNET_IN_DESCRIPTION_FOR_RESET_PWD,
             tagNET_OUT_DESCRIPTION_FOR_RESET_PWD)
BEFORE_LOGIN(CLIENT_ResetPwd, ResetPwd, tagNET_IN_RESET_PWD, tagNET_OUT_RESET_PWD)
BEFORE_LOGIN(CLIENT_CheckAuthCode, CheckAuthCode, tagNET_IN_CHECK_AUTHCODE, tagNET_OUT_CHECK_AUTHCODE)
BEFORE_LOGIN(CLIENT_GetPwdSpecification, GetPwdSpecification, tagNET_IN_PWD_SPECI, tagNET_OUT_PWD_SPECI)
BEFORE_LOGIN(CLIENT_SetNetAccess, SetNetAccess, tagNET_IN_NETACCESS, tagNET_OUT_NETACCESS)

CLIENT_SDK_API BOOL CLIENT_SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* pstParam)
{
    API_ENTER("Enter CLIENT_SetDeviceSearchParam. [pstParam=%p.]", apiframe::Ptr(pstParam));
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_SetDeviceSearchParam"),
                                              [&] { return g_Manager.SetDeviceSearchParam(pstParam); });
}

CLIENT_SDK_API BOOL CLIENT_ResetWebPwd(LLONG lLoginID, const void* pInParam, void* pOutParam, unsigned int dwWaitTime)
{
    API_ENTER("Enter CLIENT_ResetWebPwd. [pInParam=%p, pOutParam=%p, dwWaitTime=%u.]", pInParam, pOutParam,
              dwWaitTime);
    return family::LoginBool(API_CALL("CLIENT_ResetWebPwd"), lLoginID, apiframe::Bridge::None, [&] {
        return family::on(family::devConfig(), [&](CDevConfig& m) {
            return m.ResetWebPwd(reinterpret_cast<afk_device_s*>(lLoginID),
                                 static_cast<const tagNET_IN_REST_WEB_PWD*>(pInParam),
                                 static_cast<tagNET_OUT_REST_WEB_PWD*>(pOutParam), static_cast<int>(dwWaitTime));
        });
    });
}

#undef BEFORE_LOGIN
