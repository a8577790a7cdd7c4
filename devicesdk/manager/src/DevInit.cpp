#include "manager/DevInit.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <vector>

#include "ManagerLog.h"
#include "ModifyDevice.h"
#include "Platform/osIndependent.h"
#include "SearchReplies.h"
#include "SearchSockets.h"
#include "manager/Manager.h"
#include "qxdvr/Net/UdpSocket.h"
#include "CheckedJson.h"

namespace {

const unsigned int kNewFailed = devsearch::kSocketNewFailed;
const int kMostAddresses = 256;
const uint16_t kDefaultBroadcastPort = 5050;
const uint16_t kDefaultMulticastPort = 37810;

// The fixed-layout search request: 32 bytes.
std::string broadcastRequest()
{
    std::string request(32, '\0');
    request[0] = static_cast<char>(0xA3);
    request[1] = 1;
    request[3] = 1;
    request[16] = 2;
    return request;
}

std::string jsonRequest()
{
    DuzADE::Json::Value request;
    request["method"] = "QXDiscover.search";
    request["params"]["mac"] = "";
    request["params"]["uni"] = 1;
    return DuzADE::Json::WriteFastText(request);
}

// The device's JSON reply inside a "QXIP" datagram, when it is one.
bool readJsonReply(const unsigned char* data, int length, DuzADE::Json::Value& reply)
{
    std::string body;
    if (!data || length <= 0) return false;
    if (!devsearch::ReadQxipBody(data, static_cast<size_t>(length), body)) {
        if (length >= 8 && memcmp(data + 4, "QXIP", 4) == 0) MGR_LOG(LOG_LEVEL_ERROR, 0, "Data len check fail");
        return false;
    }
    if (!DuzADE::Json::ReadText(body.data(), body.size(), reply)) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parse Json fail");
        return false;
    }
    return true;
}

bool isMethod(const DuzADE::Json::Value& reply, const char* method)
{
    return strcasecmp(CheckedJson::TextPtr(reply["method"]), method) == 0;
}

template <class Socket>
int sendFramed(Socket* socket, const std::string& json)
{
    if (!socket) return -1;
    std::string datagram = devsearch::MakeQxipDatagram(json);
    if (datagram.empty()) return -1;
    return socket->WriteData(&datagram[0], static_cast<int>(datagram.size()));
}

struct ByIpsTarget {
    fSearchDevicesCB callback;
    void* user;
};

int cbSearchDevicesByIPs(unsigned char* data, int length, void* user)
{
    auto* target = static_cast<ByIpsTarget*>(user);
    DuzADE::Json::Value reply;
    if (!target || !readJsonReply(data, length, reply)) return -1;
    if (isMethod(reply, "client.notifyDevInfo")) devsearch::ParseDevInfo(reply, target->callback, target->user);
    return 0;
}

struct ShortRecordSink {
    char* buffer;
    int length;
    int* written;
    QXMutex lock;
};

int cbSearchDevice(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* sink = static_cast<ShortRecordSink*>(user);
    if (!sink) return -1;
    sink->lock.Lock();
    const int made = devsearch::WriteShortRecords(data, length, sink->buffer, sink->length, sink->written);
    sink->lock.UnLock();
    return made > 0 ? 1 : -1;
}

template <class Socket>
void cleanupSocket(Socket* socket)
{
    if (!socket) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Parameter is null");
        return;
    }
    socket->Disconnect();
    delete socket;
}

tagNET_DEVICE_SEARCH_PARAM searchParam(CManager* manager)
{
    tagNET_DEVICE_SEARCH_PARAM param{};
    param.dwSize = sizeof param;
    manager->GetDeviceSearchParam(param);
    // Ports never set read as their defaults.
    if (!param.wBroadcastLocalPort) param.wBroadcastLocalPort = kDefaultBroadcastPort;
    if (!param.wBroadcastRemotePort) param.wBroadcastRemotePort = kDefaultBroadcastPort;
    if (!param.wMulticastPort) param.wMulticastPort = kDefaultMulticastPort;
    return param;
}

// Deliveries to a search's callback this thread is inside.
thread_local int t_searchDeliveries = 0;

