// Start-up and shut-down of the SDK, its process-wide callbacks and network
// parameters, its version, and the calling thread's last error.
#include <atomic>

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;

namespace {

// The library's version (the one its SONAME and strovin.pc carry) as the
// SDK writes version numbers: major in the high 16 bits, minor in the low.
const unsigned int kInterfaceVersion = (unsigned(STROVIN_VERSION_MAJOR) << 16) | unsigned(STROVIN_VERSION_MINOR);

// The draw callback of windows the SDK renders into; the manager's render
// objects are placeholders that draw nothing, so it is only kept.
std::atomic<fDrawCallBack> g_drawCallBack{nullptr};
std::atomic<LDWORD> g_drawUser{0};

// The setters of the manager's process-wide callbacks.
template <class CallBack>
void storeCallBack(const char* name, const char* argument, CallBack callback, LDWORD dwUser,
                   void (CManager::*store)(CallBack, long long))
{
    API_LOG(LOG_LEVEL_INFO, 0, "Enter %s:[%s=%p, dwUser=%p].", name, argument, Ptr(callback), Ptr(dwUser));
    (g_Manager.*store)(callback, dwUser);
    API_LOG(LOG_LEVEL_INFO, 0, "Leave %s.", name);
}

} // namespace

unsigned int CLIENT_GetLastError(void)
{
    API_ENTER("Enter CLIENT_GetLastError.");
    const unsigned int code = g_Manager.GetLastError();
    API_ENTER("Leave CLIENT_GetLastError.[Error code=%x.]", code);
    return code;
}

BOOL CLIENT_Init(fDisConnect cbDisConnect, LDWORD dwUser)
{
    return CLIENT_InitEx(cbDisConnect, dwUser, nullptr);
}

BOOL CLIENT_InitEx(fDisConnect cbDisConnect, LDWORD dwUser, void* lpInitParam)
{
    API_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_InitEx:[cbDisConnect=%p, dwUser=%p, lpInitParam=%p].",
            Ptr(cbDisConnect), Ptr(dwUser), lpInitParam);
    apimodules::Install();
    const int threads = lpInitParam ? *static_cast<const int*>(lpInitParam) : 0;
    const int result = g_Manager.Init(cbDisConnect, dwUser, threads);
    // The bridge starts only with its library bound: an absent library
    // would leave "not supported" behind a successful start.
    if (result < 0) g_Manager.SetLastError(static_cast<unsigned int>(result));
    if (result >= 0 && g_AVDuzADEMgr.IsLoaded()) g_AVDuzADEMgr.Startup(threads);
    API_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_InitEx.");
    return result >= 0 ? TRUE : FALSE;
}

void CLIENT_Cleanup(void)
{
    // A child of a fork holds a copy of the parent's SDK, none of its
    // threads: nothing of it is ended (the manager's stop returns at once).
    if (g_Manager.IsForkedCopy()) return;
    const int result = g_Manager.Uninit();
    g_Manager.SetLastError(result < 0 ? static_cast<unsigned int>(result) : 0);
    g_AVDuzADEMgr.Cleanup();
}

void CLIENT_SetAutoReconnect(fHaveReConnect cbAutoConnect, LDWORD dwUser)
{
    storeCallBack("CLIENT_SetAutoReconnect", "cbAutoConnect", cbAutoConnect, dwUser, &CManager::SetAutoReconnect);
}

void CLIENT_SetSubconnCallBack(fSubDisConnect cbSubDisConnect, LDWORD dwUser)
{
    storeCallBack("CLIENT_SetSubconnCallBack", "cbSubDisConnect", cbSubDisConnect, dwUser,
                  &CManager::SetSubconnCallBack);
}

void CLIENT_SetConnectTime(int nWaitTime, int nTryTimes)
{
    API_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_SetConnectTime:[nWaitTime=%d, nTryTimes=%d].", nWaitTime, nTryTimes);
    g_Manager.SetConnectTime(nWaitTime, nTryTimes);
    g_AVDuzADEMgr.SetNetworkParam(nWaitTime, nTryTimes);
    API_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_SetConnectTime.");
}

void CLIENT_SetNetworkParam(NET_PARAM* pNetParam)
{
    if (!pNetParam) {
        API_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_SetNetworkParam:pNetParam is null.");
        return;
    }
    API_LOG(LOG_LEVEL_INFO, 0,
            "Enter CLIENT_SetNetworkParam:[nWaittime=%d, nConnectTime=%d, nConnectTryNum=%d, "
            "nSubConnectSpaceTime=%d, nGetDevInfoTime=%d, nConnectBufSize=%d, nGetConnInfoTime=%d, "
            "nSearchRecordTime=%d, nsubDisconnetTime=%d, byNetType=%u, byPlaybackBufSize=%u, "
            "bDetectDisconnTime=%u, bKeepLifeInterval=%u, nPicBufSize=%d].",
            pNetParam->nWaittime, pNetParam->nConnectTime, pNetParam->nConnectTryNum, pNetParam->nSubConnectSpaceTime,
            pNetParam->nGetDevInfoTime, pNetParam->nConnectBufSize, pNetParam->nGetConnInfoTime,
            pNetParam->nSearchRecordTime, pNetParam->nsubDisconnetTime, pNetParam->byNetType,
            pNetParam->byPlaybackBufSize, pNetParam->bDetectDisconnTime, pNetParam->bKeepLifeInterval,
            pNetParam->nPicBufSize);
    g_Manager.SetNetParameter(pNetParam);
    g_AVDuzADEMgr.SetNetworkParam(pNetParam);
    API_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_SetNetworkParam.");
}

void CLIENT_SetDVRMessCallBack(fMessCallBack cbMessage, LDWORD dwUser)
{
    storeCallBack("CLIENT_SetDVRMessCallBack", "cbMessage", cbMessage, dwUser, &CManager::SetDVRMessCallBack);
}

void CLIENT_SetDVRMessCallBackEx1(fMessCallBackEx1 cbMessage, LDWORD dwUser)
{
    storeCallBack("CLIENT_SetDVRMessCallBackEx1", "cbMessage", cbMessage, dwUser, &CManager::SetDVRMessCallBackEx1);
}

void CLIENT_RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser)
{
    API_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_RigisterDrawFun:[cbDraw=%p, dwUser=%p].", Ptr(cbDraw), Ptr(dwUser));
    g_AVDuzADEMgr.RigisterDrawFun(cbDraw, dwUser);
    g_drawCallBack = cbDraw;
    g_drawUser = dwUser;
    API_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_RigisterDrawFun.");
}

unsigned int CLIENT_GetSDKVersion(void)
{
    API_LOG(LOG_LEVEL_INFO, 0, "Enter CLIENT_GetSDKVersion.");
    API_LOG(LOG_LEVEL_INFO, 0, "Version: %u, Build: %s %s\n", kInterfaceVersion, __DATE__, __TIME__);
    API_LOG(LOG_LEVEL_INFO, 0, "Leave CLIENT_GetSDKVersion.Version is %u", kInterfaceVersion);
    return kInterfaceVersion;
}
