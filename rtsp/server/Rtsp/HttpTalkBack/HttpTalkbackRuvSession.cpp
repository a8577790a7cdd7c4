#include "HttpTalkbackRuvSession.h"

#include "StreamApp/HttpTalkBackParser.h"
#include "StreamApp/HttpTalkback.h"
#include "StreamApp/InterDefs.h"

#include "Media/MediaComponents.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/TransportStrategy.h"

#include "../Server/ServerLog.h"
#include "../Server/UrlMask.h"

#include <cstring>
#include <mutex>

#define RUVLOG_PATH "Rtsp/HttpTalkBack/HttpTalkbackRuvSession"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kTalkStream = 5;
const int kTalkInterleave = 0;
// Channel callbacks may still be under way right after the clean-up.
const int64_t kFreeDelayUs = 3000000;

class CHttpTalkbackRuvFactory : public IHttpTalkbackRuvSession::IFactory {
public:
    ~CHttpTalkbackRuvFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Local"; }
    IHttpTalkbackRuvSession* create() override { return CHttpTalkbackRuvSession::create(); }
};
} // namespace

void initStreamAppHttpTalkbackRuvComponent()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[StreamAppComponent] initStreamAppHttpTalkbackRuvComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        static CHttpTalkbackRuvFactory factory;
        factory.registerFactory(IHttpTalkbackRuvSession::IFactory::iid());
    });
}

CHttpTalkbackRuvSession* CHttpTalkbackRuvSession::create()
{
    Component::TComPtr<Media::IDevAudioEnc> enc = Media::instanceOf<Media::IDevAudioEnc>(0, kTalkStream);
    Component::TComPtr<Media::IDevAudioEnc> enc1 = Media::instanceOf<Media::IDevAudioEnc>(1, kTalkStream);
    Component::TComPtr<Media::IAudioDec> decoder = Media::objectOf<Media::IAudioDec>();
    if (!decoder) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get audio decode failed\n");
        return nullptr;
    }
    CHttpTalkbackRuvSession* session = new CHttpTalkbackRuvSession;
    Media::IAudioDecChannel* channel =
        decoder->open(0, 0, Media::IAudioDec::InterruptProc(&CHttpTalkbackRuvSession::on_interrupt_speak, session));
    if (channel == nullptr || (!enc && !enc1)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "audio_dec : %p, audio_enc : %p, audio_enc1 : %p\n", static_cast<void*>(channel),
               static_cast<void*>(enc.get()), static_cast<void*>(enc1.get()));
        if (channel != nullptr) {
            decoder->close(0, 0);
        }
        delete session;
        return nullptr;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d get audio_enc:%p, audio_enc1:%p, audio_dec:%p\n", RUVLOG_PATH, __LINE__,
           static_cast<void*>(enc.get()), static_cast<void*>(enc1.get()), static_cast<void*>(channel));
    session->m_audio_enc = enc;
    session->m_audio_enc1 = enc1;
    session->m_decoder = decoder;
    session->m_audio_dec = channel;
    return session;
}

CHttpTalkbackRuvSession::~CHttpTalkbackRuvSession()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CHttpTalkbackRuvSession::~CHttpTalkbackRuvSession()\n");
    if (m_channel != nullptr) {
        m_channel->destroy();
    }
}

Infra::CVersion CHttpTalkbackRuvSession::getVersion()
{
    return Infra::CVersion("CHttpTalkbackRuvSession", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

bool CHttpTalkbackRuvSession::init(int sock, const char* buf, int len)
{
    if (sock < 1 || buf == nullptr || len < 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Invalid parameter, sock=%d, buf=%p, len=%d\n", sock,
               static_cast<const void*>(buf), len);
        if (sock >= 1) {
            close_socket(sock);
        }
        endTalk();
        return false;
    }
    if (m_channel == nullptr) {
        m_channel = StreamRuv::CTransportChannelInterleave::create();
    }
    m_channel->addInterleaveChannel(kTalkInterleave);
    m_channel->setMediaCallback(
        StreamRuv::CTransportChannel::MediaProc(&CHttpTalkbackRuvSession::on_recv_audio, this));
    m_channel->setCommandCallback(
        StreamRuv::CTransportChannelInterleave::CommandProc(&CHttpTalkbackRuvSession::on_recv_request, this));
    m_channel->setExceptionCallback(
        StreamRuv::CTransportChannelInterleave::ExceptionProc(&CHttpTalkbackRuvSession::on_exception, this));
    StreamRuv::CTransportStrategy* strategy = new StreamRuv::CTransportStrategy();
    strategy->init(NetAutoAdaptor::SrcModeRT, NetAutoAdaptor::HdlNone, nullptr, nullptr);
    StreamRuv::ConfigStreamSendStrategy send = {1, 0, 0, 8192, 0};
    strategy->setTransStrategy(send);
    strategy->setAlgorithm(0);
    m_channel->setTransStrategyProcessor(strategy);
    if (m_channel->setInterleaveChannelSock(sock, true) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, " set interleave channel sock faild\n");
        close_socket(sock);
        endTalk();
        return false;
    }
    if (m_channel->setStreamSeparator(new CHttpTalkbackStreamSeparator, true) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set streamseparator failed\n");
        endTalk();
        return false;
    }
    const std::string text(buf, size_t(len));
    if (text.find("\r\n\r\n") != std::string::npos && deal_request(text) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "status[%d]: deal request [%s] failed\n", int(m_status),
               maskedMessage(text.substr(0, text.find("\r\n"))).c_str());
        endTalk();
        return false;
    }
    return true;
}

