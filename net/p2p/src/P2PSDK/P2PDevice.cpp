#include "Tou/P2PDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"
#include "Tou/TouUtil.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/P2PSDK/P2PDevice"

namespace Velkor {
namespace Tou {

namespace {
const int kQueryTimeoutMs = 3000;
const int kRetrySeconds = 10;
const int kHeartbeatPauseSeconds = 20;
const long kSilenceSeconds = 75;

// Unanswered heartbeat sends: one count for the whole process.
int s_unanswered = 0;

std::string contentHeaders(const std::string& info) {
    return "Content-Type: application/json\r\nContent-Length: " + std::to_string(info.size()) + "\r\n\r\n" + info;
}
}  // namespace

IP2PDevice* IP2PDevice::create(const char* deviceId, INotify* notify, Memory::TSharedPtr<CProxyServerConfig> config) {
    phttp_safemode(1);
    if (deviceId == nullptr || notify == nullptr)
        return nullptr;
    return new CP2PDeviceImpl(deviceId, notify, config);
}

CP2PDeviceImpl::CP2PDeviceImpl(const char* deviceId, INotify* notify, Memory::TSharedPtr<CProxyServerConfig> config,
                               SecondsProc clock)
    : m_deviceId(deviceId),
      m_notify(notify),
      m_clock(clock != nullptr ? clock : &wallSeconds),
      m_config(config),
      m_udp(this, m_clock) {
    if (m_config.get() != nullptr && m_config->getConfig(proxyOptionLocal) == 1)
        m_broadcastBound = m_udp.bindBroadCastPort();
    m_udp.Open(nullptr);
}

void CP2PDeviceImpl::destroy() { m_udp.Close(); }

void CP2PDeviceImpl::onClose() {
    m_notify->onEvent(p2pEventClosing);
    delete this;
}

bool CP2PDeviceImpl::start(const ServerInfo& server) {
    if (m_state != stateIdle)
        return false;
    m_server = server;
    m_startRequest = true;
    m_udp.SetTimer(0);
    return true;
}

bool CP2PDeviceImpl::stop() {
    m_stopRequest = true;
    m_udp.SetTimer(0);
    return true;
}

void CP2PDeviceImpl::onTimer() {
    if (m_startRequest) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "device start!\n");
        m_state = stateLookingUp;
        m_startRequest = false;
        m_answered = true;
    }
    if (m_stopRequest) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "device stop!\n");
        m_notify->onEvent(p2pEventOffline);
        m_state = stateIdle;
        m_stopRequest = false;
        return;
    }
    if (m_state == stateLookingUp) {
        if (!lookUpDeviceServer()) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "get server fail, retrying...\n");
            m_udp.SetTimer(kRetrySeconds);
            return;
        }
        m_state = stateSettingUp;
    }
    if (m_state == stateSettingUp) {
        const int status = setUp();
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "device setup return %d\n", status);
        if (status != 200) {
            if (status == 403)
                m_notify->onEvent(p2pEventForbidden);
            else if (status == 401)
                m_notify->onEvent(p2pEventUnauthorized);
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "setup fail, re-get server\n");
            m_state = stateLookingUp;
            m_udp.SetTimer(kRetrySeconds);
            return;
        }
        m_state = stateRegistered;
        m_notify->onEvent(p2pEventRegistered);
        m_lastAnswer = m_clock();
    }
    if (m_state == stateRegistered)
        heartbeatStep();
}

bool CP2PDeviceImpl::lookUpDeviceServer() {
    HttpReqPars request = SignedGet(m_server, "/online/p2psrv/" + m_deviceId);
    HttpRespPars response;
    if (!HttpQuery(Memory::TSharedPtr<NATTraver::Socket>(), request, m_server.host.c_str(), m_server.port, response,
                   kQueryTimeoutMs))
        return false;
    if (takeDeviceServer(response.body))
        return true;
    if (response.status == 403)
        m_notify->onEvent(p2pEventForbidden);
    else if (response.status == 401)
        m_notify->onEvent(p2pEventUnauthorized);
    return false;
}

bool CP2PDeviceImpl::takeDeviceServer(const BodyMap& body) {
    auto ds = body.find("DS");
    if (ds == body.end() || ds->second.empty())
        return false;
    const size_t colon = ds->second.find(':');
    if (colon == std::string::npos)
        return false;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "get p2psrv ds %s\n", ds->second.c_str());
    unsigned short port = 0;
    if (!CheckedText::PortOf(ds->second.c_str() + colon + 1, port)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "device server port out of range: %s\n", ds->second.c_str());
        return false;
    }
    const std::string host = colon == 0 ? m_server.host : ds->second.substr(0, colon);
    char address[64] = {0};
    if (!CDomainParse::getDomainIP(host.c_str(), 0, address))
        return false;
    m_dsHost = address;
    m_dsPort = port;
    return true;
}

