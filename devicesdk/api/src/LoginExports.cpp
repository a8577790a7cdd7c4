// Logins, the login that does not block, and logout. The user name and the
// password never reach the log.
#include "ExportFrame.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"

using namespace apiframe;

namespace {

int loginMode()
{
    return g_AVDuzADEMgr.IsLoaded() ? 5 : 4;
}

// The three synchronous logins: the manager's login, then, when the device
// asks for the third protocol, the bridge's; the failure line names the
// capability for the Ex forms only.
template <class Info, class ManagerLogin>
LLONG syncLogin(const char* name, bool withSpecCap, const char* ip, int port, int specCap, const char* user,
                const char* password, Info* info, int* error, ManagerLogin managerLogin)
{
    int failure = 0;
    int portV3 = 0;
    LLONG handle = reinterpret_cast<LLONG>(managerLogin(&failure, &portV3, loginMode()));
    if (!handle) {
        int code = kLogLoginFailed;
        if (failure == CLIENT_LOGIN_FAIL_THIRD_PROTOCOL) {
            if (!withSpecCap) API_ENTER("nPortV3=%d\n", portV3);
            handle = g_AVDuzADEMgr.Login(ip, port, portV3, user, password, info, &failure);
            code = kLogBridgeLoginFailed;
        }
        if (!handle) {
            if (withSpecCap)
                API_LOG(LOG_LEVEL_ERROR, code, "Login failed, ip:%s, port:%d, specCap:%d!", Text(ip), port, specCap);
            else
                API_LOG(LOG_LEVEL_ERROR, code, "Login failed, ip:%s, port:%d!", Text(ip), port);
        }
    }
    if (error) *error = failure;
    API_ENTER("Leave %s. [error=%d, login ID=%ld.]", name, failure, handle);
    return handle;
}

bool missingIp(const char* ip, int* error)
{
    if (ip) return false;
    API_LOG(LOG_LEVEL_ERROR, kLogMissingArgument, "Invalid param, IP is NULL");
    g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
    if (error) *error = CLIENT_LOGIN_FAIL_NOT_SENT;
    return true;
}

// A stop or logout that failed: its line, and the manager's code as last error.
BOOL stopped(int result, LLONG lLoginID)
{
    if (result >= 0) return TRUE;
    API_LOG(LOG_LEVEL_ERROR, kLogLogoutFailed, "Failed to logout, id:%ld", lLoginID);
    g_Manager.SetLastError(static_cast<unsigned int>(result));
    return FALSE;
}

} // namespace

LLONG CLIENT_Login(const char* pchDVRIP, int wDVRPort, const char* pchUserName, const char* pchPassword,
                   NET_DEVICEINFO* lpDeviceInfo, int* error)
{
    API_ENTER("Enter CLIENT_Login. [IP=%s, port=%d, lpDeviceInfo=%p.]", Text(pchDVRIP), wDVRPort,
              Ptr(lpDeviceInfo));
    return syncLogin("CLIENT_Login", false, pchDVRIP, wDVRPort, 0, pchUserName, pchPassword, lpDeviceInfo, error,
                     [&](int* failure, int* portV3, int mode) {
                         return g_Manager.Login_Dev(pchDVRIP, wDVRPort, pchUserName, pchPassword, lpDeviceInfo,
                                                    failure, portV3, mode);
                     });
}

LLONG CLIENT_LoginEx(const char* pchDVRIP, int wDVRPort, const char* pchUserName, const char* pchPassword,
                     int nSpecCap, void* pCapParam, NET_DEVICEINFO* lpDeviceInfo, int* error)
{
    API_ENTER("Enter CLIENT_LoginEx. [IP=%s, port=%d, nSpeCap=%d, lpDeviceInfo=%p.]", Text(pchDVRIP), wDVRPort,
              nSpecCap, Ptr(lpDeviceInfo));
    if (missingIp(pchDVRIP, error)) return 0;
    return syncLogin("CLIENT_LoginEx", true, pchDVRIP, wDVRPort, nSpecCap, pchUserName, pchPassword, lpDeviceInfo,
                     error, [&](int* failure, int* portV3, int mode) {
                         return g_Manager.Login_DevEx(pchDVRIP, wDVRPort, pchUserName, pchPassword, nSpecCap,
                                                      pCapParam, lpDeviceInfo, failure, portV3, mode);
                     });
}

LLONG CLIENT_LoginEx2(const char* pchDVRIP, int wDVRPort, const char* pchUserName, const char* pchPassword,
                      int emSpecCap, void* pCapParam, NET_DEVICEINFO_Ex* lpDeviceInfo, int* error)
{
    API_ENTER("Enter CLIENT_LoginEx2. [IP=%s, port=%d, SpeCap=%d, lpDeviceInfo=%p.]", Text(pchDVRIP), wDVRPort,
              emSpecCap, Ptr(lpDeviceInfo));
    if (missingIp(pchDVRIP, error)) return 0;
    return syncLogin("CLIENT_LoginEx2", true, pchDVRIP, wDVRPort, emSpecCap, pchUserName, pchPassword, lpDeviceInfo,
                     error, [&](int* failure, int* portV3, int mode) {
                         return g_Manager.Login_DevEx2(pchDVRIP, wDVRPort, pchUserName, pchPassword, emSpecCap,
                                                       pCapParam, lpDeviceInfo, failure, portV3, mode);
                     });
}

