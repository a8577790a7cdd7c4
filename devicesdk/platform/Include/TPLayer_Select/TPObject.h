// Base of every device-SDK socket: creation, options, name resolution and
// registration with one thread of the shared polling I/O pool.
#pragma once

#include <atomic>
#include <netinet/in.h>
#include <poll.h>

#include "TPLayer_Select/TPTypes.h"

namespace NET_TOOL {

struct TPThreadPool;

class TPObject {
public:
    explicit TPObject(long pool);
    virtual ~TPObject() = default;
    TPObject(const TPObject&) = delete;
    TPObject& operator=(const TPObject&) = delete;

    // threadCount 0 or less: one thread per online processor. Null on failure.
    static long Startup(int threadCount);
    static void Cleanup(long pool);

    int AddSocketToThread(unsigned int socket, IIODriver* driver, unsigned int inThread, int threadIndex);
    int DelSocketFromThread(unsigned int socket, IIODriver* driver);
    int NotifyFromPipe();
    int Create(__TP_SOCK_TYPE type);
    int ReflushAddrInfo();
    int GetNewPort();
    int GetNewClientId();
    int SetSocketBufferSize(TP_DATA_TYPE type, int size);
    int GetSocketBufferSize(TP_DATA_TYPE type);
    void SetIsReconnect(unsigned int on) { m_reconnect = static_cast<int>(on); }
    void SetIsDetectDisconn(unsigned int on) { m_detectDisconnect = static_cast<int>(on); }
    int SetMaxSendQueue(int limit);
    int GetSocketBindInfo(char* ip, int& port);
    int SetRemoteAddress(const char* ip, int port);
    int GetLocalIP(char* buffer, const unsigned int& size);
    const char* GetSockIP();

    int socketHandle() const { return m_socket; }
    int threadIndex() const { return m_threadIndex; }

protected:
    void closeSocketHandle();
    // Host and service texts of the peer; a null ip keeps the remote address
    // unless `clearForNull` is set.
    void storePeer(const char* ip, int port, bool clearForNull);
    // From the socket's own pool thread (which holds its list lock): rebuild the poll set.
    void MarkDirtyInThread();
    // The events of this socket's poll entry: readable, and writable while `sending`.
    void armPollEntry(bool sending);

    int m_socket = -1;
    in_addr_t m_remoteAddress = 0;
    in_addr_t m_localAddress = 0;
    in_port_t m_remotePort = 0;
    in_port_t m_localPort = 0;
    char m_host[128] = {};
    char m_service[16] = {};
    int m_family = AF_INET;
    int m_addressLength = 0;
    unsigned char m_address[64] = {};
    long m_engine;
    ITPListener* m_listener = nullptr;
    TPThreadPool* m_pool;
    int m_threadIndex = 0;
    int m_receiveBufferSize = 131072;
    int m_sendBufferSize = 65536;
    // Set by the thread that re-connects, taken by whichever of the I/O
    // thread and the heartbeat sees the link drop first: the disconnect is
    // told once.
    std::atomic<int> m_bDisCallBack{1};
    int m_reconnect = 0;
    int m_detectDisconnect = 1;
    int m_maxSendQueue = 10000;
    int m_noDataTimeout = 60;
    pollfd* m_pollEntry = nullptr;
};

} // namespace NET_TOOL
