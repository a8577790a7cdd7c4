#include "Tou/P2PClient.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"
#include "Tou/TouUtil.h"
#include "Tou/Wsse.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/P2PSDK/P2PClient"

namespace Velkor {
namespace Tou {

namespace {
const int kLanWaitMs = 300;
}  // namespace

IP2PClient* IP2PClient::create(INotify* notify) {
    phttp_safemode(1);
    if (notify == nullptr)
        return nullptr;
    return new CP2PClientImpl(notify);
}

// The client acts only on the answers it receives: its endpoint is not
// polled while nothing comes.
CP2PClientImpl::CP2PClientImpl(INotify* notify) : m_notify(notify), m_udp(this, nullptr, true) {
    m_udp.Open(nullptr);
}

void CP2PClientImpl::destroy() { m_udp.Close(); }

void CP2PClientImpl::onClose() {
    m_notify->onEvent(p2pEventClosing);
    delete this;
}

bool CP2PClientImpl::isServerOnline(const ServerInfo& server, int timeoutMs) {
    HttpReqPars request = SignedGet(server, "/probe/p2psrv");
    HttpRespPars response;
    if (!HttpQuery(Memory::TSharedPtr<NATTraver::Socket>(), request, server.host.c_str(), server.port, response, timeoutMs))
        return false;
    const bool online = response.status == 200;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, online ? "server<%s:%d> is online\n" : "server<%s:%d> is offline\n", server.host.c_str(),
              server.port);
    return online;
}

bool CP2PClientImpl::findDeviceServer(const ServerInfo& server, const char* deviceId, int timeoutMs, std::string& host,
                                      int& port) {
    HttpReqPars request = SignedGet(server, std::string("/online/p2psrv/") + deviceId);
    HttpRespPars response;
    if (!HttpQuery(Memory::TSharedPtr<NATTraver::Socket>(), request, server.host.c_str(), server.port, response, timeoutMs))
        return false;
    auto us = response.body.find("US");
    if (us == response.body.end() || us->second.empty())
        return false;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "find device<%s> @ p2psrv us[%s]\n", deviceId, us->second.c_str());
    const size_t colon = us->second.find(':');
    if (colon == std::string::npos)
        return false;
    host = colon == 0 ? server.host : us->second.substr(0, colon);
    port = CheckedText::IntOf(us->second.c_str() + colon + 1);
    return true;
}

bool CP2PClientImpl::isDeviceOnline(const ServerInfo& server, char* deviceId, int timeoutMs) {
    std::string host;
    int port = 0;
    if (deviceId == nullptr || !findDeviceServer(server, deviceId, timeoutMs, host, port))
        return false;
    HttpReqPars request = SignedGet(server, std::string("/probe/device/") + deviceId);
    HttpRespPars response;
    if (!HttpQuery(Memory::TSharedPtr<NATTraver::Socket>(), request, host.c_str(), port, response, timeoutMs))
        return false;
    const bool online = response.status == 200;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, online ? "device<%s> is online\n" : "device<%s> is offline\n", deviceId);
    return online;
}

bool CP2PClientImpl::copyBody(const HTTP_REC& reply, int bufferSize, char* buffer) {
    if (reply.contentLength > bufferSize) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Buffer Overflow\n");
        return false;
    }
    std::memcpy(buffer, reply.body, static_cast<size_t>(reply.contentLength));
    return true;
}

bool CP2PClientImpl::getDeviceInfo(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                                   int timeoutMs) {
    if (buffer == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid parameter\n");
        return false;
    }
    const bool fromServer = getFromServer(server, deviceId, bufferSize, buffer, timeoutMs);
    const bool fromDevice = getFromDevice(deviceId, bufferSize, buffer, kLanWaitMs);
    return fromServer || fromDevice;
}

