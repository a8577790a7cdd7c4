#pragma once
// Moving signalling messages over UDP: a polled endpoint (one process-wide
// thread polls every endpoint each 10 ms) and blocking request exchanges
// that resend on a growing schedule and adopt the server's clock after a 401.
#include <atomic>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Socket.h"
#include "Tou/P2PMessage.h"

namespace Velkor {
namespace Tou {

class IUdpClientNotify {
public:
    virtual ~IUdpClientNotify() = default;
    virtual void onPacket() = 0;
    virtual void onBroadCast() {}
    virtual void onClose() = 0;
    virtual void onTimer() {}
};

typedef Infra::TFunction0<bool> UdpPollProc;

class CUdpClientSingleThread : public Infra::CThread {
public:
    static CUdpClientSingleThread* instance();
    void attach(const UdpPollProc& callback);
    // After it returns the callback is not running and will not run again.
    void detach(const UdpPollProc& callback);
    void stop();

private:
    CUdpClientSingleThread();
    void threadProc() override;

    std::vector<UdpPollProc> m_callbacks;
    Infra::CMutex m_mutex;
};

// Whole seconds of the clock that drives an endpoint's timer.
typedef long (*SecondsProc)();

class CUdpClient {
public:
    // `clock` is a test seam; by default the wall clock.
    explicit CUdpClient(IUdpClientNotify* owner, SecondsProc clock = nullptr);
    virtual ~CUdpClient();

    bool Open(NATTraver::Address* bindTo);
    void Close();
    // One-shot: fires at the first poll `seconds` (whole wall-clock seconds) on.
    void SetTimer(int seconds);
    Memory::TSharedPtr<NATTraver::Socket> GetSox() const { return m_socket; }
    int SendTo(char* data, int length, NATTraver::Address& to);
    int Recv(char* buffer, int size, NATTraver::Address& from);
    int RecvBroadCast(char* buffer, int size, NATTraver::Address& from, int waitMs);
    bool bindBroadCastPort();
    void unBindBroadCastPort();

private:
    bool poll();

    IUdpClientNotify* m_owner;
    SecondsProc m_clock;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    Memory::TSharedPtr<NATTraver::Socket> m_broadcast;
    Infra::CMutex m_broadcastLock;
    // Set by callers, read by the poll thread; the start is published last.
    std::atomic<int> m_timerInterval{0};
    std::atomic<long> m_timerStart{0};
    bool m_polled = false;
};

// The reply's length (NUL-terminated), 0 or less without one. A null socket
// means a socket of its own for the call.
int UdpQuery(Memory::TSharedPtr<NATTraver::Socket> sock, char* request, int length, const char* host, int port,
             char* reply, int replySize, int timeoutMs);
int UdpQueryNoRt(Memory::TSharedPtr<NATTraver::Socket> sock, char* request, int length, const char* host, int port,
                 char* reply, int replySize, int timeoutMs);
// true when a reply was read as a message, whatever its status.
bool HttpQuery(Memory::TSharedPtr<NATTraver::Socket> sock, HttpReqPars& request, const char* host, int port,
               HttpRespPars& response, int timeoutMs);

}  // namespace Tou
}  // namespace Velkor
