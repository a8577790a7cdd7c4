#pragma once
// The client's MIKEY adapter: derives one traffic key per track from the
// MIKEY message of the server's SDP and the SSRCs of the SETUP replies, then
// decrypts received QXAV frames (and encrypts talk-back audio) track by track.
#include "StrovinExport.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/RtspInfo.h"

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/Mikey.h"

#include <cstdint>

namespace Velkor {
namespace StreamApp {

// What the client session gives its adapter after PLAY.
class AdapterParameterInfo : public StreamRuv::IMediaAdapterParameter {
public:
    AdapterParameterInfo(CRtspInfo* info, const char* sdp, const QXEncryptConfig* config)
        : rtspInfo(info), sdpText(sdp), encryptConfig(config)
    {
    }
    int32_t reserved = -1;
    CRtspInfo* rtspInfo;
    const char* sdpText;
    const QXEncryptConfig* encryptConfig;  // null: none
};

class CMikeyAdapter : public StreamRuv::IMediaAdapter {
public:
    enum { kTracks = 8, kKeySize = 64 };
    // Per-track work: copy, encrypt (key frames / all frames), copy, decrypt
    // (key frames / all frames); the first three fill the sending slot.
    enum Mode { copySend = 0, encryptKeyFrames, encryptAll, copyReceive, decryptKeyFrames, decryptAll };

    // 0, -1 failure, -2 the server's MIKEY message did not authenticate.
    int setParameter(const StreamRuv::IMediaAdapterParameter& parameter) override;
    // 1 output ready, 0 an interleave header kept, -1 failure.
    int put(int track, const StreamRuv::CMediaFrame& frame) override;
    // 1 a frame, 0 the interleave header in front of it, -1 nothing.
    int get(int track, StreamRuv::CMediaFrame& frame) override;
    int getParam(int, unsigned short&, unsigned&, unsigned&) override { return 0; }
    void destroy() override;

    int mode(int track) const { return track >= 0 && track < kTracks ? m_mode[track] : -1; }

private:
    int deriveKeys(const CRtspInfo& info, const StreamRuv::CSdpParser& sdp, bool audioEncrypt);

    StreamRuv::CMikey m_mikey;
    unsigned char m_key[kTracks][kKeySize] = {};
    int32_t m_mode[kTracks] = {};
    StreamRuv::CMediaFrame m_header;
    StreamRuv::CMediaFrame m_sendSlot;
    StreamRuv::CMediaFrame m_receiveSlot;
};

// The component that makes MIKEY adapters ("IClientEncryptCreater"/"Local").
class IClientEncryptCreater : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "IClientEncryptCreater"; }
        virtual IClientEncryptCreater* create() = 0;
    };
    virtual StreamRuv::IMediaAdapter* CreatMediaAdapter() = 0;
};

class CClientEncryptCreater : public IClientEncryptCreater {
public:
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    StreamRuv::IMediaAdapter* CreatMediaAdapter() override { return new CMikeyAdapter; }
};

class CClientEncryptCreaterFactory : public IClientEncryptCreater::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IClientEncryptCreater* create() override { return new CClientEncryptCreater; }
};

STROVIN_API void initStreamAppQXEncryptClientComponent();

} // namespace StreamApp
} // namespace Velkor
