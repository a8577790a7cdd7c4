#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamSourceFactory.h"

#include "StreamApp/ConfigSupplier.h"
#include "StreamApp/StreamSink.h"
#include "StreamApp/TransformatFactory.h"
#include "StreamApp/InterDefs.h"

#include "RtspRuv.h"
#include "ServerLog.h"

#include <cstring>

#define RUVLOG_PATH "Rtsp/Server/RtspServiceLoader"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_WARN;

// Hosts copy these records bytewise across the component interface.
static_assert(sizeof(QXEncryptConfig) == 1044, "item 14 copies 1044 bytes");

typedef Infra::TFunction1<void, const QXEncryptConfig&> EncryptObserver;
typedef Infra::TFunction1<void, const StreamRuv::NRQEncryptConfig&> NrqEncryptObserver;

// Item 43 carries its flags followed by the procedure.
struct SendFrameEventItem {
    int flags;
    SendFrameEventProc proc;
};

template <class T>
void readInto(T& field, const void* value)
{
    if (&field != value) {
        field = *static_cast<const T*>(value);
    }
}

template <class T>
void writeOut(const T& field, void* out)
{
    if (&field != out) {
        *static_cast<T*>(out) = field;
    }
}

const QXEncryptConfig& itself(const QXEncryptConfig& item)
{
    return item;
}

const StreamRuv::NRQEncryptConfig& nrqRecord(const NRQEncryptItem& item)
{
    return item.config;
}

bool isAuthType(int value)
{
    return unsigned(value) <= RtspAuthAlternative;
}
} // namespace

CRtspServiceLoader* CRtspServiceLoader::instance()
{
    // Never destroyed: reactor and source threads may still reach it while
    // the process exits and its statics go.
    static CRtspServiceLoader* const loader = new CRtspServiceLoader();
    return loader;
}

CRtspServiceLoader::CRtspServiceLoader() : encryptObservers(256), nrqEncryptObservers(256)
{
    memset(&encryptConfig, 0, sizeof(encryptConfig));
    encryptConfig.encryptLevel = 3;
    encryptConfig.qxEncryptAlg = 3;
    encryptConfig.keyExchangeType = 3;
    configSupplier = CConfigSupplier::createConfigSupplier();
    StreamRuv::CTransportStrategy::globalInit(8, 1, 0, 5);
}

CRtspServiceLoader::~CRtspServiceLoader()
{
    stop(true);
    if (configSupplier != nullptr) {
        configSupplier->destoryConfigSupplier();
    }
    StreamRuv::CTransportStrategy::globalDeInit();
}

SessionConfig CRtspServiceLoader::sessionConfigSnapshot() const
{
    Infra::CGuard guard(m_configMutex);
    return sessionConfig;
}

template <class Item, class Record>
int CRtspServiceLoader::storeAndNotify(Item& stored, const void* value, Infra::TSignal1<const Record&>& observers,
                                       const Record& (*record)(const Item&))
{
    Record changed;
    {
        Infra::CGuard guard(m_configMutex);
        if (memcmp(&stored, value, sizeof(stored)) == 0) {
            return 0;
        }
        memcpy(&stored, value, sizeof(stored));
        changed = record(stored);
    }
    observers(changed);
    return 0;
}

int CRtspServiceLoader::setConfig(rtsp_ruv_config_t id, void* value)
{
    if (value == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set config failed, invalid parameter\n");
        return -1;
    }
    if (id == RtspRuvConfigKOVREncrypt) {
        return storeAndNotify(encryptConfig, value, encryptObservers, &itself);
    }
    if (id == RtspRuvConfigNRQEncrypt) {
        return storeAndNotify(nrqEncryptItem, value, nrqEncryptObservers, &nrqRecord);
    }
    int result;
    {
        Infra::CGuard guard(m_configMutex);
        result = setProcOrValue(id, value);
    }
    if (result == 0) {
        publishConfig();
    }
    return result;
}

void CRtspServiceLoader::publishConfig()
{
    SessionConfig cfg;
    SessionCgiConfig cgi;
    {
        Infra::CGuard guard(m_configMutex);
        cfg = sessionConfig;
        cgi = sessionCgiConfig;
    }
    Infra::CGuard guard(m_listenerMutex);
    if (rtspRuv != nullptr) {
        rtspRuv->setConfig(cfg);
        rtspRuv->setCgiConfig(cgi);
    }
}

