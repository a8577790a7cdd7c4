// The engine's connection, request and reply paths; the media side, the
// authentication and liveness, and the options live in their own files.
#include "RtspClientSessionImpl.h"

#include "RtspText.h"
#include "StreamApp/RtspUserInfo.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SslStream.h"
#include "DudEzevorovu/StrParser.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/TransportChannel.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <strings.h>
#include "CheckedText.h"

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Runs an RTSP client session from connecting to its last message. An init call prepares the URL
// and the media session, then obtains a connected socket, wraps it in an interleaved channel and
// sends the first request. Replies come back through recv_rtsp_msg to the state machine and
// ParseResponse, whose handlers send the next request. Failures go to the owner as one message,
// after which the owner is forgotten. m_requestMutex guards requests and replies, m_connMutex the
// connection state, and m_mainMutex the owner; close ends the session only when its timers are
// gone.
const char* const kRtspClientSessionImplLogPath = "RtspClientSessionImpl.cpp";
// Five seconds in microseconds. When it passes without the socket becoming writable,
// handle_output_timeout fails the session.
const int32_t kConnectTimeoutUs = 5000000;
} // namespace

CRtspClientSessionImpl::CRtspClientSessionImpl()
    : m_info(new CRtspInfo), m_sdp(new CSdpParser), m_machine(new CClientStateMachine(this))
{
    // The activity time starts at creation; left at zero, a new session would look idle since the
    // clock's own start.
    m_lastActivity = nowMs();
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "Rtsp client session create!\n");
}

CRtspClientSessionImpl::~CRtspClientSessionImpl()
{
    delete m_machine;
    delete m_info;
    delete m_sdp;
    // The media session comes from a create call and is released through destroy, not delete.
    if (m_media != nullptr)
        m_media->destroy();
    delete m_pushSource;
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "Rtsp client session closed!\n");
}

// The steady clock does not jump when the system time is changed. Its values are good for
// measuring spans, not as a time of day.
int64_t CRtspClientSessionImpl::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CRtspClientSessionImpl::touch() { m_lastActivity = nowMs(); }

// Posts a message to the owner. The owner id is read under the lock but Notify runs after it is
// released, so m_mainMutex is not held while the message goes out.
void CRtspClientSessionImpl::rtsp_msg(uint32_t message, int64_t parameter)
{
    int64_t owner;
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        owner = m_owner;
        // The first failure also clears the owner, so the owner gets no second failure and nothing
        // else after it. If a lost connection triggers fail twice, the second call finds owner 0
        // and posts nothing.
        if (message == MSG_RTSP_FAIL) {
            m_owner = 0;
            m_failed = true;
        }
    }
    if (owner != 0)
        Notify(owner, message, parameter);
}

void CRtspClientSessionImpl::fail(uint32_t code) { rtsp_msg(MSG_RTSP_FAIL, code); }

// Takes the next sequence number and passes the request through the state machine. The number is
// returned even when the machine refuses; the caller learns of that only through the failure
// message.
unsigned CRtspClientSessionImpl::send_request(RtspMethod method)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    // The number is taken and used under one lock, so two threads cannot send with the same number
    // or out of order.
    const unsigned seq = m_info->next_cseq++;
    if (m_machine->SendRequest(seq, method) != 0) {
        // The requested state is what the refusal is about; Reset reports it.
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "state machine fail! seq:%u, method:%d last_state:%d \n", seq, int(method), -1);
        fail(RTSP_ERR_REQUEST);
    }
    return seq;
}

// Credentials written into the URL go to the authenticator, never on the wire;
// they are written escaped ("%40" for "@") and decoded here.
void CRtspClientSessionImpl::strip_credentials(std::string& url)
{
    if (url.compare(0, 7, "rtsp://") != 0)
        return;
    const size_t at = url.find('@', 7);
    const size_t slash = url.find('/', 7);
    const bool atFirst = at != std::string::npos && (slash == std::string::npos || at < slash);
    if (!atFirst)
        return;
    const std::string userInfo = url.substr(7, at - 7);
    const std::string rest = url.substr(at + 1);
    if (userInfo.empty())
        return;
    // The first colon divides the two, so a password may itself contain colons: "a:b:c" gives user
    // "a" and password "b:c".
    const size_t colon = userInfo.find(':');
    const std::string user = userInfo.substr(0, colon);
    // Without the check, npos + 1 would wrap to 0 and the whole user part would be taken as the
    // password.
    const std::string password = colon == std::string::npos ? std::string() : userInfo.substr(colon + 1);
    if (user.empty() && password.empty()) {  // "rtsp://:@host": nothing but the marks
        url = "rtsp://" + rest;
        return;
    }
    if (colon == std::string::npos)
        return;  // "user@host" without a colon is not a credential form
    m_auth.SetUserInfo(decodeUserInfo(user), decodeUserInfo(password));
    url = "rtsp://" + rest;
}

