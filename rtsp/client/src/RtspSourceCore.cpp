// What the RTSP stream sources share: the client that pulls the stream and
// the delivery of its frames to every consumer.
#include "StreamApp/RtspStreamSources.h"

#include "StreamAppLog.h"

#include "Infra/Thread.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_WARN;
const char* const kRtspSourceCoreLogPath = "Src/Rtsp/Client/RtspStreamSource";
const int kConsumerSlots = 128;
} // namespace

CRtspSourceCore::CRtspSourceCore(const std::string& url, const std::string& user, const std::string& password)
    : m_signal(kConsumerSlots),
      m_client(CRtspClient::create(CRtspClient::FrameProc(&CRtspSourceCore::handle_frame, this))),
      m_url(url),
      m_user(user),
      m_password(password)
{
}

CRtspSourceCore::~CRtspSourceCore()
{
    m_client->destroy();
    do {
        Infra::CThread::sleep(10);
    } while (m_inCallback);
}

bool CRtspSourceCore::getTime(Infra::CTime& time)
{
    const double seconds = m_lastFrameTime;
    if (seconds <= 0.0)
        return false;
    time = Infra::CTime(static_cast<uint64_t>(seconds));
    return true;
}

bool CRtspSourceCore::clientError(int& error)
{
    error = m_client->getError();
    return true;
}

void CRtspSourceCore::handle_frame(int, StreamRuv::CMediaFrame& frame)
{
    m_inCallback = true;
    Stream::CMediaFrame packet;
    if (frame.valid()) {
        m_lastFrameTime = frame.getUtc();
        packet = frame.getPacket();
        const int streamType = m_streamType;
        if (streamType >= 0)
            packet.setStreamType(streamType);
    } else {
        // The client's error report: consumers learn of it by the empty frame.
        int state = m_state;
        while (state != StateStopped && !m_state.compare_exchange_weak(state, StateFailed)) {
        }
        if (state != StateStopped)
            SALOG(kRtspSourceCoreLogPath, SRLOG_INFO, "Null frame \n");
    }
    m_signal(packet);
    m_inCallback = false;
}

} // namespace StreamApp
} // namespace Velkor