// Sent and answered on the request socket, so that the device server learns
// the public address on which this device takes requests.
int CP2PDeviceImpl::setUp() {
    HttpReqPars request = SignedGet(m_server, "/setup/device/" + m_deviceId);
    HttpRespPars response;
    if (!HttpQuery(m_udp.GetSox(), request, m_dsHost.c_str(), m_dsPort, response, kQueryTimeoutMs))
        return 0;
    return response.status;
}

void CP2PDeviceImpl::heartbeatStep() {
    if (m_clock() - m_lastAnswer >= kSilenceSeconds) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "device disconnected!\n");
        m_notify->onEvent(p2pEventOffline);
        m_state = stateLookingUp;
        m_udp.SetTimer(0);
        return;
    }
    if (m_answered && s_unanswered == 0) {
        sendHeartbeat();
        m_udp.SetTimer(1);
        s_unanswered = 1;
    } else if (m_answered) {
        m_udp.SetTimer(kHeartbeatPauseSeconds);
        s_unanswered = 0;
    } else if (s_unanswered++ <= 2) {
        sendHeartbeat();
        m_udp.SetTimer(1);
    } else {
        m_answered = true;
        m_udp.SetTimer(kHeartbeatPauseSeconds);
        s_unanswered = 0;
    }
}

void CP2PDeviceImpl::sendHeartbeat() {
    std::string text = "GET /heartbeat/device/" + m_deviceId + " HTTP/1.1\r\n";
    {
        Infra::CGuard guard(m_infoLock);
        text += m_deviceInfo.empty() ? "\r\n" : contentHeaders(m_deviceInfo);
        if (text.size() > static_cast<size_t>(kMaxDeviceInfo)) {
            m_deviceInfo.clear();
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "Info length is out of range, reset deviceInfo\n");
            return;
        }
    }
    NATTraver::Address to(m_dsHost.c_str(), m_dsPort);
    m_udp.SendTo(&text[0], static_cast<int>(text.size()), to);
    m_answered = false;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "send heartbeat\n");
}

bool CP2PDeviceImpl::fromDeviceServer(NATTraver::Address& from) {
    return m_dsHost == from.getIP() && m_dsPort == from.getPort();
}

void CP2PDeviceImpl::onPacket() {
    if (m_state != stateRegistered)
        return;
    std::vector<char> buffer(kMessageBuffer);
    NATTraver::Address from;
    const int n = m_udp.Recv(buffer.data(), kMessageBuffer - 1, from);
    if (n <= 0 || !fromDeviceServer(from))
        return;
    buffer[static_cast<size_t>(n)] = '\0';
    HTTP_REC rec;
    if (phttp_parse(&rec, buffer.data(), n) <= 0)
        return;
    if (rec.kind != HTTP_KIND_RESPONSE) {
        onServerRequest(rec, from);
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "recv %d %s\n", rec.status, rec.reason);
    if (rec.status == 200) {
        m_lastAnswer = m_clock();
        m_answered = true;
    } else if (rec.status == 401) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "Not heartbeat recv!\n");
    } else {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "device heartbeat fail, will re-get server right now!\n");
        m_startRequest = true;
        m_udp.SetTimer(0);
    }
}

void CP2PDeviceImpl::onServerRequest(HTTP_REC& rec, NATTraver::Address& from) {
    MsgNode cached;
    if (m_filter.GetRspMsg(rec.cseq, cached) != nullptr) {
        const int length = static_cast<int>(cached.text.size());
        if (cached.fd == -1)
            m_udp.SendTo(&cached.text[0], length, from);
        else
            sendText(cached.text.c_str(), length, cached.fd, &cached.to);
        return;
    }
    std::vector<std::string> parts;
    StrSplit(rec.path, '/', parts);
    Request request;
    request.cseq = rec.cseq;
    if (parts.size() > 2) {
        request.deviceId = parts[1];
        request.operation = parts[2];
    }
    if (rec.contentLength > 0) {
        std::string body(rec.body, static_cast<size_t>(rec.contentLength));
        ParseKVM(&body[0], request.body);
    }
    if (m_filter.GetReqMsg(rec.cseq)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "request exist[%d]: op[%s] dev_id[%s]\n", rec.cseq, request.operation.c_str(),
                  request.deviceId.c_str());
        return;
    }
    m_filter.CacheReqMsg(rec.cseq);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "onRequest[%d]: op[%s] dev_id[%s]\n", rec.cseq, request.operation.c_str(),
              request.deviceId.c_str());
    m_notify->onRequest(request);
}

