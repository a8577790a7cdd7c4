// Listening servers for devices that register themselves: the server's
// start and stop, the connector's events of its links (queued for the
// auto-register workers), and the application's answer to a registered
// device or its close.
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>

#include "ManagerLog.h"
#include "Platform/StringFunctions.h"
#include "Registration.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/qxdvr.h"

namespace {
const size_t kMostSerial = 47;
const size_t kMostAddress = 15;
const size_t kMostFirstLine = 63;
const size_t kMostText = 1024;

// The body's first line (up to "\r\n", 63 bytes at most) as a serial
// number of at most 47 characters. The local character set is UTF-8 here:
// the text is taken as it came.
void serialFromBody(char* out, size_t outSize, const char* body, size_t bodyLength)
{
    const std::string text(body, strnlen(body, bodyLength));
    std::string line = text.substr(0, text.find("\r\n"));
    if (line.size() > kMostFirstLine) line.resize(kMostFirstLine);
    registration::copyBounded(out, outSize, line.c_str(), line.size(), kMostSerial);
}

} // namespace

void registration::copyBounded(char* out, size_t outSize, const char* text, size_t size, size_t most)
{
    if (!out || outSize == 0) return;
    size_t n = text ? strnlen(text, size) : 0;
    if (n > most) n = most;
    if (n > outSize - 1) n = outSize - 1;
    if (n) memcpy(out, text, n);
    memset(out + n, 0, outSize - n);
}

bool registration::sameText(const char* a, size_t aSize, const char* b, size_t bSize)
{
    const size_t aLength = strnlen(a, aSize);
    return aLength == strnlen(b, bSize) && strncasecmp(a, b, aLength) == 0;
}

void* CManager::ListenServer(char* ip, int port, fListenCallBack callback, long user)
{
    if (!Running()) {
        SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return nullptr;
    }
    if (!ip || !ip[0] || port == 0 || !callback) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "invalid param, szIp is %s, port is %d, cbListen is %p", ip ? ip : "", port,
                reinterpret_cast<void*>(callback));
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    auto* server = new (std::nothrow) ListenServerRecord{nullptr, callback, user, {}, {}, port};
    if (!server) {
        SetLastError(CLIENT_ERR_NO_MEMORY);
        return nullptr;
    }
    // At most 16 characters, the rest zero: a 16-character address fills it.
    memcpy(server->szIp, ip, strnlen(ip, sizeof server->szIp));
    {
        std::lock_guard<std::mutex> guard(m_listenStartLock);
        ++m_nListenStarts;
    }
    int error = 0;
    void* link = m_pProb->start_listen_qxdvr(m_lEngine, ip, port, &CManager::onListenServerFunc, this,
                                             m_nConnectBufSize, &error);
    if (link) {
        server->link = link;
        m_csListenServers.Lock();
        m_lstListenServers.push_back(server);
        m_csListenServers.UnLock();
    }
    endListenStart();
    if (!link) {
        delete server;
        SetLastError(static_cast<unsigned int>(error));
        return nullptr;
    }
    return server;
}

void CManager::endListenStart()
{
    {
        std::lock_guard<std::mutex> guard(m_listenStartLock);
        --m_nListenStarts;
    }
    m_listenStartsDone.notify_all();
}

void CManager::awaitListenStarts()
{
    std::unique_lock<std::mutex> guard(m_listenStartLock);
    m_listenStartsDone.wait(guard, [&] { return m_nListenStarts == 0; });
}

