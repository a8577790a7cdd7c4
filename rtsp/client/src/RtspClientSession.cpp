// The public session object: creation by transport, the option table, extra
// headers per method and user-defined messages; everything else is the engine's.
#include "RtspClientSessionImpl.h"

#include "StreamAppLog.h"

#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Gives callers a thin handle that forwards to an engine object, and implements the engine's
// option, header and user-message calls. create picks the engine by transport; options are then
// set, init starts the connection, and close ends both objects. Header fields and sequence numbers
// live in the engine's m_info, which requests and reply handling share under m_requestMutex. The
// handle must not be used after close, because close deletes it.
const char* const kRtspClientSessionLogPath = "RtspClientSession.cpp";
// The ONVIF audio back channel feature tag.
const char* const kBackChannelTag = "www.onvif.org/ver20/backchannel";
// The floor is 10 ms in microseconds, checked before setConfig rounds the interval up to whole
// seconds.
const int kMinKeepAliveUs = 10000;

// Reads an int32 from a caller's untyped buffer. The length must match exactly, the copy works for
// unaligned data, and out keeps its old value when the result is false.
bool readInt(const void* data, int length, int32_t& out)
{
    if (data == nullptr || length != int(sizeof(int32_t)))
        return false;
    std::memcpy(&out, data, sizeof(out));
    return true;
}
} // namespace

CRtspClientSession::CRtspClientSession(CRtspClientSessionImpl* impl) : m_impl(impl) {}

CRtspClientSession::~CRtspClientSession() { SALOG(kRtspClientSessionLogPath, SRLOG_INFO, " destroy CRtspClientSession\n"); }

CRtspClientSession* CRtspClientSession::create(int transport, bool forceRtp)
{
    if (transport > 2 || transport < 0) {
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, " invalid param:%d\n", transport);
        return nullptr;
    }
    // Transport 1 selects the TCP engine. Both 0 and 2 select the UDP engine, which receives the
    // value and can tell them apart.
    CRtspClientSessionImpl* impl = transport == 1 ? static_cast<CRtspClientSessionImpl*>(CRtspTcpSession::create())
                                                  : CRtspUdpSession::create(transport);
    // The packet type has to be set before init, because make_trans_channel reads it while it
    // configures the connection.
    if (forceRtp)
        impl->m_packetType = PacketType_RTP;
    SALOG(kRtspClientSessionLogPath, SRLOG_INFO, " create CRtspClientSession,transProtocol=%d\n", transport);
    // The handle's destructor does not delete the engine. The engine ends itself through close,
    // once its timers have reported that they are gone.
    return new CRtspClientSession(impl);
}

int CRtspClientSession::init(const char* url, long ownerId, int sockFd, bool ownSocket, RequestObserver observer)
{
    return m_impl->init(url, ownerId, sockFd, ownSocket, observer);
}

int CRtspClientSession::init(const char* url, long ownerId, DudEzevorovu::CSock::SOCKET_TYPE socketType,
                             Memory::TSharedPtr<DudEzevorovu::CSock> socket, const void* pemPath, bool ownSocket,
                             RequestObserver observer)
{
    return m_impl->init(url, ownerId, socketType, socket, pemPath, ownSocket, observer);
}

void CRtspClientSession::regTalkInfoCallBack(TalkInfoProc proc) { m_impl->regTalkInfoCallBack(proc); }

int CRtspClientSession::setPushMode() { return m_impl->setPushMode(); }

int CRtspClientSession::initSdp(CMediaFrame& frame, int mediaIndex) { return m_impl->initSdp(frame, mediaIndex); }

int CRtspClientSession::put(CMediaFrame& frame) { return m_impl->put(frame, 0); }

int CRtspClientSession::put(CMediaFrame& frame, int mediaIndex) { return m_impl->put(frame, mediaIndex); }

void CRtspClientSession::setChannelId(int channelId) { m_impl->setChannelId(channelId); }

void CRtspClientSession::setAuthorization(const char* user, const char* password)
{
    // A null password is treated as an empty one. A null user is passed on, and the engine refuses
    // it without changing the stored credentials.
    m_impl->setAuthrization(user, password == nullptr ? "" : password);
}

