// The alarm server's life and its connections: started and stopped through
// the connector, one client per device connection, the bytes of each cut
// into packets and decoded on the connector's I/O thread with the client
// held by a reference.
#include "manager/ServerSet.h"

#include <new>
#include <vector>

#include "ManagerLog.h"
#include "manager/Manager.h"
#include "qxdvr/qxdvr.h"

namespace {

const unsigned int kAlreadyRunning = 0x90060002;
const int kWorkSize = 512;
const int kEventConnected = 1;
const int kEventData = 2;
const int kEventClosed = 4;

} // namespace

CServerSet::~CServerSet()
{
    releaseClients();
}

int CServerSet::Uninit()
{
    const long running = m_lHandle;
    if (running) StopServer(running);
    return 1;
}

long CServerSet::StartServer(unsigned short port, char* ip, fServiceCallBack callback, unsigned int, long long user)
{
    afk_prob_s* prob = m_pManager->GetProb();
    // Held while the connector starts: its first events wait until the
    // handle they are checked against is stored.
    m_lock.Lock();
    if (m_lHandle) {
        m_lock.UnLock();
        m_pManager->SetLastError(kAlreadyRunning);
        return 0;
    }
    if (!prob || !m_pManager->GetEngine()) {
        m_lock.UnLock();
        m_pManager->SetLastError(CLIENT_ERR_NOT_INITIALISED);
        return 0;
    }
    int error = 0;
    const long handle = prob->_start_alarm_server(m_pManager->GetEngine(), ip, port, &CServerSet::ServiceCallBack,
                                                  reinterpret_cast<long>(this), &error);
    if (handle) {
        m_cbService = callback;
        m_nUser = user;
        m_lHandle = handle;
    }
    m_lock.UnLock();
    if (!handle) m_pManager->SetLastError(static_cast<unsigned int>(error));
    return handle;
}

void CServerSet::releaseClients()
{
    m_lock.Lock();
    std::map<int, CAlarmClient*> clients;
    clients.swap(m_clients);
    m_lock.UnLock();
    // A client the data path still holds lives on until it lets go.
    for (auto& entry : clients) entry.second->Release();
}

int CServerSet::StopServer(long handle)
{
    if (!handle || handle != m_lHandle) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    releaseClients();
    m_pManager->LockAlarmServerHeartbeat();
    if (afk_prob_s* prob = m_pManager->GetProb()) prob->_stop_alarm_server(handle);
    m_lock.Lock();
    m_lHandle = 0;
    m_lock.UnLock();
    m_pManager->UnlockAlarmServerHeartbeat();
    // Connections that came while the connector was stopping.
    releaseClients();
    return 1;
}

int CServerSet::ServiceCallBack(long handle, int connectionId, char* address, unsigned short port, int event,
                                void* data, unsigned int length, long user)
{
    auto* self = reinterpret_cast<CServerSet*>(user);
    if (!self) return -1;
    self->m_lock.Lock();
    const bool running = handle != 0 && handle == self->m_lHandle;
    self->m_lock.UnLock();
    if (!running) return -1;
    if (event == kEventConnected) {
        if (auto* client = new (std::nothrow) CAlarmClient(address, port)) self->AddTcpServerConnect(connectionId, client);
    } else if (event == kEventData) {
        self->FindTcpServerConnect(connectionId, static_cast<char*>(data), static_cast<int>(length));
    } else if (event == kEventClosed) {
        self->DelTcpServerConnect(connectionId);
    }
    return 1;
}

void CServerSet::AddTcpServerConnect(int id, CAlarmClient* client)
{
    m_lock.Lock();
    CAlarmClient*& slot = m_clients[id];
    CAlarmClient* previous = slot;
    slot = client;
    m_lock.UnLock();
    if (previous) previous->Release();
}

void CServerSet::DelTcpServerConnect(int id)
{
    m_lock.Lock();
    CAlarmClient* client = nullptr;
    auto it = m_clients.find(id);
    if (it != m_clients.end()) {
        client = it->second;
        m_clients.erase(it);
    }
    m_lock.UnLock();
    if (client) client->Release();
}

void CServerSet::FindTcpServerConnect(int id, char* data, int length)
{
    m_lock.Lock();
    auto it = m_clients.find(id);
    CAlarmClient* client = it == m_clients.end() ? nullptr : it->second;
    if (client) {
        client->PutData(data, length);
        if (client->AddRef() == 0) client = nullptr;
    }
    m_lock.UnLock();
    if (!client) return;
    char packet[kWorkSize];
    for (int got; (got = client->GetData(packet, sizeof packet)) != 0;) {
        if (got < 0) continue; // longer than any alarm packet: passed over
        // Each packet by its own header's format byte: a data block may hold
        // the tail of one packet and the head of the next.
        const int format = static_cast<unsigned char>(packet[17]);
        char address[64];
        snprintf(address, sizeof address, "%s", client->Address());
        if (format == 1)
            DealNewAlarmPacket(address, client->Port(), packet, got);
        else if (format == 0)
            DealAlarmPacket(address, client->Port(), packet, got);
    }
    client->Release();
}

void CServerSet::deliver(char* address, int port, int command, void* record, unsigned int length)
{
    if (fServiceCallBack callback = m_cbService)
        callback(m_lHandle, address, static_cast<unsigned short>(port), command, record, length, m_nUser);
}
