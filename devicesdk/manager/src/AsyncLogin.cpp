// Logins that do not block: the connector starts the connection and the
// login request, the device waits in the pending list, and the login worker
// steps every pending login each 10 ms and calls back once per login.
#include <cstring>
#include <memory>
#include <new>

#include "ManagerLog.h"
#include "manager/Manager.h"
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
    if (!m_pProb || !m_lEngine) {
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

bool CManager::AllExecuteLoginTask()
{
    bool finishedAny = false;
    m_csLoginDevices.Lock();
    for (auto it = m_lstLoginDevices.begin(); it != m_lstLoginDevices.end();) {
        std::shared_ptr<AsynLoginData> record = *it;
        if (!record || !record->device) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010001), "invalid AFK_ASYN_LOGIN_DATA in m_lstLoginDevices");
            it = m_lstLoginDevices.erase(it);
            continue;
        }
        afk_device_s* device = record->device;
        const int step = device->set_info(device, 53, nullptr);
        if (step != -2 && step != 0 && step != 1) {
            ++it;
            continue;
        }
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
        if (record->online) {
            listDevice(device); // pending-list lock, then device-list lock
            int type = 0;
            device->get_info(device, kInfoLoginType, &type);
            int result = 0;
            if (type == kLoginMulticast && !takeTransportAddress(device, type, &result)) {
                // The record's end closes the device and drops its reference.
                unlistDevice(device);
                record->online = 0;
                error = result;
            }
        }
        m_lstLoginDevices.erase(it);
        m_csLoginDevices.UnLock();
        finishedAny = true;
        if (record->callback) {
            char address[128];
            memcpy(address, record->szIp, sizeof address);
            const fHaveLogin callback = record->callback;
            const long user = record->user;
            const int port = record->nPort;
            const unsigned int online = record->online;
            record.reset(); // a failed login's device goes with its last reference
            callback(reinterpret_cast<long>(device), address, port, online, info, error, user, reserved);
        }
        m_csLoginDevices.Lock();
        it = m_lstLoginDevices.begin();
    }
    m_csLoginDevices.UnLock();
    return finishedAny;
}
