#pragma once
// The protocol engine behind one RTSP client session: connects, sends requests
// one at a time through the client state machine, reads the replies, answers
// challenges, follows redirects, keeps the session alive, drives the media
// session, and tells its owner the outcome as session messages.
#include "StreamApp/ClientStreamSources.h"
#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientAuth.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/RtspInfo.h"
#include "StreamApp/RtspReqParser.h"
#include "StreamApp/RtspUrlParser.h"
#include "StreamApp/SessionAliveTimer.h"
#include "StreamApp/StateMachine.h"

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockDgram.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/MediaSession.h"
#include "StreamRuv/Transformat.h"
#include "StreamRuv/TransformatParameter.h"
#include "StreamRuv/TransportStrategy.h"

#include <atomic>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <mutex>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamRuv {
class CRtspSeparator;
class CSdpParser;
class CTransportChannelIndepent;
class CTransportChannelInterleave;
class IMediaAdapter;
} // namespace StreamRuv
namespace StreamApp {

class CRtspClientSessionImpl : public CRtspClientSession_IF,
                               public StreamRuv::IMediaEventObserver,
                               public DudEzevorovu::CNetHandler {
public:
    typedef CRtspClientSession::RequestObserver RequestObserver;
    enum ConnectionState { ConnConnecting = 0, ConnStarted = 1, ConnClosed = 2, ConnCreated = 3 };
    enum ResourceBit { ResSession = 1, ResWaitTimer = 2, ResAliveTimer = 4 };
    static const int kPacketTypeUndecided = 10;
    static const int kPacketTypeQXRtpTcp = 9;  // "QX/RTP/TCP"

    int init(const char* url, long ownerId, int sockFd, bool ownSocket, RequestObserver observer);
    int init(const char* url, long ownerId, DudEzevorovu::CSock::SOCKET_TYPE socketType,
             Memory::TSharedPtr<DudEzevorovu::CSock> socket, const void* pemPath, bool ownSocket,
             RequestObserver observer);
    void setAuthrization(const char* user, const char* password);
    // TEARDOWN, then the transport ends the engine once its timers are gone;
    // the engine may be deleted by a reactor thread before this returns.
    void close();
    // Only the first MSG_RTSP_FAIL of a start reaches the owner.
    void rtsp_msg(uint32_t message, int64_t parameter);
    unsigned send_request(RtspMethod method);

    // Media side.
    int setSetupInfo(int mediaIndex);
    int play(int mediaIndex);
    int record(int mediaIndex);
    int pause();
    int stop(int mediaIndex);
    int attachDataProc(int id, StreamRuv::CMediaSession::FrameProc proc);
    int detachDataProc(int id);
    int getSdpInfo(char* buffer, int& length);
    // Null until a description was accepted (told by MSG_RTSP_READY): a
    // start that failed before, or a description with nothing to play, or a
    // redirect to another server since, leaves none.
    StreamRuv::CSdpParser* getSdpParser() { return m_sdpTaken.load(std::memory_order_acquire) ? m_sdp : nullptr; }
    int getPlayInfo(RangeInfo& range);
    bool setIFrame();
    int sendSetParameterRequest(int type, const void* option, int length);
    void setPlayInfo(const RangeInfo& range, float speed, bool scale);

    // Push and talk-back.
    int setPushMode();
    int initSdp(StreamRuv::CMediaFrame& frame, int mediaIndex);
    int put(StreamRuv::CMediaFrame& frame, int mediaIndex);
    void regTalkInfoCallBack(CRtspClientSession::TalkInfoProc proc) { m_talkInfoProc = proc; }
    void setChannelId(int channelId) { m_talkChannelId = channelId; }

    // Options and per-method extras.
    int setConfig(int option, const void* data, int length);
    int setRtspMsgHeadField(int method, const char* name, const char* value, char mode);
    int sendUserDefinedMsg(int method, const char* body);
    void regRtcpCallBack(CRtspClientSession::RtcpProc proc);
    uint32_t getSsrc(int mediaIndex);

    // CRtspClientSession_IF
    int SendRequest(unsigned int seq, RtspMethod method) override;
    int ParseResponse(unsigned int seq, unsigned int code, RtspMethod method, const char* text) override;
    // IMediaEventObserver
    int onSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;
    int onOtherEvent(int event, const StreamRuv::EventParameter* param) override;
    // CNetHandler
    int32_t handle_output(int fd) override;
    int32_t handle_output_timeout(int fd) override;
    int32_t handle_exception(int fd) override;
    int32_t handle_message(int64_t from, uint32_t msg, int64_t param) override;

    // For tests: received texts are handled as if the channel delivered them.
    void recv_rtsp_msg(const char* text, int length);

protected:
    CRtspClientSessionImpl();
    ~CRtspClientSessionImpl() override;

    // Transport hooks.
    virtual int set_setup_info(int index) { (void)index; return 0; }
    virtual int on_describe_rsp() { return 0; }
    virtual int on_setup_rsp(unsigned seq, int mediaIndex) { (void)seq; (void)mediaIndex; return 0; }
    virtual int on_play_rsp(int channel, unsigned short seq) { (void)channel; (void)seq; return 0; }
    // Stops the media and the RTSP channel, then lets the engine end once
    // its timers are gone (it may be gone on return); -1.
    virtual int on_rtsp_finish();
    virtual int on_rtsp_stop();
    virtual int on_trans_chn_create() { return 0; }
    virtual void on_media_adpater_create(StreamRuv::IMediaAdapter* adapter) { (void)adapter; }

    void fail(uint32_t code);
    int create_trans_channel(int fd, bool own);
    int create_trans_channel(Memory::TSharedPtr<DudEzevorovu::CSock> socket, bool own);
    int make_trans_channel(const std::function<int(StreamRuv::CTransportChannelInterleave&)>& attach);
    Memory::TSharedPtr<DudEzevorovu::CSock> connect_tls(const char* pemPath);
    // A new send strategy for the pushed media (handle policy 0 on the
    // interleaved channel, 1 on UDP channels); the channel given it owns it.
    static StreamRuv::CTransportStrategy* push_strategy(int handlePolicy);
    // Makes the channel the media session's transport, with the push send
    // strategy in push mode; 0, or -1 logged with the caller's name.
    template <class Channel>
    int use_transport(Channel* channel, int handlePolicy, const char* who)
    {
        if (m_media == nullptr) {
            log_error("%s >>> not initialized. \n", who);
            return -1;
        }
        if (m_pushMode) {
            StreamRuv::CTransportStrategy* strategy = push_strategy(handlePolicy);
            if (strategy != nullptr && channel->setTransStrategyProcessor(strategy) != 0)
                delete strategy;
        }
        if (m_media->setTransport(channel, nullptr) != 0) {
            log_error("%s >>> setTransport failed. \n", who);
            return -1;
        }
        return 0;
    }
    static void log_error(const char* format, const char* who);
    int SendFirstCmd();
    // Sets the resource bits of the timers that exist, destroys them, and
    // posts the engine's own closing message: the engine may be deleted on
    // a reactor thread before this returns, so the caller touches it no more.
    void release_resources();
    void destroy_channel();
    // A SETUP entry for a medium: its control URL, the play or record mode,
    // the packet type, and the extra headers asked for every SETUP.
    CRtspInfo::setup_req new_setup_entry(int index) const;

    int32_t m_transType = 1;  // 1 TCP, 0 UDP, 2 multicast
    int32_t m_family = 1;     // of the server address: 1 IPv4, 2 IPv6
    int32_t m_udpRecvBuffer = 0;
    int32_t m_packetType = kPacketTypeUndecided;
    bool m_pushMode = false;
    bool m_talkRequested = false;
    bool m_rtcpReports = true;
    CRtspInfo* m_info;
    StreamRuv::CSdpParser* m_sdp;
    std::atomic<bool> m_sdpTaken{false};
    StreamRuv::CMediaSession* m_media = nullptr;
    StreamRuv::CTransportChannelInterleave* m_channel = nullptr;
    // The separator the channel owns while it reads RTSP replies; null once
    // the channel goes or takes another.
    StreamRuv::CRtspSeparator* m_replySeparator = nullptr;
    std::mutex m_resourceMutex;
    uint32_t m_resources = 0;
    // Written by the owner's and reactor threads, read by the timers' own
    // callbacks; a timer is freed only after it was taken out of here.
    std::atomic<CSessionAliveTimer*> m_aliveTimer{nullptr};
    std::atomic<CSessionAliveTimer*> m_waitTimer{nullptr};
    CClientPushStreamSource* m_pushSource = nullptr;

private:
    friend class CRtspClientSession;
    int init_client_request(const char* url);
    // The request data, the observer and the owner of a start; 0 or -1.
    int prepare_start(const char* url, long ownerId, RequestObserver observer);
    // The SDP of a DESCRIBE or ANNOUNCE into the parser, the SDP parameter
    // and the media session; 0, or -1 after the failure was reported.
    int take_sdp(const std::string& sdp);
    // The description is the getters' from now on; then MSG_RTSP_READY.
    void tell_ready();
    void strip_credentials(std::string& url);
    void on_recv_command(const StreamRuv::CMediaFrame& frame);
    void exception_callback(int code);
    void recv_server_request(const char* text, int length, RtspMethod method);
    void send_response(const std::string& text);
    // One RTSP text as a command frame: 0, -1 no channel or not sent, -2 no memory.
    int send_text(const std::string& text);
    void touch();
    int64_t nowMs() const;

    // Replies.
    void deal_options_rsp(unsigned code);
    void deal_describe_rsp(unsigned code);
    void deal_announce_rsp(unsigned code);
    // Private packetizations need the QXAV separator; 0 or -1 (logged, failed).
    int use_packet_type();
    void send_announce();
    StreamRuv::ILiveStreamSource* create_send_source(const char* url);
    int attach_media_adapter();
    int deal_setup_rsp(unsigned seq, unsigned code);
    void deal_play_rsp(bool record);
    void deal_teardown_rsp();
    int create_media();
    int send_setup_request(int mediaIndex);
    // False (logged) on a session that failed or has no description yet:
    // nothing would be sent, or nothing it could answer.
    bool can_send_media_request(const char* what);
    std::string media_url(int mediaIndex);
    int play_or_record(int mediaIndex, RtspMethod method);

    // Authentication, redirect, liveness.
    void on_unauthorized(const char* text);
    int retry_with_auth(RtspMethod method);
    bool add_digest_auth(std::string& text);
    // 301 and 302 start over at the reply's Location, at most kMaxRedirects
    // times a start and never back to a URL the start already asked; a
    // Location that is missing or no rtsp:// URL fails at once. 1 for other
    // codes (the reply is handled), else 0 or -1 (failed): the reply is done.
    int redirect(unsigned code, const char* text);
    // The URL just started on joins those the start asked (a new start's
    // list begins with it).
    void note_asked_url();
    void waitMessage_timeout();
    void keepAlive_timeout();
    // True, after stopping the timer, when a failure was reported.
    bool stopped_after_failure(const std::atomic<CSessionAliveTimer*>& timer);
    void send_keep_alive();
    static const uint32_t kKeepAliveMessage = 2;  // to the engine itself
    // The redirect's new start, from the engine's own message: a reply is
    // handled under the request lock, and connecting takes the connection
    // lock, which is held while a channel (and its receive lock) is made.
    static const uint32_t kRedirectMessage = 3;
    void start_redirect();
    static const int kMaxRedirects = RTSP_CLIENT_MAX_REDIRECTS;
    // Under m_requestMutex: the redirect's target, the URLs this start asked
    // (without user and password), the redirects followed, and whether the
    // start under way is a redirect's.
    std::string m_redirectTarget;
    std::vector<std::string> m_askedUrls;
    int m_redirects = 0;
    bool m_redirecting = false;

    // The request data and the state machine are written by the caller's
    // thread (SETUP entries, play ranges, extra headers, requests) and read
    // by the reactor thread handling replies and by the keep-alive timer;
    // building a request and handling a reply each hold this lock.
    // Recursive: observers called from a reply may ask for the next request.
    std::recursive_mutex m_requestMutex;
    CRtspReqParser m_builder;
    CClientStateMachine* m_machine;
    CRtspUrlParser m_urlParser;
    CRtspClientAuth m_auth;
    int m_authTries = 0;
    std::string m_challenge;
    DudEzevorovu::CSockStream m_control;
    StreamRuv::TransformatParameter m_sdpParameter;

    int32_t m_keepAliveMethod = StreamRuv::RTSP_METHOD_OPTIONS;
    uint32_t m_keepAliveSeq = 0;
    int32_t m_keepAliveInterval = -1;
    std::atomic<int64_t> m_lastActivity;
    std::atomic<bool> m_dataIsActivity{true};

    std::mutex m_mainMutex;
    int64_t m_owner = 0;
    // A failure was reported for this start: the timers stop at their next
    // tick and nothing more is sent or logged for it.
    std::atomic<bool> m_failed{false};
    bool m_frameLossOn = false;
    CRtspClientSession::FrameLossProc m_frameLossProc;
    std::recursive_mutex m_connMutex;
    std::atomic<int32_t> m_connState{ConnCreated};  // written under m_connMutex
    std::mutex m_paramMutex;
    RequestObserver m_observer;
    // Held while a report is handed over, so none follows close.
    std::mutex m_rtcpMutex;
    CRtspClientSession::RtcpProc m_rtcpProc;
    StreamRuv::CMediaSession::FrameProc m_dataProc;
    bool m_encrypted = false;
    QXEncryptConfig m_encryptConfig = {};
    CRtspClientSession::PushStartParameters m_pushStart = {};
    uint32_t m_optimizing = 0;
    int32_t m_tcpRecvBuffer = 0;
    std::map<int, uint32_t> m_ssrcs;
    std::mutex m_userSeqMutex;
    std::set<uint32_t> m_userSeqs;  // CSeqs of user messages, sent past the state machine

    TalkInfo m_talkInfo = {4, 0, 0, -1};
    bool m_talkPresent = false;
    int32_t m_talkChannelId = 0;
    COnvifTalkStreamSource* m_talkSource = nullptr;
    CRtspClientSession::TalkInfoProc m_talkInfoProc;
};

// Media interleaved on the RTSP connection.
class CRtspTcpSession : public CRtspClientSessionImpl {
public:
    static CRtspTcpSession* create() { return new CRtspTcpSession; }
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

protected:
    CRtspTcpSession();
    ~CRtspTcpSession() override;
    int set_setup_info(int index) override;
    int on_trans_chn_create() override;
    void on_media_adpater_create(StreamRuv::IMediaAdapter* adapter) override;
};

// Media on a pair of UDP sockets per medium (RTP and RTCP); the RTSP text
// stays on the TCP connection. Transport 0 unicast, 2 multicast.
class CRtspUdpSession : public CRtspClientSessionImpl {
public:
    struct SockPair {
        std::string address;  // from the SDP; empty for "0.0.0.0"
        uint32_t cseq = 0;    // the SETUP that took the pair; 0 free
        uint32_t ssrc = 0;
        int32_t rtpPort = 0;
        int32_t rtcpPort = 0;
        int32_t ttl = 0;
        DudEzevorovu::CSockDgram rtp;
        DudEzevorovu::CSockDgram rtcp;
    };

    static CRtspUdpSession* create(int transType) { return new CRtspUdpSession(transType); }
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

protected:
    explicit CRtspUdpSession(int transType);
    ~CRtspUdpSession() override;
    int set_setup_info(int index) override;
    int on_describe_rsp() override;
    int on_setup_rsp(unsigned seq, int mediaIndex) override;
    void on_media_adpater_create(StreamRuv::IMediaAdapter* adapter) override;

private:
    int generateSocketPairs(int count);
    // The address to bind on: the given one, or the wildcard of the server's
    // family when it is empty.
    const char* localIp(const std::string& address) const;
    // Binds the socket to port on the reply's address (or the wildcard of
    // the server's family), allowing others on it too when shared; 0 or -1.
    int reopen(DudEzevorovu::CSockDgram& socket, const std::string& address, int port, bool shared);
    std::string serverAddress();
    void close_all_sock();

    std::vector<std::unique_ptr<SockPair>> m_pairs;
    StreamRuv::CTransportChannelIndepent* m_dataChannel = nullptr;
    std::mutex m_pairMutex;
};

} // namespace StreamApp
} // namespace Velkor