// One reply's records handed to the search's callback: a reply may hold
// several, and none goes on once the search was stopped (its own callback
// may stop it at the first).
struct SearchDelivery {
    CDevInit* module;
    fSearchDevicesCB callback;
    void* user;
    static void record(const DEVICE_NET_INFO_EX* found, void* delivery)
    {
        auto* d = static_cast<SearchDelivery*>(delivery);
        if (d->callback && !d->module->SearchStopped()) d->callback(found, d->user);
    }
};

} // namespace

CDevInit::CDevInit(CManager* manager) : m_pManager(manager), m_modify(new devinit::ModifyState) {}

CDevInit::~CDevInit()
{
    Uninit();
}

int CDevInit::Uninit()
{
    // A search still holding the pair is stopped; other holders' counts go with it.
    m_csSocket.Lock();
    const long running = reinterpret_cast<long>(m_pPair);
    m_csSocket.UnLock();
    if (running) StopSearchDevice(running);
    m_csSocket.Lock();
    SocketPair* pair = detachPair();
    m_nPairRefs = 0;
    m_csSocket.UnLock();
    closePair(pair);
    return 0;
}

CMulticastSocket* CDevInit::createMulticast(const char* localIp, unsigned int* error)
{
    const int port = searchParam(m_pManager).wMulticastPort;
    return devsearch::MakeSocket<CMulticastSocket>(
        m_pManager->GetEngine(), "Failed to new multicast socket", localIp, error,
        [&](CMulticastSocket& socket) {
            socket.SetCallBack(&CDevInit::cb_Multicast, nullptr, this);
            return socket.ConnectHost(localIp, 0, m_group.c_str(), port, 0);
        },
        [](CMulticastSocket& socket) { socket.SetCallBack(nullptr, nullptr, nullptr); });
}

CBroadcast* CDevInit::createBroadcast(const char* localIp, void* user,
                                      int (*handler)(void*, unsigned char*, unsigned int, void*, void*),
                                      unsigned int* error)
{
    const tagNET_DEVICE_SEARCH_PARAM param = searchParam(m_pManager);
    return devsearch::MakeSocket<CBroadcast>(
        m_pManager->GetEngine(), "Failed to new memory", localIp, error,
        [&](CBroadcast& socket) {
            socket.SetCallBack(handler, user);
            return socket.ConnectHost(localIp, param.wBroadcastLocalPort, param.wBroadcastRemotePort);
        },
        [](CBroadcast& socket) { socket.SetCallBack(nullptr, nullptr); });
}

long CDevInit::StartSearchDevice(fSearchDevicesCB callback, void* user, const char* localIp)
{
    if (!callback) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    const std::string request = jsonRequest();
    // The previous search's sockets may still be answering on the I/O thread.
    m_csStopped.Lock();
    m_cbSearch = callback;
    m_pSearchUser = user;
    m_csStopped.UnLock();

    unsigned int error = 0;
    // The ports of a pair a stop is closing are free again before new ones take them.
    waitForClosedPairs();
    m_csSocket.Lock();
    SocketPair* pair = m_pPair;
    if (!pair) {
        pair = new (std::nothrow) SocketPair;
        if (!pair) {
            m_csSocket.UnLock();
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(kNewFailed), "Failed to new memory");
            m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
            return 0;
        }
    }
    if (!pair->multicast) pair->multicast = createMulticast(localIp, &error);
    if (!pair->broadcast) pair->broadcast = createBroadcast(localIp, this, &CDevInit::cb_Broadcast, &error);
    if (!pair->multicast && !pair->broadcast) {
        if (pair != m_pPair) delete pair;
        m_csSocket.UnLock();
        m_pManager->SetLastError(error);
        return 0;
    }
    m_pPair = pair;
    ++m_nPairRefs;
    // Running before the probes leave: a device on the segment may answer
    // before the send returns, and a stopped search drops what comes.
    m_csStopped.Lock();
    m_bStopped = 0;
    m_csStopped.UnLock();
    if (pair->multicast) sendFramed(pair->multicast, request);
    if (pair->broadcast) {
        std::string probe = broadcastRequest();
        pair->broadcast->WriteData(&probe[0], static_cast<int>(probe.size()));
    }
    m_csSocket.UnLock();
    return reinterpret_cast<long>(pair);
}