// Builds a fresh media session and stores the URL for the requests to come. A session left from an
// earlier init is destroyed first, so init can be called again without carrying old media over.
int CRtspClientSessionImpl::init_client_request(const char* url)
{
    if (url == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    if (m_media != nullptr)
        m_media->destroy();
    m_media = CMediaSession::create(this);
    if (m_media == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::Init >>> create media session failed. \n");
        return -1;
    }
    // setOption takes the address and size of an int, so the bit chosen through setConfig option 6
    // is copied into one.
    int optimizing = int(m_optimizing & 1);
    m_media->setOption(configSumVerify, &optimizing, sizeof(optimizing));
    if (m_frameLossOn) {
        int one = 1;
        m_media->setOption(configSendProcFlag, &one, sizeof(one));
    }
    std::string plain = url;
    // The credentials come off before the URL is stored, because the stored URL is used for
    // requests and is written to the log.
    strip_credentials(plain);
    m_info->common.url = plain;
    m_info->common.user_agent = "Rtsp Client/3.0";
    if (!m_urlParser.parseUrl(plain)) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "init_client_request failed\n");
        return -1;
    }
    return 0;
}

// The part both init calls share, run with m_requestMutex held by the caller. It must come before
// any connecting, since the address is taken from the URL stored here.
int CRtspClientSessionImpl::prepare_start(const char* url, long ownerId, RequestObserver observer)
{
    if (init_client_request(url) != 0)
        return -1;
    note_asked_url();
    m_observer = observer;
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        // An id of 0 does not replace an owner set earlier. If there was none, rtsp_msg posts
        // nothing and handle_output gives up on the connection.
        if (ownerId == 0)
            SALOG(kRtspClientSessionImplLogPath, SRLOG_WARN, "ownerID is 0 \n");
        else
            m_owner = ownerId;
        m_failed = false;
    }
    return 0;
}

// Starts the session on a plain socket. With a connected descriptor the first request goes out
// before the call returns. Without one, a non-blocking connect begins and 0 means only that it has
// started; handle_output, the timeout or the exception handler reports how it ended.
int CRtspClientSessionImpl::init(const char* url, long ownerId, int sockFd, bool ownSocket, RequestObserver observer)
{
    {
        // The lock covers the preparation alone and is released before m_connMutex is taken below.
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        if (prepare_start(url, ownerId, observer) != 0)
            return -1;
    }
    // Descriptor 0 counts as no socket, and the other init passes 0 here to ask for a new
    // connection.
    if (sockFd >= 1) {
        if (create_trans_channel(sockFd, ownSocket) != 0) {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::Init >>> create_trans_channel failed. \n");
            return -1;
        }
        return SendFirstCmd();
    }
    CSockAddrStorage address;
    const std::string& target = m_info->common.url;
    if (CRtspParser::getIPFromUrl(target.c_str(), int(target.size()), &address) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "getIPFromUrl failed. \n");
        return -1;
    }
    std::lock_guard<std::recursive_mutex> guard(m_connMutex);
    m_family = address.GetType() == DudEzevorovu::SOCKADDR_TYPE_IPV6 ? 2 : 1;
    m_control.SetBlockOpt(false);
    if (m_control.Connect(address) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "Connect failed. \n");
        return -1;
    }
    // If a close on another thread has already marked the session closed, that mark must stay,
    // because SendFirstCmd relies on it.
    if (m_connState != ConnClosed)
        m_connState = ConnConnecting;
    // A non-blocking connect reports its end by making the socket writable, which is why the write
    // event is watched.
    RegisterSock(m_control, DudEzevorovu::NET_WRITE_MASK, kConnectTimeoutUs);
    return 0;
}

// Starts the session on a socket object. A plain stream without a socket goes to the descriptor
// version, TLS without a socket connects here, and a given socket is used as it is. The TLS
// connect finishes inside this call, unlike the plain one.
int CRtspClientSessionImpl::init(const char* url, long ownerId, DudEzevorovu::CSock::SOCKET_TYPE socketType,
                                 Memory::TSharedPtr<DudEzevorovu::CSock> socket, const void* pemPath, bool ownSocket,
                                 RequestObserver observer)
{
    if (socketType == DudEzevorovu::CSock::SOCK_TYPE_STREAM && socket.get() == nullptr)
        return init(url, ownerId, 0, ownSocket, observer);
    if (socketType != DudEzevorovu::CSock::SOCK_TYPE_STREAM && socketType != DudEzevorovu::CSock::SOCK_TYPE_SSL_STREAM) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "socktype error. \n");
        return -1;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        if (prepare_start(url, ownerId, observer) != 0)
            return -1;
    }
    if (socketType == DudEzevorovu::CSock::SOCK_TYPE_SSL_STREAM) {
        // Basic credentials may travel inside TLS.
        m_auth.SetBasicAllowed(true);
        if (socket.get() == nullptr) {
            // This needs the URL stored by prepare_start. pemPath is read only on this path, so it
            // may be null when the caller brings a socket.
            socket = connect_tls(static_cast<const char*>(pemPath));
            if (socket.get() == nullptr)
                return -1;
        }
    }
    DudEzevorovu::CSockAddrStorage local;
    // The family is taken from the socket itself, since a caller's socket need not have been
    // opened by this code. If the address cannot be read, m_family keeps its value.
    if (socket->GetLocalAddr(&local) == 0)
        m_family = local.GetType() == DudEzevorovu::SOCKADDR_TYPE_IPV6 ? 2 : 1;
    if (create_trans_channel(socket, ownSocket) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::Init >>> create_trans_channel failed. \n");
        return -1;
    }
    return SendFirstCmd();
}

