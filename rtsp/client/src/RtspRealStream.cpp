// The live stream of a remote channel, shared by its consumers: the first
// consumer connects, the last one disconnects.
#include "StreamApp/RtspStreamSources.h"

#include "CheckedJson.h"
#include "StreamAppLog.h"

#include <json/json.h>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const char* const kRtspRealStreamLogPath = "Src/Rtsp/Client/RtspRealStream";
const unsigned kRealStreamLowSockBuf = 8192;
} // namespace

bool RtspRealStreamKey::same_as(Component::IUnknown* object) const
{
    const CRtspRealStream* stream = dynamic_cast<CRtspRealStream*>(object);
    return stream != nullptr && stream->sameKey(*this);
}

CRtspRealStream::CRtspRealStream(const RtspRealStreamKey& key) : CRtspSourceCore(key.url, key.user, key.password) {}

CRtspRealStream::~CRtspRealStream()
{
    SALOG(kRtspRealStreamLogPath, SRLOG_INFO, "CRtspRealStream destroy \n");
}

bool CRtspRealStream::sameKey(const RtspRealStreamKey& key) const
{
    return key.url == m_url && key.user == m_user && key.password == m_password;
}

Infra::CVersion CRtspRealStream::getVersion()
{
    return Infra::CVersion("Rtsp.MediaRealStream", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

bool CRtspRealStream::start(FrameProc proc)
{
    SALOG(kRtspRealStreamLogPath, SRLOG_DEBUG, "rtsp real stream start, status=%d \n", m_state.load());
    m_signal.stat();
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_state == StateFailed)
        return false;
    SALOG(kRtspRealStreamLogPath, SRLOG_DEBUG, "CRtspRealStream::start\n");
    if (m_signal.isAttached(proc))
        return true;
    const int attached = m_signal.attach(proc);
    SALOG(kRtspRealStreamLogPath, SRLOG_DEBUG, "CRtspRealStream::start ret=%d \n", attached);
    // A consumer that found no free slot would wait for frames forever.
    if (attached < 0)
        return false;
    if (attached != 1)
        return true;

    std::string url = m_url;
    if (m_multicast)
        url += "&unicast=false";
    SALOG(kRtspRealStreamLogPath, SRLOG_DEBUG, "CRtspRealStream::start url=%s, user=%s, transport=%s \n", url.c_str(),
          m_user.c_str(), m_transport.c_str());
    m_client->setSockBufSize(m_sockBuf);
    if (!m_client->start(url, m_user, m_password, m_transport)) {
        m_signal.detach(proc, false);
        SALOG(kRtspRealStreamLogPath, SRLOG_ERR, "rtsp client start: failured!!!\n");
        return false;
    }
    // A failure the client reported meanwhile stands: a consumer that came
    // later would wait for frames that never come.
    int state = m_state;
    while (state != StateFailed && !m_state.compare_exchange_weak(state, StateUsable)) {
    }
    SALOG(kRtspRealStreamLogPath, SRLOG_DEBUG, "CRtspRealStream::start finish, state=%d \n", m_state.load());
    return true;
}

bool CRtspRealStream::stop(FrameProc proc)
{
    SALOG(kRtspRealStreamLogPath, SRLOG_INFO, "CRtspRealStream::stop  \n");
    const int left = m_signal.detach(proc, true);
    SALOG(kRtspRealStreamLogPath, SRLOG_INFO, "CRtspRealStream::stop ret=%d \n", left);
    m_signal.stat();
    if (left != 0)
        return left >= 0;
    m_client->stop();
    std::lock_guard<std::mutex> guard(m_mutex);
    m_state = StateStopped;
    SALOG(kRtspRealStreamLogPath, SRLOG_INFO, "CRtspRealStream::stop finish, state=%d \n", m_state.load());
    return true;
}

bool CRtspRealStream::getSpeed(float& speed)
{
    speed = 1.0f;
    return true;
}

bool CRtspRealStream::getError(int& error) { return clientError(error); }

bool CRtspRealStream::setIFrame()
{
    m_client->SetIframe();
    return true;
}

void CRtspRealStream::setInfo(int channel, int streamType)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_channel = channel;
    m_streamType = streamType;
}

bool CRtspRealStream::setOptions(const Json::Value& options)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!options.isObject())
        return options.isNull();
    CheckedJson::ToText(options["TransType"], m_transport);
    std::string userAgent;
    if (CheckedJson::ToText(options["UserAgent"], userAgent))
        m_client->setUserAgent(userAgent);
    m_multicast = CheckedJson::BoolOr(options["Multicast"]);
    if (m_multicast && m_transport == "RtpOverRtsp") {
        SALOG(kRtspRealStreamLogPath, SRLOG_ERR, "tcp transtype do not support multicast! \n");
        return false;
    }
    if (m_multicast && m_transport == "RtpOverUdp")
        m_transport = "MultiCast";
    unsigned int size = 0;
    if (CheckedJson::ToUInt(options["SockRecvBufSize"], size)) {
        m_sockBuf.udpRecvBuffer = static_cast<int32_t>(size);
        if (m_sockBuf.udpRecvBuffer > 0 && unsigned(m_sockBuf.udpRecvBuffer) < kRealStreamLowSockBuf)
            SALOG(kRtspRealStreamLogPath, SRLOG_WARN, "Maybe the m_udp_buf_size(%d) is too low, please confirm !!!\n",
                  m_sockBuf.udpRecvBuffer);
    }
    if (CheckedJson::ToUInt(options["TcpSockRecvBufSize"], size)) {
        m_sockBuf.tcpRecvBuffer = static_cast<int32_t>(size);
        if (m_sockBuf.tcpRecvBuffer > 0 && unsigned(m_sockBuf.tcpRecvBuffer) < kRealStreamLowSockBuf)
            SALOG(kRtspRealStreamLogPath, SRLOG_WARN, "Maybe the tcp sock buf(%d) too low, please confirm !\n",
                  m_sockBuf.tcpRecvBuffer);
    }
    if (CheckedJson::ToUInt(options["setBufferStrategy"], size)) {
        const int32_t strategy = static_cast<int32_t>(size);
        m_client->setOptions(10, &strategy, sizeof(strategy));
    }
    if (!options.isMember("SetClientPacketType"))
        return true;
    // A packet type that is no number, or none that fits, refuses the options.
    int32_t packetType = 0;
    if (!CheckedJson::ToInt(options["SetClientPacketType"], packetType))
        return false;
    m_client->setOptions(7, &packetType, sizeof(packetType));
    SALOG(kRtspRealStreamLogPath, SRLOG_INFO, "setconfig packetType %d \n", packetType);
    return true;
}

} // namespace StreamApp
} // namespace Velkor
