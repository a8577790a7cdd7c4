// The two auto-register workers' deliveries: a registration report marks its
// connection registered and tells the application (or hands a device's
// sub-connection to the logged-in device); a disconnect report drops the
// connection and tells the application once it had registered.
#include <cstring>

#include "ManagerLog.h"
#include "devicesdk/RegistrationSdk.h"
#include "Registration.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/qxdvr.h"
#include "DeviceInfoKinds.h"

namespace {

const int kInfoProtocol = 1;
const int kTakeSubConnection = 74;
const size_t kSerialSize = 48;
const size_t kTokenSize = 260;

// What the application receives for a text registration.
struct RegisteredWithToken {
    uint32_t dwSize;
    char szSerial[kSerialSize];
    char szToken[kTokenSize];
};
static_assert(sizeof(RegisteredWithToken) == 312, "the record of a registration with token");

// What a device takes over as its registered sub-connection.
struct SubConnectionHandOver {
    int nConnectID;
    void* socket;
    char szIp[128];
    int nPort;
};

// Answered to an address notice on the device's link.
void acknowledgeAddressNotice(afk_prob_s* prob, void* socket)
{
    char packet[32] = {};
    packet[0] = static_cast<char>(0xA4);
    packet[8] = 0x69;
    prob->_write_data(reinterpret_cast<long>(socket), packet, sizeof packet);
}

} // namespace

void CManager::handOverSubConnection(const RegistrationReport& report, void* socket)
{
    if (!socket) {
        MGR_LOG(LOG_LEVEL_INFO, 0, "can't find corresponding sub tcp socket");
        return;
    }
    afk_device_s* owner = nullptr;
    m_csDevices.Lock();
    for (afk_device_s* device : m_lstDevices) {
        afk_autoreg_identity identity{};
        device->get_info(device, kInfoRegistration, &identity);
        if (registration::sameText(identity.szSerial, sizeof identity.szSerial, report.szSerial,
                                   sizeof report.szSerial)) {
            owner = device;
            owner->dev_addref(owner);
            break;
        }
    }
    m_csDevices.UnLock();
    if (!owner) {
        m_pProb->close_client_qxdvr(socket);
        MGR_LOG(LOG_LEVEL_INFO, 0, "can't find device obj, sub tcp socket with ID:%d Chn:%d Serial:%s closed",
                report.nConnectID, report.nChannel, report.szSerial);
        return;
    }
    int protocol = 0;
    owner->get_info(owner, kInfoProtocol, &protocol);
    SubConnectionHandOver handOver{};
    handOver.nConnectID = protocol > 5 ? report.nConnectID : report.nChannel - 1;
    handOver.socket = socket;
    registration::copyBounded(handOver.szIp, sizeof handOver.szIp, report.szIp, sizeof report.szIp, 127);
    handOver.nPort = report.nPort;
    MGR_LOG(LOG_LEVEL_INFO, 0, "Device[%p] get pRegSubSocket %p up, nConnectID %d Chn:%d Serial:%s",
            static_cast<void*>(owner), socket, report.nConnectID, report.nChannel, report.szSerial);
    if (owner->set_info(owner, kTakeSubConnection, &handOver) != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, -1, "Device[%p] get pRegSubSocket %p repeat up, nConnectID %d Chn:%d Serial:%s",
                static_cast<void*>(owner), socket, report.nConnectID, report.nChannel, report.szSerial);
        m_pProb->close_client_qxdvr(socket);
    }
    owner->dev_decref(owner);
}