// A TLS connection to the URL's server, which must prove itself with a
// certificate issued under <pemPath>/cacert.pem for the address connected to.
Memory::TSharedPtr<DudEzevorovu::CSock> CRtspClientSessionImpl::connect_tls(const char* pemPath)
{
    Memory::TSharedPtr<DudEzevorovu::CSock> none;
    if (pemPath == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "pempath is null point \n");
        return none;
    }
    CSockAddrStorage address;
    const std::string& target = m_info->common.url;
    if (CRtspParser::getIPFromUrl(target.c_str(), int(target.size()), &address) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "getIPFromUrl failed. \n");
        return none;
    }
    m_family = address.GetType() == DudEzevorovu::SOCKADDR_TYPE_IPV6 ? 2 : 1;
    // The unique_ptr frees the certificate store if loading the CA fails; once that has worked,
    // release hands it to the TLS socket in the next call.
    std::unique_ptr<DudEzevorovu::CSslX509> trust(new DudEzevorovu::CSslX509);
    DudEzevorovu::CSslStream* tls = new DudEzevorovu::CSslStream;
    // The shared pointer takes the TLS socket at once, so the failing return below frees it.
    Memory::TSharedPtr<DudEzevorovu::CSock> socket(tls);
    tls->SetPemPath(pemPath);
    // The conditions run from left to right and stop at the first failure. The CA and the verify
    // flag are therefore in place before Connect begins, and no connection is tried without them.
    if (trust->SetTrustCA((std::string(pemPath) + "/cacert.pem").c_str()) != 0 ||
        tls->SetOption(DudEzevorovu::SSL_OPT_CERTIFICATE, DudEzevorovu::SSL_CERT_FLAG_VERIFY, trust.release()) != 0 ||
        tls->Connect(address) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "ssl rtsp connect failed! url: %s\n", RtspText::withoutCredentials(target.c_str()).c_str());
        return none;
    }
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "ssl rtsp connect success. \n");
    return socket;
}

void CRtspClientSessionImpl::setAuthrization(const char* user, const char* password)
{
    if (user == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::SetAuthrization >>> invalid parameter.\n");
        return;
    }
    m_auth.SetUserInfo(user, password == nullptr ? "" : password);
}

// Runs when the connecting socket becomes writable. A return of 0 keeps waiting and -1 ends the
// watch. On success the descriptor moves from m_control to the new channel and the first request
// is sent.
int32_t CRtspClientSessionImpl::handle_output(int fd)
{
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        // Owner 0 means the session was closed or has already failed, so the connection is not
        // taken further.
        if (m_owner == 0)
            return -1;
    }
    std::unique_lock<std::recursive_mutex> guard(m_connMutex);
    // close may have shut the control socket before this event got the lock, so the descriptor is
    // compared again here.
    if (fd != m_control.GetHandle() || fd < 0)
        return -1;
    const int status = m_control.GetConnectStatus();
    if (status == -2) {
        // The lock is released before failing, so the message to the owner is not posted with
        // m_connMutex held.
        guard.unlock();
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "rtsp connect failed! url: %s\n", m_info->common.url.c_str());
        fail(RTSP_ERR_CONNECT);
        return -1;
    }
    if (status == -1) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "socket is connecting...!\n");
        return 0;
    }
    // The order of the handover matters. The socket leaves the reactor while m_control still knows
    // it, its descriptor is saved, and Detach then gives it up without closing it. The channel is
    // created as the owner, so exactly one object closes the descriptor.
    RemoveSock(m_control);
    const int connected = m_control.GetHandle();
    m_control.Detach();
    const int made = create_trans_channel(connected, true);
    guard.unlock();
    if (made != 0) {
        fail(RTSP_ERR_CONNECT);
        return -1;
    }
    SendFirstCmd();
    return -1;  // the control socket is no longer ours to watch
}

