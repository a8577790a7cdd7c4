// Logins: arguments checked, the parameter set of the login type chosen, the
// connector's login run, the device entered into the list and described to
// the caller; failures become the SDK's login error codes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "DeviceInfoFields.h"
#include "ManagerLog.h"
#include "SizedCopy.h"
#include "Utils/Utils_StrParser.h"
#include "devicesdk/LoginSdk.h"
#include "manager/Manager.h"
#include "manager/DecoderDevice.h"
#include "qxdvr/dvrdevice/LoginHandOver.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/qxdvr.h"
#include "DeviceInfoKinds.h"

namespace {

const size_t kMostCredential = 64;
// The failure index before the connector ran: the login was refused first.
const int kNotConnected = -1;
const int kInfoOnline = 19;
const int kOptionLocalMac = 49;
const int kOptionPolicyValue = 104;

bool typeRefused(int type)
{
    return type < 0 || type > CLIENT_LOGIN_TYPE_KIND_3 || type == 5 || type == CLIENT_LOGIN_TYPE_START_ONLY;
}

} // namespace

bool CManager::checkLoginArguments(const char* ip, const char* user, const char* password)
{
    const size_t userLength = user ? strlen(user) : 0;
    const size_t passwordLength = password ? strlen(password) : 0;
    if (ip && user && password && userLength <= kMostCredential && passwordLength <= kMostCredential) return true;
    // Pointers and lengths only: the texts themselves stay out of the log.
    MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
            "Invalid param, szDevIp:%p, szUser:%p, szPassword:%p,UserLen:%d, PassLen:%d", static_cast<const void*>(ip),
            static_cast<const void*>(user), static_cast<const void*>(password), static_cast<int>(userLength),
            static_cast<int>(passwordLength));
    SetLastError(CLIENT_ERR_INVALID_PARAM);
    return false;
}

bool CManager::connectorReady()
{
    if (Running()) return true;
    MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NOT_INITIALISED), "Invalid param, DevProb:%p, Eng:%d",
            static_cast<void*>(m_pProb), static_cast<int>(m_lEngine));
    SetLastError(CLIENT_ERR_NOT_INITIALISED);
    return false;
}

std::unique_ptr<char[]> CManager::utf8UserName(const char* user)
{
    // The local character set is UTF-8 here: the name travels as given.
    std::unique_ptr<char[]> name(new (std::nothrow) char[2 * kMostCredential + 2]());
    if (!name) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "Failed to melloc memory");
        SetLastError(CLIENT_ERR_NO_MEMORY);
        return name;
    }
    memcpy(name.get(), user, strnlen(user, kMostCredential));
    return name;
}

unsigned int CManager::GetLoginError(int index)
{
    static const unsigned int kCodes[18] = {0,
                                            CLIENT_ERR_LOGIN_PASSWORD,
                                            CLIENT_ERR_LOGIN_REFUSED_1,
                                            CLIENT_ERR_LOGIN_NO_REPLY,
                                            CLIENT_ERR_LOGIN_REFUSED_3,
                                            CLIENT_ERR_LOGIN_REFUSED_4,
                                            CLIENT_ERR_LOGIN_REFUSED_5,
                                            CLIENT_ERR_LOGIN_NO_DEVICE,
                                            CLIENT_ERR_LOGIN_SUBCONNECTION,
                                            CLIENT_ERR_LOGIN_DISCONNECTED,
                                            CLIENT_ERR_LOGIN_REFUSED_9,
                                            CLIENT_ERR_LOGIN_THIRD_PROTOCOL,
                                            CLIENT_ERR_LOGIN_REFUSED_11,
                                            CLIENT_ERR_LOGIN_NO_CHALLENGE,
                                            CLIENT_ERR_LOGIN_OTHER,
                                            CLIENT_ERR_LOGIN_OTHER,
                                            CLIENT_ERR_LOGIN_OTHER,
                                            CLIENT_ERR_LOGIN_REFUSED_16};
    if (index == CLIENT_LOGIN_FAIL_NOT_A_DEVICE) return CLIENT_ERR_BAD_REPLY;
    return index >= 1 && index <= 17 ? kCodes[index] : CLIENT_ERR_LOGIN_OTHER;
}