int CDevInit::StopSearchDevice(long searchHandle)
{
    // A forked copy's search is the parent's, its locks as the fork found them.
    if (m_pManager && m_pManager->IsForkedCopy()) return static_cast<int>(CLIENT_ERR_NOT_INITIALISED);
    if (SearchStopped()) return static_cast<int>(CLIENT_ERR_UNSPECIFIED);
    m_csSocket.Lock();
    if (SearchStopped()) {
        // Another stop got here first, and may have taken the pair with it.
        m_csSocket.UnLock();
        return static_cast<int>(CLIENT_ERR_UNSPECIFIED);
    }
    if (searchHandle && searchHandle == reinterpret_cast<long>(m_pPair)) {
        m_csStopped.Lock();
        const bool first = m_bStopped == 0;
        m_bStopped = 1;
        m_csStopped.UnLock();
        if (!first) {
            // Another stop got here first: the search's count went with it.
            m_csSocket.UnLock();
            return static_cast<int>(CLIENT_ERR_UNSPECIFIED);
        }
        SocketPair* closing = releaseRefLocked(nullptr);
        m_csSocket.UnLock();
        // Closed with no lock held: the close waits for the I/O thread's
        // pass, whose delivery may be in this search's callback, stopping
        // it too, and that stop takes m_csSocket.
        closePair(closing);
        // The caller may free its user data once this returns: a delivery
        // that began before the stop ends first, but for the ones this
        // thread is inside. Only the first stop gets here, so no delivery
        // waits for this one's stop.
        const int own = t_searchDeliveries;
        std::unique_lock<std::mutex> lock(m_deliveryMutex);
        m_deliveryDone.wait(lock, [this, own] { return m_nDeliveries == own; });
        return 0;
    }
    MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90090008), "Failed to stop search dvice! m_Hl:%d, lSHl:%d",
            static_cast<int>(reinterpret_cast<long>(m_pPair)), static_cast<int>(searchHandle));
    m_csSocket.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

bool CDevInit::SearchStopped()
{
    m_csStopped.Lock();
    const bool stopped = m_bStopped != 0;
    m_csStopped.UnLock();
    return stopped;
}

bool CDevInit::searchTarget(fSearchDevicesCB& callback, void*& user)
{
    m_csStopped.Lock();
    const bool running = m_bStopped == 0;
    callback = m_cbSearch;
    user = m_pSearchUser;
    if (running) {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        ++m_nDeliveries;
        ++t_searchDeliveries;
    }
    m_csStopped.UnLock();
    return running;
}

void CDevInit::endDelivery()
{
    --t_searchDeliveries;
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        --m_nDeliveries;
    }
    m_deliveryDone.notify_all();
}

int CDevInit::AddMultiBroadcastSocketRef()
{
    m_csSocket.Lock();
    const int refs = ++m_nPairRefs;
    m_csSocket.UnLock();
    return refs;
}

int CDevInit::ReleaseMultiBroadcastSocketRef()
{
    int released = 0;
    m_csSocket.Lock();
    SocketPair* closing = releaseRefLocked(&released);
    m_csSocket.UnLock();
    closePair(closing);
    return released;
}

CDevInit::SocketPair* CDevInit::releaseRefLocked(int* released)
{
    if (m_nPairRefs <= 0 || --m_nPairRefs != 0 || !m_pPair) return nullptr;
    if (released) *released = 1;
    // Closing a socket waits for the I/O thread's pass, which a delivery
    // of the search is part of: from there the idle pair stays, silent,
    // for the next search or the module's end.
    if (t_searchDeliveries != 0) return nullptr;
    return detachPair();
}

CDevInit::SocketPair* CDevInit::detachPair()
{
    SocketPair* pair = m_pPair;
    m_pPair = nullptr;
    if (pair) {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        ++m_nClosing;
    }
    return pair;
}

void CDevInit::closePair(SocketPair* pair)
{
    if (!pair) return;
    if (pair->broadcast) cleanupSocket(pair->broadcast);
    if (pair->multicast) cleanupSocket(pair->multicast);
    delete pair;
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        --m_nClosing;
    }
    m_deliveryDone.notify_all();
}

void CDevInit::waitForClosedPairs()
{
    // A callback of the search may start one while an outside stop closes
    // the pair, a close that waits for this very thread: it goes on, and the
    // sockets share their ports a moment (they are taken reusable).
    if (t_searchDeliveries != 0) return;
    std::unique_lock<std::mutex> lock(m_deliveryMutex);
    m_deliveryDone.wait(lock, [this] { return m_nClosing == 0; });
}