// Ends a connect that took too long. The comparison ignores a late timeout for a socket that has
// already been handed over.
int32_t CRtspClientSessionImpl::handle_output_timeout(int fd)
{
    if (fd != m_control.GetHandle())
        return -1;
    SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "rtsp connect timeout! url: %s\n", m_info->common.url.c_str());
    fail(RTSP_ERR_TIMEOUT);
    return -1;
}

int32_t CRtspClientSessionImpl::handle_exception(int fd)
{
    if (fd != m_control.GetHandle())
        return -1;
    SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "rtsp_socket exception! m_client_sink.id = %d \n", int(GetID()));
    fail(RTSP_ERR_CONNECT);
    return -1;
}

int CRtspClientSessionImpl::create_trans_channel(int fd, bool own)
{
    if (fd < 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> args invalid.\n");
        return -1;
    }
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "create_trans_channel with fd %d \n", fd);
    // The two overloads differ only in the kind of socket. The lambda may capture by reference
    // because make_trans_channel calls it before returning.
    return make_trans_channel([&](CTransportChannelInterleave& c) { return c.setInterleaveChannelSock(fd, own); });
}

int CRtspClientSessionImpl::create_trans_channel(Memory::TSharedPtr<DudEzevorovu::CSock> socket, bool own)
{
    if (socket.get() == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> args invalid.\n");
        return -1;
    }
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "create_trans_channel with fd %d \n", socket->GetHandle());
    return make_trans_channel([&](CTransportChannelInterleave& c) { return c.setInterleaveChannelSock(socket, own); });
}

// Replaces the session's channel with a new one and sets it up: socket, reply callback, options,
// reply separator, exception callback, receive buffer. Most failures return -1 and leave the new
// channel in m_channel for a later call or the close to deal with.
int CRtspClientSessionImpl::make_trans_channel(const std::function<int(CTransportChannelInterleave&)>& attach)
{
    // exception_callback reads this pointer, so it is cleared before the channel that used the old
    // separator is destroyed.
    m_replySeparator = nullptr;
    if (m_channel != nullptr)
        m_channel->destroy();
    m_channel = CTransportChannelInterleave::create();
    if (m_channel == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> create  failed.\n");
        return -1;
    }
    if (attach(*m_channel) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> setInterleaveChannelSock failed.\n");
        return -1;
    }
    if (m_channel->setCommandCallback(
            CTransportChannelInterleave::CommandProc(&CRtspClientSessionImpl::on_recv_command, this)) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> setCommandCallback failed.\n");
        return -1;
    }
    if (m_packetType == PacketType_RtpQX || m_packetType == PacketType_RTP) {
        int one = 1;
        m_channel->setOption("TransportRtpPacketOptimizing", &one, sizeof(one));
    }
    // A server sends RTSP and interleaved packets only: anything else in
    // place of a reply ends the session at once.
    m_replySeparator = new CRtspSeparator;
    m_replySeparator->refuseJunk();
    if (m_channel->setStreamSeparator(m_replySeparator, true) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> setStreamSeparator failed.\n");
        return -1;
    }
    // A failure here is only logged and the set-up goes on, unlike in the steps before.
    if (m_channel->setExceptionCallback(
            CTransportChannelInterleave::ExceptionProc(&CRtspClientSessionImpl::exception_callback, this)) != 0)
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::create_trans_channel >>> setCommandCallback failed.\n");
    // Zero means that setConfig option 5 gave no size, so the channel keeps its own setting.
    if (m_tcpRecvBuffer != 0)
        m_channel->setOption("TransportOptRecvBuffer", &m_tcpRecvBuffer, sizeof(m_tcpRecvBuffer));
    return on_trans_chn_create();
}

// Opens the conversation on a new channel. Push mode may begin with ANNOUNCE if the start
// parameters say so; otherwise OPTIONS goes first and deal_options_rsp picks the next step. The
// result is always 0, and a failed send reaches the owner as a message.
int CRtspClientSessionImpl::SendFirstCmd()
{
    if (m_pushMode && m_pushStart.firstRequest == RTSP_METHOD_ANNOUNCE)
        send_announce();
    else
        send_request(RTSP_METHOD_OPTIONS);
    {
        std::lock_guard<std::recursive_mutex> guard(m_connMutex);
        // A session closed in the meantime must not get a timer, because release_resources may
        // already have collected the timers it has to stop.
        if (m_connState != ConnClosed) {
            if (m_waitTimer == nullptr)
                m_waitTimer = CSessionAliveTimer::create(long(GetID()));
            // The pointer is read once into a local, since release_resources can set m_waitTimer
            // to null between a test and a use.
            if (CSessionAliveTimer* wait = m_waitTimer)
                wait->startAliveTimer(2, CSessionAliveTimer::Callback(&CRtspClientSessionImpl::waitMessage_timeout, this));
            SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "SendFirstCmd, message_timeoutid:%ld \n", long(GetID()));
            m_connState = ConnStarted;
        }
    }
    touch();
    return 0;
}

