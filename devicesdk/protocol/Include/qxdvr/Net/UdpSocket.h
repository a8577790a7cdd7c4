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

class CUdpSocket : public NET_TOOL::TPUDPClient, public NET_TOOL::ITPListener {
public:
    using PacketCallback = int (*)(unsigned char* packet, int len, void* user);

    explicit CUdpSocket(long engine);
    ~CUdpSocket() override;

    int CreateRecvBuf(unsigned int size);
    void SetCallBack(PacketCallback packet, PacketCallback recvStat, void* user);
    int ConnectHost(const char* ip, int port, int timeout);
    int ConnectHost(const char* localIp, int localPort, const char* ip, int port, int timeout);
    int WriteData(char* data, int len);
    void Disconnect() { Close(); }
    int SetProxyInfo(__afk_proxy_info*) { return 1; }
    int GetSockLocalAddr(char* ip, int& port);

    int onData(long engine, int socket, unsigned char* data, int len) override;
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long, int, const char*, int, int) override { return 1; }

private:
    unsigned char* m_pRecvBuf = nullptr;
    unsigned int m_nRecvBufSize = 0;
    int m_nRecvLen = 0;
    unsigned int m_nRecvPos = 0;
    QXTools::CReadWriteMutex m_recvLock;
    QXTools::CReadWriteMutex m_cbLock;
    PacketCallback m_pfnPacket = nullptr;
    PacketCallback m_pfnRecvStat = nullptr;
    void* m_pUserData = nullptr;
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

class CMulticastSocket : public NET_TOOL::TPMulticastClient, public NET_TOOL::ITPListener {
public:
    using PacketCallback = int (*)(unsigned char* packet, int len, void* user);

    explicit CMulticastSocket(long engine);
    ~CMulticastSocket() override;

    int CreateRecvBuf(unsigned int size) { return m_reader.CreateRecvBuf(size); }
    void SetCallBack(PacketCallback packet, PacketCallback recvStat, void* user);
    int ConnectHost(const char* group, int port, int timeout);
    int ConnectHost(const char* localIp, int localPort, const char* group, int port, int timeout);
    int WriteData(char* data, int len);
    void Disconnect() { Close(); }
    int SetProxyInfo(__afk_proxy_info*) { return 1; }
    int GetSockLocalAddr(char* ip, int& port);

    int onData(long engine, int socket, unsigned char* data, int len) override;
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long, int, const char*, int, int) override { return 1; }

private:
    CHeldDatagramReader m_reader;
    QXTools::CReadWriteMutex m_cbLock;
    PacketCallback m_pfnPacket = nullptr;
    PacketCallback m_pfnRecvStat = nullptr; // kept, not called
    void* m_pUserData = nullptr;
};

class CBroadcast : public NET_TOOL::TPBroadcast, public NET_TOOL::ITPListener {
public:
    using BroadcastCallback = int (*)(void* socket, unsigned char* packet, unsigned int len, void* extra, void* user);

    CBroadcast();
    explicit CBroadcast(long engine);
    ~CBroadcast() override;

    int CreateRecvBuf(unsigned int size) { return m_reader.CreateRecvBuf(size); }
    void SetCallBack(BroadcastCallback callback, void* user);
    int ConnectHost(int port);
    int ConnectHost(const char* localIp, int localPort, int port);
    int WriteData(char* data, int len);
    void Disconnect() { Close(); }

    int onData(long engine, int socket, unsigned char* data, int len) override;
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long, int, const char*, int, int) override { return 1; }

private:
    CHeldDatagramReader m_reader;
    BroadcastCallback m_pfnBroadcast = nullptr;
    void* m_pUserData = nullptr;
};
