// The talk-back client: connects, sends the request, and once the server
// has answered sends the caller's audio and hands the server's audio back.
#include "StreamApp/HttpTalkback.h"

#include "StreamAppLog.h"

#include "DudEzevorovu/SockAddr.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <unistd.h>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::CMediaFrame;
using StreamRuv::CTransportChannelInterleave;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
// Runs one talk-back connection. start begins a non-blocking connect, handle_output sees it
// finish, and open_channel hands the socket to an interleaved channel and sends the request. put
// accepts audio only after on_command has seen a valid answer, while the server's audio goes
// through on_media to the attached callback. An empty frame given to that callback reports a
// failed or broken connection. m_mutex covers m_started and the handover of the channel pointer,
// m_procMutex the callback.
const char* const kHttpTalkbackClientSessionLogPath = "Src/Rtsp/HttpTalkBack/HttpTalkbackClientSession";
const int32_t kTalkbackConnectTimeoutUs = 5000000;
const int kTalkChannel = 0;
} // namespace

bool ITalkback::reserved1() { return Component::Detail::unsupportedOperation(); }
bool ITalkback::reserved2() { return Component::Detail::unsupportedOperation(); }
bool ITalkback::reserved3() { return Component::Detail::unsupportedOperation(); }
bool ITalkback::reserved4() { return Component::Detail::unsupportedOperation(); }

// The channel's callbacks are bound to this object, so it is stopped and destroyed before the
// members go away.
CHttpTalkbackClientSession::~CHttpTalkbackClientSession()
{
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "~CHttpTalkbackClientSession()\n");
    if (m_channel != nullptr) {
        m_channel->stop();
        m_channel->destroy();
    }
}

// Deletes nothing itself: the delete sits in handle_close, so the object must come from new. Close
// is a different method from close below, which only ends the talk.
void CHttpTalkbackClientSession::destroy() { Close(); }

int32_t CHttpTalkbackClientSession::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return 0;
}

Infra::CVersion CHttpTalkbackClientSession::getVersion()
{
    return Infra::CVersion("CTaklbackImpl", 1, 0, 0, "$Rev$", "Jan  6 2017");
}

bool CHttpTalkbackClientSession::start(const char* address, int port, int)
{
    if (address == nullptr || port <= 0 || port > 65535) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "Invalid parameter!\n");
        return false;
    }
    // close leaves m_channel set, so a session that has opened its channel cannot be started a
    // second time.
    if (m_sock.IsValid() || m_channel != nullptr) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "talk already started!\n");
        return false;
    }
    DudEzevorovu::CSockAddrStorage remote;
    // Must come before Connect, which would otherwise block the caller until the server answers.
    m_sock.SetBlockOpt(false);
    if (remote.SetAddr(address, static_cast<unsigned short>(port)) < 0 || m_sock.Connect(remote) < 0) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "connect failed! remote_ip: %s, port: %d\n", address, port);
        m_sock.Close();
        return false;
    }
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "CHttpTalkbackClientSession::start\n");
    // A finished connect shows up as writability, hence the write mask. The outcome arrives in
    // handle_output, or in handle_output_timeout after five seconds.
    RegisterSock(m_sock, DudEzevorovu::NET_WRITE_MASK, kTalkbackConnectTimeoutUs);
    return true;
}

// Best called before start: with no callback set, deliver drops the frame, and a failed connect
// would go unnoticed. A later call replaces the callback.
bool CHttpTalkbackClientSession::attach(FrameProc proc)
{
    if (proc.empty()) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, " attach invalid proc\n");
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(m_procMutex);
    m_frameProc = proc;
    return true;
}

bool CHttpTalkbackClientSession::put(const unsigned char* data, int length)
{
    CTransportChannelInterleave* channel;
    {
        // The pointer is copied under the lock and used outside it, so a slow send does not hold
        // up close or on_command.
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_started) {
            SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO,
                  "since talk have't been started or talk has been stopped, data will be dropped\n");
            return false;
        }
        channel = m_channel;
    }
    if (data == nullptr || length <= 0) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "Invalid parameter!\n");
        return false;
    }
    if (channel == nullptr)
        return true;
    const unsigned size = unsigned(length);
    // '$', the channel, then the length in four bytes, high byte first: 320 bytes of audio give 24
    // 00 00 00 01 40. RTSP interleaving has only two length bytes, so the two formats do not mix.
    unsigned char head[6] = {'$', kTalkChannel, uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8),
                             uint8_t(size)};
    // Both frames are allocated before either is sent, so an exhausted pool cannot leave a header
    // on the wire without its audio.
    CMediaFrame header(sizeof(head), CMediaFrame::memPacket);
    CMediaFrame audio(size, CMediaFrame::memPacket);
    if (!header.valid() || !audio.valid()) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "invalid pkt, packet pool is insufficient\n");
        return false;
    }
    header.putBuffer(head, sizeof(head));
    audio.putBuffer(const_cast<unsigned char*>(data), size);
    if (channel->sendMedia(header, kTalkChannel, 0) < 0) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "sendMedia: %p, send packet header failed\n", static_cast<void*>(this));
        return false;
    }
    if (channel->sendMedia(audio, kTalkChannel, 0) < 0) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "sendMedia: %p, send audio data failed\n", static_cast<void*>(this));
        return false;
    }
    return true;
}