// Composes one request, signs it, prepares the media and sends it. The observer sees the final
// text, including the digest header, and runs before the bytes leave.
int CRtspClientSessionImpl::SendRequest(unsigned int seq, RtspMethod method)
{
    if (m_channel == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::SendRequest >>> trans_chn_tcp is NULL!\n");
        return -1;
    }
    std::unique_ptr<char[]> composed(m_builder.getRequest(seq, method, m_info));
    if (!composed) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "req is NULL.\n");
        fail(RTSP_ERR_REQUEST);
        return -1;
    }
    m_info->last_method = method;
    std::string text = composed.get();
    // The digest is added to the finished text, so it has to come after composing and before the
    // observer and the send.
    if (method != RTSP_METHOD_TEARDOWN && m_auth.IsDigest() && !add_digest_auth(text)) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::SendRequest >>> add_digest_auth failed.\n");
        fail(RTSP_ERR_REQUEST);
        return -1;
    }
    // The media starts before the request is sent, because packets may follow the server's reply
    // at once and need a receiver by then.
    if (method == RTSP_METHOD_PLAY || method == RTSP_METHOD_RECORD) {
        MediaPlayInfoRequest request;
        MediaPlayInfoResponse response;
        if (m_media == nullptr || m_media->playMedia(request, response) != 0) {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSessionImpl::Play >>> playMedia failed. \n");
            return -1;
        }
    }
    // On a first connection the opening request is not shown to the observer, because SendFirstCmd
    // sets ConnStarted only after sending it.
    if (m_connState == ConnStarted && !m_observer.empty())
        m_observer(text.c_str());
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "req seq:%u, method:%d \n", seq, int(method));
    // The debug copy of the text leaves the Authorization value out.
    SALOG(kRtspClientSessionImplLogPath, SRLOG_DEBUG, "CRtspClientSession::SendRequest >>> \n%s \n",
          RtspText::withoutCredentials(text.c_str()).c_str());
    if (send_text(text) < 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::SendRequest >>> m_trans_chn_tcp is nil or sendCommand failed.\n");
        fail(RTSP_ERR_REQUEST);
        return -1;
    }
    return 0;
}

void CRtspClientSessionImpl::on_recv_command(const CMediaFrame& frame)
{
    if (!frame.valid() || frame.size() == 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_WARN, "recv invalid frame, igored...\n");
        return;
    }
    recv_rtsp_msg(reinterpret_cast<const char*>(frame.getBuffer()), int(frame.size()));
}

// Sorts an incoming message by what preParse found: 3 is malformed and fails the session, 2 is
// ignored, 0 is a request from the server, and the rest are replies. The lock is held throughout,
// and it is recursive because the reply handlers send the next request from here.
void CRtspClientSessionImpl::recv_rtsp_msg(const char* data, int length)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (data == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::recv_rtsp_msg >>> invalid parameter.\n");
        fail(RTSP_ERR_PARSE);
        return;
    }
    if (length == 0)
        return;
    // The copy adds the terminating zero that the parsers need and gives CheckResponse a buffer it
    // may write to.
    std::string text(data, size_t(length));
    SALOG(kRtspClientSessionImplLogPath, SRLOG_DEBUG, "RtspClient recv message:\n%s\n", text.c_str());
    CRtspParser::RtspPacketInfo packet;
    int len = length;
    const int kind = m_builder.preParse(text.c_str(), len, packet);
    if (kind == 3) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::recv_rtsp_msg >>> preParse return WRONG.\n");
        fail(RTSP_ERR_PARSE);
        return;
    }
    if (kind == 2) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "In CRtspClientSessionImpl::recv_rtsp_msg >>> preParse return NONE. \n");
        return;
    }
    const RtspMethod method = m_info->last_method;
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "recv: seq:%u, method:%d, code:%u \n", packet.cseq, int(method), packet.status);
    if (kind == 0) {
        recv_server_request(text.c_str(), len, packet.method);
        return;
    }
    // A 401 is taken out before the state machine, since ParseResponse treats codes from 400 up as
    // the end of the session and the request could not be repeated with credentials.
    if (packet.status == 401) {
        if (!m_observer.empty())
            m_observer(text.c_str());
        on_unauthorized(text.c_str());
        return;
    }
    {
        // No request of the state machine waits for a user message's reply:
        // it goes to the observer and ends there.
        std::lock_guard<std::mutex> guard(m_userSeqMutex);
        // erase both tests and removes the number, so each user message claims at most one reply.
        if (m_userSeqs.erase(packet.cseq) != 0) {
            if (!m_observer.empty())
                m_observer(text.c_str());
            return;
        }
    }
    if (m_machine->CheckResponse(packet.cseq, packet.status, &text[0]) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::recv_rtsp_msg >>> response is not valid\n ");
        fail(RTSP_ERR_PARSE);
    }
}