int CRtspServiceLoader::setProcOrValue(rtsp_ruv_config_t id, void* value)
{
    SessionConfig& cfg = sessionConfig;
    // Only int items read an int: bool and byte items are one byte long.
    const auto number = [value] { return *static_cast<const int*>(value); };
    switch (id) {
    case RtspRuvConfigRtspAuthType:
    case RtspRuvConfigRtspOverHttpAuthType:
    case RtspRuvConfigOnvifAuthType:
        if (!isAuthType(number())) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport RtspRuvConfigRtspAuthType = %d \n", number());
            return -1;
        }
        (id == RtspRuvConfigRtspAuthType ? cfg.rtspAuthType
         : id == RtspRuvConfigOnvifAuthType ? cfg.onvifAuthType
                                            : cfg.httpAuthType) = number();
        return 0;
    case RtspRuvConfigKeepAliveSeconds:
        cfg.keepAliveTimeout = number();
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "setconfig RtspRuvConfigKeepAliveSeconds timeout :%d \n", number());
        return 0;
    case RtspRuvConfigLiveSrcCreateProc: readInto(cfg.liveSourceCreateProc, value); return 0;
    case RtspRuvConfigVodSrcCreateProc: readInto(cfg.vodSourceCreateProc, value); return 0;
    case RtspRuvConfigOnvifPlaybackSdpProc: onvifPlaybackSdpProc = value; return 0;
    case RtspRuvConfigMaxConns: cfg.maxConns = number(); return 0;
    case RtspRuvConfigStartChannel: startChannel = number(); return 0;
    case RtspRuvConfigNeedRtcp: readInto(cfg.needRtcp, value); return 0;
    case RtspRuvConfigTcpSndBufLen: cfg.tcpSndBufLen = number(); return 0;
    case RtspRuvConfigTcpRcvBufLen: cfg.tcpRcvBufLen = number(); return 0;
    case RtspRuvConfigRtspMsgProc: readInto(cfg.rtspMsgProc, value); return 0;
    case RtspRuvConfigExtUrlMapProc: readInto(extUrlMapProc, value); return 0;
    case RtspRuvConfigUdpSendStrategy:
        if (number() != 0 && number() != 1) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport RtspRuvConfigUdpSendStrategy = %d \n", number());
            return -1;
        }
        cfg.udpSendStrategy = number();
        return 0;
    case RtspRuvConfigPlaybackBlock: readInto(cfg.playbackBlock, value); return 0;
    case RtspRuvConfigSendFrameProc:
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "please use RtspRuvConfigSendFrameEventProc config \n");
        return 0;
    case RtspRuvConfigOnvifRecvInterval: cfg.onvifRecvInterval = number(); return 0;
    case RtspRuvConfigSubcribeRtspState: cfg.subscribeRtspState = number(); return 0;
    case RtspRuvConfigChannelAuth: readInto(cfg.channelAuth, value); return 0;
    case RtspRuvConfigAuthHookProc: cfg.authHookProc = value; return 0;
    case RtspRuvConfigStreamSendStrategy:
        cfg.streamsendstrategy_cfg = static_cast<const StreamSendStrategyItem*>(value)->strategy;
        return 0;
    case RtspRuvConfigSndBufLen: {
        const SndBufLenConfig& item = *static_cast<const SndBufLenConfig*>(value);
        if (item.scene != 0 || item.len < 1) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid args: scene:%d, buflen:%d \n", item.scene, item.len);
            return -1;
        }
        cfg.sndbuf_len = item.len;
        return 0;
    }
    case RtspRuvConfigAuthCreateProc: readInto(cfg.authCreateProc, value); return 0;
    case RtspRuvConfigHostFlag: readInto(hostFlag, value); return 0;
    case RtspRuvConfigSrcTypeProc: readInto(cfg.srcTypeProc, value); return 0;
    case RtspRuvConfigTalkSinkCreateProc: readInto(cfg.talkSinkCreateProc, value); return 0;
    case RtspRuvConfigRtspMsgPreProc: readInto(cfg.rtspMsgPreProc, value); return 0;
    case RtspRuvConfigTransportSupport: readInto(cfg.transportSupport, value); return 0;
    case RtspRuvConfigSendKeepAliveEnable: readInto(cfg.sendKeepAliveEnable, value); return 0;
    case RtspRuvConfigMediaFlow: memmove(cfg.mediaflow, value, sizeof(cfg.mediaflow)); return 0;
    case RtspRuvConfigUdpSndBufLen: cfg.udpSndBufLen = number(); return 0;
    case RtspRuvConfigHostValue: cfg.hostValue = number(); return 0;
    case RtspRuvConfigUrlParserProc: readInto(cfg.urlParserProc, value); return 0;
    case RtspRuvConfigSendFrameEventProc: {
        const SendFrameEventItem& item = *static_cast<const SendFrameEventItem*>(value);
        eventHandler.setHandleEnable(item.flags, item.proc);
        cfg.sendFrameEventFlags = item.flags;
        return 0;
    }
    default:
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport config = %d \n", int(id));
        return -1;
    }
}