int CManager::StopListenServer(long handle)
{
    if (IsForkedCopy()) {
        SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return 0;
    }
    auto* wanted = reinterpret_cast<ListenServerRecord*>(handle);
    m_csListenServers.Lock();
    auto it = m_lstListenServers.begin();
    while (it != m_lstListenServers.end() && *it != wanted) ++it;
    if (!wanted || it == m_lstListenServers.end()) {
        m_csListenServers.UnLock();
        SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    // Unlisted before the connector stops: stopping waits for its accept
    // thread, whose events take the listen-server lock.
    m_lstListenServers.erase(it);
    m_csListenServers.UnLock();
    int error = static_cast<int>(CLIENT_ERR_NOT_INITIALISED);
    const int stopped = m_pProb ? m_pProb->stop_listen_qxdvr(wanted->link, &error) : 0;
    for (RegisteredConnection* connection : wanted->connections) {
        if (m_pProb) m_pProb->close_client_qxdvr(connection->socket);
        delete connection;
    }
    delete wanted;
    if (stopped == 0) SetLastError(static_cast<unsigned int>(error));
    return stopped;
}

bool CManager::stopListenServers()
{
    bool stoppedAll = true;
    for (;;) {
        m_csListenServers.Lock();
        ListenServerRecord* first = m_lstListenServers.empty() ? nullptr : m_lstListenServers.front();
        m_csListenServers.UnLock();
        if (!first) return stoppedAll;
        if (StopListenServer(reinterpret_cast<long>(first)) == 0) stoppedAll = false;
    }
}

CManager::ListenServerRecord* CManager::findListenServer(void* listenHandle)
{
    for (ListenServerRecord* server : m_lstListenServers)
        if (server->link == listenHandle) return server;
    return nullptr;
}

CManager::RegisteredConnection* CManager::SearchLCIbyIpPort(ListenServerRecord* server, const char* address,
                                                           int port)
{
    if (!server || !address || !address[0]) return nullptr;
    for (RegisteredConnection* connection : server->connections)
        if (connection->nPort == port &&
            registration::sameText(connection->szIp, sizeof connection->szIp, address, kMostAddress + 1))
            return connection;
    return nullptr;
}

void CManager::unlinkConnection(ListenServerRecord* server, RegisteredConnection* connection)
{
    server->connections.remove(connection);
}

void CManager::onListenServerFunc(void* listenHandle, char* address, int port, int kind, void* data, void* user)
{
    if (user) static_cast<CManager*>(user)->DealListenServer(listenHandle, address, port, kind, data);
}

void CManager::queueRegistration(RegistrationReport* report)
{
    enqueue(m_autoRegReports, report, m_hAutoRegisterEvent);
}

void CManager::DealListenServer(void* listenHandle, char* address, int port, int kind, void* data)
{
    if (!address || !listenHandle || !m_pProb) return;
    if (kind == 0) {
        auto* connection = new (std::nothrow) RegisteredConnection{};
        m_csListenServers.Lock();
        ListenServerRecord* server = findListenServer(listenHandle);
        if (!server) {
            // Perhaps a server whose start has not listed it yet (a server
            // stopped is unlisted for good): the link is judged after the
            // starts under way. A listed server's links never wait here.
            m_csListenServers.UnLock();
            awaitListenStarts();
            m_csListenServers.Lock();
            server = findListenServer(listenHandle);
        }
        if (server && connection) {
            connection->socket = data;
            registration::copyBounded(connection->szIp, sizeof connection->szIp, address, kMostAddress + 1,
                                      kMostAddress);
            connection->nPort = static_cast<uint16_t>(port);
            server->connections.push_back(connection);
            connection = nullptr;
        }
        m_csListenServers.UnLock();
        if (connection || !server) {
            // Nobody would ever close a link no server holds.
            delete connection;
            m_pProb->close_client_qxdvr(data);
        }
        return;
    }
    if (kind == 3) {
        OnNotifyDevIP(static_cast<CTcpSocket*>(listenHandle), address, static_cast<unsigned short>(port),
                      static_cast<char*>(data));
        return;
    }
    if (kind == -1) {
        auto* report = new (std::nothrow) RegDisconnectReport{};
        if (!report) {
            MGR_LOG(LOG_LEVEL_ERROR, 0, "Malloc memory failed");
            return;
        }
        registration::copyBounded(report->szIp, sizeof report->szIp, address, kMostAddress + 1, kMostAddress);
        report->listenHandle = listenHandle;
        report->data = data;
        report->nPort = static_cast<uint16_t>(port);
        enqueue(m_autoRegDisconnects, report, m_hAutoRegisterDisconnectEvent);
        return;
    }
    if ((kind != 1 && kind != 2) || !data) return;
    const char* text = static_cast<const char*>(data);
    if (kind == 2 && strnlen(text, kMostText + 1) > kMostText) return;
    auto* report = new (std::nothrow) RegistrationReport{};
    if (!report) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Malloc memory failed");
        return;
    }
    report->listenHandle = listenHandle;
    registration::copyBounded(report->szIp, sizeof report->szIp, address, kMostAddress + 1, kMostAddress);
    report->nPort = port;
    report->nKind = kind;
    if (kind == 1) {
        const auto* packet = static_cast<const unsigned char*>(data);
        // The connector hands over whole packets: the body is as long as the header says.
        const uint32_t bodyLength = dvrproto::getLe32(packet + 4);
        report->nConnectID = static_cast<int>(dvrproto::getLe32(packet + 24));
        report->nChannel = static_cast<signed char>(packet[2]) * 256 + packet[28];
        serialFromBody(report->szSerial, sizeof report->szSerial, text + 32, bodyLength);
    } else {
        char value[65] = {};
        if (GetProtocolValue(text, "DeviceID:", "\r\n", value, sizeof value))
            registration::copyBounded(report->szSerial, sizeof report->szSerial, value, sizeof value, kMostSerial);
        GetProtocolValue(text, "Token:", "\r\n", report->szToken, sizeof report->szToken);
    }
    queueRegistration(report);
}

