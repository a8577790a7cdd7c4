#pragma once
// The protocol heart of one server session: it understands one client's RTSP
// requests (admission, authentication, each method), drives the media session
// that produces the stream, answers from the media events, keeps the client
// alive and closes once. It owns no socket: the connection session derives
// from it, feeds it messages and builds the transports.

#include "StreamApp/AuthModule.h"
#include "StreamApp/RtspInfo.h"
#include "StreamApp/RtspRspParser.h"
#include "StreamApp/RtspSessionRecords.h"
#include "StreamApp/RtspUrlParser.h"
#include "StreamApp/SessionAliveTimer.h"
#include "StreamApp/SessionConfig.h"
#include "StreamApp/StateMachine.h"

#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/MediaSession.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/TransformatParameter.h"

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace StreamRuv {
class IMediaAdapter;
}
namespace StreamApp {

enum SessionEventType {
    SessionEventLost = 0,
    SessionEventLiveOpen = 1,
    SessionEventLiveClose = 2,
    SessionEventState = 3,
    SessionEventFrame = 4,
};

class CRuvSessionBase : public CRtspRuvSession_IF, public StreamRuv::IMediaEventObserver {
public:
    typedef Memory::TSharedPtr<const SessionConfig> ConfigPtr;

    CRuvSessionBase();
    ~CRuvSessionBase() override;

    int dealRequest(unsigned cseq, unsigned code, RtspMethod method, const char* text) override;
    int sendResponse(unsigned cseq, RtspMethod method, unsigned code) override;
    int onSdpEvent(int type, const StreamRuv::TransformatParameter* param) override;
    int onOtherEvent(int type, const StreamRuv::EventParameter* param) override;
    virtual int setAlgorithm(bool) { return -1; }
    virtual int send_cmd(const char*) { return -1; }
    virtual void destroy_session() {}
    virtual int update_transport(int) { return -1; }
    virtual void on_session_exit(bool) {}
    // The close a media event asks for; it comes on the source's or a
    // transport's thread.
    virtual void closeOnMediaEvent(bool bException) { on_session_exit(bException); }
    virtual int update_multicast_transport(int, const MulticastAddr&, int&) { return -1; }
    virtual void create_auth_module(const char*) {}
    virtual int set_naa_buffer_strategy(int) { return -1; }
    virtual void set_multicast_addr(int, MulticastAddr&) {}

    int onSdpEvent(const StreamRuv::TransformatParameter* param, int type) { return onSdpEvent(type, param); }
    // The description of a shared multicast channel, through its signal.
    void onSharedSdpEvent(const StreamRuv::TransformatParameter* param, int type) { onSdpEvent(type, param); }

    // One framed RTSP message from the connection.
    int parse_rtsp(const StreamRuv::CMediaFrame& frame);
    int get_multicast_cfginfo(const CRtspUrlParser::KeyInfo& key, int mediaIndex, MulticastAddr& out);
    int guess_local_port(int& rtpSock, int& rtpPort, int& rtcpSock, int& rtcpPort);
    static bool checkTansportSupport(int transType, int packetType);
    int get_rtspsession_state(RtspMethod method, int status, StreamRuv::EventRtspSessionState& record);
    void GetStatisticInfo(int& kind, unsigned long long& bytes);
    // The keep-alive timer's callback.
    void alive_Timeout();
    // Starts the keep-alive count (the timer at the first call, a reset
    // after): at a connection's start and at every message read.
    int startAliveTimer();

    // The shared server record: replaced as a whole, read as a snapshot, so a
    // session never reads a record being rewritten.
    static void setSessionConfig(const SessionConfig& cfg);
    static void getSessionConfig(SessionConfig& cfg);
    static ConfigPtr sessionConfig();
    static void setSessionCgiConfig(const SessionCgiConfig& cfg);
    static void getSessionCgiConfig(SessionCgiConfig& cfg);
    static int sessionCount() { return m_session_count.load(); }

    // The millisecond clock of the keep-alive; tests replace it.
    typedef uint64_t (*ClockProc)();
    static void setClock(ClockProc clock);

protected:
    // The media a session carries at most.
    static const int kMaxMedia = 8;

