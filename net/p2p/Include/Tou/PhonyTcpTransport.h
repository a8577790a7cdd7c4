#pragma once
// The reliable stream on a real UDP socket: the transport adopts an
// established link's socket, feeds received datagrams to its engine and
// sends what the engine builds; one process-wide reactor thread receives for
// every transport and one timer thread clocks them all every 10 ms.
#include <future>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Address.h"
#include "NATTraver/Socket.h"
#include "Tou/PhonyTcp.h"
#include "Tou/ReactorSelect.h"
#include "Tou/WakeSignal.h"

namespace Velkor {
namespace Tou {

class IPtcpNotify {
public:
    virtual ~IPtcpNotify() = default;
    virtual void onConnect(int result) = 0;
    virtual void onException(int error) = 0;
    virtual void onClose() = 0;
    virtual void onReadEnable() = 0;
    virtual void onWriteEnable() = 0;
};

// Statistics snapshot of one stream.
struct PtcpPerform {
    uint64_t bytesSent;
    uint64_t bytesReceived;
    uint64_t unused1;
    uint64_t unused2;
    uint32_t sendBufferFree;
    uint32_t recvBufferFree;
    uint32_t peerWindow;
    uint32_t inFlight;
    uint32_t srtt;
    uint32_t rto;
    double avgSendRate;  // kbit/s since the statistics start
    double avgRecvRate;
};

struct PtcpSendParam {};

// Waits on the registered sockets without a time-out: a registration or a
// stop wakes the wait through an event descriptor of its own.
class CPhonyTcpReactor : public Infra::CThread {
public:
    static CPhonyTcpReactor* instance();
    int registFd(int fd, FdHandler handler);
    int unregistFd(int fd);
    void stop();

private:
    CPhonyTcpReactor();
    void threadProc() override;
    void wake();
    bool drainWake(int fd);

    IReactorImp* m_reactor = nullptr;  // created on the thread that dispatches it
    std::promise<IReactorImp*>* m_made = nullptr;  // how that thread hands it over
    Infra::CMutex m_mutex;
    CWakeSignal m_wake;
};

typedef Infra::TFunction1<void, unsigned long long> TickProc;

// Clocks every attached handler each tick; no limit on their number, so no
// stream is ever left unclocked.
class CPhonyTcpTimer : public Infra::CThread {
public:
    static CPhonyTcpTimer* instance();
    bool attach(const TickProc& handler);
    // After it returns the handler is not running and will not run again.
    bool detach(const TickProc& handler);
    void stop();

private:
    CPhonyTcpTimer();
    void threadProc() override;

    std::vector<TickProc> m_handlers;
    Infra::CMutex m_mutex;
};

class CPhonyTcpTransport : public IPhonyTcpNotify {
public:
    CPhonyTcpTransport(IPtcpNotify* notify, int tag);
    ~CPhonyTcpTransport() override;

    int bind(int fd);
    int connect(const char* ip, int port);
    int listen(const char* ip, int port);
    int send(Memory::CPacket& packet) { return m_tcp.send(packet); }
    int recv(Memory::CPacket& packet, bool peek) { return m_tcp.recv(packet, peek); }
    int pop() { return m_tcp.pop(); }
    int writev(Memory::CPacket* packets, int count, int& done) { return m_tcp.writev(packets, count, done); }
    int readv() { return m_tcp.readv(); }
    int getError() const { return m_tcp.getError(); }
    void getPTCPInfo(PTCPInfo& info) { m_tcp.getPTCPInfo(info); }
    int setsockopt(int option, const void* value, int length);
    int getsockopt(int option, void* value, int length);
    void clearup();
    void Close();
    CPhonyTcp& engine() { return m_tcp; }

    void OnTcpOpen(CPhonyTcp* tcp) override;
    void OnTcpReadable(CPhonyTcp* tcp) override;
    void OnTcpWriteable(CPhonyTcp* tcp) override;
    void OnTcpClosed(CPhonyTcp* tcp, unsigned int reason) override;
    int TcpWritePacket(CPhonyTcp* tcp, iovec* pieces, int count) override;

private:
    int start(const char* ip, int port, bool active);
    void startHook();
    bool recvData(int fd);
    void handleTimeout(unsigned long long now);

    IPtcpNotify* m_notify;
    int m_fd = -1;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    CPhonyTcp m_tcp;
    NATTraver::Address m_peer;
    bool m_hooked = false;
    std::vector<char> m_datagram;
};

// The handle through which a PTCP channel uses its transport.
class CPtcp {
public:
    CPtcp(IPtcpNotify* notify, int tag);
    virtual ~CPtcp();

    int bind(int fd) { return m_transport->bind(fd); }
    int listen(const char* ip, int port) { return m_transport->listen(ip, port); }
    int connect(const char* ip, int port) { return m_transport->connect(ip, port); }
    int send(Memory::CPacket& packet, PtcpSendParam* = nullptr) { return m_transport->send(packet); }
    int send(char* data, int length, PtcpSendParam* param);
    int recv(Memory::CPacket& packet, bool peek) { return m_transport->recv(packet, peek); }
    int pop() { return m_transport->pop(); }
    int writev(Memory::CPacket* packets, int count, int& done) { return m_transport->writev(packets, count, done); }
    int readv() { return m_transport->readv(); }
    int setsockopt(int option, const void* value, int length) { return m_transport->setsockopt(option, value, length); }
    int getsockopt(int option, void* value, int length) { return m_transport->getsockopt(option, value, length); }
    int getError() const { return m_transport->getError(); }
    void getPTCPInfo(PTCPInfo& info) { m_transport->getPTCPInfo(info); }
    void stopRecvTimer() { m_transport->clearup(); }
    // Closes the transport and deletes this handle.
    void close();
    int perform(PtcpPerform* out, bool clear);

private:
    CPhonyTcpTransport* m_transport;
};

}  // namespace Tou
}  // namespace Velkor