bool CP2PDeviceImpl::sendText(const char* text, int length, int fd, NATTraver::Address* to) {
    NATTraver::Socket borrowed(fd, false);
    if (to == nullptr || borrowed.sendTo(text, static_cast<unsigned>(length), *to) < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "ReUse m_tou handle sendTo failed!\n");
        return false;
    }
    return true;
}

bool CP2PDeviceImpl::sendResponse(Response& response, int fd, NATTraver::Address* to) {
    HttpRespPars pars;
    pars.cseq = response.cseq;
    pars.status = response.status;
    pars.reason = response.reason;
    pars.body = response.body;
    HTTP_REC rec;
    std::string body;
    GenerateResponse(pars, rec, body);
    std::vector<char> text(kMessageBuffer);
    const int length = phttp_generate(&rec, text.data(), kMessageBuffer);
    if (length < 0)
        return false;
    m_filter.CacheRspMsg(response.cseq, text.data(), fd, to);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "sendResponse[%d]: %d %s\n", response.cseq, response.status, response.reason.c_str());
    if (fd != -1)
        return sendText(text.data(), length, fd, to);
    NATTraver::Address server(m_dsHost.c_str(), m_dsPort);
    return m_udp.SendTo(text.data(), length, server) >= 0;
}

bool CP2PDeviceImpl::setDeviceInfo(const char* text) {
    if (text == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid parameter\n");
        return false;
    }
    if (std::strlen(text) > static_cast<size_t>(kMaxDeviceInfo)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "DeviceInfo length is out of range\n");
        return false;
    }
    Infra::CGuard guard(m_infoLock);
    m_deviceInfo = text;
    return true;
}

void CP2PDeviceImpl::onBroadCast() {
    const bool local = m_config.get() != nullptr && m_config->getConfig(proxyOptionLocal) == 1;
    if (local != m_broadcastBound) {
        if (m_broadcastBound) {
            m_udp.unBindBroadCastPort();
            m_broadcastBound = false;
            return;
        }
        m_broadcastBound = m_udp.bindBroadCastPort();
        if (!m_broadcastBound)
            return;
    }
    if (!m_broadcastBound)
        return;
    std::vector<char> buffer(kMessageBuffer);
    NATTraver::Address from;
    const int n = m_udp.RecvBroadCast(buffer.data(), kMessageBuffer - 1, from, 0);
    if (n <= 0)
        return;
    buffer[static_cast<size_t>(n)] = '\0';
    answerBroadcast(buffer.data(), from);
}

void CP2PDeviceImpl::answerBroadcast(const char* text, NATTraver::Address& from) {
    std::vector<std::string> parts;
    StrSplit(text, '/', parts);
    if (parts.size() <= 2)
        return;
    const auto startsWith = [](const std::string& s, const std::string& prefix) {
        return s.compare(0, prefix.size(), prefix) == 0;
    };
    if (startsWith(parts[0], "info") && startsWith(parts[1], "device") && startsWith(parts[2], m_deviceId)) {
        std::string answer;
        {
            Infra::CGuard guard(m_infoLock);
            answer = m_deviceInfo.empty() ? "HTTP/1.1 404 Not Found\r\n\r\n"
                                          : "HTTP/1.1 200 OK\r\n" + contentHeaders(m_deviceInfo);
        }
        if (answer.size() > static_cast<size_t>(kMaxDeviceInfo))
            answer = "HTTP/1.1 507 Insufficient Storage\r\n\r\n";
        if (m_udp.SendTo(&answer[0], static_cast<int>(answer.size()), from) >= 0)
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "Send BroadCast Response Success\n");
        else
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "Send BroadCast Response Failed\n");
    } else if (startsWith(parts[0], "device") && parts[1] == m_deviceId && startsWith(parts[2], "local-channel")) {
        Request request;
        request.operation = MSG_TYPE_CREATE_LOCAL_CHANNEL;
        request.deviceId = m_deviceId;
        request.body["ClientIP"] = from.getIP();
        request.body["ClientPort"] = std::to_string(from.getPort());
        m_notify->onRequest(request);
    }
}

bool saveDeviceServer(const char* address, int port) {
    FILE* file = std::fopen("DS.addr", "we");
    if (file == nullptr)
        return false;
    std::fprintf(file, "%s %d", address, port);
    return std::fclose(file) == 0;
}

bool loadDeviceServer(char* address, int& port) {
    FILE* file = std::fopen("DS.addr", "re");
    if (file == nullptr)
        return false;
    const bool read = std::fscanf(file, "%255s %d", address, &port) == 2;
    std::fclose(file);
    if (read)
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Read DS.addr [%s:%d]\n", address, port);
    return read;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