bool CP2PClientImpl::getFromServer(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                                   int timeoutMs) {
    std::string host;
    int port = 0;
    if (deviceId == nullptr || buffer == nullptr || timeoutMs <= 0 ||
        !findDeviceServer(server, deviceId, timeoutMs, host, port))
        return false;
    HttpReqPars request = SignedGet(server, std::string("/info/device/") + deviceId);
    request.cseq = GetRandomInt();
    HTTP_REC rec;
    std::string body;
    GenerateRequest(request, rec, body, 0);
    std::vector<char> text(kMessageBuffer), reply(kMessageBuffer);
    const int length = phttp_generate(&rec, text.data(), kMessageBuffer);
    if (length < 0)
        return false;
    const int got = UdpQuery(Memory::TSharedPtr<NATTraver::Socket>(), text.data(), length, host.c_str(), port,
                             reply.data(), kMessageBuffer, timeoutMs);
    HTTP_REC answer;
    if (got <= 0 || phttp_parse(&answer, reply.data(), got) <= 0 || answer.status != 200 || answer.cseq != request.cseq)
        return false;
    if (!copyBody(answer, bufferSize, buffer))
        return false;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Get From Server Success\n");
    return true;
}

// Device discovery on the LAN is a broadcast: any host may answer.
bool CP2PClientImpl::getFromDevice(const char* deviceId, int bufferSize, char* buffer, int timeoutMs) {
    if (deviceId == nullptr || buffer == nullptr)
        return false;
    char text[kMessageBuffer];
    const int length = std::snprintf(text, sizeof text, "QXGET /info/device/%s HTTP/1.1\r\n\r\n", deviceId);
    if (length <= 0 || length >= static_cast<int>(sizeof text) || std::strpbrk(deviceId, "\r\n") != nullptr)
        return false;
    NATTraver::Socket socket(NATTraver::SOCKET_TYPE_UDP);
    NATTraver::Address any("0.0.0.0", 0);
    if (socket.bind(any) != 0)
        return false;
    socket.setOption(NATTraver::OPT_BROADCAST, 1);
    const NATTraver::Address everyone("255.255.255.255", BROADCAST_PORT);
    std::vector<char> reply(kMessageBuffer);
    int wait = 200, waited = 0;
    for (;;) {
        if (socket.sendTo(text, static_cast<unsigned>(length), everyone) < 0)
            return false;
        NATTraver::Address from;
        const int got = socket.recvFrom(reply.data(), kMessageBuffer - 1, from, static_cast<unsigned>(wait));
        HTTP_REC answer;
        if (got > 0 && phttp_parse(&answer, reply.data(), got) > 0 && answer.status == 200) {
            if (!copyBody(answer, bufferSize, buffer))
                return false;
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "Get From Device Success\n");
            return true;
        }
        waited += wait + 100;
        if (waited >= timeoutMs)
            return false;
        wait += 100;
    }
}

bool CP2PClientImpl::sendRequest(const ServerInfo& server, Request& request, bool authenticate) {
    char text[kMessageBuffer];
    const int length = WriteRequest(server, request, authenticate, serverTimeOffset(), text, sizeof text);
    if (length < 0)
        return false;
    NATTraver::Address to(server.host.c_str(), static_cast<unsigned short>(server.port));
    {
        Infra::CGuard guard(m_peersLock);
        m_peers.insert(peerKey(to));
    }
    return m_udp.SendTo(text, length, to) >= 0;
}

void CP2PClientImpl::onPacket() {
    char buffer[kMessageBuffer];
    NATTraver::Address from;
    const int n = m_udp.Recv(buffer, sizeof buffer - 1, from);
    if (n <= 0)
        return;
    buffer[n] = '\0';
    {
        Infra::CGuard guard(m_peersLock);
        if (m_peers.count(peerKey(from)) == 0)
            return;  // not a server this client asked
    }
    HTTP_REC rec;
    if (phttp_parse(&rec, buffer, n) <= 0)
        return;
    Response response;
    response.cseq = rec.cseq;
    response.status = rec.kind == HTTP_KIND_RESPONSE ? rec.status : 0;
    response.reason = rec.reason;
    if (rec.contentLength > 0) {
        std::string body(rec.body, static_cast<size_t>(rec.contentLength));
        ParseKVM(&body[0], response.body);
    }
    m_notify->onResponse(response);
    if (response.status == 401 && rec.date[0] != '\0')
        m_serverTimeOffset.store(static_cast<int>(static_cast<long>(std::time(nullptr)) - wsse_get_time(rec.date)),
                                 std::memory_order_relaxed);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