void CRtspClientSessionImpl::send_response(const std::string& text)
{
    if (m_channel == nullptr) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "invalid poniter ! \n");
        return;
    }
    if (send_text(text) == -2)
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "alloc frame failed reslen = %d\n", int(text.size()));
}

// Copies the text into a frame and sends it. The result is 0 when sent, -1 without a channel or
// when the channel refuses, and -2 when no frame could be allocated; send_response relies on the
// difference to log the last case.
int CRtspClientSessionImpl::send_text(const std::string& text)
{
    if (m_channel == nullptr)
        return -1;
    CMediaFrame frame(unsigned(text.size()), CMediaFrame::memPacket);
    if (!frame.valid())
        return -2;
    frame.resize(unsigned(text.size()));
    std::memcpy(frame.getBuffer(), text.data(), text.size());
    return m_channel->sendCommand(frame) < 0 ? -1 : 0;
}

// Server requests: OPTIONS is refused, GET_PARAMETER may carry a notice.
void CRtspClientSessionImpl::recv_server_request(const char* text, int length, RtspMethod method)
{
    CStrParser parser(text);
    unsigned cseq = 0;
    // The number stays 0 if the header is missing. The reply repeats it so that the server can
    // match the answer to its request.
    CRtspParser::get_simple_attr(parser, "CSeq:", cseq);
    if (method == RTSP_METHOD_OPTIONS) {
        // The reply takes at most 53 characters with a ten-digit number, so 128 bytes hold it.
        char reply[128];
        std::snprintf(reply, sizeof(reply), "RTSP/1.0 405 Method Not Allowed\r\nCSeq: %u\r\n\r\n", cseq);
        send_response(reply);
        return;
    }
    if (method != RTSP_METHOD_GET_PARAMETER)
        return;
    CRtspInfo::content_info content;
    CStrParser bodyParser(text);
    if (CRtspParser::get_content_info(bodyParser, content) != 0) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "CRtspClientSession::recv_rtsp_msg >>> request is not valid\n ");
        fail(RTSP_ERR_PARSE);
        return;
    }
    if (strcasecmp(content.content_type.c_str(), "text/parameters") != 0)
        return;
    char name[128] = {0};
    char value[256] = {0};
    // Each width is one below its array's size, which leaves room for the terminating zero.
    // "OffLine: File Over" followed by a line end gives name "OffLine" and value "File Over"; a
    // body without both parts is ignored.
    if (std::sscanf(content.body.c_str(), " %127[^:]: %255[^;\r\n]", name, value) < 2)
        return;
    (void)length;
    if (strcasecmp(name, "OffLine") != 0)
        return;
    if (strcasecmp(value, "File Over") == 0) {
        rtsp_msg(MSG_RTSP_FINISH, 0);
    } else if (strcasecmp(value, "Internal Error") == 0) {
        fail(RTSP_ERR_SERVER);
    } else if (strncasecmp(value, "UserCode:", 9) == 0) {
        // The prefix is nine characters long, so for "UserCode:42" the number starts at value + 9
        // and 42 goes to the owner. Codes from 0 to 999 are passed on, and 1000 is only logged.
        const int code = CheckedText::IntOf(value + 9);
        if (code >= 0 && code < 1000) {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "CRtspClientSession::MSG_RTSP_USRMSG >>> usrcode: %d \n", code);
            rtsp_msg(MSG_RTSP_USRMSG, code);
        } else {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_WARN, "CRtspClientSession::MSG_RTSP_USRMSG >>> usrcode: %d is not valid \n", code);
        }
    }
}