int CHttpTalkbackRuvSession::deal_request(const std::string& text)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "deal_request:%s\n", maskedMessage(text.substr(0, text.find("\r\n"))).c_str());
    if (!CHttpTalkBackParser::parseRequest(text)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unknown request : %s\n", maskedMessage(text.substr(0, text.find("\r\n"))).c_str());
        return -1;
    }
    std::string reply;
    CHttpTalkBackParser::getResponse(reply);
    StreamRuv::CMediaFrame frame(unsigned(reply.size()), 0);
    if (!frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid media frame, maybe packet pool's memory is unsufficient\n");
        return -1;
    }
    frame.resize(unsigned(reply.size()));
    memcpy(frame.getBuffer(), reply.data(), reply.size());
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "send response:%s\n", reply.c_str());
    m_channel->sendCommand(frame);
    const Media::EncodedFrameProc proc(&CHttpTalkbackRuvSession::on_encod_audio, this);
    for (Media::IDevAudioEnc* encoder : {m_audio_enc.get(), m_audio_enc1.get()}) {
        if (encoder != nullptr) {
            encoder->start(proc);
        }
    }
    m_audio_dec->start();
    bool stop = false;
    {
        Infra::CGuard guard(m_mutex);
        stop = m_status == stopAsked;
        if (!stop) {
            m_status = talking;
        }
    }
    if (stop) {
        cleanup();
        return -1;
    }
    return 0;
}

void CHttpTalkbackRuvSession::on_encod_audio(int channel, Memory::CPacket& packet)
{
    {
        Infra::CGuard guard(m_mutex);
        if (m_status != talking) {
            RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "talk have't been started or have't been stopped, data will be dropped\n");
            return;
        }
    }
    if (!packet.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid audio data, igored.\n");
        return;
    }
    const Stream::CMediaFrame audio(packet);
    if (audio.getType() != 'A') {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "filter data, packet [type=%c] is not audio,  will be dropped\n", audio.getType());
        return;
    }
    const unsigned long size = packet.size();
    unsigned char head[6] = {'$', uint8_t(channel), uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8),
                             uint8_t(size)};
    Stream::CMediaFrame header(sizeof head);
    StreamRuv::CMediaFrame frame(&packet);
    if (!header.valid() || !frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "send audio failed, insufficient packet pool's memory\n");
        return;
    }
    memcpy(header.getBuffer(), head, sizeof head);
    frame.setExtHead(header);
    // The header names the encoder's channel; the connection has the one
    // interleave channel 0, which carries the audio of both encoders.
    m_channel->sendMedia(frame, kTalkInterleave, 0);
}

void CHttpTalkbackRuvSession::on_recv_audio(int, const StreamRuv::CMediaFrame& frame)
{
    if (!frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "recv invalid audio data\n");
        return;
    }
    m_audio_dec->decode(frame.getBuffer(), int(frame.size()), 1);
}

void CHttpTalkbackRuvSession::on_recv_request(const StreamRuv::CMediaFrame& frame)
{
    if (!frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid request\n");
        return;
    }
    deal_request(std::string(reinterpret_cast<const char*>(frame.getBuffer()), frame.size()));
}

void CHttpTalkbackRuvSession::on_exception(int code)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "recv exception [%d], ready to stop talk and release resource\n", code);
    cleanup();
}

void CHttpTalkbackRuvSession::on_interrupt_speak(const Json::Value&)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "recv interrupt signal\n");
}

void CHttpTalkbackRuvSession::cleanup()
{
    {
        Infra::CGuard guard(m_mutex);
        if (m_status == starting) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CHttpTalkbackRuvSession initiating now \n");
            m_status = stopAsked;
            return;
        }
        if (m_status == stopped) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CHttpTalkbackRuvSession has stoped \n");
            return;
        }
    }
    endTalk();
}

void CHttpTalkbackRuvSession::endTalk()
{
    {
        Infra::CGuard guard(m_mutex);
        if (m_released) {
            return;
        }
        m_released = true;
        m_status = stopped;
    }
    const Media::EncodedFrameProc proc(&CHttpTalkbackRuvSession::on_encod_audio, this);
    if (m_audio_enc) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d stop audio_enc:%p\n", RUVLOG_PATH, __LINE__,
               static_cast<void*>(m_audio_enc.get()));
        m_audio_enc->stop(proc);
    }
    if (m_audio_enc1) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d stop audio_enc1:%p\n", RUVLOG_PATH, __LINE__,
               static_cast<void*>(m_audio_enc1.get()));
        m_audio_enc1->stop(proc);
    }
    if (m_channel != nullptr) {
        m_channel->stop();
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d stop audio_dec:%p\n", RUVLOG_PATH, __LINE__, static_cast<void*>(m_audio_dec));
    m_audio_dec->stop();
    m_decoder->close(0, 0);
    // The channel (and with it the connection) goes with the session, once
    // its callbacks can no longer be running.
    SetTimer(kFreeDelayUs);
}

int64_t CHttpTalkbackRuvSession::handle_timeout(int64_t)
{
    Close();
    return -1;
}

int32_t CHttpTalkbackRuvSession::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
