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
#include "Tou/WakeSignal.h"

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

class CUdpClient;

// Runs the attached callbacks every 10 ms. While every callback is that of
// an endpoint whose owner polls only for its datagrams and its timer, the
// thread waits for those in place of the 10 ms sleep; an attach, a timer set
// or a stop wakes that wait.
class CUdpClientSingleThread : public Infra::CThread {
public:
    static CUdpClientSingleThread* instance();
    // `endpoint`: the endpoint whose poll the callback is, or null.
    void attach(const UdpPollProc& callback, const CUdpClient* endpoint = nullptr);
    // After it returns the callback is not running and will not run again.
    void detach(const UdpPollProc& callback);
    void stop();
    // Something an endpoint waits for changed.
    void wake();

private:
    CUdpClientSingleThread();
    void threadProc() override;
    // The descriptors to wait on and the wait in ms (-1 none), false when
    // some callback has to be polled. Under m_mutex.
    bool waitFor(std::vector<int>& fds, int& waitMs) const;

    std::vector<UdpPollProc> m_callbacks;
    std::vector<const CUdpClient*> m_endpoints;  // beside each callback
    Infra::CMutex m_mutex;
    CWakeSignal m_wake;
};

// Whole seconds of the clock that drives an endpoint's timer.
typedef long (*SecondsProc)();

class CUdpClient {
public:
    // `clock` is a test seam; by default the wall clock. `dataOnly`: the
    // owner's onPacket, onBroadCast and onTimer act only on a datagram
    // received or the timer due, so polling may wait for those.
    explicit CUdpClient(IUdpClientNotify* owner, SecondsProc clock = nullptr, bool dataOnly = false);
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

    // What the poll thread may wait for in place of polling: the sockets'
    // descriptors and the ms until the timer fires (-1 none); false when the
    // endpoint has to be polled.
    bool waitHint(std::vector<int>& fds, int& waitMs) const;

private:
    bool poll();

    IUdpClientNotify* m_owner;
    SecondsProc m_clock;
    bool m_dataOnly;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    Memory::TSharedPtr<NATTraver::Socket> m_broadcast;
    mutable Infra::CMutex m_broadcastLock;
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