afk_device_s* CManager::Login_DevComn(const char* ip, int port, const char* user, const char* password, int type,
                                      void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                      int protocolLevel)
{
    afk_device_s* device =
        connectDevice(ip, port, user, password, type, capParam, error, leftTimes, lockLeft, thirdPort, protocolLevel);
    if (device) AddDevice(device);
    return device;
}

afk_device_s* CManager::connectDevice(const char* ip, int port, const char* user, const char* password, int type,
                                      void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                      int protocolLevel)
{
    if (!connectorReady() || !checkLoginArguments(ip, user, password)) return nullptr;
    std::unique_ptr<char[]> utf8User = utf8UserName(user);
    if (!utf8User) return nullptr;
    const NetParamSet& set = type == kLoginTypeP2P ? m_p2pSet : m_defaultSet;
    int localError = 0;
    int* errorOut = error ? error : &localError;
    *errorOut = 0;
    afk_device_s* device = m_pProb->try_connect_qxdvr(
        m_lEngine, ip, port, utf8User.get(), password, type, capParam, &CManager::onDisConnectFunc,
        &CManager::onDeviceEventFunc, this, errorOut, set.nWaittime, set.nConnectTryNum,
        m_cbAutoConnect.load() ? 1 : 0, set.nConnectTime, set.nSubConnectSpaceTime, m_nConnectBufSize,
        m_nSubDisconnetTime, m_byNetType, thirdPort, protocolLevel, leftTimes, lockLeft);
    return device;
}

afk_device_s* CManager::Login_Socket5(const char* ip, int port, const char* user, const char* password,
                                      void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                      int protocolLevel)
{
    if (!capParam) {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    // "address&&port&&user&&password"; missing trailing words stay empty.
    CStrParse words;
    words.setSpliter("&&");
    if (!words.Parse(static_cast<const char*>(capParam)) || words.Size() < 2) {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    __afk_proxy_info proxy{};
    snprintf(proxy.szProxyIp, sizeof proxy.szProxyIp, "%s", words.getWord(0).c_str());
    proxy.nProxyPort = static_cast<uint16_t>(words.getValue(1));
    snprintf(proxy.szProxyUser, sizeof proxy.szProxyUser, "%s", words.getWord(2).c_str());
    snprintf(proxy.szProxyPassword, sizeof proxy.szProxyPassword, "%s", words.getWord(3).c_str());
    afk_device_s* device =
        Login_DevComn(ip, port, user, password, 15, &proxy, error, leftTimes, lockLeft, thirdPort, protocolLevel);
    memset(&proxy, 0, sizeof proxy); // the proxy password leaves no copy behind
    return device;
}

afk_device_s* CManager::Login_Cloud(const char* ip, int port, const char* user, const char* password, void* capParam,
                                    int* error, int* leftTimes, int* lockLeft, int*, int protocolLevel)
{
    if (!Running()) {
        SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return nullptr;
    }
    if (!checkLoginArguments(ip, user, password)) return nullptr;
    if (error) *error = 0;
    afk_device_s* device = m_pProb->_try_dealsocket_qxdvr(
        m_lEngine, ip, port, user, password, 16, static_cast<int*>(capParam), &CManager::onDisConnectFunc,
        &CManager::onDeviceEventFunc, this, error, m_defaultSet.nConnectTryNum, m_defaultSet.nWaittime,
        m_cbAutoConnect.load() ? 1 : 0, m_defaultSet.nConnectTime, m_nConnectBufSize, m_nSubDisconnetTime, leftTimes,
        lockLeft, protocolLevel);
    if (device) AddDevice(device);
    return device;
}

template <class Info>
afk_device_s* CManager::finishLogin(afk_device_s* device, int type, Info* info, int* error, int leftTimes,
                                    int lockLeft, bool describe)
{
    int index = error ? *error : 0;
    const bool refused = !device;
    if (device) {
        // Described apart: the caller's record is written only when the login succeeds.
        Info described{};
        if (info) {
            described = *info;
            if (!describe) {
                MGR_LOG(LOG_LEVEL_INFO, 0, "Special nspacecap:%d", type);
                fillTypeAndChannels(device, described);
            } else {
                GetDeviceInfo(device, &described, m_nGetDevInfoTime);
            }
        }
        device->set_info(device, kOptionLocalMac, m_localMac);
        if (type != CLIENT_LOGIN_TYPE_SERVER_CONNECTION) {
            int done = 0;
            device->set_info(device, kInfoLoginPending, &done);
        }
        GetDevAbility(device);
        int online = 0;
        device->get_info(device, kInfoOnline, &online);
        // From here on the device tells of its links: a loss since it was
        // made, told to nobody, fails the login instead.
        int handOver = AFK_HAND_OVER_UNLESS_LOST;
        const bool held = online && device->set_info(device, AFK_INFO_HAND_OVER, &handOver) == 0;
        device->dev_decref(device); // the connector's creation reference
        if (!held) {
            Logout_Dev(reinterpret_cast<long>(device));
            MGR_LOG(LOG_LEVEL_ERROR, 0, "Disconnect before login succeed!");
            device = nullptr;
            index = CLIENT_LOGIN_FAIL_DISCONNECTED;
        } else if (info) {
            *info = described;
        }
    } else {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "device is NULL");
    }
    if (!device) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010002), "Login device failed, errorcode:%d!", index);
        SetLastError(GetLoginError(index));
    }
    if (error) *error = index;
    // The logins left are the device's answer to a refusal.
    if (error && info && index != 0 && refused) setLeftTimes(*info, leftTimes, lockLeft);
    return device;
}

