// The time-outs, retry counts and buffer sizes of logins and connections: a
// default set and a set for P2P logins, the shared values, the ports of the
// local device search and the optimisation modes.
#include <algorithm>
#include <cstring>

#include "ManagerLog.h"
#include "SizedCopy.h"
#include "Utils/PasswordUtils.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kMiB = 1048576;
const uint16_t kBroadcastPort = 5050;
const uint16_t kMulticastPort = 37810;

void keepPositive(std::atomic<int>& stored, int value)
{
    if (value > 0) stored = value;
}


} // namespace

void CManager::SetNetParameter(NET_PARAM* param)
{
    SetNetParameter(0, param);
}

void CManager::SetNetParameter(int loginType, const NET_PARAM* p)
{
    if (!p) return;
    NetParamSet& set = loginType == kLoginTypeP2P ? m_p2pSet : m_defaultSet;
    keepPositive(set.nWaittime, p->nWaittime);
    keepPositive(set.nConnectTryNum, p->nConnectTryNum);
    keepPositive(set.nConnectTime, p->nConnectTime);
    keepPositive(set.nSubConnectSpaceTime, p->nSubConnectSpaceTime);
    keepPositive(m_nGetDevInfoTime, p->nGetDevInfoTime);
    keepPositive(m_nConnectBufSize, p->nConnectBufSize);
    keepPositive(m_nGetConnInfoTime, p->nGetConnInfoTime);
    keepPositive(m_nSearchRecordTime, p->nSearchRecordTime);
    keepPositive(m_nSubDisconnetTime, p->nsubDisconnetTime);
    keepPositive(m_nPicBufSize, p->nPicBufSize);
    m_byNetType = p->byNetType;
    if (p->byPlaybackBufSize) m_nPlaybackBufSize = p->byPlaybackBufSize * kMiB;
    if (p->bDetectDisconnTime) m_byDetectDisconnTime = p->bDetectDisconnTime;
    if (p->bKeepLifeInterval) m_byKeepLifeInterval = p->bKeepLifeInterval;
    if (m_byDetectDisconnTime < 3) m_byDetectDisconnTime = 2;
    if (m_byKeepLifeInterval < 3) m_byKeepLifeInterval = 2;
}

void CManager::SetConnectTime(int waitTime, int tryTimes)
{
    keepPositive(m_defaultSet.nConnectTryNum, tryTimes);
    keepPositive(m_defaultSet.nWaittime, waitTime);
}

void CManager::GetNetParameter(NET_PARAM* param)
{
    GetNetParameter(0, param);
}

void CManager::GetNetParameter(int loginType, NET_PARAM* p)
{
    if (!p) return;
    const NetParamSet& set = loginType == kLoginTypeP2P ? m_p2pSet : m_defaultSet;
    p->nWaittime = set.nWaittime;
    p->nConnectTryNum = set.nConnectTryNum;
    p->nConnectTime = set.nConnectTime;
    p->nSubConnectSpaceTime = set.nSubConnectSpaceTime;
    p->nGetDevInfoTime = m_nGetDevInfoTime;
    p->nConnectBufSize = m_nConnectBufSize;
    p->nGetConnInfoTime = m_nGetConnInfoTime;
    p->nSearchRecordTime = m_nSearchRecordTime;
    p->nPicBufSize = m_nPicBufSize;
    p->bDetectDisconnTime = m_byDetectDisconnTime;
    p->bKeepLifeInterval = m_byKeepLifeInterval;
    p->byPlaybackBufSize = static_cast<uint8_t>(m_nPlaybackBufSize / kMiB);
}

void CManager::GetNetParameter(afk_device_s* device, NET_PARAM* p)
{
    if (!device || !p) return;
    int loginType = 0;
    device->get_info(device, 97, &loginType);
    GetNetParameter(loginType, p);
}

int CManager::SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* param)
{
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_DEVICE_SEARCH_PARAM copy{};
    copy.dwSize = sizeof copy;
    if (!ParamConvert(&copy, param, sizeof copy)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    m_stSearchParam.dwSize = sizeof m_stSearchParam;
    m_stSearchParam.bUseDefault = copy.bUseDefault;
    if (copy.bUseDefault) {
        m_stSearchParam.wBroadcastLocalPort = kBroadcastPort;
        m_stSearchParam.wBroadcastRemotePort = kBroadcastPort;
        m_stSearchParam.wMulticastPort = kMulticastPort;
        return 0;
    }
    if (copy.wBroadcastLocalPort) m_stSearchParam.wBroadcastLocalPort = copy.wBroadcastLocalPort;
    if (copy.wBroadcastRemotePort) m_stSearchParam.wBroadcastRemotePort = copy.wBroadcastRemotePort;
    if (copy.wMulticastPort) m_stSearchParam.wMulticastPort = copy.wMulticastPort;
    return 0;
}

int CManager::GetDeviceSearchParam(tagNET_DEVICE_SEARCH_PARAM& param)
{
    return ParamConvert(&param, &m_stSearchParam, sizeof param) ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int CManager::SetOptimizeMode(int type, const void* value)
{
    if (type == EM_OPT_TYPE_P2P_NETPARAM_V1) {
        if (!value) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                    "Failed to set EM_OPT_TYPE_P2P_NETPARAM_V1 mode!");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        SetNetParameter(kLoginTypeP2P, static_cast<const NET_PARAM*>(value));
    } else if (type == EM_OPT_TYPE_MOBILE_V1) {
        m_nMobileOptimize = 1;
    }
    return 0;
}

int CManager::GetOptimizeMode(int type, void* value)
{
    if (type == EM_OPT_TYPE_P2P_NETPARAM_V1) {
        if (!value) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                    "Failed to get EM_OPT_TYPE_P2P_NETPARAM_V1 mode!");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        GetNetParameter(kLoginTypeP2P, static_cast<NET_PARAM*>(value));
    } else if (type == EM_OPT_TYPE_MOBILE_V1) {
        if (!value) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                    "Failed to get EM_OPT_TYPE_MOBILE_V1 mode!");
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        *static_cast<int*>(value) = m_nMobileOptimize;
    }
    return 0;
}

int CManager::GetPacketSequence()
{
    return static_cast<int>(::GetPacketSequence());
}
