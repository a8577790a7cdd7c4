// The operations a caller waits for (a tunnel port or a login handle now),
// the callbacks of the device SDK and the tunnel, and the queries.
#include <json/json.h>

#include "DeviceConnectLock.h"
#include "KQLogin/DeviceConnect.h"
#include "LoginLog.h"
#include "devicesdk/ClientSdk.h"

namespace Velkor {
namespace KQCommon {

namespace {

const int kLoginType = CLIENT_LOGIN_TYPE_P2P;

bool isPasswordError(int error) {
    return error == 1 || error == 2 || error == 17;
}

std::string deviceInfoText(const NET_DEVICEINFO_Ex& info) {
    Json::Value value(Json::objectValue);
    value["InPortNum"] = info.nAlarmInPortNum;
    value["OutPortNum"] = info.nAlarmOutPortNum;
    value["DiskNum"] = info.nDiskNum;
    value["DVRType"] = info.nDVRType;
    value["ChanNum"] = info.nChanNum;
    value["LimitLoginTime"] = int(info.byLimitLoginTimes);
    value["LeftLogTimes"] = int(info.byLeftLogTimes);
    value["LockLeftTime"] = info.nLockLeftTime;
    return Json::StyledWriter().write(value);
}

int16_t loginErrNo(int error) {
    return int16_t(200 + error);
}

}  // namespace

long CDeviceConnect::getDuzADEHandler(const DeviceInfo& dev, unsigned int timeoutMs) {
    LOGIN_INFO("getDuzADEHandler [%s] ", dev.devSn.c_str());
    DeviceInfo d = dev;
    DeviceConnectInfo n;
    bool mapNeeded = true;
    {
        TableLock lock(*this);
        auto it = m_deviceMap.find(d.devSn);
        if (d.username.empty() || d.passwd.empty() || d.streamPort == 0) {
            if (it == m_deviceMap.end()) {
                LOGIN_ERROR("There are no username or passwd or streamPort, Please Check");
                return 0;
            }
            d = it->second.devInfo;  // the stored account and port complete the request
        }
        if (it != m_deviceMap.end()) {
            DeviceConnectInfo& e = it->second;
            if (e.devInfo == d) {
                const int up = queryPort(e.localPort);
                if (up == 1 && e.status == DEV_STATUS_DUZADE_ONLINE) {
                    e.lastUseTime = m_clock.now();
                    return long(e.duzadeHandler);
                }
                if (up == 1) {
                    disconnectDuzADE(e);
                    n = e;  // keeps the working tunnel port
                    mapNeeded = false;
                } else {
                    disconnectDevice(e);
                }
            } else {
                disconnectDevice(e);
            }
            e.status = DEV_STATUS_DELETED;
        }
    }

    if (mapNeeded) {
        n.conStartTime = m_clock.now();
        unsigned short localPort = 0;
        const bool mapped = m_proxyClient->addPortSync(d.devSn.c_str(), d.streamPort, localPort, timeoutMs, 0);
        ++n.conCount;
        n.devInfo = d;
        n.localPort = localPort;
        n.status = DEV_STATUS_P2P_CONNECTING;
        n.lastUseTime = m_clock.now();
        if (!mapped) {
            n.errNo = 100;
            LOGIN_ERROR("addPortSync failed ");
            addADevice(n);
            return 0;
        }
        n.conSuccessTime = m_clock.now();
    }

    NET_DEVICEINFO_Ex info{};
    int error = 0;
    const LLONG handle = CLIENT_LoginEx2(m_localIp.c_str(), n.localPort, n.devInfo.username.c_str(),
                                         n.devInfo.passwd.c_str(), kLoginType, nullptr, &info, &error);
    n.devLogInfo = deviceInfoText(info);
    if (handle == 0) {
        n.errNo = loginErrNo(error);
        n.status = DEV_STATUS_DUZADE_LOGIN;
        if (isPasswordError(error)) {
            LOGIN_ERROR("getDuzadeHandler, password error byLeftLogTimes[%d]", int(info.byLeftLogTimes));
            n.status = DEV_STATUS_UNAUTHORIZED;
            n.leftLogTimes = info.byLeftLogTimes;
        }
        LOGIN_ERROR("CLIENT_Login failed, errorCode [%d] sn[%s] lastError[%d] ", error, d.devSn.c_str(),
                    int(CLIENT_GetLastError()));
        n.lastUseTime = m_clock.now();
        addADevice(n);
        return 0;
    }

    n.status = DEV_STATUS_DUZADE_ONLINE;
    n.duzadeHandler = handle;
    n.lastUseTime = m_clock.now();
    n.errNo = 0;
    {
        TableLock lock(*this);
        auto it = m_deviceMap.find(d.devSn);
        if (it != m_deviceMap.end()) {
            DeviceConnectInfo& e = it->second;
            if (e.status == DEV_STATUS_DUZADE_ONLINE) {
                // Someone logged in meanwhile: hand out that login, drop ours.
                m_pendingRelease.emplace_back(handle, true);
                if (n.localPort != e.localPort)
                    m_proxyClient->deletePort(n.localPort);
                return long(e.duzadeHandler);
            }
            if (e.localPort == n.localPort)
                disconnectDuzADE(e);  // the port is shared and stays
            else
                disconnectDevice(e);
            m_deviceMap.erase(it);
        }
    }
    addADevice(n);
    return long(handle);
}

unsigned short CDeviceConnect::getP2PPort(const DeviceInfo& dev, unsigned int timeoutMs) {
    LOGIN_INFO("getP2PPort sn[%s]", dev.devSn.c_str());
    DeviceInfo d = dev;
    {
        TableLock lock(*this);
        auto it = m_deviceMap.find(d.devSn);
        unsigned short port = 0;
        if (it != m_deviceMap.end()) {
            if (reuseMappedPort(it, d, port))
                return port;
        } else {
            if (d.streamPort == 0) {
                LOGIN_ERROR("devSn[%s] dev.streamPort is neccessary, Please Check!!! ", d.devSn.c_str());
                return 0;
            }
            // Without an account the poll thread must never try to log in.
            if (d.devType == 99 || (d.devType == 0 && (d.username.empty() || d.passwd.empty())))
                d.devType = 1;
        }
    }
    return mapPort(std::string(), d, timeoutMs);
}

unsigned short CDeviceConnect::getP2PPort(const std::string& devSn, unsigned int port, unsigned int timeoutMs) {
    const std::string portText = std::to_string(port);
    const std::string key = devSn + portText;
    DeviceInfo d;
    d.devSn = devSn;
    d.devType = 2;
    d.streamPort = uint16_t(port);
    LOGIN_INFO("getP2PPort sn[%s][%s][%s] ", key.c_str(), devSn.c_str(), portText.c_str());
    {
        TableLock lock(*this);
        auto it = m_deviceMap.find(key);
        unsigned short port = 0;
        if (it != m_deviceMap.end() && reuseMappedPort(it, d, port))
            return port;
    }
    return mapPort(key, d, timeoutMs);
}

// With the table lock held: an entry whose tunnel is up is handed out again
// (true, its port); any other is dropped, and `d` takes its description.
bool CDeviceConnect::reuseMappedPort(DeviceMap::iterator it, DeviceInfo& d, unsigned short& port) {
    DeviceConnectInfo& e = it->second;
    d = e.devInfo;
    if (queryPort(e.localPort) == 1) {
        e.lastUseTime = m_clock.now();
        port = e.localPort;
        return true;
    }
    LOGIN_INFO("del old device[%s] ", it->first.c_str());
    disconnectDevice(e);
    m_deviceMap.erase(it);
    return false;
}

// Maps the port synchronously and stores the entry either way; an empty key
// stores it under the serial.
unsigned short CDeviceConnect::mapPort(const std::string& key, const DeviceInfo& d, unsigned int timeoutMs) {
    DeviceConnectInfo n;
    n.conStartTime = m_clock.now();
    unsigned short localPort = 0;
    const bool mapped = m_proxyClient->addPortSync(d.devSn.c_str(), d.streamPort, localPort, timeoutMs, 0);
    if (mapped) {
        n.conSuccessTime = m_clock.now();
        n.errNo = 0;
    } else {
        n.errNo = 100;
    }
    ++n.conCount;
    n.devInfo = d;
    n.localPort = localPort;
    n.status = DEV_STATUS_P2P_CONNECTED;
    n.lastUseTime = m_clock.now();
    if (key.empty())
        addADevice(n);
    else
        addADevice(key, n);
    return mapped ? localPort : 0;
}

DeviceConnectInfo* CDeviceConnect::findByHandle(long loginId) {
    for (auto& item : m_deviceMap)
        if (item.second.duzadeHandler == loginId)
            return &item.second;
    return nullptr;
}

void CDeviceConnect::onDuzADELoginCallBack(long loginId, char*, int, unsigned int online, NET_DEVICEINFO_Ex info,
                                           int error, long user, void*) {
    if (user == 0) {
        LOGIN_ERROR("onLoginCallBack error!!!");
        return;
    }
    reinterpret_cast<CDeviceConnect*>(user)->onLoginResult(loginId, online != 0, info, error);
}

void CDeviceConnect::onLoginResult(long loginId, bool online, const NET_DEVICEINFO_Ex& info, int error) {
    TableLock lock(*this);
    DeviceConnectInfo* e = findByHandle(loginId);
    if (e == nullptr) {
        LOGIN_ERROR("onDuzADELoginCallBack duzadeHandler[%ld] dosn't exist ", loginId);
        return;
    }
    e->devLogInfo = deviceInfoText(info);
    LOGIN_INFO("onLoginCallBack ---[%s] devSn[%s] lLoginID[%ld] handler [%ld], lastError[%d] ",
               online ? "Sucess" : "Failed", e->devInfo.devSn.c_str(), loginId, long(e->duzadeHandler),
               int(CLIENT_GetLastError()));
    if (online) {
        setState(DEV_STATUS_DUZADE_ONLINE, *e);
        e->errNo = 0;
        return;
    }
    LOGIN_ERROR("onLoginCallBack Failed errorCode[%d] ", error);
    e->errNo = loginErrNo(error);
    if (isPasswordError(error)) {
        LOGIN_ERROR("onLoginCallBack, password error byLeftLogTimes[%d]", int(info.byLeftLogTimes));
        e->leftLogTimes = info.byLeftLogTimes;
    }
    setState(error == 3 || error == 7 ? DEV_STATUS_DUZADE_FAILED : DEV_STATUS_UNAUTHORIZED, *e);
}

void CDeviceConnect::onDuzADEDisConnect(long loginId, char*, int, long long user) {
    LOGIN_INFO("CDeviceConnect::onDuzADEDisConnect enter duzade");
    if (user == 0) {
        LOGIN_ERROR("onLoginCallBack error!!!");
        return;
    }
    reinterpret_cast<CDeviceConnect*>(intptr_t(user))->onDisconnect(loginId);
}

void CDeviceConnect::onDisconnect(long loginId) {
    TableLock lock(*this);
    DeviceConnectInfo* e = findByHandle(loginId);
    // Logins made elsewhere in the process end up here too: the SDK has one
    // disconnect callback.
    if (e == nullptr) {
        LOGIN_INFO("onDuzADEDisConnect duzadeHandler[%ld] dosn't exist ", loginId);
        return;
    }
    LOGIN_INFO("onDisconnect devSn[%s] ", e->devInfo.devSn.c_str());
    if (e->status == DEV_STATUS_DUZADE_ONLINE &&
        !m_traversalReport->addDuzAdeDisconnectInfo(e->devInfo.devSn.c_str()))
        LOGIN_ERROR("add duzadedevice[%s] disconnectInfo Error ", e->devInfo.devSn.c_str());
    setState(DEV_STATUS_DUZADE_FAILED, *e);
}

void CDeviceConnect::onP2PtraversalInfo(const char* deviceId, const char* devIp, int devPort, const char* clientIp,
                                        int clientPort, int result) {
    if (!m_traversalReport->addReportInfo(deviceId, devIp, devPort, clientIp, clientPort, result))
        LOGIN_ERROR("onP2PtraversalInfo ERROR ");
}

void CDeviceConnect::reportDuzAdeDisconnect(const std::string& devSn) {
    Infra::CGuard guard(m_listenerMutex);
    if (m_listener != nullptr)
        m_listener->onDuzADEDisconnect(devSn);
}

short CDeviceConnect::getErrNo(const std::string& key, std::string& text) {
    TableLock lock(*this);
    text.clear();
    auto it = m_deviceMap.find(key);
    if (it == m_deviceMap.end()) {
        LOGIN_ERROR("getErrNo, devSn[%s] not found", key.c_str());
        return -1;
    }
    const DeviceConnectInfo& e = it->second;
    if (e.errNo == 201 || e.errNo == 202 || e.errNo == 217)
        text = std::to_string(e.leftLogTimes);
    return e.errNo;
}

short CDeviceConnect::getDevState(const std::string& devSn) {
    const int state = m_proxyClient->getState(devSn.c_str());
    if (state == 3)
        return 0;
    if (state == 2)
        return 1;
    return short(state);
}

std::string CDeviceConnect::getDevLogInfo(const std::string& key) {
    TableLock lock(*this);
    auto it = m_deviceMap.find(key);
    if (it == m_deviceMap.end()) {
        LOGIN_ERROR("getDevLogInfo, devSn[%s] not found", key.c_str());
        return std::string();
    }
    return it->second.devLogInfo;
}

}  // namespace KQCommon
}  // namespace Velkor
