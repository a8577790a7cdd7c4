#pragma once
// The MIKEY-protected variants of the live sources: the SDP carries the
// MIKEY message built from the pre-shared key and one SSRC per track, each
// track's key frames are AES-encrypted with the key derived for its SSRC,
// and the back channel's key is left with the encryption helper under the
// source id while the source lives.

#include "LocalLiveStreamSource.h"
#include "RemoteLiveStreamSource.h"

#include <memory>
#include <type_traits>
#include <string>

namespace Velkor {
namespace StreamRuv {
class CMikey;
}
namespace StreamApp {

struct QXEncryptConfig;

template <class Twin>
class TQXEncryptLiveStreamSource : public Twin {
public:
    TQXEncryptLiveStreamSource(int channel, int subtype, const char* srcId);
    ~TQXEncryptLiveStreamSource() override;

    void setPsk(const char* psk);

    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    void getSSRC(unsigned* list, int& count) override;
    void destroy() override;
    int init_sdp(StreamRuv::CMediaFrame& frame) override;

private:
    enum { kTracks = 8, kKeyRoom = 128 };
    static constexpr bool kRemote = std::is_same<Twin, CRemoteLiveStreamSource>::value;

    void logFailure(const char* remote, const char* local) const;
    void onFrame(int mediaIndex, StreamRuv::CMediaFrame& frame);
    void onEncryptConfig(const QXEncryptConfig& config);
    int deriveKey(int mediaIndex, unsigned char* key, int& length);

    const std::string m_srcId;
    std::string m_psk;
    std::unique_ptr<StreamRuv::CMikey> m_mikey;
    unsigned m_ssrc[kTracks] = {};
    unsigned char m_tek[kTracks][kKeyRoom] = {};
    unsigned m_senders = 0;  // bit i: track i is in the MIKEY message
    unsigned char m_backKey[kKeyRoom] = {};
    int m_backKeyLength = 0;
    StreamRuv::StreamDataProc m_encryptedProc;
    bool m_configAttached = false;
};

typedef TQXEncryptLiveStreamSource<CLocalLiveStreamSource> CQXEncryptLiveStreamSource;
typedef TQXEncryptLiveStreamSource<CRemoteLiveStreamSource> CQXEncryptRemoteLiveStreamSource;

} // namespace StreamApp
} // namespace Velkor