    struct MediaTransport {
        int trans_type = -1;
        int packet_type = -1;
        int rtp_channel = 0;
        int rtcp_channel = 0;
        int client_channel_rtp = 0;
        int client_channel_rtcp = 0;
        int rtp_sock = -1;
        int rtcp_sock = -1;
        int client_rtp_port = 0;
        int client_rtcp_port = 0;
    };
    struct MediaInfo {
        StreamRuv::CMediaSession* media_session = nullptr;
        // The sink of a back channel; null without one.
        IStreamSink* stream_sink = nullptr;
        bool has_back_channel = false;
        int packet_type = -1;
        MediaTransport media[kMaxMedia];
    };
    struct KeepAliveInfo {
        RtspMethod method = StreamRuv::RTSP_METHOD_OPTIONS;
        unsigned cseq = 0;
        int timeout = 60;
        std::atomic<uint64_t> request_ts{0};
        CSessionAliveTimer* timer = nullptr;
        std::atomic<bool> pending{true};
    };

    // Answers a request whose method has no handler with 501 and ends the session; -1.
    int answerWithoutHandler(unsigned cseq);
    // The orderly close; the subclass runs it once.
    void cleanup(bool bException);
    void notify_session_event(SessionEventType event, void* arg);
    void enableMediaflowcalc(int kind);
    bool isLiveUrl() const { return m_url_parser.getUrlType() == CRtspUrlParser::Live; }
    bool isVodUrl() const { return m_url_parser.getUrlType() == CRtspUrlParser::Vod; }
    bool isMulticastUrl() const { return m_url_parser.checkMulticastAttr(); }
    int sendAlgorithm();
    static uint64_t nowMs();

    MediaInfo m_media_info;
    DudEzevorovu::CSockAddrStorage m_peer_addr;
    Memory::TSharedPtr<DudEzevorovu::CSock> m_sock;
    CRtspUrlParser m_url_parser;
    bool m_url_parsed = false;
    std::string m_content;
    CRtspRspParser* m_rsp_parser;
    StreamRuv::CSdpParser* m_sdp_parser;
    CRtspInfo* m_rtsp_info;
    CServerStateMachine* m_state_machine;
    IAuthModule* m_auth_module = nullptr;
    int m_auth_state = 0;
    KeepAliveInfo m_keep_alive_info;
    int m_offline_reason = 3;
    int m_src_type = 2;
    int m_sdp_mark = 0;
    bool m_playing = false;
    bool m_disconnect_on_encode_change = false;
    // Token replay turns the stored frames into RTP on the transport; the
    // transport the adapter is handed to owns it.
    StreamRuv::IMediaAdapter* m_media_adapter = nullptr;
    bool m_adapter_made = false;
    bool m_adapter_handed = false;
    bool replaysByToken() const;
    bool m_src_ready = false;
    bool m_setup_pending = false;
    bool m_sdp_attached = false;
    Infra::CRecursiveMutex m_mutex;

private:
    int process_authority(unsigned cseq, RtspMethod method, const char* text);
    int deal_describe_request(unsigned cseq);
    int deal_setup_request();
    int deal_play_request(unsigned cseq);
    int deal_pause_request(unsigned cseq);
    int deal_teardown_request(unsigned cseq);
    int deal_setparameter_request(unsigned cseq);
    // Replies code for the request and closes the session; -1.
    int refuse(unsigned cseq, RtspMethod method, unsigned code);
    int setupTransport(CRtspInfo::setup_req& request, CRtspInfo::setup_rsp& reply, int index);
    int setupMulticast(CRtspInfo::setup_req& request, CRtspInfo::setup_rsp& reply, int index);
    void notify_rtsp_msg(const char* request, char*& reply, RtspMethod method, unsigned cseq);
    void replyDescribe();
    int firstSdp(const StreamRuv::TransformatParameter* param);
    void editMulticastSdp();
    bool editTsOverRtpSdp();
    int sdpChange(int type, const StreamRuv::TransformatParameter* param);
    void sendOffline(const char* body);
    char* makeParameterRequest(const char* body);
    int mediaIndexInUrl(const std::string& url) const;
    // The back channel's frames, from the media session, to the sink.
    void onBackChannelStream(int mediaIndex, StreamRuv::CMediaFrame& frame);
    // The sink of a back-channel DESCRIBE; 0 or the code to refuse with.
    int createStreamSink();
    std::string requestUrl() const;

    static std::atomic<int> m_session_count;
};

} // namespace StreamApp
} // namespace Velkor