int CRtspServiceLoader::getConfig(rtsp_ruv_config_t id, void* out)
{
    if (out == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    Infra::CGuard guard(m_configMutex);
    const SessionConfig& cfg = sessionConfig;
    switch (id) {
    case RtspRuvConfigRtspAuthType: writeOut(cfg.rtspAuthType, out); return 0;
    case RtspRuvConfigRtspOverHttpAuthType: writeOut(cfg.httpAuthType, out); return 0;
    case RtspRuvConfigOnvifAuthType: writeOut(cfg.onvifAuthType, out); return 0;
    case RtspRuvConfigUrlMapProc: writeOut(cfg.urlMapProc, out); return 0;
    case RtspRuvConfigOnvifPlaybackSdpProc: *static_cast<void**>(out) = onvifPlaybackSdpProc; return 0;
    case RtspRuvConfigMaxConns: writeOut(cfg.maxConns, out); return 0;
    case RtspRuvConfigStartChannel: writeOut(startChannel, out); return 0;
    case RtspRuvConfigKOVREncrypt: writeOut(encryptConfig, out); return 0;
    case RtspRuvConfigNeedRtcp: writeOut(cfg.needRtcp, out); return 0;
    case RtspRuvConfigTcpSndBufLen: writeOut(cfg.tcpSndBufLen, out); return 0;
    case RtspRuvConfigTcpRcvBufLen: writeOut(cfg.tcpRcvBufLen, out); return 0;
    case RtspRuvConfigExtUrlMapProc: writeOut(extUrlMapProc, out); return 0;
    case RtspRuvConfigPlaybackBlock: writeOut(cfg.playbackBlock, out); return 0;
    case RtspRuvConfigSendFrameProc:
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "please use RtspRuvConfigSendFrameEventProc config \n");
        return 0;
    case RtspRuvConfigOnvifRecvInterval: writeOut(cfg.onvifRecvInterval, out); return 0;
    case RtspRuvConfigSubcribeRtspState: writeOut(cfg.subscribeRtspState, out); return 0;
    case RtspRuvConfigChannelAuth: writeOut(cfg.channelAuth, out); return 0;
    case RtspRuvConfigAuthHookProc: *static_cast<void**>(out) = cfg.authHookProc; return 0;
    case RtspRuvConfigAuthCreateProc: writeOut(cfg.authCreateProc, out); return 0;
    case RtspRuvConfigHostFlag: writeOut(hostFlag, out); return 0;
    case RtspRuvConfigSrcTypeProc: writeOut(cfg.srcTypeProc, out); return 0;
    case RtspRuvConfigRtspMsgPreProc: writeOut(cfg.rtspMsgPreProc, out); return 0;
    case RtspRuvConfigTransportSupport: writeOut(cfg.transportSupport, out); return 0;
    case RtspRuvConfigSendKeepAliveEnable: writeOut(cfg.sendKeepAliveEnable, out); return 0;
    case RtspRuvConfigMediaFlow: memmove(out, cfg.mediaflow, sizeof(cfg.mediaflow)); return 0;
    case RtspRuvConfigUdpSndBufLen: writeOut(cfg.udpSndBufLen, out); return 0;
    case RtspRuvConfigHostValue: writeOut(cfg.hostValue, out); return 0;
    case RtspRuvConfigNRQEncrypt: writeOut(nrqEncryptItem, out); return 0;
    case RtspRuvConfigUrlParserProc: writeOut(cfg.urlParserProc, out); return 0;
    case RtspRuvConfigSendFrameEventProc: {
        SendFrameEventItem& item = *static_cast<SendFrameEventItem*>(out);
        eventHandler.getHandleEnable(item.flags, item.proc);
        return 0;
    }
    default:
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "unsupport config = %d \n", int(id));
        return -1;
    }
}

