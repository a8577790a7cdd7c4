#include "StreamApp/InterDefs.h"

#include "CheckedJson.h"
#include "Component/ClassID.h"
#include "Component/ComPtr.h"
#include "Infra/Error.h"
#include "Manager/IConfigManager.h"
#include "StreamAppLog.h"

#include <json/json.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace Velkor {
namespace StreamApp {

namespace {
const char* const kInterDefsLogPath = "Src/Rtsp/InterDefs";

// An IPv6 socket (the dual-stack listener's) carries the value as its
// traffic class too, for peers that are not IPv4.
int setTos(int fd, int dscp)
{
    int tos = dscp << 2;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 && local.ss_family == AF_INET6 &&
        setsockopt(fd, IPPROTO_IPV6, IPV6_TCLASS, &tos, sizeof(tos)) != 0) {
        return -1;
    }
    return setsockopt(fd, IPPROTO_IP, IP_TOS, &tos, sizeof(tos));
}
} // namespace

const std::pair<StreamRuv::RtspMethod, const char*> g_rtsp_method_str[11] = {
    {StreamRuv::RTSP_METHOD_OPTIONS, "OPTIONS"},
    {StreamRuv::RTSP_METHOD_DESCRIBE, "DESCRIBE"},
    {StreamRuv::RTSP_METHOD_ANNOUNCE, "ANNOUNCE"},
    {StreamRuv::RTSP_METHOD_SETUP, "SETUP"},
    {StreamRuv::RTSP_METHOD_PLAY, "PLAY"},
    {StreamRuv::RTSP_METHOD_RECORD, "RECORD"},
    {StreamRuv::RTSP_METHOD_PAUSE, "PAUSE"},
    {StreamRuv::RTSP_METHOD_TEARDOWN, "TEARDOWN"},
    {StreamRuv::RTSP_METHOD_SET_PARAMETER, "SET_PARAMETER"},
    {StreamRuv::RTSP_METHOD_GET_PARAMETER, "GET_PARAMETER"},
    {StreamRuv::RTSP_METHOD_UNKNOWN, "UNKNOWN"},
};

int socket_set_dscp_value(int fd, int dscp)
{
    return setTos(fd, dscp);
}

// The device's configuration manager, as its management components are
// registered (the component framework's factories).
int socket_set_Qos_LiveVideo(int fd)
{
    Component::IClient* client = nullptr;
    Manager::IConfigManager::IFactory* factory = Component::Detail::findFactory<Manager::IConfigManager>(
        Component::ClassID::local, Component::ServerInfo::none, client);
    Component::TComPtr<Manager::IConfigManager> manager;
    if (factory != nullptr) {
        manager = Component::TComPtr<Manager::IConfigManager>(
            Component::Detail::CComponentHelper::makeComponentInstance(factory->instance()), client);
    }
    // A host without a configuration manager or without a QoS table has no
    // QoS to mark: routine.
    if (!manager) {
        SALOG(kInterDefsLogPath, StreamRuv::SRLOG_INFO, "get config manager fail, errno=%d \n", Infra::getLastError());
        return -1;
    }
    Json::Value config;
    if (!manager->getConfig(sm_Qos, config)) {
        SALOG(kInterDefsLogPath, StreamRuv::SRLOG_INFO, "get Qos config failed \n");
        return -1;
    }
    int tos = 0;
    if (!CheckedJson::ToInt(CheckedJson::Member(config, "LiveVideo"), tos)) {
        SALOG(kInterDefsLogPath, StreamRuv::SRLOG_ERR, "Set Qos Failed. config LiveVideo error \n");
        return -1;
    }
    if (setTos(fd, tos) != 0) {
        SALOG(kInterDefsLogPath, StreamRuv::SRLOG_ERR, "Set Qos Failed.\n");
        return -1;
    }
    return 0;
}

int close_socket(int fd)
{
    return close(fd);
}

std::string format(const char* fmt, ...)
{
    char text[512];
    va_list args;
    va_start(args, fmt);
    int written = vsnprintf(text, sizeof(text), fmt, args);
    va_end(args);
    return written < 0 ? std::string() : std::string(text);
}

} // namespace StreamApp
} // namespace Velkor
