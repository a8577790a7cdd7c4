// A firmware upgrade through the library: progress reaches the callback of
// the latest start (see the upgrade callback), the record stays until the
// library's stop returned.
#include "AVBridgeErrors.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/NetParam.h"

using namespace avbridge;

long CAVDuzADEMgr::StartUpgrade(long lLoginID, const char* pchFileName, fUpgradeCallBack cbUpgrade,
                                long long dwUser)
{
    if (!m_AVDuzADEAPI.AV_StartUpgrade) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    {
        QXLockScope scope(m_csDeviceInfo);
        m_upgradeHook = {cbUpgrade, dwUser};
    }
    const AV_DUZADE::tagAV_IN_StartUpgrade in{sizeof(in), pchFileName, avcallback::OnUpgradeStatus, &g_Manager};
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    NET_PARAM param{};
    g_Manager.GetNetParameter(&param);
    const long handle = m_AVDuzADEAPI.AV_StartUpgrade(lLoginID, &in, &out, param.nGetDevInfoTime);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    COnlineDeviceInfo::CUpgradeInfo info;
    info.hHandle = handle;
    AddUpgradeInfo(lLoginID, &info);
    return handle;
}

int CAVDuzADEMgr::SendUpgrade(long hUpgrade)
{
    return CallLibrary(m_AVDuzADEAPI.AV_ExecuteUpgrade, hUpgrade);
}

int CAVDuzADEMgr::StopUpgrade(long hUpgrade)
{
    if (!CallLibrary(m_AVDuzADEAPI.AV_StopUpgrade, hUpgrade)) return 0;
    RemoveUpgradeInfo(hUpgrade);
    return 1;
}
