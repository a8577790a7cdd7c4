#pragma once
// The server session of one RTSP connection over TCP: takes the connection
// over with the bytes the listener already read, frames what follows, sends
// replies, builds each media's transport (interleaved on the connection, UDP
// unicast or a multicast group) and ends once, handing itself back to its
// session manager, which frees it.

#include "RuvSessionBase.h"

#include "StreamApp/IStreamApp.h"

#include <map>
#include <memory>

namespace Velkor {
namespace DudEzevorovu {
class CMediaStreamSender;
}
namespace StreamRuv {
class CTransportChannelInterleave;
class CTransportChannelIndepent;
class CTransportStrategy;
} // namespace StreamRuv
namespace StreamApp {

class CRtspRuvSession;
class CRtspMulticastChannel;

class IRtspSessionManager {
public:
    virtual ~IRtspSessionManager() {}
    virtual int collect(CRtspRuvSession* session) = 0;
};

enum SessionCloseEvent { SessionCloseServer = 0, SessionCloseMulticast = 1, SessionCloseOne = 2 };

class CRtspRuvSession : public CRuvSessionBase {
public:
    explicit CRtspRuvSession(IRtspSessionManager* manager);
    ~CRtspRuvSession() override;

    int init(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* preReadBuf, int len,
             StreamRuv::AddSessionOption* option);
    void on_request(const StreamRuv::CMediaFrame& frame);
    void on_exception(int code);
    void signal(SessionCloseEvent event);
    void UpdateConfig(int id);
    bool is_multicast_addr_update();
    void set_transportbuff(int mediaIndex);
    // 0 running, 1 ended by request or error, 3 connection failed, 4 killed.
    int exitState();

    int setAlgorithm(bool) override;
    int send_cmd(const char* text) override;
    void destroy_session() override;
    int update_transport(int mediaIndex) override;
    void on_session_exit(bool bException) override;
    void closeOnMediaEvent(bool bException) override;
    // The deferred half of closeOnMediaEvent, on a reactor thread.
    void finishExit(bool bException);
    int update_multicast_transport(int mediaIndex, const MulticastAddr& addr, int& channel) override;
    void create_auth_module(const char* text) override;
    int set_naa_buffer_strategy(int strategy) override;
    void set_multicast_addr(int mediaIndex, MulticastAddr& addr) override;

private:
    // The exit state moves from 0 once; true for the caller that moved it.
    bool leaveRunning(int state);
    // The clean-up of a close from another thread than the connection's
    // (the server's owner, a deferred close), after the session left its
    // running state: it waits for the start and for a request being handled,
    // so it sees all they did, and no request is handled after.
    void cleanupFromElsewhere(bool bException);
    StreamRuv::CTransportStrategy* makeStrategy(int mediaIndex, int transType);
    // The shared channel of a multicast URL, else null.
    CRtspMulticastChannel* multicastChannel();

    StreamRuv::CTransportChannelInterleave* m_interleave = nullptr;
    StreamRuv::CTransportChannelIndepent* m_udp = nullptr;
    IRtspSessionManager* m_manager;
    bool m_strategy_pending = true;
    int m_separator_kind = 0;
    std::map<int, MulticastAddr> m_multicast_table;
    // The groups attached to the shared channel, by media: what the client
    // asked for, which may differ from the table's configured groups.
    std::map<int, MulticastAddr> m_attached_groups;
    Infra::CMutex m_exit_mutex;
    int m_exit_state = 0;
    // Held while the session starts (before the transport's locks) and while
    // it handles a request from the connection (under the transport's
    // receive lock); a close from elsewhere passes through both. Recursive:
    // a request's own callbacks may close the session. Shared: a thread that
    // ended the session inside one still leaves it after the session is freed.
    struct Locks {
        Infra::CRecursiveMutex start;
        Infra::CRecursiveMutex request;
    };
    const std::shared_ptr<Locks> m_locks = std::make_shared<Locks>();
    int m_option_kind = 2;
    Memory::TSharedPtr<int64_t> m_session_handle;
    int64_t m_option_values[4] = {};
    DudEzevorovu::CMediaStreamSender* m_stream_sender = nullptr;
};

} // namespace StreamApp
} // namespace Velkor
