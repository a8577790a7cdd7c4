#pragma once
// Every plain connection passes through the session manager: it waits for
// the connection's first request head, enforces the connection limit, and
// releases failed sockets with a delay on its one-second timer, never while
// the reactor may still use them.

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/IStreamApp.h"
#include "StreamApp/SessionConfig.h"

#include "RequestHead.h"
#include "RtspOverHttpSessionManager.h"
#include "RtspRuvSession.h"

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CSessionManager : public DudEzevorovu::CNetHandler,
                        public IRtspSessionManager,
                        private CRtspOverHttpSessionManager::ISessionTracker {
public:
    using SockPtr = Memory::TSharedPtr<DudEzevorovu::CSockStream>;
    using Clock = std::chrono::steady_clock;

    // A connection's whole head must arrive within this time of its arrival;
    // more bytes do not extend it, so a trickling client cannot hold a slot.
    // Clients send their first request at once: an accepted connection
    // waits briefly, so idle ones cannot keep others out.
    static constexpr int64_t kAcceptedHeadDeadlineUs = 2000000;
    static constexpr int64_t kHandedOverHeadDeadlineUs = 10000000;
    static constexpr int kHeadCapacity = CRequestHead::kCapacity;
    // Connections still waiting for their head are bounded on their own,
    // since the connection limit counts sessions only: one peer address may
    // hold this many, beyond which its own oldest idle one makes room for
    // its newcomer, ...
    static constexpr size_t kMaxWaitingPerPeer = 16;
    // ... and all together this many, beyond which the oldest idle one of
    // any address does.
    static constexpr size_t kMaxWaitingConnections = 256;

    CSessionManager();

    void setConfig(const SessionConfig& cfg);
    void setCgiConfig(const SessionCgiConfig& cfg);
    int addNewConnect(int fd, const char* head, StreamRuv::AddSessionOption* option);
    int addNewConnect(SockPtr& sock);
    void close(bool force);
    int GetStatisticInfo(Json::Value& out);
    bool StopSession(int kind, long value);
    void dumpsessions(int detail);

    int32_t handle_input(int fd) override;
    int32_t handle_exception(int fd) override;
    int32_t handle_input_timeout(int fd) override;
    int64_t handle_timeout(int64_t id) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;
    int collect(CRtspRuvSession* session) override;

    // 0 serving, 2 closing, 3 waiting for the last sessions, 4 finished.
    int status();
    // Cookies of tunnels waiting for their POST or running.
    size_t tunnelCookies();
    size_t waitingConnections();

private:
    struct ConnectInfo {
        SockPtr sock;
        CRequestHead head;
        StreamRuv::AddSessionOption option;
        Clock::time_point arrival;
        Clock::time_point deadline;
        std::string peer;  // the remote address, empty when unknown
        std::atomic<bool> spoke{false};  // a byte arrived (the head is the reactor thread's)
    };
    struct SocketCollect {
        int count = 0;
        SockPtr sock;
    };

    ~CSessionManager() override;
    IRtspSessionManager* sessionManager() override { return this; }
    void track(CRtspOverHttpSession* session) override;
    void untrack(CRtspOverHttpSession* session) override;
    bool limitReached();
    int waitForHead(SockPtr& sock, const StreamRuv::AddSessionOption* option, int64_t deadlineUs);
    // Under connectMutex: drops a waiting connection when the peer holds its
    // share or the table is full, so the newcomer fits.
    void makeRoomFor(const std::string& peer);
    // Under connectMutex: the oldest waiting connection that sent nothing,
    // else the oldest; of that peer only, when one is given. connects.end()
    // when there is none.
    std::map<int, Memory::TSharedPtr<ConnectInfo>>::iterator oldestWaiting(const std::string* peer);
    // Under connectMutex: takes a waiting connection off the reactor and the table.
    void evictLocked(std::map<int, Memory::TSharedPtr<ConnectInfo>>::iterator entry);
    // Starts the session for a complete head; false when none could be made.
    bool dispatchHead(SockPtr& sock, const char* head, int len, bool handedOver, StreamRuv::AddSessionOption* option);
    Memory::TSharedPtr<ConnectInfo> findWaiting(int fd);
    void dropWaiting(int fd, SockPtr sock);
    void dropOnError(int fd, const char* event);
    void queueForRelease(const SockPtr& sock);
    void cleanup();
    std::list<CRtspRuvSession*> sessionsCopy();
    void deleteAgedSessions();

    Infra::CMutex connectMutex;
    std::map<int, Memory::TSharedPtr<ConnectInfo>> connects;
    Infra::CMutex collectMutex;
    std::list<SocketCollect> collectedSocks;
    CMulticastConfig multicast;
    std::list<CRtspRuvSession*> sessions;
    Infra::CMutex sessionsMutex;
    struct InactiveSessions {
        std::list<std::pair<CRtspRuvSession*, long>> list;
        Infra::CMutex mutex;
        std::atomic<int64_t> timerId{0};
        long tick = 0;
    } inactive;
    int state = 0;
    Infra::CMutex statusMutex;
    // Null after close; the reactor frees it.
    CRtspOverHttpSessionManager* httpSessionManager;
    Infra::CMutex tunnelMutex;
};

} // namespace StreamApp
} // namespace Velkor