bool CManager::DealAutoRegiCallback()
{
    RegistrationReport* report = dequeue(m_autoRegReports);
    if (!report) return false;
    const bool subConnection = report->nKind == 1 && (report->nConnectID != 0 || report->nChannel != 0);
    fListenCallBack callback = nullptr;
    long user = 0;
    long serverHandle = 0;
    void* socket = nullptr;
    m_csListenServers.Lock();
    ListenServerRecord* server = findListenServer(report->listenHandle);
    RegisteredConnection* connection = SearchLCIbyIpPort(server, report->szIp, report->nPort);
    if (connection) {
        connection->nState = report->nKind == 3 ? 2 : 1;
        memcpy(connection->szSerial, report->szSerial, sizeof connection->szSerial);
        callback = server->callback;
        user = server->user;
        serverHandle = reinterpret_cast<long>(server);
        socket = connection->socket;
        // Answered while the connection is still listed: the other worker
        // may close its link as soon as the lock is let go.
        if (report->nKind == 3 && socket) acknowledgeAddressNotice(m_pProb, socket);
        if (subConnection) {
            unlinkConnection(server, connection);
            delete connection; // the link is the device's from now on
        }
    }
    m_csListenServers.UnLock();

    if (subConnection) handOverSubConnection(*report, socket);
    if (callback) {
        MGR_LOG(LOG_LEVEL_INFO, 0, "Device ip %s, port %d, serinal is %s, connectID is %d, chn is %d, registed",
                report->szIp, report->nPort, report->szSerial, report->nConnectID, report->nChannel);
        const auto port = static_cast<unsigned short>(report->nPort);
        switch (report->nKind) {
        case 3:
            callback(serverHandle, report->szIp, port, CLIENT_LISTEN_ADDRESS_NOTICE, report->szSerial, kSerialSize,
                     user);
            break;
        case 2: {
            RegisteredWithToken record{};
            record.dwSize = sizeof record;
            registration::copyBounded(record.szSerial, sizeof record.szSerial, report->szSerial,
                                      sizeof report->szSerial, kSerialSize - 1);
            registration::copyBounded(record.szToken, sizeof record.szToken, report->szToken,
                                      sizeof report->szToken, kTokenSize - 1);
            callback(serverHandle, report->szIp, port, CLIENT_LISTEN_REGISTERED_TOKEN, &record, sizeof record, user);
            memset(record.szToken, 0, sizeof record.szToken);
            break;
        }
        case 1:
            if (!subConnection)
                callback(serverHandle, report->szIp, port, CLIENT_LISTEN_REGISTERED, report->szSerial, kSerialSize,
                         user);
            break;
        default:
            MGR_LOG(LOG_LEVEL_ERROR, -1, "Can not find Report Register type is %d, ConnectID is %d!", report->nKind,
                    report->nConnectID);
        }
    }
    memset(report->szToken, 0, sizeof report->szToken);
    delete report;
    SetEventEx(m_hAutoRegisterEvent);
    return true;
}

bool CManager::DealAutoRegiDisCallback()
{
    RegDisconnectReport* report = dequeue(m_autoRegDisconnects);
    if (!report) return false;
    fListenCallBack callback = nullptr;
    long user = 0;
    long serverHandle = 0;
    char serial[kSerialSize] = {};
    void* socket = nullptr;
    m_csListenServers.Lock();
    ListenServerRecord* server = findListenServer(report->listenHandle);
    RegisteredConnection* connection = SearchLCIbyIpPort(server, report->szIp, report->nPort);
    if (connection) {
        if (connection->nState == 1) {
            callback = server->callback;
            user = server->user;
            serverHandle = reinterpret_cast<long>(server);
            registration::copyBounded(serial, sizeof serial, connection->szSerial, sizeof connection->szSerial,
                                      kSerialSize - 1);
        }
        socket = connection->socket;
        // Unlinked before it is freed: the list never holds a freed connection.
        unlinkConnection(server, connection);
        delete connection;
    }
    m_csListenServers.UnLock();
    if (socket) {
        m_pProb->close_client_qxdvr(socket);
        if (callback)
            callback(serverHandle, report->szIp, report->nPort, CLIENT_LISTEN_GONE, serial, sizeof serial, user);
    }
    delete report;
    SetEventEx(m_hAutoRegisterDisconnectEvent);
    return true;
}

void CManager::clearRegistrationQueues()
{
    while (RegistrationReport* report = dequeue(m_autoRegReports)) {
        memset(report->szToken, 0, sizeof report->szToken);
        delete report;
    }
    while (RegDisconnectReport* report = dequeue(m_autoRegDisconnects)) delete report;
}
