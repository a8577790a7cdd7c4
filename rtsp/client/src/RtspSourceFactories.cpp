// The component client that names the remote server, the factories of the
// two RTSP stream sources, and their registration.
#include "StreamApp/RtspStreamSources.h"
#include "Infra/ConsoleLog.h"
#include "StreamApp/RtspUrlParser.h"

#include "StreamAppLog.h"

#include "CheckedJson.h"
#include "Component/ClientFactory.h"
#include "Infra/Error.h"

#include <json/json.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const char* const kRtspSourceFactoriesLogPath = "Src/Rtsp/Client/RtspStreamFactory";

std::atomic<int> s_lastUserId{0};

struct RealStreamTag {};
typedef Component::Detail::TSingletonFactory<RealStreamTag, CRtspRealStream, RtspRealStreamKey> RealStreamTable;

// The server of the calling thread's current component client, or false
// with an error record that starts with the factory's name.
bool currentServer(const char* factory, Component::ServerInfo& server)
{
    Component::IClient* unused = nullptr;
    auto* clients = dynamic_cast<Component::IClient::IFactory*>(
        Component::Detail::CComponentHelper::getComponentFactory(Component::IClient::IFactory::iid(), "Rtsp",
                                                                 Component::ServerInfo::none, unused));
    Component::IClient* client = clients ? clients->instance(Component::IClient::getCurrentUserID()) : nullptr;
    if (client == nullptr) {
        SALOG(kRtspSourceFactoriesLogPath, SRLOG_ERR, "%s: get rtsp component client failed!!! errer(0x%X)\n", factory,
              Infra::getLastError());
        return false;
    }
    if (!client->getServerInfo(server)) {
        SALOG(kRtspSourceFactoriesLogPath, SRLOG_ERR, "%s: get server info failed!!! errer(0x%X)\n", factory, Infra::getLastError());
        return false;
    }
    return true;
}

const char* text(const char* s) { return s != nullptr ? s : ""; }

Stream::IStreamSource* newFileStream(const std::string& url, const Component::ServerInfo& server)
{
    if (url.empty()) {
        SALOG(kRtspSourceFactoriesLogPath, SRLOG_ERR, "CRtspFileStreamFactory: get rtsp url failed!!! errer(0x%X)\n",
              Infra::getLastError());
        return nullptr;
    }
    return new CRtspFileStream(url, text(server.userName), text(server.password));
}
} // namespace

CRtspComponentClient::CRtspComponentClient() : m_uid(++s_lastUserId)
{
    INFRA_ASSERT(m_uid >= 0);
}

Infra::CVersion CRtspComponentClient::getVersion()
{
    return Infra::CVersion("CRtspComponentClient", 1, 0, 0, "$Rev$", "Jan  6 2017");
}

bool CRtspComponentClient::getUserID(int& userId)
{
    userId = m_uid;
    return true;
}

Component::IClient* CRtspComponentClientFactory::create(const Component::ServerInfo& info)
{
    Velkor::Infra::printDiagnostic(4, "create client component, si.ip=%s, port=%d\n", text(info.address), info.port);
    return new CRtspComponentClient;
}

Stream::IStreamSource* CRtspRealStreamFactory::instance(int channel, int streamType, const char* protocol)
{
    Component::ServerInfo server = {};
    if (!currentServer("CRtspRealStreamFactory", server))
        return nullptr;
    const std::string url = getRtspUrl(text(protocol), server, channel, streamType);
    SALOG(kRtspSourceFactoriesLogPath, SRLOG_DEBUG, "CRtspRealStreamFactory::instance, channe=%d, stream=%d, url is:%s\n", channel,
          streamType, url.c_str());
    if (url.empty()) {
        SALOG(kRtspSourceFactoriesLogPath, SRLOG_ERR, "CRtspRealStreamFactory: get rtsp url failed!!! errer(0x%X)\n",
              Infra::getLastError());
        return nullptr;
    }
    return RealStreamTable::create(RtspRealStreamKey(url, text(server.userName), text(server.password)));
}

Stream::IStreamSource* CRtspFileStreamFactory::create(const char* path, const char* protocol)
{
    Component::ServerInfo server = {};
    if (!currentServer("CRtspFileStreamFactory", server))
        return nullptr;
    return newFileStream(getRtspUrl(text(protocol), server, std::string(text(path))), server);
}

Stream::IStreamSource* CRtspFileStreamFactory::create(const Json::Value& description, const char* protocol)
{
    Component::ServerInfo server = {};
    if (!currentServer("CRtspFileStreamFactory", server))
        return nullptr;
    if (!description.isObject())
        return newFileStream(std::string(), server);
    const std::string url = getRtspUrl(text(protocol), server, CheckedJson::IntOr(description["Channel"]),
                                       getVideoType(CheckedJson::TextPtr(description["VideoStream"])),
                                       CheckedJson::TextOr(description["StartTime"]),
                                       CheckedJson::TextOr(description["EndTime"]));
    return newFileStream(url, server);
}

void initStreamAppRtspStreamSourceComponent()
{
    SALOG(kRtspSourceFactoriesLogPath, SRLOG_INFO, "[StreamAppComponent] initStreamAppRtspStreamSourceComponent \n");
    static std::once_flag clientOnce, realOnce, fileOnce;
    std::call_once(clientOnce, [] {
        static CRtspComponentClientFactory factory;
        factory.registerFactory(Component::IClient::IFactory::iid());
    });
    std::call_once(realOnce, [] {
        Velkor::Infra::printDiagnostic(4, "real stream factory, %s:%d, iid=%s\n", "./Src/Rtsp/Client/RtspRealStream", 188,
                                       Stream::IStreamSource::IFactory::iid());
        static CRtspRealStreamFactory factory;
        factory.registerFactory(Stream::IStreamSource::IFactory::iid());
    });
    std::call_once(fileOnce, [] {
        static CRtspFileStreamFactory factory;
        factory.registerFactory(Stream::IStreamSource::IFactory::iid());
    });
}

} // namespace StreamApp
} // namespace Velkor
