#include "LocalOnvifTalkStreamSink.h"

#include "Media/MediaComponents.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "../Rtsp/Server/ServerLog.h"
#include "../Rtsp/Server/UrlMask.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const char* const kLogPath = "StreamSink/LocalOnvifTalkStreamSink";

// A protected back channel needs the decryptor of the device's encryption
// creator, which this build does not have: it is refused rather than played
// as noise.
bool encryptionAvailable(const char* content)
{
    if (strstr(content, "&encrypt=1") == nullptr && strstr(content, "&encrypt=2") == nullptr) {
        return true;
    }
    RUVLOG(kLogPath, SRLOG_ERR, "createComponentObject<IRuvEncryptCreater>  failed, content:%s \n",
           maskedUrl(content).c_str());
    return false;
}
} // namespace

IStreamSink* CStreamSinkFactory::createOnvifTalkStreamSink(const char* content)
{
    return CLocalOnvifTalkStreamSink::create(content);
}

CLocalOnvifTalkStreamSink::CLocalOnvifTalkStreamSink(Media::IAudioDecChannel* channel, const std::string& content)
    : m_audio_dec(channel), m_content(content)
{
}

CLocalOnvifTalkStreamSink* CLocalOnvifTalkStreamSink::create(const char* content)
{
    if (content == nullptr) {
        RUVLOG(kLogPath, SRLOG_ERR, "create talk stream sink failed\n");
        return nullptr;
    }
    if (!encryptionAvailable(content)) {
        return nullptr;
    }
    Component::TComPtr<Media::IAudioDec> decoder = Media::objectOf<Media::IAudioDec>();
    if (!decoder) {
        RUVLOG(kLogPath, SRLOG_ERR, "get audio decoder device pointer failed!\n");
        return nullptr;
    }
    CLocalOnvifTalkStreamSink* sink = new CLocalOnvifTalkStreamSink(nullptr, content);
    sink->m_audio_dec =
        decoder->open(0, 0, Media::IAudioDec::InterruptProc(&CLocalOnvifTalkStreamSink::InterruptSpeak, sink));
    if (sink->m_audio_dec == nullptr) {
        RUVLOG(kLogPath, SRLOG_ERR, "create audio decode device failed!\n");
        delete sink;
        return nullptr;
    }
    sink->m_decoder = decoder;
    RUVLOG(kLogPath, SRLOG_INFO, "CLocalOnvifTalkStreamSink::create, content:%s\n", maskedUrl(content).c_str());
    return sink;
}

int CLocalOnvifTalkStreamSink::init(SdpProc)
{
    Infra::CGuard guard(m_mutex);
    if (m_audio_dec == nullptr || !m_audio_dec->start()) {
        RUVLOG(kLogPath, SRLOG_ERR, "start audio dec failed\n");
        return -1;
    }
    m_started = true;
    return 0;
}

int CLocalOnvifTalkStreamSink::put(int mediaIndex, StreamRuv::CMediaFrame& frame)
{
    if (!frame.valid()) {
        RUVLOG(kLogPath, SRLOG_ERR, "put invalid frame.\n");
        return -1;
    }
    const int type = frame.getPacket().getType();
    if (gStreamDebugPoint.names(kLogPath, "put")) {
        RUVLOG(kLogPath, SRLOG_INFO, "mediaIndex=%d, Type=%d(%c) \n", mediaIndex, type, type);
    }
    if (m_audio_dec == nullptr || !m_started) {
        RUVLOG(kLogPath, SRLOG_ERR, "have't start talk yet, igore the frame\n");
        return -1;
    }
    m_audio_dec->decode(frame.getBuffer(), int(frame.size()), 1);
    return 0;
}

void CLocalOnvifTalkStreamSink::destroy()
{
    {
        Infra::CGuard guard(m_mutex);
        if (m_audio_dec != nullptr) {
            m_started = false;
            m_audio_dec->stop();
            m_decoder->close(0, 0);
            m_audio_dec = nullptr;
        }
    }
    delete this;
}

void CLocalOnvifTalkStreamSink::InterruptSpeak(const Json::Value&) {}

} // namespace StreamApp
} // namespace Velkor