void CManager::setLeftTimes(NET_DEVICEINFO& info, int leftTimes, int)
{
    info.byChanNum = static_cast<uint8_t>(leftTimes);
}

void CManager::setLeftTimes(NET_DEVICEINFO_Ex& info, int leftTimes, int lockLeft)
{
    info.byLeftLogTimes = static_cast<uint8_t>(leftTimes);
    info.nLockLeftTime = lockLeft;
}

template <class Info>
afk_device_s* CManager::loginTyped(const char* ip, int port, const char* user, const char* password, int type,
                                   void* capParam, Info* info, int* error, int* thirdPort, int protocolLevel)
{
    if (typeRefused(type)) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010006), "Infalid login type:%d", type);
        if (error) *error = CLIENT_LOGIN_FAIL_NOT_SENT;
        return nullptr;
    }
    if (type == CLIENT_LOGIN_TYPE_WITH_TEXT && (!capParam || strnlen(static_cast<const char*>(capParam), 65) > 64)) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid param.");
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        if (error) *error = CLIENT_LOGIN_FAIL_NOT_SENT;
        return nullptr;
    }
    int index = kNotConnected;
    int leftTimes = 0;
    int lockLeft = 0;
    afk_device_s* device;
    switch (type) {
    case CLIENT_LOGIN_TYPE_SOCKS5:
        device = Login_Socket5(ip, port, user, password, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                               protocolLevel);
        break;
    case CLIENT_LOGIN_TYPE_CLOUD:
        device = Login_Cloud(ip, port, user, password, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                             protocolLevel);
        break;
    case CLIENT_LOGIN_TYPE_MULTICAST:
        device = Login_Multicast(ip, port, user, password, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                                 protocolLevel);
        break;
    case CLIENT_LOGIN_TYPE_UDP:
        device = Login_UDP(ip, port, user, password, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                           protocolLevel);
        break;
    case CLIENT_LOGIN_TYPE_SERVER_CONNECTION:
        device = Login_ServerConnnect(ip, port, user, password, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                                      protocolLevel);
        break;
    default:
        device = Login_DevComn(ip, port, user, password, type, capParam, &index, &leftTimes, &lockLeft, thirdPort,
                               protocolLevel);
    }
    if (!device && index == kNotConnected) {
        // Refused before connecting: that last error stands, and the
        // failure number says that nothing was sent.
        if (error) *error = CLIENT_LOGIN_FAIL_NOT_SENT;
        return nullptr;
    }
    afk_device_s* result =
        finishLogin(device, type, info, &index, leftTimes, lockLeft, type != CLIENT_LOGIN_TYPE_NO_QUERIES);
    if (error) *error = index;
    return result;
}

