#pragma once
// Plays the audio an ONVIF client sends on its back channel through the
// device's loudspeaker.

#include "StreamApp/StreamSink.h"

#include "Component/ComPtr.h"
#include "Infra/Mutex.h"
#include "Media/IAudioDec.h"

#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CLocalOnvifTalkStreamSink : public IStreamSink {
public:
    // Null without content, without a loudspeaker, or for a protected
    // stream whose decryptor this device does not have.
    static CLocalOnvifTalkStreamSink* create(const char* content);

    int init(SdpProc proc) override;
    int put(int mediaIndex, StreamRuv::CMediaFrame& frame) override;
    int getPacketType() override { return 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override;
    void InterruptSpeak(const Json::Value& info);

private:
    CLocalOnvifTalkStreamSink(Media::IAudioDecChannel* channel, const std::string& content);
    ~CLocalOnvifTalkStreamSink() override = default;

    // The decoder that handed out the channel lives as long as the channel.
    Component::TComPtr<Media::IAudioDec> m_decoder;
    Media::IAudioDecChannel* m_audio_dec;
    Infra::CMutex m_mutex;
    bool m_started = false;
    std::string m_content;
};

} // namespace StreamApp
} // namespace Velkor
