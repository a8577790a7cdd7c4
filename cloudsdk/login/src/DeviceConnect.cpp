// The device table, its eviction policy and the poll thread's state machine.
#include "KQLogin/DeviceConnect.h"

#include <cstring>

#include "DeviceConnectLock.h"
#include "LoginLog.h"
#include "Tou/TouDefs.h"
#include "devicesdk/ClientSdk.h"

namespace Velkor {
namespace KQCommon {

namespace {
// Over the tunnel's local port, with the SDK's P2P network settings.
const int kLoginType = CLIENT_LOGIN_TYPE_P2P;
}

void CDeviceConnect::TableLock::release() {
    if (!m_held)
        return;
    m_held = false;
    std::vector<std::pair<int64_t, bool>> pending;
    pending.swap(m_owner.m_pendingRelease);
    m_owner.m_deviceMutex.leave();
    for (const auto& handle : pending) {
        if (handle.second)
            CLIENT_Logout(LLONG(handle.first));
        else
            CLIENT_StopLogin(LLONG(handle.first));
    }
}

CDeviceConnect::CDeviceConnect(const std::string& host, unsigned short port, const std::string& clientName,
                               const std::string& key, int logLevel)
    : CDeviceConnect(makeProxyClient(host, port, key, clientName, logLevel), monotonicClock(),
                     host.find(':') != std::string::npos) {}

CDeviceConnect::CDeviceConnect(std::unique_ptr<IProxyClient> proxyClient, IConnectClock& clock, bool ipv6)
    : Infra::CThread("CDeviceConnect Thread", 64, 0, 0), m_proxyClient(std::move(proxyClient)), m_clock(clock) {
    m_proxyClient->regP2PTraversalInfoHandler(
        [this](const char* id, const char* devIp, int devPort, const char* clientIp, int clientPort, int result) {
            onP2PtraversalInfo(id, devIp, devPort, clientIp, clientPort, result);
        });
    m_localIp = ipv6 ? "::1" : "127.0.0.1";
    m_traversalReport.reset(new CP2PTraversalReport(this));
    // The SDK keeps one disconnect callback per process: from here on it is ours.
    CLIENT_Init(&CDeviceConnect::onDuzADEDisConnect, LDWORD(reinterpret_cast<intptr_t>(this)));
    if (!CLIENT_SetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, nullptr))
        LOGIN_ERROR("CLIENT_SetOptimizeMode EM_OPT_TYPE_MOBILE_V1 fail");
    createThread();
}

CDeviceConnect::~CDeviceConnect() {
    disConnectAll();
    m_proxyClient.reset();
    m_traversalReport.reset();
    LOGIN_INFO("~CDeviceConnect ");
    // Take our object out of the SDK's disconnect callback before letting go
    // of our initialisation, so a late disconnect cannot reach a freed table.
    CLIENT_Init(nullptr, 0);
    CLIENT_Cleanup();
    CLIENT_Cleanup();
    LOGIN_INFO("LoginComponent ~CDeviceConnect");
}

void CDeviceConnect::setState(DeviceStatus s, DeviceConnectInfo& e) {
    LOGIN_INFO("setState[%d] perstate[%d] devSn[%s] ", int(s), int(e.status), e.devInfo.devSn.c_str());
    if (int(s) < 0 || int(s) > 9) {
        LOGIN_ERROR("error status[%d]", int(s));
        return;
    }
    e.status = s;
}

void CDeviceConnect::disconnectDuzADE(DeviceConnectInfo& e) {
    if (e.devInfo.devType != 0)
        return;
    if (e.duzadeHandler != 0) {
        LOGIN_INFO("disconnectDuzADE [%s] ", e.devInfo.devSn.c_str());
        if (e.status == DEV_STATUS_DUZADE_ONLINE) {
            m_pendingRelease.emplace_back(e.duzadeHandler, true);
            if (!m_traversalReport->addDuzAdeDisconnectInfo(e.devInfo.devSn.c_str()))
                LOGIN_ERROR("add duzade device[%s] disconnectInfo Error ", e.devInfo.devSn.c_str());
        } else if (e.status == DEV_STATUS_DUZADE_LOGGING_IN) {
            LOGIN_INFO("CLIENT_StopLogin [%s] ", e.devInfo.devSn.c_str());
            m_pendingRelease.emplace_back(e.duzadeHandler, false);
        }
    }
    e.duzadeHandler = 0;
    e.status = DEV_STATUS_DUZADE_LOGIN;
}

bool CDeviceConnect::disconnectDevice(DeviceConnectInfo& e) {
    disconnectDuzADE(e);
    m_proxyClient->deletePort(e.localPort);
    e.localPort = 0;
    e.duzadeHandler = 0;
    e.status = DEV_STATUS_ADD_PORT;
    e.lastUseTime = 0;
    e.retryTime = 0;
    return true;
}

void CDeviceConnect::checkInvalidP2PConnection(const DeviceConnectInfo& e) {
    if (e.localPort == 0)
        return;
    for (auto& item : m_deviceMap) {
        DeviceConnectInfo& other = item.second;
        if (other.localPort == e.localPort && other.devInfo.devSn != e.devInfo.devSn) {
            other.localPort = 0;
            other.status = DEV_STATUS_ADD_PORT;
            other.duzadeHandler = 0;
            other.retryTime = 0;
        }
    }
}

uint16_t CDeviceConnect::getActiveDevNum() const {
    uint16_t count = 0;
    for (const auto& item : m_deviceMap)
        if (item.second.status != DEV_STATUS_DELETED)
            ++count;
    return count;
}

void CDeviceConnect::delDevByPolicy() {
    for (auto& item : m_deviceMap) {
        DeviceConnectInfo& e = item.second;
        if (e.status == DEV_STATUS_UNAUTHORIZED || e.status == DEV_STATUS_WAIT_RETRY ||
            e.status == DEV_STATUS_DUZADE_FAILED) {
            LOGIN_INFO("autoDel [%s][%d] ", item.first.c_str(), int(e.status));
            disconnectDevice(e);
            setState(DEV_STATUS_DELETED, e);
            return;
        }
    }
    DeviceMap::iterator oldest = m_deviceMap.end();
    for (auto it = m_deviceMap.begin(); it != m_deviceMap.end(); ++it)
        if (it->second.status != DEV_STATUS_DELETED &&
            (oldest == m_deviceMap.end() || it->second.lastUseTime < oldest->second.lastUseTime))
            oldest = it;
    if (oldest == m_deviceMap.end())
        return;
    LOGIN_INFO("autoDel [%s][%d]-", oldest->first.c_str(), int(oldest->second.status));
    disconnectDevice(oldest->second);
    setState(DEV_STATUS_DELETED, oldest->second);
}

bool CDeviceConnect::addDevices(const std::vector<DeviceInfo>& list) {
    TableLock lock(*this);
    uint16_t active = getActiveDevNum();
    for (const DeviceInfo& dev : list) {
        auto it = m_deviceMap.find(dev.devSn);
        if (it != m_deviceMap.end()) {
            if (it->second.devInfo == dev) {
                if (it->second.status == DEV_STATUS_DELETED || it->second.status == DEV_STATUS_UNAUTHORIZED)
                    it->second.status = DEV_STATUS_ADD_PORT;
                continue;
            }
            disconnectDevice(it->second);
            m_deviceMap.erase(it);
        }
        if (active >= m_maxDeviceNum) {
            delDevByPolicy();
            --active;
        }
        DeviceConnectInfo e;
        e.devInfo = dev;
        e.lastUseTime = m_clock.now();
        m_deviceMap[dev.devSn] = e;
        ++active;
    }
    return true;
}

bool CDeviceConnect::delDevices(const std::vector<std::string>& serials) {
    TableLock lock(*this);
    for (const std::string& serial : serials) {
        auto it = m_deviceMap.find(serial);
        if (it == m_deviceMap.end())
            continue;
        disconnectDevice(it->second);
        m_deviceMap.erase(it);
    }
    return true;
}

bool CDeviceConnect::delAllDevices() {
    TableLock lock(*this);
    for (auto& item : m_deviceMap)
        disconnectDevice(item.second);
    m_deviceMap.clear();
    return true;
}

bool CDeviceConnect::disConnectAll() {
    if (!isThreadOver())
        destroyThread();
    TableLock lock(*this);
    for (auto& item : m_deviceMap)
        disconnectDevice(item.second);
    return true;
}

bool CDeviceConnect::reConnectAll() {
    if (!isThreadOver()) {
        LOGIN_INFO("Thread has been exist, will disConnectAll Firstly !!!!!");
        disConnectAll();
    }
    createThread();
    return true;
}

void CDeviceConnect::setMaxDeviceNum(unsigned int num) {
    TableLock lock(*this);
    m_maxDeviceNum = num;
}

void CDeviceConnect::setListener(ILoginListener* listener) {
    Infra::CGuard guard(m_listenerMutex);
    m_listener = listener;
}

ILoginListener* CDeviceConnect::getListener() {
    Infra::CGuard guard(m_listenerMutex);
    return m_listener;
}

bool CDeviceConnect::getDeviceInfo(const std::string& key, DeviceConnectInfo& out) {
    TableLock lock(*this);
    auto it = m_deviceMap.find(key);
    if (it == m_deviceMap.end()) {
        LOGIN_ERROR("can't find the device[%s] ", key.c_str());
        return false;
    }
    out = it->second;
    return true;
}

bool CDeviceConnect::hasDeviceInfo(const std::string& key) {
    TableLock lock(*this);
    return m_deviceMap.count(key) != 0;
}

bool CDeviceConnect::addADevice(const DeviceConnectInfo& e) {
    TableLock lock(*this);
    store(e.devInfo.devSn, e, false);
    return true;
}

bool CDeviceConnect::addADevice(const std::string& key, const DeviceConnectInfo& e) {
    TableLock lock(*this);
    store(key, e, true);
    return true;
}

void CDeviceConnect::store(const std::string& key, const DeviceConnectInfo& e, bool evictAlways) {
    if (getActiveDevNum() >= m_maxDeviceNum && (evictAlways || m_deviceMap.count(key) == 0))
        delDevByPolicy();
    checkInvalidP2PConnection(e);
    m_deviceMap[key] = e;
}

int CDeviceConnect::queryPort(uint16_t localPort) {
    Tou::MapPortStat stat;
    memset(&stat, 0, sizeof stat);
    return m_proxyClient->query(localPort, stat);
}

void CDeviceConnect::threadProc() {
    while (looping()) {
        sweep();
        m_clock.pause(kSweepIntervalMs);
    }
}

void CDeviceConnect::sweep() {
    TableLock lock(*this);
    for (auto it = m_deviceMap.begin(); it != m_deviceMap.end();) {
        DeviceConnectInfo& e = it->second;
        if (e.status == DEV_STATUS_UNAUTHORIZED) {
            LOGIN_INFO("Device[%s] Unauthorized, will be added to the blacklist !!!", e.devInfo.devSn.c_str());
            disconnectDevice(e);
            it = m_deviceMap.erase(it);
            continue;
        }
        sweepEntry(e, m_clock.now());
        ++it;
    }
}

void CDeviceConnect::sweepEntry(DeviceConnectInfo& e, uint64_t now) {
    const char* serial = e.devInfo.devSn.c_str();
    switch (e.status) {
    case DEV_STATUS_ADD_PORT:
        e.conStartTime = now;
        if (m_proxyClient->addPort(serial, e.devInfo.streamPort, e.localPort, 0)) {
            ++e.conCount;
            checkInvalidP2PConnection(e);
            setState(DEV_STATUS_P2P_CONNECTING, e);
        } else {
            // The table's key, never the P2P key.
            LOGIN_ERROR("threadProc addPort error devSn[%s][%s]", serial, serial);
        }
        break;
    case DEV_STATUS_P2P_CONNECTING:
        switch (queryPort(e.localPort)) {
        case 1:
            e.errNo = 0;
            e.conSuccessTime = now;
            LOGIN_INFO("ADevConInfo.conSuccessTime[%llu]", (unsigned long long)now);
            setState(DEV_STATUS_P2P_CONNECTED, e);
            break;
        case 2:
            e.errNo = 100;
            e.retryTime = now + kRetryDelayMs;
            setState(DEV_STATUS_WAIT_RETRY, e);
            break;
        default:
            break;
        }
        break;
    case DEV_STATUS_P2P_CONNECTED:
        if (queryPort(e.localPort) == 1) {
            if (e.devInfo.devType == 0)
                setState(DEV_STATUS_DUZADE_LOGIN, e);
        } else {
            setState(DEV_STATUS_WAIT_RETRY, e);
            e.duzadeHandler = 0;
            e.retryTime = now + kRetryDelayMs;
        }
        break;
    case DEV_STATUS_WAIT_RETRY: {
        if (e.localPort != 0) {
            Tou::MapPortStat stat;
            memset(&stat, 0, sizeof stat);
            stat.deviceId[sizeof stat.deviceId - 1] = 0;
            // A port number the tunnel gave to another device since is left to it.
            if (m_proxyClient->query(e.localPort, stat) != 2 &&
                strncmp(stat.deviceId, serial, sizeof stat.deviceId) == 0)
                m_proxyClient->deletePort(e.localPort);
            e.localPort = 0;
        }
        const short online = getDevState(e.devInfo.devSn);
        if (online == 1) {
            LOGIN_INFO("Device [%s] is not online, will be deleted", serial);
            setState(DEV_STATUS_DELETED, e);
        } else if (online == 0 && now >= e.retryTime) {
            setState(DEV_STATUS_ADD_PORT, e);
        }
        break;
    }
    case DEV_STATUS_DUZADE_LOGIN: {
        setState(DEV_STATUS_DUZADE_LOGGING_IN, e);
        const LLONG handle =
            CLIENT_StartLogin(m_localIp.c_str(), e.localPort, e.devInfo.username.c_str(), e.devInfo.passwd.c_str(),
                              kLoginType, nullptr, &CDeviceConnect::onDuzADELoginCallBack,
                              LLONG(reinterpret_cast<intptr_t>(this)));
        if (handle != 0) {
            e.duzadeHandler = handle;
        } else {
            LOGIN_ERROR("threadProc CLIENT_StartLogin %s[%d]Failed!Last Error[%x] ", serial, int(e.localPort),
                        CLIENT_GetLastError());
            setState(DEV_STATUS_DUZADE_FAILED, e);
        }
        break;
    }
    case DEV_STATUS_DUZADE_ONLINE:
        if (queryPort(e.localPort) != 1) {
            e.errNo = 100;
            LOGIN_ERROR("duzade device[%s] disconnect", serial);
            disconnectDuzADE(e);
            setState(DEV_STATUS_WAIT_RETRY, e);
            e.retryTime = now + kRetryDelayMs;
        }
        break;
    case DEV_STATUS_DUZADE_FAILED:
        if (queryPort(e.localPort) == 1) {
            e.duzadeHandler = 0;
            setState(DEV_STATUS_DUZADE_LOGIN, e);
        } else {
            disconnectDuzADE(e);
            e.duzadeHandler = 0;
            e.retryTime = now + kRetryDelayMs;
            setState(DEV_STATUS_WAIT_RETRY, e);
        }
        break;
    default:  // 5 waits for the login callback, 9 is inactive
        break;
    }
}

}  // namespace KQCommon
}  // namespace Velkor