int CRtspClientSession::setSetupInfo(int mediaIndex) { return m_impl->setSetupInfo(mediaIndex); }
void CRtspClientSession::setPlayInfo(const RangeInfo& range, float speed, bool scale)
{
    m_impl->setPlayInfo(range, speed, scale);
}
int CRtspClientSession::getPlayInfo(RangeInfo& range) { return m_impl->getPlayInfo(range); }
int CRtspClientSession::play(int mediaIndex) { return m_impl->play(mediaIndex); }
int CRtspClientSession::record(int mediaIndex) { return m_impl->record(mediaIndex); }
int CRtspClientSession::pause() { return m_impl->pause(); }
int CRtspClientSession::stop(int mediaIndex) { return m_impl->stop(mediaIndex); }
int CRtspClientSession::attachDataProc(int id, DataProc proc) { return m_impl->attachDataProc(id, proc); }
int CRtspClientSession::detachDataProc(int id) { return m_impl->detachDataProc(id); }
int CRtspClientSession::getSdpInfo(char* buffer, int& length) { return m_impl->getSdpInfo(buffer, length); }
CSdpParser* CRtspClientSession::getSdpParser() { return m_impl->getSdpParser(); }
void CRtspClientSession::regRtcpCallBack(RtcpProc proc)
{
    // close clears this callback under the same mutex, so setting it and clearing it cannot
    // overlap.
    std::lock_guard<std::mutex> guard(m_impl->m_rtcpMutex);
    m_impl->m_rtcpProc = proc;
}
bool CRtspClientSession::setIFrame() { return m_impl->setIFrame(); }
uint32_t CRtspClientSession::getSsrc(int mediaIndex) { return m_impl->getSsrc(mediaIndex); }
int CRtspClientSession::setRtspMsgHeadField(int method, const char* name, const char* value, char mode)
{
    return m_impl->setRtspMsgHeadField(method, name, value, mode);
}
int CRtspClientSession::sendRtspUserMsg(int method, const char* body) { return m_impl->sendUserDefinedMsg(method, body); }
int CRtspClientSession::setConfig(int option, const void* data, int length)
{
    return m_impl->setConfig(option, data, length);
}

// Ends the session and deletes this handle, so it works only on an object made with new, as create
// does. The engine may outlive the call while its timers finish.
int CRtspClientSession::close()
{
    {
        std::lock_guard<std::recursive_mutex> guard(m_impl->m_connMutex);
        if (m_impl->m_connState == CRtspClientSessionImpl::ConnClosed) {
            SALOG(kRtspClientSessionLogPath, SRLOG_INFO, "CRtspClientSession has been closed already. \n");
            return 0;
        }
        // The state is marked closed before the engine shuts down. A connection completing on
        // another thread then sees it in SendFirstCmd and does not start a wait timer that nobody
        // would stop.
        m_impl->m_connState = CRtspClientSessionImpl::ConnClosed;
    }
    SALOG(kRtspClientSessionLogPath, SRLOG_INFO, "CRtspClientSession::close called!!!\n");
    m_impl->close();
    // The engine may already have deleted itself at this point, so the pointer is dropped and not
    // read again.
    m_impl = nullptr;
    delete this;
    return 0;
}

// Stores an extra header field that goes with later requests of one method. A null value is stored
// as an empty string, and RTSP_METHOD_UNKNOWN selects the common list instead of the list of one
// method.
int CRtspClientSessionImpl::setRtspMsgHeadField(int method, const char* name, const char* value, char mode)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (name == nullptr || m_info == nullptr) {
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid param!\n");
        return -1;
    }
    const CRtspInfo::HeadFieldElement element{name, value == nullptr ? "" : value, mode};
    switch (method) {
    case RTSP_METHOD_OPTIONS: m_info->options_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_DESCRIBE: m_info->describe_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_SETUP:
        // The field goes only to the SETUP requests already in the list. With none there, nothing
        // is stored and the call still returns 0, so it has to come after the tracks have been
        // added.
        for (CRtspInfo::setup_req& s : m_info->setup_reqs)
            s.head_fields.push_back(element);
        return 0;
    case RTSP_METHOD_PLAY: m_info->play_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_PAUSE: m_info->pause_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_TEARDOWN: m_info->teardown_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_GET_PARAMETER: m_info->parameter_req.head_fields.push_back(element); return 0;
    case RTSP_METHOD_UNKNOWN: m_info->common.head_fields.push_back(element); return 0;
    case RTSP_METHOD_ANNOUNCE:
    case RTSP_METHOD_SET_PARAMETER:
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "rtspclient session do not support this method:%d!\n", method);
        return -1;
    default: return -1;
    }
}

