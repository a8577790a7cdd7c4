#pragma once
// A recording served MIKEY-protected: one media carries the whole QXAV
// stream (audio included) under one SSRC, its key frames AES-encrypted with
// the key derived for that SSRC. The SDP is built at once, without reading
// frames; the playback controls are those of the plain playback source.

#include "LocalVodStreamSource.h"

#include <memory>
#include <string>

namespace Velkor {
namespace StreamRuv {
class CMikey;
}
namespace StreamApp {

class CQXEncryptVodStreamSource : public CLocalVodStreamSource {
public:
    static CQXEncryptVodStreamSource* create(const char* content);

    void setPsk(const char* psk);

    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    int stop() override;
    int enableOneMedia(int index) override;
    int disableOneMedia(int index) override;
    int getSSRC(unsigned* list, int& count) override;
    int getPacketType() override { return 0; }

private:
    explicit CQXEncryptVodStreamSource(const char* content);
    ~CQXEncryptVodStreamSource() override;

    void buildSdp();
    void handle_frame(const Stream::CMediaFrame& packet) override;

    unsigned m_ssrc = 0;
    unsigned char m_tek[128] = {};
    std::string m_psk;
    std::unique_ptr<StreamRuv::CMikey> m_mikey;
};

} // namespace StreamApp
} // namespace Velkor
