// Login type 2: the login over the connection a registered device opened to
// one of the listening servers. The connection is consumed whatever the
// connector's login then makes of it.
#include <cstring>
#include <memory>

#include "ManagerLog.h"
#include "Registration.h"
#include "qxdvr/qxdvr.h"

namespace {
const size_t kMostLoginSerial = 48;

} // namespace

afk_device_s* CManager::Login_ServerConnnect(const char* ip, int port, const char* user, const char* password,
                                             void* serial, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                             int protocolLevel)
{
    if (!connectorReady() || !checkLoginArguments(ip, user, password)) return nullptr;
    const auto* wanted = static_cast<const char*>(serial);
    if (!wanted) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Param error!");
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    const size_t serialLength = strnlen(wanted, kMostLoginSerial + 1);
    if (serialLength > kMostLoginSerial) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Param error! len:%d",
                static_cast<int>(strlen(wanted)));
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    std::unique_ptr<char[]> utf8User = utf8UserName(user);
    if (!utf8User) return nullptr;

    afk_autoreg_identity identity{};
    void* socket = nullptr;
    m_csListenServers.Lock();
    for (ListenServerRecord* server : m_lstListenServers) {
        for (RegisteredConnection* connection : server->connections) {
            if (connection->nState == 0 || connection->nPort != port ||
                !registration::sameText(connection->szSerial, sizeof connection->szSerial, wanted, serialLength) ||
                !registration::sameText(connection->szIp, sizeof connection->szIp, ip, strlen(ip)))
                continue;
            memcpy(identity.szServerIp, server->szIp, sizeof identity.szServerIp);
            identity.nServerPort = server->nPort;
            memcpy(identity.szSerial, connection->szSerial, sizeof identity.szSerial);
            socket = connection->socket;
            unlinkConnection(server, connection);
            delete connection;
            break;
        }
        if (socket) break;
    }
    m_csListenServers.UnLock();
    if (!socket) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_REGISTERED_CONNECTION),
                "Cannot Find Socket from Serinal %s", wanted);
        SetLastError(CLIENT_ERR_NO_REGISTERED_CONNECTION);
        return nullptr;
    }
    int localError = 0;
    int* errorOut = error ? error : &localError;
    *errorOut = 0;
    afk_device_s* device = m_pProb->try_connect_autoregdev(
        m_lEngine, ip, port, utf8User.get(), password, 2, socket, &CManager::onAutoRegDisDisConnectFunc,
        &CManager::onDeviceEventFunc, this, errorOut, m_defaultSet.nWaittime, m_defaultSet.nConnectTryNum, 0,
        m_defaultSet.nConnectTime, m_defaultSet.nSubConnectSpaceTime, m_nConnectBufSize, m_nSubDisconnetTime,
        m_byNetType, thirdPort, protocolLevel, leftTimes, lockLeft, &identity);
    return device;
}