// Sends an OPTIONS or GET_PARAMETER with the caller's body, outside the state machine. The builder
// composes the headers, the body is appended here, and the sequence number is noted so that
// recv_rtsp_msg can route the reply to the observer alone.
int CRtspClientSessionImpl::sendUserDefinedMsg(int method, const char* body)
{
    std::lock_guard<std::recursive_mutex> guard(m_requestMutex);
    if (body == nullptr) {
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "CRtspClientSessionImpl::sendUserDefinedMsg >>> body is NULL.\n");
        return -1;
    }
    if (method != RTSP_METHOD_OPTIONS && method != RTSP_METHOD_GET_PARAMETER) {
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR,
              "CRtspClientSessionImpl::sendUserDefinedMsg >>> support only RTSP_OPTIONS RTSP_GET_PARAMETER.\n");
        return -1;
    }
    // The number is used up even if a later step fails. Sequence numbers may therefore have gaps,
    // but they are not handed out twice.
    const unsigned seq = m_info->next_cseq++;
    // The length belongs to this message only: a later request of the method
    // carries no body, so a Content-Length left behind would make the server
    // wait for bytes that never come.
    CRtspInfo::HeadFieldList& fields =
        method == RTSP_METHOD_OPTIONS ? m_info->options_req.head_fields : m_info->parameter_req.head_fields;
    // The count covers the body's bytes: for "a: b" the field reads "Content-Length: 4".
    fields.push_back({"Content-Length", std::to_string(std::strlen(body)), 'r'});
    std::unique_ptr<char[]> composed(m_builder.getRequest(seq, RtspMethod(method), m_info));
    // The field added above is still the last one, since m_requestMutex keeps other callers out of
    // the list. It is removed before the null check so that a failed composition leaves the list
    // as it was.
    fields.pop_back();
    if (!composed)
        return -1;
    std::string text = composed.get();
    text += body;
    text += "\r\n";
    if (m_channel == nullptr) {
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "CRtspClientSessionImpl::sendUserDefinedMsg >>> transport channel is not created.\n");
        return -1;
    }
    {
        std::lock_guard<std::mutex> guard(m_userSeqMutex);
        // The number is stored before the text is sent. A reply whose number is not in the set
        // would go to the state machine, which was not told of this request.
        m_userSeqs.insert(seq);
    }
    return send_text(text) < 0 ? -1 : 0;
}

