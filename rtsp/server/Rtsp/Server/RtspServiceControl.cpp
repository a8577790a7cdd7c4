// The loader's listener control and the request test of connections that
// arrive on the host's web server.
#include "StreamApp/HttpTalkBackParser.h"
#include "StreamApp/IHttpTalkbackRuvSession.h"
#include "Media/MediaComponents.h"
#include "UrlMask.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/DataSource.h"
#include "StreamApp/InterDefs.h"

#include "DudEzevorovu/SslStream.h"

#include "../../StreamSource/RemoteLiveStreamSource.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "RtspRuv.h"
#include "RuvSessionBase.h"
#include "ServerLog.h"
#include "StreamRuv/Transport.h"

#include <cstring>
#include <string>

#define RUVLOG_PATH "Rtsp/Server/RtspServiceLoader"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const int kMinRequestLength = 16;

// A listener serves no one while any authentication type is unset.
bool authTypesUnset(const SessionConfig& cfg, const char* message)
{
    if (cfg.rtspAuthType != RtspAuthUnset && cfg.httpAuthType != RtspAuthUnset && cfg.onvifAuthType != RtspAuthUnset) {
        return false;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, message, cfg.rtspAuthType, cfg.httpAuthType, cfg.onvifAuthType);
    return true;
}

bool contains(const std::string& text, const char* needle)
{
    return text.find(needle) != std::string::npos;
}
} // namespace

int CRtspServiceLoader::startRtspRuv(int port)
{
    if (init_cfg() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Init cfg failed\n");
        return -1;
    }
    if (!rtspConfig.enable) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp service is disable\n");
        return 0;
    }
    if (rtspConfig.port >= 1 && rtspConfig.port <= 65535) {
        port = rtspConfig.port;
    }
    return start(port);
}

int CRtspServiceLoader::start(int port)
{
    if (port >= 1 && port <= 65535) {
        defaultPort = port;
    } else {
        port = defaultPort;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "start rtsp service , port=%d, defalut port=%d\n", port, defaultPort);
    CRtspRuv* ruv = nullptr;
    for (const char* any : {"::", "0.0.0.0"}) {
        DudEzevorovu::CSockAddrStorage addr(any, static_cast<unsigned short>(port));
        if ((ruv = CRtspRuv::create(addr)) != nullptr) {
            break;
        }
    }
    if (ruv == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create rtspsvr failed, port=%d.\n", port);
        return -1;
    }
    SessionConfig cfg;
    {
        Infra::CGuard guard(m_configMutex);
        ruv->setConfig(sessionConfig);
        ruv->setCgiConfig(sessionCgiConfig);
        cfg = sessionConfig;
    }
    {
        Infra::CGuard guard(m_listenerMutex);
        rtspRuv = ruv;
    }
    if (authTypesUnset(cfg, "CRtspServiceLoader::start error! please set rtsp, http and onvif auth_type! cur auth "
                            "config:rtsp=%d,http=%d,onvif=%d \n")) {
        stop(true);
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO,
           "CRtspServiceLoader::start, rtsp_authtype=%d, onvif_auth_type=%d, http_auth_type=%d, channel_auth = %d\n",
           cfg.rtspAuthType, cfg.onvifAuthType, cfg.httpAuthType, int(cfg.channelAuth));
    return 0;
}

void CRtspServiceLoader::stop(bool force)
{
    CRtspRuv* ruv;
    {
        Infra::CGuard guard(m_listenerMutex);
        ruv = rtspRuv;
        rtspRuv = nullptr;
    }
    if (ruv != nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp ruv will stop...\n");
        ruv->close(force);
    }
}

bool CRtspServiceLoader::stopAndWait(int timeoutMs)
{
    stop(true);
    const uint64_t until = Infra::CTime::getCurrentMilliSecond() + uint64_t(timeoutMs > 0 ? timeoutMs : 0);
    for (;;) {
        if (CRuvSessionBase::sessionCount() == 0 && CRemoteLiveStreamSource::closingCount() == 0 &&
            StreamRuv::CTransport::closingCount() == 0)
            return true;
        if (Infra::CTime::getCurrentMilliSecond() >= until)
            return false;
        Infra::CThread::sleep(10);
    }
}

int CRtspServiceLoader::stopRtspRuv(bool force)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "stop rtsp ruv now...force=%d \n", int(force));
    stop(force);
    return 0;
}

bool CRtspServiceLoader::listenerRunning()
{
    Infra::CGuard guard(m_listenerMutex);
    return rtspRuv != nullptr;
}

int CRtspServiceLoader::isRtspRequest(const char* buf, int len)
{
    if (buf == nullptr || len <= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter,len=%d\n", len);
        return -1;
    }
    if (len < kMinRequestLength) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "insufficient data in buffer,datalen=%d, less than min DataLen", len);
        return -2;
    }
    const std::string text(buf, size_t(len));
    if (contains(text, "OPTIONS rtsp://") || contains(text, "DESCRIBE rtsp://")) {
        if (listenerRunning()) {
            return 0;
        }
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "rtsp server is not ready.\n");
        return -2;
    }
    if (!contains(text, "\r\n\r\n")) {
        return -2;
    }
    if (!contains(text, "GET /") && !contains(text, "POST /")) {
        return -1;
    }
    if (contains(text, "application/x-rtsp-tunnelled")) {
        return 0;
    }
    CHttpTalkBackParser parser;
    return parser.parseRequest(text) ? 0 : -1;
}