void CManager::OnNotifyDevIP(CTcpSocket* listenHandle, const char* address, unsigned short port, char* packet)
{
    // The connector hands over packets of at most 1023 bytes; the length the
    // header gives is what is read, never a search for a terminator.
    const uint32_t bodyLength = packet ? dvrproto::getLe32(reinterpret_cast<unsigned char*>(packet) + 4) : 0;
    if (!packet || bodyLength + 32 >= kMostText + 1) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90004001), "Error buf when notify Device IP");
        return;
    }
    auto* report = new (std::nothrow) RegistrationReport{};
    if (!report) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc failed");
        return;
    }
    report->listenHandle = listenHandle;
    registration::copyBounded(report->szIp, sizeof report->szIp, address, kMostAddress + 1, kMostAddress);
    report->nPort = port;
    report->nKind = 3;
    serialFromBody(report->szSerial, sizeof report->szSerial, packet + 32, bodyLength);
    queueRegistration(report);
}

int CManager::ResponseDevReg(char* serial, char* address, int port, unsigned int accept)
{
    if (!serial || !address || strnlen(serial, kMostSerial + 2) > kMostSerial + 1) {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    // The local character set is UTF-8 here: the serial number is compared as given.
    m_csListenServers.Lock();
    for (ListenServerRecord* server : m_lstListenServers)
        for (RegisteredConnection* connection : server->connections) {
            if (connection->nState == 0 || connection->nPort != port ||
                !registration::sameText(connection->szSerial, sizeof connection->szSerial, serial, kMostSerial + 1) ||
                !registration::sameText(connection->szIp, sizeof connection->szIp, address, kMostAddress + 1))
                continue;
            if (!accept) unlinkConnection(server, connection);
            m_pProb->response_reg_qxdvr(connection->socket, accept);
            m_csListenServers.UnLock();
            if (accept) {
                usleep(10000);
            } else {
                m_pProb->close_client_qxdvr(connection->socket);
                delete connection;
            }
            return 1;
        }
    m_csListenServers.UnLock();
    SetLastError(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

int CManager::CloseRegConnect(long serverHandle, char* address, unsigned short port, void* serial)
{
    if (!serverHandle || !address || !serial) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    m_csListenServers.Lock();
    ListenServerRecord* server = nullptr;
    for (ListenServerRecord* candidate : m_lstListenServers)
        if (reinterpret_cast<long>(candidate) == serverHandle) server = candidate;
    if (!server) {
        m_csListenServers.UnLock();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    RegisteredConnection* connection = SearchLCIbyIpPort(server, address, port);
    if (!connection) {
        m_csListenServers.UnLock();
        return static_cast<int>(CLIENT_ERR_NO_SUCH_CONNECTION);
    }
    if (connection->nState != 1 || !registration::sameText(connection->szSerial, sizeof connection->szSerial,
                                                           static_cast<const char*>(serial), kMostSerial + 1)) {
        m_csListenServers.UnLock();
        return static_cast<int>(CLIENT_ERR_NOT_REGISTERED);
    }
    unlinkConnection(server, connection);
    m_csListenServers.UnLock();
    m_pProb->close_client_qxdvr(connection->socket);
    delete connection;
    return 0;
}
