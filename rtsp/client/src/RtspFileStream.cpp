// The playback source: a recording on an RTSP server with pause, seeks and
// speed, each handed to the event-queue client that sends them in order.
#include "StreamApp/RtspStreamSources.h"

#include "CheckedJson.h"
#include "StreamAppLog.h"

#include <json/json.h>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_INFO;
const char* const kRtspFileStreamLogPath = "Src/Rtsp/Client/RtspFileStream";
const unsigned kFileStreamLowSockBuf = 8192;

#define FILE_STREAM_FAILED(what) \
    SALOG(kRtspFileStreamLogPath, SRLOG_INFO, "%s:%d rtsp client " what ": failured!!!\n", kRtspFileStreamLogPath, __LINE__)
} // namespace

CRtspFileStream::CRtspFileStream(const std::string& url, const std::string& user, const std::string& password)
    : CRtspSourceCore(url, user, password)
{
}

Infra::CVersion CRtspFileStream::getVersion()
{
    return Infra::CVersion("Rtsp.MediaFileStream", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

bool CRtspFileStream::start(FrameProc proc)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_state == StateFailed)
        return false;
    const int attached = m_signal.attach(proc);
    if (attached != 1)
        return attached > 0;
    m_client->setSockBufSize(m_sockBuf);
    if (!m_client->start(m_url, m_user, m_password, "RtpOverRtsp")) {
        FILE_STREAM_FAILED("start");
        m_state = StateFailed;
        return false;
    }
    return true;
}

bool CRtspFileStream::stop(FrameProc proc)
{
    const int left = m_signal.detach(proc, true);
    if (left != 0)
        return left >= 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_state = StateUsable;
    }
    m_client->stop();
    return true;
}

bool CRtspFileStream::pause()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_client->pause())
        return true;
    FILE_STREAM_FAILED("pause");
    return false;
}

bool CRtspFileStream::resume()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_client->play())
        return true;
    FILE_STREAM_FAILED("play");
    return false;
}

bool CRtspFileStream::setSpeed(float speed)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_client->setSpeed(speed);
    return true;
}

bool CRtspFileStream::seek(int offset, Stream::SeekPosition position)
{
    if (position != Stream::seekBegin)
        return false;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_client->seek(offset))
        return true;
    FILE_STREAM_FAILED("seek");
    return false;
}

bool CRtspFileStream::seekByTime(const Infra::CTime& time)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_client->seekByTime(time)) {
        FILE_STREAM_FAILED("seekByTime");
        return false;
    }
    m_lastFrameTime = static_cast<double>(time.makeTime());
    return true;
}

bool CRtspFileStream::seekBySeconds(int seconds, Stream::SeekPosition position)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (position == Stream::seekBegin && m_client->seekBySeconds(static_cast<float>(seconds)))
        return true;
    FILE_STREAM_FAILED("stepFrame");
    return false;
}

bool CRtspFileStream::stepFrame(int, bool)
{
    FILE_STREAM_FAILED("stepFrame");
    return false;
}

bool CRtspFileStream::getSpeed(float& speed)
{
    speed = m_client->getSpeed();
    return true;
}

bool CRtspFileStream::getError(int& error) { return clientError(error); }

bool CRtspFileStream::setOptions(const Json::Value& options)
{
    unsigned int size = 0;
    if (CheckedJson::ToUInt(CheckedJson::Member(options, "TcpSockRecvBufSize"), size)) {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_sockBuf.tcpRecvBuffer = static_cast<int32_t>(size);
        if (m_sockBuf.tcpRecvBuffer > 0 && unsigned(m_sockBuf.tcpRecvBuffer) < kFileStreamLowSockBuf)
            SALOG(kRtspFileStreamLogPath, SRLOG_INFO, "Maybe the tcp sock buf(%d) too low for vod !\n", m_sockBuf.tcpRecvBuffer);
    }
    return true;
}

} // namespace StreamApp
} // namespace Velkor
