#pragma once
// One talk-back connection: after the fixed reply, the device's talk
// encoders' audio goes to the client and the client's audio to the
// loudspeaker, both framed as '$', channel, 32-bit big-endian length, QXAV
// frame. The session ends on a connection error and frees itself a few
// seconds later, when no callback of its channel can still run.

#include "StreamApp/IHttpTalkbackRuvSession.h"

#include "Component/ComPtr.h"
#include "DudEzevorovu/NetHandler.h"
#include "Infra/Mutex.h"
#include "Media/IAudioDec.h"
#include "Media/IDevEncoders.h"
#include "Memory/Packet.h"

#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamRuv {
class CMediaFrame;
class CTransportChannelInterleave;
} // namespace StreamRuv
namespace StreamApp {

class CHttpTalkbackRuvSession : public IHttpTalkbackRuvSession, public DudEzevorovu::CNetHandler {
public:
    static CHttpTalkbackRuvSession* create();

    // The last component reference does not free the session: its clean-up does.
    void destroy() override {}
    Infra::CVersion getVersion() override;
    bool init(int sock, const char* buf, int len) override;

    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;
    int64_t handle_timeout(int64_t id) override;

private:
    enum Status { starting = 0, talking = 1, stopAsked = 2, stopped = 3 };

    CHttpTalkbackRuvSession() = default;
    ~CHttpTalkbackRuvSession() override;

    int deal_request(const std::string& text);
    void on_encod_audio(int channel, Memory::CPacket& packet);
    void on_recv_audio(int channel, const StreamRuv::CMediaFrame& frame);
    void on_recv_request(const StreamRuv::CMediaFrame& frame);
    void on_exception(int code);
    void on_interrupt_speak(const Json::Value& info);
    void cleanup();
    // Stops the devices and frees the session a few seconds later; once.
    void endTalk();

    StreamRuv::CTransportChannelInterleave* m_channel = nullptr;
    Component::TComPtr<Media::IDevAudioEnc> m_audio_enc;
    Component::TComPtr<Media::IDevAudioEnc> m_audio_enc1;
    Component::TComPtr<Media::IAudioDec> m_decoder;
    Media::IAudioDecChannel* m_audio_dec = nullptr;
    Infra::CMutex m_mutex;
    int m_status = starting;
    bool m_released = false;
};

} // namespace StreamApp
} // namespace Velkor