// Applies one numbered option, where the number decides the type and size expected behind data.
// Options 5, 6, 7 and 9 are read while init builds the media session and the channel, and option 8
// when the first request is sent, so set them before init for them to shape the connection.
int CRtspClientSessionImpl::setConfig(int option, const void* data, int length)
{
    int32_t value = 0;
    switch (option) {
    case 0:
        if (data == nullptr || length != 1) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid optLen:%d, need %d bytes!\n", length, 1);
            return -1;
        }
        // One byte is expected here, not an int, and any nonzero value turns the reports on.
        m_rtcpReports = *static_cast<const uint8_t*>(data) != 0;
        return 0;
    case 1:
        if (!readInt(data, length, value)) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid optLen:%d, need %d bytes!\n", length, int(sizeof(int32_t)));
            return -1;
        }
        // Besides the two methods, -1 is accepted and stored unchanged.
        if (value != -1 && value != RTSP_METHOD_OPTIONS && value != RTSP_METHOD_GET_PARAMETER) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "rtsp client session support OPTION and GET_PARAMETER only!\n");
            return -1;
        }
        m_keepAliveMethod = value;
        return 0;
    case 2:
        if (!readInt(data, length, value)) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid optLen:%d, KeepAliveInterval need %d bytes!\n", length,
                  int(sizeof(int32_t)));
            return -1;
        }
        if (value < kMinKeepAliveUs) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid KeepAliveInterval %d !\n", value);
            return -1;
        }
        // Microseconds become whole seconds, rounded up, so an accepted value does not end as
        // zero: 10000 gives 1009999 / 1000000 = 1, and 2500000 gives 3499999 / 1000000 = 3. The
        // sum is made in 64 bits because a value near the int32 limit would overflow.
        m_keepAliveInterval = int32_t((int64_t(value) + 999999) / 1000000);
        return 0;
    case 3:
        // Option 3 reads no data; the call itself is the switch. The Require field travels in the
        // DESCRIBE, so the option has no effect on a DESCRIBE already sent.
        m_talkRequested = true;
        m_info->describe_req.head_fields.push_back({"Require", kBackChannelTag, 'r'});
        return 0;
    case 4:
        // The size must match exactly, so the caller has to be built with the same QXEncryptConfig
        // layout as this code.
        if (data == nullptr || length != int(sizeof(QXEncryptConfig))) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "Invalid parameter, optLen=%d, need %d bytes \n", length,
                  int(sizeof(QXEncryptConfig)));
            return -1;
        }
        std::memcpy(&m_encryptConfig, data, sizeof(m_encryptConfig));
        m_encrypted = true;
        SALOG(kRtspClientSessionLogPath, SRLOG_INFO, "encryptLevel=%d, qxEncryptAlg=%d, keyExchangeType=%d, pskLen=%d, dataUnvarnished=%d \n",
              m_encryptConfig.encryptLevel, m_encryptConfig.qxEncryptAlg, m_encryptConfig.keyExchangeType,
              m_encryptConfig.pskLen, int(m_encryptConfig.dataUnvarnished));
        return 0;
    case 5:
        if (length <= 0) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid udp buf parameter: len = %d\n", length);
            return -1;
        }
        // Unlike the other structure options, a longer buffer is accepted, and only its first
        // sizeof(ConfigData) bytes are read.
        if (data == nullptr || length < int(sizeof(ConfigData))) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "null pointer !\n");
            return -1;
        }
        {
            ConfigData sizes;
            std::memcpy(&sizes, data, sizeof(sizes));
            m_udpRecvBuffer = sizes.udpRecvBuffer;
            m_tcpRecvBuffer = sizes.tcpRecvBuffer;
        }
        return 0;
    case 6:
        if (data == nullptr || length <= 0 || !readInt(data, int(sizeof(int32_t)), value)) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid parameter(%p, %d) for clientConfigSetOptimizingFlag\n", data, length);
            return -1;
        }
        // Only bit 0 changes and the other bits are kept. The value 1 sets it and any other value
        // clears it, so 2 switches it off. init_client_request hands this bit to the media
        // session.
        m_optimizing = value == 1 ? (m_optimizing | 1u) : (m_optimizing & ~1u);
        return 0;
    case 7:
        if (data == nullptr || length <= 0 || !readInt(data, int(sizeof(int32_t)), value)) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "input para(%p, %d) is invlid for setPacketType\n", data, length);
            return -1;
        }
        // This checks only the range. Push mode is narrower: deal_announce_rsp fails the session
        // for types other than PacketType_QX and PacketType_RTP.
        if (value < 0 || value > 9) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid packet type %d\n", value);
            return -1;
        }
        m_packetType = value;
        return 0;
    case 8:
        if (data == nullptr || length != int(sizeof(CRtspClientSession::PushStartParameters))) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid optLen:%d, len:%d \n", length,
                  int(sizeof(CRtspClientSession::PushStartParameters)));
            return -1;
        }
        std::memcpy(&m_pushStart, data, sizeof(m_pushStart));
        // The next request takes this number and later ones count on from it: with firstCseq 5 the
        // first request carries 5 and the second 6. Setting it after init would break the running
        // sequence.
        m_info->next_cseq = uint32_t(m_pushStart.firstCseq);
        return 0;
    case 9:
        if (data == nullptr || length != int(sizeof(CRtspClientSession::FrameLossNotice))) {
            SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid optLen:%d, len:%d \n", length,
                  int(sizeof(CRtspClientSession::FrameLossNotice)));
            return -1;
        }
        {
            const auto* notice = static_cast<const CRtspClientSession::FrameLossNotice*>(data);
            // close clears the callback under this mutex, so the flag and the callback change
            // together and do not interleave with a close.
            std::lock_guard<std::mutex> guard(m_mainMutex);
            // Only bit 0 of flags counts: 3 switches the notice on and 2 switches it off.
            m_frameLossOn = (notice->flags & 1) != 0;
            m_frameLossProc = notice->proc;
        }
        return 0;
    case 10:
        sendSetParameterRequest(1, data, length);
        return 0;
    default:
        SALOG(kRtspClientSessionLogPath, SRLOG_ERR, "invalid config:%d\n", option);
        return -1;
    }
}

} // namespace StreamApp
} // namespace Velkor