// Refuses new audio first, then drops the callback, then stops the channel. The channel object
// stays until the destructor, as a put that copied the pointer earlier may still be using it.
bool CHttpTalkbackClientSession::close()
{
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "end the talk now..\n");
    CTransportChannelInterleave* channel;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_started = false;
        channel = m_channel;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_procMutex);
        m_frameProc = FrameProc();
    }
    if (channel != nullptr)
        channel->stop();
    return true;
}

int32_t CHttpTalkbackClientSession::handle_output(int fd)
{
    if (fd != m_sock.GetHandle() || fd < 0)
        return -1;
    // -1 means the connect is still pending and -2 that it failed; other values count as
    // connected.
    const int status = m_sock.GetConnectStatus();
    if (status == -1) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "connecting...\n");
        return 0;
    }
    if (status == -2) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "connect failed.\n");
        // The owner learns of a refused connection as of a time-out.
        give_up();
        return -1;
    }
    // Has to precede open_channel, which detaches the descriptor; otherwise this handler would
    // still be registered for a socket that the channel owns.
    RemoveSock(m_sock);
    if (open_channel() != 0) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "send request to server failed\n");
        deliver(CMediaFrame());
    }
    return -1;  // the socket belongs to the channel now
}

int CHttpTalkbackClientSession::open_channel()
{
    CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
    if (channel == nullptr)
        return -1;
    {
        // Stored before the set-up steps, so that when one of them fails the destructor still
        // stops and destroys the channel.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_channel = channel;
    }
    // From here on m_sock no longer closes the descriptor. If the channel refuses it, it is closed
    // by hand, with the global ::close because the member close hides that name.
    const int fd = m_sock.Detach();
    if (channel->setInterleaveChannelSock(fd, true) != 0) {
        ::close(fd);
        return -1;
    }
    // The callbacks go in before the separator, since receiving starts with it and data could
    // otherwise arrive with nobody to take it.
    channel->setMediaCallback(CTransportChannelInterleave::MediaProc(&CHttpTalkbackClientSession::on_media, this));
    channel->setCommandCallback(
        CTransportChannelInterleave::CommandProc(&CHttpTalkbackClientSession::on_command, this));
    channel->setExceptionCallback(
        CTransportChannelInterleave::ExceptionProc(&CHttpTalkbackClientSession::on_exception, this));
    channel->addInterleaveChannel(kTalkChannel);
    // Receiving starts with the separator.
    if (channel->setStreamSeparator(new CHttpTalkbackStreamSeparator, true) != 0)
        return -1;
    const unsigned length = unsigned(std::strlen(CHttpTalkbackStreamSeparator::kRequest));
    CMediaFrame request(length, CMediaFrame::memPacket);
    if (!request.valid() ||
        request.putBuffer(const_cast<char*>(CHttpTalkbackStreamSeparator::kRequest), length) != length) {
        SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "Invalid frame, maybe insufficient packet memory pool or NUll pointer(%p)\n",
              static_cast<void*>(channel));
        return -1;
    }
    // A sent request does not start the talk: m_started stays false until on_command accepts the
    // answer.
    return channel->sendCommand(request) < 0 ? -1 : 0;
}

int32_t CHttpTalkbackClientSession::handle_output_timeout(int fd)
{
    if (fd != m_sock.GetHandle())
        return -1;
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "handle_output_timeout\n");
    give_up();
    return -1;
}

int32_t CHttpTalkbackClientSession::handle_exception(int fd)
{
    if (fd != m_sock.GetHandle())
        return -1;
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "handle_exception\n");
    give_up();
    return -1;
}

// Unregisters before closing, because the system may reuse a closed descriptor number at once. The
// owner is told last, when the socket is already gone.
void CHttpTalkbackClientSession::give_up()
{
    RemoveSock(m_sock);
    m_sock.Close();
    deliver(CMediaFrame());
}

void CHttpTalkbackClientSession::on_command(const CMediaFrame& frame)
{
    const std::string text(reinterpret_cast<const char*>(frame.getBuffer()), frame.size());
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "recv msg from server:%s\n", text.c_str());
    // A text that fails the test changes nothing, so put goes on dropping audio.
    if (CHttpTalkbackStreamSeparator::parseResponse(text)) {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_started = true;
    }
}

void CHttpTalkbackClientSession::on_media(int channel, const CMediaFrame& frame)
{
    // An invalid frame must not reach the owner, who would take it for the end of the connection.
    if (!frame.valid())
        return;
    CMediaFrame audio = frame;
    audio.setType('A');
    audio.setChannel(channel);
    deliver(audio);
}

void CHttpTalkbackClientSession::on_exception(int error)
{
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_ERR, "on_exception : err = %d\n", error);
    deliver(CMediaFrame());
}

void CHttpTalkbackClientSession::deliver(const CMediaFrame& frame)
{
    // Held while the callback runs, so close on another thread waits for it to finish. The mutex
    // is recursive, so the callback can call close itself without deadlock.
    std::lock_guard<std::recursive_mutex> guard(m_procMutex);
    if (!m_frameProc.empty())
        m_frameProc(frame);
}

void initStreamAppHttpTalkClientComponent()
{
    SALOG(kHttpTalkbackClientSessionLogPath, SRLOG_INFO, "[StreamAppComponent] initStreamAppHttpTalkClientComponent \n");
    // Repeated or concurrent calls register the factory once, and its static storage keeps it
    // alive after the lambda returns.
    static std::once_flag once;
    std::call_once(once, [] {
        static CHttpTalkbackClientSession::CFactory factory;
        factory.registerFactory(ITalkback::IFactory::iid());
    });
}

} // namespace StreamApp
} // namespace Velkor
