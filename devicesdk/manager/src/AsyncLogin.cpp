// Logins that do not block: the connector starts the connection and the
// login request, the device waits in the pending list, and the login worker
// steps every pending login each 10 ms and calls back once per login.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ManagerLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/LoginHandOver.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/qxdvr.h"
#include "DeviceInfoKinds.h"

namespace {

const int kInfoLoginType = 97;

bool startableType(int type)
{
    return type == CLIENT_LOGIN_TYPE_TCP || type == kLoginMulticast || type == CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY ||
           type == CLIENT_LOGIN_TYPE_START_ONLY || type == kLoginTypeP2P;
}

} // namespace

// A pending login; it holds a reference on its device while it lives.
struct CManager::AsynLoginData {
    AsynLoginData(afk_device_s* d) : device(d) { device->dev_addref(device); }
    ~AsynLoginData()
    {
        // A login that did not end in the device list takes its link down.
        if (!online) device->close(device);
        device->dev_decref(device);
    }
    AsynLoginData(const AsynLoginData&) = delete;
    AsynLoginData& operator=(const AsynLoginData&) = delete;

    char szIp[128] = {};
    int nPort = 0;
    unsigned int online = 0;
    fHaveLogin callback = nullptr;
    long user = 0;
    afk_device_s* device;
};

void* CManager::Login_Start(const char* ip, int port, const char* user, const char* password, int type,
                            void* capParam, fHaveLogin callback, long userValue, int protocolLevel)
{
    if (!Running()) {
        SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return nullptr;
    }
    if (!checkLoginArguments(ip, user, password)) return nullptr;
    if (!startableType(type)) {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    const NetParamSet& set = type == kLoginTypeP2P ? m_p2pSet : m_defaultSet;
    int error = 0;
    afk_device_s* device = m_pProb->_start_connect_qxdvr(
        m_lEngine, ip, port, user, password, type, capParam, &CManager::onDisConnectFunc, &CManager::onDeviceEventFunc,
        this, &error, set.nConnectTryNum, m_cbAutoConnect.load() ? 1 : 0, set.nConnectTime, m_nConnectBufSize,
        m_nSubDisconnetTime, set.nWaittime, protocolLevel);
    if (!device) {
        const unsigned int code = GetLoginError(error);
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(code), "Failed to start_connect");
        SetLastError(code);
        return nullptr;
    }
    std::shared_ptr<AsynLoginData> record(new (std::nothrow) AsynLoginData(device));
    device->dev_decref(device); // the connector's creation reference
    if (!record) {
        SetLastError(CLIENT_ERR_NO_MEMORY);
        return nullptr;
    }
    snprintf(record->szIp, sizeof record->szIp, "%s", ip);
    record->nPort = port;
    record->callback = callback;
    record->user = userValue;
    m_csLoginDevices.Lock();
    m_lstLoginDevices.push_back(record);
    m_csLoginDevices.UnLock();
    SetEventEx(m_hAsynLoginEvent);
    return device;
}

bool CManager::loginTasksPending()
{
    m_csLoginDevices.Lock();
    const bool pending = !m_lstLoginDevices.empty();
    m_csLoginDevices.UnLock();
    return pending;
}

int CManager::Login_Stop(long handle)
{
    if (IsForkedCopy()) return static_cast<int>(CLIENT_ERR_NOT_INITIALISED);
    std::shared_ptr<AsynLoginData> stopped;
    m_csLoginDevices.Lock();
    for (auto it = m_lstLoginDevices.begin(); it != m_lstLoginDevices.end(); ++it)
        if ((*it) && reinterpret_cast<long>((*it)->device) == handle) {
            stopped = *it;
            m_lstLoginDevices.erase(it);
            break;
        }
    m_csLoginDevices.UnLock();
    return stopped ? 0 : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

std::vector<std::shared_ptr<CManager::AsynLoginData>> CManager::pendingLogins()
{
    std::vector<std::shared_ptr<AsynLoginData>> pending;
    m_csLoginDevices.Lock();
    for (auto it = m_lstLoginDevices.begin(); it != m_lstLoginDevices.end();) {
        if (!*it || !(*it)->device) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010001), "invalid AFK_ASYN_LOGIN_DATA in m_lstLoginDevices");
            it = m_lstLoginDevices.erase(it);
            continue;
        }
        pending.push_back(*it);
        ++it;
    }
    m_csLoginDevices.UnLock();
    return pending;
}

bool CManager::takePending(const std::shared_ptr<AsynLoginData>& record, bool leave)
{
    const auto it = std::find(m_lstLoginDevices.begin(), m_lstLoginDevices.end(), record);
    if (it == m_lstLoginDevices.end()) return false;
    if (leave) m_lstLoginDevices.erase(it);
    return true;
}

