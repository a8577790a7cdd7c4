#include "avbridge/AVDuzADEMgr.h"

#include "manager/Manager.h"

// Constructed after the SDK manager object, destroyed before it.
CAVDuzADEMgr g_AVDuzADEMgr;

CAVDuzADEMgr::CAVDuzADEMgr()
{
    Bind(false);
    m_pDownloadFile = nullptr;
}

CAVDuzADEMgr::~CAVDuzADEMgr()
{
    Uninit();
}

bool CAVDuzADEMgr::Init()
{
    Bind(true);
    return true;
}

void CAVDuzADEMgr::Bind(bool report)
{
    m_AVDuzADEAPI.LoadLibrary(report);
    m_ConfigSDKAPI.LoadLibrary(report);
    SetupRightsMap();
}

void CAVDuzADEMgr::ClearRegistry()
{
    QXLockScope scope(m_csDeviceInfo);
    for (auto& entry : m_mapDeviceInfo) delete entry.second;
    m_mapDeviceInfo.clear();
}

void CAVDuzADEMgr::Uninit()
{
    ClearRegistry();
}

int CAVDuzADEMgr::Startup(int nParam)
{
    if (!m_AVDuzADEAPI.AV_Startup) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    if (m_AVDuzADEAPI.AV_Startup(nParam)) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::Cleanup()
{
    if (!m_AVDuzADEAPI.AV_Cleanup) return 0;
    m_AVDuzADEAPI.AV_Cleanup();
    // Another user of the SDK still holds it: its devices stay.
    const int users = g_Manager.GetLiftCount();
    if (users > 0) return users;
    ClearRegistry();
    return 0;
}

void CAVDuzADEMgr::TransmitLastError()
{
    if (m_AVDuzADEAPI.AV_GetLastError) g_Manager.SetLastError(m_AVDuzADEAPI.AV_GetLastError());
}

void CAVDuzADEMgr::SetNetworkParam(int nWaitTime, int nTryTimes)
{
    if (!m_AVDuzADEAPI.AV_SetNetworkParam) return;
    const AV_DUZADE::tagAV_NetParam param{sizeof(AV_DUZADE::tagAV_NetParam), 0, nWaitTime, nTryTimes, 0, 0};
    m_AVDuzADEAPI.AV_SetNetworkParam(&param);
}

void CAVDuzADEMgr::SetNetworkParam(const NET_PARAM* pNetParam)
{
    if (!pNetParam || !m_AVDuzADEAPI.AV_SetNetworkParam) return;
    const AV_DUZADE::tagAV_NetParam param{sizeof(AV_DUZADE::tagAV_NetParam), pNetParam->nWaittime,
                                          pNetParam->nConnectTime,           pNetParam->nConnectTryNum,
                                          pNetParam->nGetDevInfoTime,        pNetParam->nConnectBufSize};
    m_AVDuzADEAPI.AV_SetNetworkParam(&param);
}

int CAVDuzADEMgr::AdjustFluency(long lRealHandle, int nLevel)
{
    if (!m_AVDuzADEAPI.AV_AdjustFluency) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    const AV_DUZADE::tagAV_Fluency level{sizeof(AV_DUZADE::tagAV_Fluency), nLevel};
    if (m_AVDuzADEAPI.AV_AdjustFluency(lRealHandle, &level)) return 1;
    TransmitLastError();
    return 0;
}
