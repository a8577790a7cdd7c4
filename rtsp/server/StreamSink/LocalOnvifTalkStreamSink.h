#pragma once
// Plays the audio an ONVIF client sends on its back channel through the
// device's loudspeaker, decrypting it first when the stream is protected.

#include "StreamApp/StreamSink.h"

#include "Component/ComPtr.h"
#include "Infra/Mutex.h"
#include "Media/IAudioDec.h"

#include <memory>
#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CEncryptDecoder;

class CLocalOnvifTalkStreamSink : public IStreamSink {
public:
    // Null without content, without a loudspeaker, or for a protected
    // stream ("&encrypt=1" or "&encrypt=2") whose encryption creator this
    // device does not have.
    static CLocalOnvifTalkStreamSink* create(const char* content);

    int init(SdpProc proc) override;
    int put(int mediaIndex, StreamRuv::CMediaFrame& frame) override;
    int getPacketType() override { return 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override;
    void InterruptSpeak(const Json::Value& info);

private:
    enum Encryption { EncryptNone = 0, EncryptMikey = 1, EncryptNRQ = 2 };
    enum { kKeyRoom = 128 };

    CLocalOnvifTalkStreamSink(const std::string& content, Encryption kind, CEncryptDecoder* decryptor);
    ~CLocalOnvifTalkStreamSink() override;

    // 0 with the plain frame in `out`, -1 when it cannot be had (no key,
    // not a protected frame, or a frame sealed under another key).
    int decrypt(const StreamRuv::CMediaFrame& in, StreamRuv::CMediaFrame& out);

    // The decoder that handed out the channel lives as long as the channel.
    Component::TComPtr<Media::IAudioDec> m_decoder;
    Media::IAudioDecChannel* m_audio_dec = nullptr;
    Infra::CMutex m_mutex;
    bool m_started = false;
    const std::string m_content;
    const Encryption m_kind;
    const std::unique_ptr<CEncryptDecoder> m_decryptor;
    unsigned char m_key[kKeyRoom] = {};
    int m_keyLength = 0;
};

} // namespace StreamApp
} // namespace Velkor
