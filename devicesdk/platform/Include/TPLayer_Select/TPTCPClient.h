// The device SDK's TCP connection: connects with a time-out, hands received
// bytes to its listener, sends queued buffers from its pool thread, keeps the
// link alive, drops a silent peer and, when asked, reconnects on Heartbeat.
#pragma once

#include <atomic>
#include <deque>

#include "Platform/ReadWriteMutex.h"
#include "TPLayer_Select/TPObject.h"

namespace NET_TOOL {

class TPTCPClient : public TPObject, public IIODriver {
public:
    TPTCPClient(long engine, int receiveBufferSize, ITPListener* listener);
    ~TPTCPClient() override;

    virtual int Close();
    virtual int Connect(const char* ip, int port, int timeoutMs);
    virtual int Connect(const char* localIp, int localPort, const char* ip, int port, int timeoutMs);
    virtual int SetSocket(unsigned int socket, const char* ip, int port, unsigned int inThread, int threadIndex);
    // 0 queued, -2 not online, -3 queue full, -1 out of memory. Id -1 (the
    // keep-alive packet) goes ahead of everything queued and is never refused.
    virtual int Send(int id, QXTools::CReferableObj<CAutoBuffer> buffer);
    virtual int SetKeepLifePacket(unsigned char* data, int length, unsigned int intervalSec, unsigned int timeoutSec);
    virtual int Heartbeat();
    virtual int ConnectSubConn();
    virtual int closeSocket();
    void GatherSocket(pollfd* array, unsigned int& count) override;
    void ArmSocket() override;
    int ProcessSocket(fd_set& readSet, fd_set& writeSet, int threadIndex) override;

    int SetIPPort(const char* ip, int port);
    // Connected: writable now and no pending socket error (a refused connect
    // also reports writable).
    int IsConnected();
    // The connect started last has ended without a link (refused, or the
    // network unreachable): a wait for it would see nothing more.
    bool ConnectFailed();
    int CreateClientEnvironment();
    int ClearClientEnvironment() { return 0; }
    int SetTcpNoDelay(unsigned int on);

    int online() const { return m_bOnline.load(); }
    int reconnectState() const { return m_reconnectState.load(); }
    size_t queuedRows();

protected:
    void dropQueue();
    void leavePool();
    void goOffline(int detail);
    bool startConnect();
    int finishReconnect();
    int sendFront(int& ackId);

    std::atomic<int> m_bOnline{0};
    QXTools::CReadWriteMutex m_stateLock;
    std::atomic<unsigned int> m_lastReceiveTick;
    std::deque<__TP_DATA_ROW*> m_queue;
    // Bytes of the front row already written when the socket's send buffer filled.
    int m_frontSent = 0;
    QXTools::CReadWriteMutex m_queueLock;
    int m_keepAliveLength = 0;
    QXTools::CReferableObj<CAutoBuffer> m_keepAlive;
    int m_keepAliveInterval = 10;
    unsigned int m_lastKeepAliveTick = 0;
    std::atomic<int> m_reconnectState{0};
    unsigned int m_connectStartTick = 0;
    std::atomic<int> m_registered{0};
    int m_receiveFill = 0;
    int m_receiveCapacity;
    char* m_receiveBuffer = nullptr;
};

} // namespace NET_TOOL