afk_device_s* CManager::Login_Dev(const char* ip, int port, const char* user, const char* password,
                                  NET_DEVICEINFO* info, int* error, int* thirdPort, int protocolLevel)
{
    return Login_DevEx(ip, port, user, password, 0, nullptr, info, error, thirdPort, protocolLevel);
}

afk_device_s* CManager::Login_DevEx(const char* ip, int port, const char* user, const char* password, int type,
                                    void* capParam, NET_DEVICEINFO* info, int* error, int* thirdPort,
                                    int protocolLevel)
{
    return loginTyped(ip, port, user, password, type, capParam, info, error, thirdPort, protocolLevel);
}

afk_device_s* CManager::Login_DevEx2(const char* ip, int port, const char* user, const char* password, int type,
                                     void* capParam, NET_DEVICEINFO_Ex* info, int* error, int* thirdPort,
                                     int protocolLevel)
{
    return loginTyped(ip, port, user, password, type, capParam, info, error, thirdPort, protocolLevel);
}

afk_device_s* CManager::Login_WithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* in, tagNET_OUT_LOGIN_POLICY_PARAM* out,
                                         int waitTime)
{
    tagNET_IN_LOGIN_POLICY_PARAM policy{};
    policy.dwSize = sizeof policy;
    if (!in || !ParamConvert(&policy, in, sizeof policy)) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), "the value [%d] of input parameter's dwSize field is valid",
                in ? static_cast<int>(in->dwSize) : 0);
        SetLastError(CLIENT_ERR_BAD_SIZE);
        return nullptr;
    }
    const int type = policy.emSpecCap;
    if (type != CLIENT_LOGIN_TYPE_TCP && type != CLIENT_LOGIN_TYPE_KIND_3 && type != kLoginTypeP2P) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010006), "Invalid login type:%d", type);
        SetLastError(CLIENT_ERR_BAD_SIZE);
        return nullptr;
    }
    NetParamSet& set = type == kLoginTypeP2P ? m_p2pSet : m_defaultSet;
    set.nWaittime = std::min(set.nWaittime.load(), waitTime);

    tagNET_OUT_LOGIN_POLICY_PARAM result{};
    result.dwSize = sizeof result;
    int index = kNotConnected;
    int leftTimes = 0;
    int lockLeft = 0;
    afk_device_s* device = Login_DevComn(policy.szDevIp, policy.nDevPort, policy.szUserName, policy.szPassword, type,
                                         policy.pCapParam, &index, &leftTimes, &lockLeft, nullptr, 0);
    if (device) {
        int value = policy.nPolicyValue;
        device->set_info(device, kOptionPolicyValue, &value);
    }
    if (!device && index == kNotConnected) return nullptr;
    device = finishLogin(device, type, &result.stuDeviceInfo, &index, leftTimes, lockLeft,
                         (policy.nLoginPolicy & CLIENT_LOGIN_POLICY_NO_DEVICE_INFO) == 0);
    if (!out || !ParamConvert(out, &result, sizeof result)) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e),
                "the value [%d] of output parameter's dwSize field is valid", static_cast<int>(policy.dwSize));
        SetLastError(CLIENT_ERR_BAD_SIZE);
        // Nobody would hold the handle of a device left logged in here.
        if (device) Logout_Dev(reinterpret_cast<long>(device));
        return nullptr;
    }
    return device;
}
