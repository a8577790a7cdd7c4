#pragma once
// The server configuration every server session reads, the item identifiers
// a host sets and reads it by, and the authentication types.

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/ConfigItems.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/StreamSource.h"
#include "StreamRuv/TransportStrategy.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {
class ITransformat;
}
namespace StreamApp {

class IAuthModule;
class IStreamSink;
struct InRtspMsg;
struct OutRtspMsg;
struct PreMsgInfo;
struct UrlParserInfo;

enum RtspAuthType { RtspAuthNone = 0, RtspAuthBasic = 1, RtspAuthDigest = 2, RtspAuthAlternative = 3, RtspAuthUnset = 4 };

enum rtsp_ruv_config_t {
    RtspRuvConfigRtspAuthType = 1,
    RtspRuvConfigRtspOverHttpAuthType = 2,
    RtspRuvConfigKeepAliveSeconds = 4,
    RtspRuvConfigUrlMapProc = 6,
    RtspRuvConfigLiveSrcCreateProc = 7,
    RtspRuvConfigVodSrcCreateProc = 8,
    RtspRuvConfigOnvifPlaybackSdpProc = 11,
    RtspRuvConfigMaxConns = 12,
    RtspRuvConfigStartChannel = 13,
    RtspRuvConfigKOVREncrypt = 14,
    RtspRuvConfigNeedRtcp = 15,
    RtspRuvConfigTcpSndBufLen = 16,
    RtspRuvConfigTcpRcvBufLen = 17,
    RtspRuvConfigRtspMsgProc = 18,
    RtspRuvConfigExtUrlMapProc = 19,
    RtspRuvConfigOnvifAuthType = 20,
    RtspRuvConfigUdpSendStrategy = 21,
    RtspRuvConfigPlaybackBlock = 22,
    RtspRuvConfigSendFrameProc = 23,
    RtspRuvConfigOnvifRecvInterval = 24,
    RtspRuvConfigSubcribeRtspState = 25,
    RtspRuvConfigChannelAuth = 26,
    RtspRuvConfigAuthHookProc = 27,
    RtspRuvConfigStreamSendStrategy = 29,
    RtspRuvConfigSndBufLen = 30,
    RtspRuvConfigAuthCreateProc = 31,
    RtspRuvConfigHostFlag = 32,
    RtspRuvConfigSrcTypeProc = 33,
    RtspRuvConfigTalkSinkCreateProc = 34,
    RtspRuvConfigRtspMsgPreProc = 35,
    RtspRuvConfigTransportSupport = 36,
    RtspRuvConfigSendKeepAliveEnable = 37,
    RtspRuvConfigMediaFlow = 38,
    RtspRuvConfigUdpSndBufLen = 39,
    RtspRuvConfigHostValue = 40,
    RtspRuvConfigNRQEncrypt = 41,
    RtspRuvConfigUrlParserProc = 42,
    RtspRuvConfigSendFrameEventProc = 43,
};

enum rtsp_static_config_t { RtspStaticConfigDataSrcRef = 0 };

typedef Infra::TFunction3<char*, const char*, char*, int> UrlMapProc;
typedef Infra::TFunction3<void, int, void*, int> SessionEventProc;
typedef Infra::TFunction3<void, int, void*, void*> SendFrameEventProc;

// Item 30: the send buffer of one scene (only scene 0 exists).
struct SndBufLenConfig {
    int32_t scene;
    int32_t len;
};

// Items 29 and 41 as hosts hand them over: the record our libraries read,
// followed by the room the host's record reserves (copied, never read).
struct StreamSendStrategyItem {
    StreamRuv::ConfigStreamSendStrategy strategy;
    uint8_t reserved[100 - sizeof(StreamRuv::ConfigStreamSendStrategy)];
};
static_assert(sizeof(StreamSendStrategyItem) == 100, "item 29 copies 100 bytes");

struct NRQEncryptItem {
    StreamRuv::NRQEncryptConfig config;
    uint8_t reserved[276 - sizeof(StreamRuv::NRQEncryptConfig)];
};
static_assert(sizeof(NRQEncryptItem) == 276, "item 41 copies 276 bytes");

struct SessionConfig {
    int rtpStartPort = 20000;
    int rtpEndPort = 40000;
    int maxConns = -1;
    int m_time_zone = 13;
    int tcpSndBufLen = 0;
    int tcpRcvBufLen = 0;
    int keepAliveTimeout = 60;
    int listenAddrType = 1;
    bool needRtcp = true;
    bool svcEnable = false;
    int rtspAuthType = RtspAuthUnset;
    int httpAuthType = RtspAuthUnset;
    SessionEventProc eventProc;
    UrlMapProc urlMapProc;
    Infra::TFunction1<StreamRuv::IVodStreamSource*, const char*> vodSourceCreateProc;
    Infra::TFunction1<StreamRuv::ILiveStreamSource*, const char*> liveSourceCreateProc;
    Infra::TFunction1<IStreamSink*, const char*> talkSinkCreateProc;
    Infra::TFunction2<StreamRuv::ITransformat*, int, int> transformatCreateProc;
    CMulticastConfig multicast;
    Infra::TFunction2<int, const InRtspMsg&, OutRtspMsg&> rtspMsgProc;
    Infra::TFunction2<void, const InRtspMsg&, PreMsgInfo&> rtspMsgPreProc;
    int onvifAuthType = RtspAuthUnset;
    int udpSendStrategy = 0;
    bool playbackBlock = false;
    int mtu = 1460;
    int onvifRecvInterval = -1;
    int subscribeRtspState = 0;
    bool channelAuth = false;
    void* authHookProc = nullptr;
    StreamRuv::ConfigStreamSendStrategy streamsendstrategy_cfg = {1, 0, 0, 8192, 0};
    int sndbuf_len = 0;
    Infra::TFunction3<IAuthModule*, const char*, int&, void*> authCreateProc;
    Infra::TFunction3<int, const char*, char*, int> srcTypeProc;
    uint8_t transportSupport = 0xff;
    bool sendKeepAliveEnable = false;
    uint8_t mediaflow[16] = {};
    int udpSndBufLen = 0;
    int hostValue = 0;
    Infra::TFunction4<int, const char*, UrlParserInfo&, void*, void*> urlParserProc;
    int sendFrameEventFlags = 0;
};

// The adaptive-encoding companion of the session record.
struct SessionCgiConfig {
    Memory::TSharedPtr<CNetAutoAdaptorConfig> naaConfig;
};

} // namespace StreamApp
} // namespace Velkor
