// The device SDK's datagram sockets: a UDP client bound to an even port from
// the pool's range, a multicast member and a broadcast socket, plus the sort
// queue that puts sequence-numbered packets back in order.
#pragma once

#include <atomic>
#include <deque>
#include <list>

#include "Platform/ReadWriteMutex.h"
#include "TPLayer_Select/TPObject.h"

namespace NET_TOOL {

struct __SF_UDP_PACKET {
    __SF_UDP_PACKET(const unsigned char* source, unsigned int bufferSize, unsigned int dataLength,
                    unsigned int sequence);
    ~__SF_UDP_PACKET();
    __SF_UDP_PACKET(const __SF_UDP_PACKET&) = delete;
    __SF_UDP_PACKET& operator=(const __SF_UDP_PACKET&) = delete;

    unsigned char* data = nullptr;
    unsigned int bufferSize;
    unsigned int dataLength;
    unsigned int sequence;
};

struct __SF_UDP_SORTQUEUE {
    ~__SF_UDP_SORTQUEUE();
    unsigned int newest = 0;
    unsigned int expected = 0;
    std::list<__SF_UDP_PACKET*> packets;
};

class TPUDPClient : public TPObject, public IIODriver {
public:
    TPUDPClient(long engine, int receiveBufferSize, ITPListener* listener);
    ~TPUDPClient() override;

    virtual int Close();
    // 0 registered, -1 failure. A null ip takes the first sender as the peer.
    virtual int Connect(const char* ip, int port);
    virtual int Connect(const char* localIp, int localPort, const char* ip, int port);
    // 0 queued, -3 queue full; a send before Connect waits in the queue.
    virtual int Send(int id, QXTools::CReferableObj<CAutoBuffer> buffer);
    void GatherSocket(pollfd* array, unsigned int& count) override;
    void ArmSocket() override;
    int ProcessSocket(fd_set& readSet, fd_set& writeSet, int threadIndex) override;

    int SetIPPort(const char* ip, int port);
    // 1 appended as the newest, 0 inserted out of order, -1 duplicate (the caller keeps it).
    int PushPacket(__SF_UDP_PACKET* packet, __SF_UDP_SORTQUEUE* queue);
    // The packet with the expected sequence (the caller takes it), or null.
    __SF_UDP_PACKET* PopPacket(__SF_UDP_SORTQUEUE* queue);

    int localPort() const;
    __SF_UDP_SORTQUEUE& sortQueue() { return m_sortQueue; }

protected:
    int registerWithPool();
    // Group and broadcast sockets given a local address: Linux delivers no
    // group or broadcast datagram to a socket bound to a unicast address, so
    // they bind to any address and are tied to that address's interface
    // instead. 0 done (or nothing named), -1 the address is on no interface.
    void takeInterfaceAddress(const char* localIp);
    int tieToInterface();
    void release();
    void dropQueue();

    std::deque<__TP_DATA_ROW*> m_queue;
    QXTools::CReadWriteMutex m_queueLock;
    // Cleared by the closing thread while the I/O thread reads it.
    std::atomic<int> m_registered{0};
    int m_receiveFill = 0;
    in_addr_t m_interfaceAddress = 0;
    int m_receiveCapacity;
    char* m_receiveBuffer = nullptr;
    __SF_UDP_SORTQUEUE m_sortQueue;
};

class TPMulticastClient : public TPUDPClient {
public:
    TPMulticastClient(long engine, int receiveBufferSize, ITPListener* listener);
    ~TPMulticastClient() override;

    int Close() override;
    int Connect(const char* group, int port) override;
    int Connect(const char* localIp, int localPort, const char* group, int port) override;

private:
    int m_addedSocket = -1;
    bool m_joined = false;
};

class TPBroadcast : public TPUDPClient {
public:
    TPBroadcast(ITPListener* listener, long engine);
    ~TPBroadcast() override;

    // 1 on success (not 0), -1 on failure; a null ip broadcasts to 255.255.255.255.
    int Connect(const char* ip, int port) override;
    int Connect(const char* localIp, int localPort, const char* ip, int port) override;
};

} // namespace NET_TOOL
