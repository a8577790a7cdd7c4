// Datagram sockets between the datagram transport and their owners: UDP
// media of a sub-connection and unicast device search (CUdpSocket), multicast
// media and search (CMulticastSocket), and the broadcast device search
// (CBroadcast). Each cuts what it receives into packets by its own rule.
#pragma once

#include "Platform/ReadWriteMutex.h"
#include "TPLayer_Select/TPUDPClient.h"

struct __afk_proxy_info;

namespace dvrnet {

const int kTransportBufferSize = 102400;
const int kMaxUnitLength = 51200;

// Length of the unit at `at` (with `held` bytes there) by each rule; 0 when
// its length field has not arrived, -1 when the unit is impossibly long.
int udpUnitLength(const unsigned char* at, int held);
int multicastUnitLength(const unsigned char* at, int held);
int broadcastUnitLength(const unsigned char* at, int held);

} // namespace dvrnet

// What the three datagram sockets share: the transport, themselves as its
// listener (only received data does work), whole-datagram sends.
template <class Transport>
class CDatagramSocketBase : public Transport, public NET_TOOL::ITPListener {
public:
    template <class... Args>
    explicit CDatagramSocketBase(Args... args) : Transport(args...)
    {
    }
    // Each socket closes in its own destructor, before the members its
    // receive handler uses are gone.

    // 0 queued, -3 queue over its limit, -1 no buffer.
    int WriteData(char* data, int len);
    void Disconnect() { this->Close(); }

    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long, int, const char*, int, int) override { return 1; }
};

// The media sockets of sub-connections (UDP and multicast): packet and
// receive-statistics callbacks, connecting to a device or joining a group.
template <class Transport>
class CMediaDatagramSocket : public CDatagramSocketBase<Transport> {
public:
    using PacketCallback = int (*)(unsigned char* packet, int len, void* user);

    explicit CMediaDatagramSocket(long engine)
        : CDatagramSocketBase<Transport>(engine, dvrnet::kTransportBufferSize, static_cast<NET_TOOL::ITPListener*>(this))
    {
    }

    // Clearing waits for a callback running on the I/O thread, so the
    // caller may free the user data once this returns.
    void SetCallBack(PacketCallback packet, PacketCallback recvStat, void* user)
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock);
        m_pfnPacket = packet;
        m_pfnRecvStat = recvStat;
        m_pUserData = user;
    }
    int ConnectHost(const char* ip, int port, int) { return this->Connect(ip, port); }
    int ConnectHost(const char* localIp, int localPort, const char* ip, int port, int)
    {
        return this->Connect(localIp, localPort, ip, port);
    }
    // Datagram sockets never go through the proxy.
    int SetProxyInfo(__afk_proxy_info*) { return 1; }
    int GetSockLocalAddr(char* ip, int& port) { return this->GetSocketBindInfo(ip, port); }

protected:
    void deliver(unsigned char* unit, int len, bool withStat)
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock, false);
        if (withStat && m_pfnRecvStat) m_pfnRecvStat(unit, len, m_pUserData);
        if (m_pfnPacket) m_pfnPacket(unit, len, m_pUserData);
    }

    QXTools::CReadWriteMutex m_cbLock;
    PacketCallback m_pfnPacket = nullptr;
    PacketCallback m_pfnRecvStat = nullptr;
    void* m_pUserData = nullptr;
};

class CUdpSocket : public CMediaDatagramSocket<NET_TOOL::TPUDPClient> {
public:
    explicit CUdpSocket(long engine) : CMediaDatagramSocket(engine) {}
    ~CUdpSocket() override;

    int CreateRecvBuf(unsigned int size);
    int onData(long engine, int socket, unsigned char* data, int len) override;

private:
    unsigned char* m_pRecvBuf = nullptr;
    unsigned int m_nRecvBufSize = 0;
    int m_nRecvLen = 0;
    unsigned int m_nRecvPos = 0;
    QXTools::CReadWriteMutex m_recvLock;
};

// The receive side shared by the multicast and broadcast sockets: the
// transport keeps the unread bytes; each unit is copied into a zeroed
// delivery area and handed on under the receive lock.
class CHeldDatagramReader {
public:
    using UnitRule = int (*)(const unsigned char* at, int held);
    using Deliver = void (*)(void* owner, unsigned char* unit, int length);
    // Whether a unit not yet whole waits for the next datagram (else the
    // held bytes are dropped).
    using KeepPartial = bool (*)(const unsigned char* at);

    ~CHeldDatagramReader();
    int CreateRecvBuf(unsigned int size);
    // Returns the count of unread bytes moved to the start of `data`.
    int Read(unsigned char* data, int len, UnitRule rule, KeepPartial keepPartial, bool logDrops, void* owner,
             Deliver deliver);
    QXTools::CReadWriteMutex m_recvLock;

private:
    unsigned char* m_pRecvBuf = nullptr;
    unsigned int m_nRecvBufSize = 0;
    int m_nRecvLen = 0;
    unsigned int m_nRecvPos = 0;
};

class CMulticastSocket : public CMediaDatagramSocket<NET_TOOL::TPMulticastClient> {
public:
    explicit CMulticastSocket(long engine) : CMediaDatagramSocket(engine) {}
    ~CMulticastSocket() override { Close(); }

    int CreateRecvBuf(unsigned int size) { return m_reader.CreateRecvBuf(size); }
    // The receive-statistics callback is kept and not called.
    int onData(long engine, int socket, unsigned char* data, int len) override;

private:
    CHeldDatagramReader m_reader;
};

class CBroadcast : public CDatagramSocketBase<NET_TOOL::TPBroadcast> {
public:
    using BroadcastCallback = int (*)(void* socket, unsigned char* packet, unsigned int len, void* extra, void* user);

    CBroadcast() : CBroadcast(0) {}
    explicit CBroadcast(long engine) : CDatagramSocketBase(static_cast<NET_TOOL::ITPListener*>(this), engine) {}
    ~CBroadcast() override { Close(); }

    int CreateRecvBuf(unsigned int size) { return m_reader.CreateRecvBuf(size); }
    void SetCallBack(BroadcastCallback callback, void* user);
    int ConnectHost(int port);
    int ConnectHost(const char* localIp, int localPort, int port);
    int onData(long engine, int socket, unsigned char* data, int len) override;

private:
    CHeldDatagramReader m_reader;
    QXTools::CReadWriteMutex m_cbLock;
    BroadcastCallback m_pfnBroadcast = nullptr;
    void* m_pUserData = nullptr;
};

extern template class CDatagramSocketBase<NET_TOOL::TPUDPClient>;
extern template class CDatagramSocketBase<NET_TOOL::TPMulticastClient>;
extern template class CDatagramSocketBase<NET_TOOL::TPBroadcast>;