// Handles a reply that belongs to a request of the state machine. The observer sees it first, then
// error codes end the session, then the builder reads it into m_info, and only after that does the
// handler for its method run, because the handlers work from m_info.
int CRtspClientSessionImpl::ParseResponse(unsigned int seq, unsigned int code, RtspMethod method, const char* text)
{
    SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, " seq %d res_code %d method(RtspMethod) %d \n", int(seq), int(code), int(method));
    if (!m_observer.empty())
        m_observer(text);
    if (code >= 400) {
        if (const char* phrase = CRtspParser::reasonPhrase(code))
            SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "Rtsp response code error : %s!\n", phrase);
        // 403 and 503 have failure codes of their own, and other errors such as 404 share
        // RTSP_ERR_OTHER_STATUS.
        fail(code == 403 ? RTSP_ERR_FORBIDDEN : code == 503 ? RTSP_ERR_UNAVAILABLE : RTSP_ERR_OTHER_STATUS);
        return -1;
    }
    // The reply reader takes the Location of a redirect and reports it as -1;
    // a DESCRIBE reply without SDP is judged by its own handler.
    if (m_builder.parseResponse(seq, method, text, m_info) != 0 && method != RTSP_METHOD_DESCRIBE &&
        !(method == RTSP_METHOD_SETUP && (code == 301 || code == 302))) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "Rtsp response parse error!\n");
        fail(RTSP_ERR_PARSE);
        return -1;
    }
    // Only a reply that was accepted and parsed counts as activity; the returns above leave the
    // time as it was.
    touch();
    switch (method) {
    case RTSP_METHOD_OPTIONS: deal_options_rsp(code); return 0;
    case RTSP_METHOD_DESCRIBE:
        // A result of 1 from redirect means normal handling goes on. Any other result ends the
        // step here, and for DESCRIBE it still counts as handled.
        if (redirect(code, text) != 1) {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "deal describe rsp redirect.\n");
            return 0;
        }
        deal_describe_rsp(code);
        return 0;
    case RTSP_METHOD_SETUP:
        if (redirect(code, text) != 1) {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "deal setup rsp failed.\n");
            return -1;
        }
        // Several SETUP requests can exist, one for each track, so the handler gets the sequence
        // number to tell which one was answered.
        return deal_setup_rsp(seq, code);
    case RTSP_METHOD_ANNOUNCE: deal_announce_rsp(code); return 0;
    case RTSP_METHOD_PLAY: deal_play_rsp(false); return 0;
    case RTSP_METHOD_RECORD: deal_play_rsp(true); return 0;
    case RTSP_METHOD_PAUSE:
        if (code == 200) {
            rtsp_msg(MSG_RTSP_PAUSE, 0);
        } else {
            SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "options response code error!\n");
            fail(RTSP_ERR_STATUS);
        }
        return 0;
    case RTSP_METHOD_TEARDOWN: deal_teardown_rsp(); return 0;
    default: return 0;
    }
}

// Moves the start-up on from OPTIONS. A nonzero sequence number on DESCRIBE or ANNOUNCE shows that
// the next step has been taken, so it is not requested again.
void CRtspClientSessionImpl::deal_options_rsp(unsigned code)
{
    if (code != 200) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "options response code error!\n");
        fail(RTSP_ERR_STATUS);
        return;
    }
    // Later OPTIONS replies are keep-alives: the activity is already noted.
    if (m_info->describe_req.cseq != 0 || m_info->announce_req.cseq != 0)
        return;
    if (m_pushMode)
        send_announce();
    else
        send_request(RTSP_METHOD_DESCRIBE);
}

// A TEARDOWN may name one track or the whole session. For a URL ending in "trackID=1", the SETUP
// of the track with that control string is removed, and the session goes on if others remain. The
// state machine is reset when none remain, or when the URL is empty or is the session's own.
void CRtspClientSessionImpl::deal_teardown_rsp()
{
    const std::string& url = m_info->teardown_req.url;
    for (int i = 0; i < m_sdp->getMediaTotal(); ++i) {
        const char* control = m_sdp->getMediaURLByIndex(i);
        if (control == nullptr || url.find(control) == std::string::npos)
            continue;
        m_info->setup_reqs.remove_if([i](const CRtspInfo::setup_req& s) { return s.track_id == i; });
    }
    if (!m_info->setup_reqs.empty() && !url.empty() && url != m_info->common.url)
        return;
    if (m_machine->Reset() == CRtspState::Finished)
        SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "deal_teardown_rsp RtspState::S_FINISH!\n");
}

void CRtspClientSessionImpl::exception_callback(int)
{
    // The separator is asked first, because unexpected data from the server also ends the
    // connection and should be reported as a parse failure, not a lost connection.
    if (m_replySeparator != nullptr && m_replySeparator->junkFound()) {
        SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, "server sent neither RTSP nor interleaved data, url:%s\n",
              m_info->common.url.c_str());
        fail(RTSP_ERR_PARSE);
        return;
    }
    bool closing = false;
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        closing = m_owner == 0;
    }
    // A session its owner is closing ends with its connection: that is the
    // close going as asked, not a failure.
    SALOG(kRtspClientSessionImplLogPath, closing ? SRLOG_INFO : SRLOG_ERR,
          "CRtspClientSessionImpl::exception_callback:url:%s\n", m_info->common.url.c_str());
    // This call is harmless for a closing session: the owner is already 0, so rtsp_msg posts
    // nothing.
    fail(RTSP_ERR_REQUEST);
}

// Shuts the session down in steps: forget the owner, drop a pending connect, send TEARDOWN, clear
// the callbacks, then stop and release. The reply to the TEARDOWN is not waited for.
void CRtspClientSessionImpl::close()
{
    {
        std::lock_guard<std::mutex> guard(m_mainMutex);
        // With the owner cleared first, failures caused by the shutdown itself are not reported to
        // the caller.
        m_owner = 0;
        m_frameLossProc = CRtspClientSession::FrameLossProc();
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_connMutex);
        // The control socket is open only while a connect is pending; after handle_output has
        // handed the descriptor over, the channel closes it. It leaves the reactor before it is
        // closed, because a closed descriptor number can be reused.
        if (m_control.GetHandle() >= 0) {
            RemoveSock(m_control);
            m_control.Close();
        }
    }
    {
        // Replies keep arriving until the channel stops: the reactor thread
        // tests and calls the observer under this lock.
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        // Before the channel exists there is no one to tell, and trying to send would only fail.
        // The request must go out before on_rtsp_finish stops the channel.
        if (m_channel != nullptr)
            send_request(RTSP_METHOD_TEARDOWN);
        m_observer = RequestObserver();
    }
    {
        std::lock_guard<std::mutex> guard(m_rtcpMutex);
        m_rtcpProc = CRtspClientSession::RtcpProc();
    }
    // Last: once the engine's closing message is posted, a reactor thread
    // may delete the engine before this call returns.
    on_rtsp_finish();
}