int CRtspServiceLoader::attachConfig(rtsp_ruv_config_t id, void* observer)
{
    if (observer == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    if (id == RtspRuvConfigKOVREncrypt) {
        return encryptObservers.attach(*static_cast<EncryptObserver*>(observer));
    }
    if (id == RtspRuvConfigNRQEncrypt) {
        return nrqEncryptObservers.attach(*static_cast<NrqEncryptObserver*>(observer));
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "attachConfig unsupport config = %d \n", int(id));
    return -1;
}

int CRtspServiceLoader::detachConfig(rtsp_ruv_config_t id, void* observer)
{
    if (observer == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    if (id == RtspRuvConfigKOVREncrypt) {
        return encryptObservers.detach(*static_cast<EncryptObserver*>(observer), true);
    }
    if (id == RtspRuvConfigNRQEncrypt) {
        return nrqEncryptObservers.detach(*static_cast<NrqEncryptObserver*>(observer), true);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "detachConfig unsupport config = %d \n", int(id));
    return -1;
}

int CRtspServiceLoader::init_cfg()
{
    {
        Infra::CGuard guard(m_configMutex);
        if (configInited) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "config has been inited \n");
            return 0;
        }
    }
    // Outside the record's lock: the supplier delivers the first records
    // through onConfigUpdate before initConfig returns.
    if (configSupplier != nullptr) {
        const CConfigSupplier::Observer observer(&CRtspServiceLoader::onConfigUpdate, this);
        for (const char* name : {sm_Rtsp, sm_UserGlobal, sm_Encode, sm_Multicast, sm_Ntp, sm_RemoteChannel,
                                 sm_NetAutoAdaptor}) {
            if (configSupplier->registerConfigObserver(name, observer) != 0) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "register config(%s) observe failed.\n", name);
                return -1;
            }
            if (configSupplier->initConfig(name) != 0) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init config (%s) failed.\n", name);
                return -1;
            }
        }
    }
    {
        Infra::CGuard guard(m_configMutex);
        if (configSupplier != nullptr) {
            sessionConfig.rtpStartPort = rtspConfig.rtpStartPort;
            sessionConfig.rtpEndPort = rtspConfig.rtpEndPort;
            if (sessionConfig.maxConns == -1) {
                sessionConfig.maxConns = rtspConfig.maxConnections >= 1 ? rtspConfig.maxConnections : -1;
                RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "maxConns is %d \n", sessionConfig.maxConns);
            }
            sessionConfig.m_time_zone = ntpConfig.timeZone;
            sessionConfig.svcEnable = encodeConfig.svcEnable;
            sessionConfig.multicast = multicastConfig;
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "config supplier create failed\n");
        }
        if (sessionConfig.eventProc.empty()) {
            sessionConfig.eventProc = SessionEventProc(&CRtspServiceLoader::on_session_event, this);
        }
        if (sessionConfig.urlMapProc.empty()) {
            sessionConfig.urlMapProc = UrlMapProc(&CRtspServiceLoader::url_map, this);
        }
        if (sessionConfig.transformatCreateProc.empty()) {
            sessionConfig.transformatCreateProc =
                Infra::TFunction2<StreamRuv::ITransformat*, int, int>(&CTransformatFactory::createTransformat);
        }
        // The device's own sources serve unless the host brought its own.
        if (sessionConfig.liveSourceCreateProc.empty()) {
            sessionConfig.liveSourceCreateProc = Infra::TFunction1<StreamRuv::ILiveStreamSource*, const char*>(
                &TStreamSourceFactory<StreamRuv::ILiveStreamSource>::create);
        }
        if (sessionConfig.vodSourceCreateProc.empty()) {
            sessionConfig.vodSourceCreateProc = Infra::TFunction1<StreamRuv::IVodStreamSource*, const char*>(
                &TStreamSourceFactory<StreamRuv::IVodStreamSource>::create);
        }
        if (sessionConfig.talkSinkCreateProc.empty()) {
            sessionConfig.talkSinkCreateProc =
                Infra::TFunction1<IStreamSink*, const char*>(&CStreamSinkFactory::createOnvifTalkStreamSink);
        }
        configInited = true;
    }
    attachConsole();
    return 0;
}

char* CRtspServiceLoader::url_map(const char* url, char* out, int len)
{
    UrlMapProc external;
    {
        Infra::CGuard guard(m_configMutex);
        external = extUrlMapProc;
    }
    if (!external.empty() && external(url, out, len) != nullptr) {
        return out;
    }
    return const_cast<char*>(urlFilter.filter(url, out, len));
}

void CRtspServiceLoader::on_session_event(int event, void* data, int size)
{
    eventHandler.handleEvent(event, data, size);
}

int CRtspServiceLoader::addUrlAlias(int channel, int stream, const char* alias, long reserved)
{
    return urlFilter.addUrl(channel, stream, alias, reinterpret_cast<void*>(reserved));
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