LLONG CLIENT_LoginWithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* pstInParam,
                             tagNET_OUT_LOGIN_POLICY_PARAM* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_LoginWithPolicy. [pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", Ptr(pstInParam),
              Ptr(pstOutParam), nWaitTime);
    if (!pstInParam || !pstOutParam) {
        API_LOG(LOG_LEVEL_ERROR, kLogMissingArgument, "Invalid param, pstInParam = %p, pstOutParam = %p",
                Ptr(pstInParam), Ptr(pstOutParam));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    const LLONG handle = reinterpret_cast<LLONG>(g_Manager.Login_WithPolicy(pstInParam, pstOutParam, nWaitTime));
    API_ENTER("Leave CLIENT_LoginWithPolicy. [ret=%ld]", handle);
    return handle;
}

LLONG CLIENT_StartLogin(const char* pchDVRIP, int wDVRPort, const char* pchUserName, const char* pchPassword,
                        int emSpecCap, void* pCapParam, fHaveLogin cbLogin, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_StartLogin. [IP=%s, port=%d, SpeCap=%d. CapParam=%p, cbLogin=%p, dwUser=%p.]",
              Text(pchDVRIP), wDVRPort, emSpecCap, pCapParam, Ptr(cbLogin), Ptr(dwUser));
    const LLONG handle = reinterpret_cast<LLONG>(g_Manager.Login_Start(
        pchDVRIP, wDVRPort, pchUserName, pchPassword, emSpecCap, pCapParam, cbLogin, dwUser, loginMode()));
    if (!handle)
        API_LOG(LOG_LEVEL_ERROR, kLogLoginFailed, "Login failed, ip:%s, port:%d, specCap:%d!", Text(pchDVRIP),
                wDVRPort, emSpecCap);
    API_ENTER("Leave CLIENT_StartLogin. [ret=%ld.]", handle);
    return handle;
}

LLONG CLIENT_StartLoginEx(const tagNET_IN_STARTLOGINEX* pInParam, tagNET_OUT_STARTLOGINEX* pOutParam)
{
    if (!pInParam) {
        API_ENTER("Enter CLIENT_StartLoginEx. [pInParam=%p, pOutParam=%p]", Ptr(pInParam), Ptr(pOutParam));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    // The caller's record is read within its size, whole members only; those
    // past it stay empty.
    using In = tagNET_IN_STARTLOGINEX;
    In in = CurrentVersion<In>();
    PackedCopy(pInParam, &in, &In::szIp, &In::nPort, &In::szName, &In::szPwd, &In::cbLogin, &In::dwUser);
    API_ENTER("Enter CLIENT_StartLoginEx. [ip=%s, port=%u, pOutParam=%p]", Text(in.szIp), in.nPort, Ptr(pOutParam));
    // An absent library answers "not supported" whatever the records hold.
    if (g_AVDuzADEMgr.IsLoaded() && (!pInParam->dwSize || !pOutParam || !pOutParam->dwSize)) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    // The outcome arrives later through the caller's callback.
    const AVStartLoginParam param{in.szIp, static_cast<int>(in.nPort), in.szName, in.szPwd, in.cbLogin, in.dwUser};
    const LLONG handle = g_AVDuzADEMgr.StartLogin(param);
    API_ENTER("Leave CLIENT_StartLoginEx. [ret=%ld.]", handle);
    return handle;
}

BOOL CLIENT_StopLogin(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_StopLogin. [lLoginID=%ld.]", lLoginID);
    const BOOL done = stopped(g_Manager.Login_Stop(lLoginID), lLoginID);
    API_ENTER("Leave CLIENT_StopLogin. [ret=%d]", done);
    return done;
}

BOOL CLIENT_StopLoginEx(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_StopLoginEx. [lLoginID=%ld.]", lLoginID);
    const BOOL done = g_AVDuzADEMgr.StopLogin(lLoginID);
    if (!done) API_LOG(LOG_LEVEL_ERROR, kLogBridgeLogoutFailed, "Failed to logout, id:%ld", lLoginID);
    API_ENTER("Leave CLIENT_StopLoginEx. [ret=%d]", done);
    return done;
}

BOOL CLIENT_Logout(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_Logout. [lLoginID=%ld.]", lLoginID);
    BOOL done;
    // A forked copy asks the bridge nothing: the manager refuses the logout.
    if (!g_Manager.IsForkedCopy() && g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        done = g_AVDuzADEMgr.Logout(lLoginID);
        if (!done) API_LOG(LOG_LEVEL_ERROR, kLogBridgeLogoutFailed, "Failed to logout, id:%ld", lLoginID);
    } else {
        done = stopped(g_Manager.Logout_Dev(lLoginID), lLoginID);
    }
    API_ENTER("Leave CLIENT_Logout. [ret=%d]", done);
    return done;
}