int CDevInit::cb_Multicast(unsigned char* data, int length, void* module)
{
    auto* self = static_cast<CDevInit*>(module);
    DuzADE::Json::Value reply;
    if (!self || !readJsonReply(data, length, reply)) return -1;
    if (isMethod(reply, "client.notifyCfgChange")) {
        self->OnModifyDevice_MU(reply);
        return 0;
    }
    if (!isMethod(reply, "client.notifyDevInfo")) return -1;
    fSearchDevicesCB callback = nullptr;
    void* user = nullptr;
    if (!self->searchTarget(callback, user)) return -1;
    SearchDelivery delivery{self, callback, user};
    devsearch::ParseDevInfo(reply, &SearchDelivery::record, &delivery);
    self->endDelivery();
    return 0;
}

int CDevInit::cb_Broadcast(void*, unsigned char* data, unsigned int length, void*, void* module)
{
    auto* self = static_cast<CDevInit*>(module);
    if (!self || !data || length == 0) return -1;
    if (data[0] == 0xC1) {
        self->OnModifyDevice_Broadcast(data, length);
        return 0;
    }
    fSearchDevicesCB callback = nullptr;
    void* user = nullptr;
    if (data[0] != 0xB3 || !self->searchTarget(callback, user)) return -1;
    SearchDelivery delivery{self, callback, user};
    const int parsed = devsearch::ParseBroadcastReply(data, length, &SearchDelivery::record, &delivery);
    self->endDelivery();
    return parsed < 0 ? -1 : 0;
}

int CDevInit::SearchDevice(char* buffer, int bufferLength, int* written, unsigned int searchTimeMs,
                           const char* localIp)
{
    if (!buffer || !written || bufferLength < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *written = 0;
    memset(buffer, 0, static_cast<size_t>(bufferLength));
    ShortRecordSink sink{buffer, bufferLength, written, {}};
    unsigned int error = 0;
    CBroadcast* socket = createBroadcast(localIp, &sink, &cbSearchDevice, &error);
    if (!socket) return static_cast<int>(error);
    std::string probe = broadcastRequest();
    socket->WriteData(&probe[0], static_cast<int>(probe.size()));
    // Nothing ends the wait early: every answer within the time counts.
    COSEvent wait;
    CreateEventEx(wait, 1, 0);
    WaitForSingleObjectEx(wait, searchTimeMs);
    CloseEventEx(wait);
    socket->SetCallBack(nullptr, nullptr);
    cleanupSocket(socket);
    return 1;
}

int CDevInit::SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* info, fSearchDevicesCB callback, void* user,
                                 const char* localIp, unsigned int waitMs)
{
    if (!callback || !info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const std::string request = jsonRequest();
    const int count = info->nIpCount < 0 ? 0 : info->nIpCount > kMostAddresses ? kMostAddresses : info->nIpCount;
    ByIpsTarget target{callback, user};
    const int port = searchParam(m_pManager).wMulticastPort;
    std::vector<CUdpSocket*> sockets;
    unsigned int error = 0;
    for (int i = 0; i < count; ++i) {
        char address[64];
        memcpy(address, info->szIPList[i], sizeof address);
        address[sizeof address - 1] = '\0';
        CUdpSocket* socket = devsearch::MakeSocket<CUdpSocket>(
            m_pManager->GetEngine(), "Failed to new memory", localIp, &error,
            [&](CUdpSocket& made) {
                made.SetCallBack(&cbSearchDevicesByIPs, nullptr, &target);
                return made.ConnectHost(localIp, 0, address, port, 0);
            },
            [](CUdpSocket& made) { made.SetCallBack(nullptr, nullptr, nullptr); });
        if (!socket) break;
        sendFramed(socket, request);
        sockets.push_back(socket);
    }
    if (error == 0) {
        COSEvent wait;
        CreateEventEx(wait, 1, 0);
        WaitForSingleObjectEx(wait, waitMs);
        CloseEventEx(wait);
    }
    for (CUdpSocket* socket : sockets) {
        socket->SetCallBack(nullptr, nullptr, nullptr);
        cleanupSocket(socket);
    }
    return static_cast<int>(error);
}