int CRtspServiceLoader::addNewConnect(int fd, const char* head, int len, StreamRuv::AddSessionOption* option)
{
    if (fd < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "AddNewConnect args Failed!\n");
        return -1;
    }
    if (head != nullptr && len > 0 && CHttpTalkBackParser::parseRequest(std::string(head, size_t(len)))) {
        return startTalkback(fd, head, len);
    }
    // The listener takes the descriptor only when it accepts the connection;
    // otherwise it is still the caller's, and is closed here.
    Infra::CGuard guard(m_listenerMutex);
    if (rtspRuv != nullptr && rtspRuv->addNewConnect(fd, head, option) == 0) {
        return 0;
    }
    close_socket(fd);
    return -1;
}

int CRtspServiceLoader::startTalkback(int fd, const char* head, int len)
{
    Component::TComPtr<IHttpTalkbackRuvSession> talk = Media::objectOf<IHttpTalkbackRuvSession>();
    if (!talk) {
        const std::string text(head, size_t(len));
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "Component::createComponentObject<IHttpTalkbackRuvSession> error!  buf:[%s] \n",
               maskedMessage(text.substr(0, text.find("\r\n"))).c_str());
        close_socket(fd);
        return -1;
    }
    // The session owns the descriptor from here on, also when it fails.
    const int ret = talk->init(fd, head, len) ? 0 : -1;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "talksvr init ret = %d\n", ret);
    return ret;
}

int CRtspServiceLoader::addNewConnect(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* head, int len,
                                      StreamRuv::AddSessionOption* option)
{
    if (!sock || sock->GetHandle() <= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "AddNewConnect args Failed! sockptr:%p, buf:%p, len:%d \n",
               static_cast<void*>(sock.get()), static_cast<const void*>(head), len);
        return -1;
    }
    const unsigned type = sock->GetType();
    if (type == DudEzevorovu::CSock::SOCK_TYPE_STREAM) {
        return addNewConnect(sock->Detach(), head, len, option);
    }
    Component::TComPtr<ISslRuv> tls;
    {
        Infra::CGuard guard(m_listenerMutex);
        tls = sslRuv;
    }
    Memory::TSharedPtr<DudEzevorovu::CSslStream> stream(sock, Memory::Detail::dynamic_cast_tag());
    if (type == DudEzevorovu::CSock::SOCK_TYPE_SSL_STREAM && tls && stream) {
        return tls->addNewConnect(stream, head, option);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "addNewConnect Failed!, streamtype:%d \n", int(type));
    return -1;
}

int CRtspServiceLoader::StartSSLRuv(char* config, int port)
{
    if (init_cfg() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Init cfg failed\n");
        return -1;
    }
    if (port < 1 || port > 65535) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "ssl ruv port:%d is invalid! \n", port);
        return -1;
    }
    Component::TComPtr<ISslRuv> tls;
    Component::IClient* client = nullptr;
    if (ISslRuv::IFactory* factory = Component::Detail::findFactory<ISslRuv>(Component::ClassID::local,
                                                                              Component::ServerInfo::none, client)) {
        for (const char* any : {"::", "0.0.0.0"}) {
            const DudEzevorovu::CSockAddrStorage local(any, static_cast<unsigned short>(port));
            tls = Component::TComPtr<ISslRuv>(
                Component::Detail::CComponentHelper::makeComponentObject(factory->create(config, local)));
            if (tls) {
                break;
            }
        }
    }
    if (!tls) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create SSLRuv failed, port=%d.\n", port);
        return -1;
    }
    const SessionConfig cfg = sessionConfigSnapshot();
    tls->setConfig(cfg);
    {
        Infra::CGuard guard(m_listenerMutex);
        sslRuv = tls;
    }
    if (authTypesUnset(cfg, "CRtspServiceLoader::Start SSLRuv error! please set rtsp, http and onvif auth_type! cur "
                            "auth config:rtsp=%d,http=%d,onvif=%d \n")) {
        StopSSLRuv(true);
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO,
           "CRtspServiceLoader::Start SSLRuv, rtsp_authtype=%d, onvif_auth_type=%d, http_auth_type=%d, channel_auth = "
           "%d\n",
           cfg.rtspAuthType, cfg.onvifAuthType, cfg.httpAuthType, int(cfg.channelAuth));
    return 0;
}

void CRtspServiceLoader::StopSSLRuv(bool force)
{
    Component::TComPtr<ISslRuv> tls;
    {
        Infra::CGuard guard(m_listenerMutex);
        tls.swap(sslRuv);
    }
    if (tls) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "ssl rtsp ruv will stop, force:%d \n", int(force));
        tls->stop(force);
    }
}

bool CRtspServiceLoader::StopSession(int kind, long value, void* /*reserved*/)
{
    Infra::CGuard guard(m_listenerMutex);
    return rtspRuv != nullptr && rtspRuv->StopSession(kind, value);
}

int CRtspServiceLoader::GetStatisticInfo(Json::Value& out)
{
    Infra::CGuard guard(m_listenerMutex);
    return rtspRuv != nullptr ? rtspRuv->GetStatisticInfo(out) : -1;
}

bool CRtspServiceLoader::getStaticInfo(rtsp_static_config_t id, void* in, void* out)
{
    if (id != RtspStaticConfigDataSrcRef || in == nullptr || out == nullptr) {
        return false;
    }
    *static_cast<int64_t*>(out) = StreamRuv::CDataSourceManager::instance()->GetDataSrcRef(static_cast<const char*>(in));
    return true;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