int CRtspClientSessionImpl::on_rtsp_stop()
{
    {
        // A reply being handled on a reactor thread may be creating the media
        // right now. The channel stops outside the lock: it waits for that
        // thread's delivery, which waits for this lock.
        std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
        // The media is only stopped here. It is destroyed with the engine, so threads still
        // finishing a delivery do not lose it.
        if (m_media != nullptr) {
            MediaStopInfoRequest all;
            m_media->stopMedia(all);
        }
    }
    if (m_channel != nullptr)
        m_channel->stop();
    return 0;
}

int CRtspClientSessionImpl::on_rtsp_finish()
{
    // Stopping comes first because release_resources may end the session, after which no member
    // can be touched.
    on_rtsp_stop();
    release_resources();
    return -1;
}

void CRtspClientSessionImpl::log_error(const char* format, const char* who)
{
    SALOG(kRtspClientSessionImplLogPath, SRLOG_ERR, format, who);
}

// The separator pointer goes first, for the same reason as in make_trans_channel.
void CRtspClientSessionImpl::destroy_channel()
{
    m_replySeparator = nullptr;
    if (m_channel != nullptr) {
        m_channel->destroy();
        m_channel = nullptr;
    }
}

// Starts the engine's end. Each timer still alive sets one bit and the session adds one of its
// own; handle_message clears a bit for each closing notice and ends the session at zero. With both
// timers alive, three notices are needed.
void CRtspClientSessionImpl::release_resources()
{
    bool timers;
    {
        // The bits are set before any timer is destroyed. Otherwise an early notice could find the
        // set empty and end the session while the other timer still refers to it.
        std::lock_guard<std::mutex> guard(m_resourceMutex);
        if (m_aliveTimer != nullptr)
            m_resources |= ResAliveTimer;
        if (m_waitTimer != nullptr)
            m_resources |= ResWaitTimer;
        timers = m_resources != 0;
        if (timers)
            m_resources |= ResSession;
    }
    for (std::atomic<CSessionAliveTimer*>* slot : {&m_aliveTimer, &m_waitTimer}) {
        // exchange takes the pointer out in one step, so two threads cannot both destroy the same
        // timer.
        CSessionAliveTimer* timer = slot->exchange(nullptr);
        if (timer == nullptr)
            continue;
        timer->stopAliveTimer();
        timer->destroy();
    }
    // With no timer to hear from (a session closed before its connection was
    // made), it ends now: a message to itself would be dropped, and the
    // session with it, by a pool that stops before it is delivered.
    if (!timers) {
        Close();
        return;
    }
    // The session's own notice clears ResSession. Because that bit stays set until then, the
    // timers' notices alone cannot end the session while this method is still running.
    Notify(GetID(), CSessionAliveTimer::kClosedMessage, 0);
}

// Receives the messages posted to this session. Keep-alive and redirect are accepted only from the
// session itself, and closing notices are counted off against the bits set by release_resources.
int32_t CRtspClientSessionImpl::handle_message(int64_t from, uint32_t msg, int64_t)
{
    if (msg == kKeepAliveMessage && from == GetID()) {
        send_keep_alive();
        return 0;
    }
    if (msg == kRedirectMessage && from == GetID()) {
        start_redirect();
        return 0;
    }
    if (msg != CSessionAliveTimer::kClosedMessage)
        return 0;
    bool last;
    {
        std::lock_guard<std::mutex> guard(m_resourceMutex);
        // The timers are gone by now: their ids cannot be asked, so a closing
        // notice from anyone but ourselves clears one timer bit.
        if (from == GetID())
            m_resources &= ~uint32_t(ResSession);
        else if (m_resources & ResWaitTimer)
            m_resources &= ~uint32_t(ResWaitTimer);
        else
            m_resources &= ~uint32_t(ResAliveTimer);
        SALOG(kRtspClientSessionImplLogPath, SRLOG_INFO, "from_id:%ld, session_resource:%#x \n", long(from), m_resources);
        // The result is saved under the lock and acted on after it is released, because Close may
        // end the object that holds the mutex.
        last = m_resources == 0;
    }
    if (last)
        Close();
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