bool CManager::enterLogin(const std::shared_ptr<AsynLoginData>& record, int& error)
{
    afk_device_s* device = record->device;
    m_csLoginDevices.Lock();
    int type = 0;
    if (record->online) device->get_info(device, kInfoLoginType, &type);
    const bool multicast = record->online && type == kLoginMulticast;
    if (!takePending(record, !multicast)) {
        m_csLoginDevices.UnLock();
        return false;
    }
    if (record->online) listDevice(device); // pending-list lock, then device-list lock
    m_csLoginDevices.UnLock();
    if (!multicast) return true;
    // The multicast address is asked of the device: no start or stop waits for it.
    int result = 0;
    const bool addressed = takeTransportAddress(device, type, &result) && IsDeviceValid(device, 0) == 0;
    m_csLoginDevices.Lock();
    const bool pending = takePending(record, true);
    if (!addressed || !pending) {
        // The record's end closes the device and drops its reference.
        unlistDevice(device);
        record->online = 0;
        error = result < 0 ? result : CLIENT_LOGIN_FAIL_DISCONNECTED;
    }
    m_csLoginDevices.UnLock();
    return pending;
}

void CManager::reportLogin(std::shared_ptr<AsynLoginData> record, const NET_DEVICEINFO_Ex& info, int error,
                           void* reserved)
{
    afk_device_s* device = record->device;
    const unsigned int online = record->online;
    // The device tells of its link once the caller has been told of the
    // login: not on the disconnect worker while this callback runs.
    if (online) {
        m_csDevices.Lock();
        m_pReportedLogin = device;
        m_csDevices.UnLock();
    }
    if (record->callback) {
        char address[128];
        memcpy(address, record->szIp, sizeof address);
        const fHaveLogin callback = record->callback;
        const long user = record->user;
        const int port = record->nPort;
        record.reset(); // a failed login's device goes with its last reference
        callback(reinterpret_cast<long>(device), address, port, online, info, error, user, reserved);
    }
    if (!online) return;
    // Still listed as it was unless a logout (the callback's, say) took it.
    m_csDevices.Lock();
    if (m_pReportedLogin == device) {
        int mode = AFK_HAND_OVER_TELLING_LOSS;
        device->set_info(device, AFK_INFO_HAND_OVER, &mode);
    }
    m_pReportedLogin = nullptr;
    m_csDevices.UnLock();
}

bool CManager::AllExecuteLoginTask()
{
    bool finishedAny = false;
    // Each step runs without the pending list's lock: a start or a stop does
    // not wait for another login's connect. A login stopped meanwhile is not
    // reported; its record's end closes it.
    std::vector<std::shared_ptr<AsynLoginData>> pending = pendingLogins();
    for (std::shared_ptr<AsynLoginData>& listed : pending) {
        // The pass's own reference, which the report gives up before the
        // callback (a callback that logs the login out must not wait for it).
        std::shared_ptr<AsynLoginData> record = std::move(listed);
        m_csLoginDevices.Lock();
        const bool stopped = !takePending(record, false);
        m_csLoginDevices.UnLock();
        if (stopped) continue;
        afk_device_s* device = record->device;
        const int step = device->set_info(device, 53, nullptr);
        if (step != -2 && step != 0 && step != 1) continue;
        afk_login_task_result reply{};
        NET_DEVICEINFO_Ex info{};
        int error = 0;
        void* reserved = nullptr;
        if (step == -2) {
            error = CLIENT_LOGIN_FAIL_THIRD_PROTOCOL;
            device->get_info(device, 55, &reply);
            reserved = &reply.nOtherProtocolPort;
        } else if (step == 0) {
            error = CLIENT_LOGIN_FAIL_DISCONNECTED;
        } else {
            device->get_info(device, 55, &reply);
            if (reply.bSucceeded) {
                memcpy(info.sSerialNumber, reply.szQuery7, sizeof info.sSerialNumber);
                info.sSerialNumber[sizeof info.sSerialNumber - 1] = 0;
                info.nDVRType = reply.devInfo[0];
                info.nChanNum = reply.devInfo[1];
                info.nAlarmInPortNum = reply.devInfo[2];
                info.nAlarmOutPortNum = reply.devInfo[3];
                info.nDiskNum = reply.nRecordCount;
                info.byLimitLoginTimes = reply.byReplyByte23;
                int channels = info.nChanNum;
                device->set_info(device, 68, &channels);
                record->online = 1;
            } else {
                info.byLeftLogTimes = reply.byFailByte;
                error = reply.nError;
            }
        }
        if (!enterLogin(record, error)) continue;
        finishedAny = true;
        reportLogin(std::move(record), info, error, reserved);
    }
    return finishedAny;
}
