#include "Tou/P2PSDKChannelClient.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "Tou/TouDefs.h"
#include "Tou/TouUtil.h"
#include "Tou/Wsse.h"

namespace Velkor {
namespace Tou {

namespace {
const size_t kSentKept = 64;
}  // namespace

CP2PSDKChannelClient::CP2PSDKChannelClient(Memory::TSharedPtr<NATTraver::Socket> socket) : m_socket(socket) {}

bool CP2PSDKChannelClient::sendRequest(const ServerInfo& server, Request& request, bool withWsse) {
    std::vector<char> text(kMessageBuffer);
    const int length = WriteRequest(server, request, withWsse, m_timeOffset, text.data(), kMessageBuffer);
    if (length < 1)
        return false;
    NATTraver::Address to(server.host.c_str(), static_cast<unsigned short>(server.port));
    {
        Infra::CGuard guard(m_mutex);
        m_peers.insert(peerKey(to));
        m_sent.push_back(request.cseq);
        if (m_sent.size() > kSentKept)
            m_sent.pop_front();
    }
    return m_socket->sendTo(text.data(), static_cast<unsigned>(length), to) >= 0;
}

int CP2PSDKChannelClient::readOne(char* buffer, int size, NATTraver::Address& from, HTTP_REC& rec) {
    const int n = m_socket->recvFrom(buffer, static_cast<unsigned>(size - 1), from, 0);
    if (n <= 0)
        return n;
    buffer[n] = '\0';
    return phttp_parse(&rec, buffer, n) > 0 ? n : -1;
}

bool CP2PSDKChannelClient::expected(NATTraver::Address& from, int cseq) {
    Infra::CGuard guard(m_mutex);
    return m_peers.count(peerKey(from)) != 0 && std::find(m_sent.begin(), m_sent.end(), cseq) != m_sent.end();
}

void CP2PSDKChannelClient::queue(const Response& response) {
    Infra::CGuard guard(m_mutex);
    m_responses.push_back(response);
}

void CP2PSDKChannelClient::recvResponse() {
    std::vector<char> buffer(kMessageBuffer);
    NATTraver::Address from;
    HTTP_REC rec;
    if (readOne(buffer.data(), kMessageBuffer, from, rec) <= 0 || !expected(from, rec.cseq))
        return;
    Response response;
    response.cseq = rec.cseq;
    response.status = rec.status;
    response.reason = rec.reason;
    if (rec.contentLength > 0) {
        std::string body(rec.body, static_cast<size_t>(rec.contentLength));
        ParseKVM(&body[0], response.body);
    }
    queue(response);
    if (rec.status == 401 && rec.date[0] != '\0')
        m_timeOffset = static_cast<int>(static_cast<long>(std::time(nullptr)) - wsse_get_time(rec.date));
}

bool CP2PSDKChannelClient::recvResponse(NATTraver::Address& from) {
    std::vector<char> buffer(kMessageBuffer);
    HTTP_REC rec;
    if (readOne(buffer.data(), kMessageBuffer, from, rec) <= 0)
        return false;
    Response response;
    response.cseq = rec.cseq;
    response.status = rec.status;
    response.reason = rec.reason;
    queue(response);
    return true;
}

bool CP2PSDKChannelClient::getResponse(Response& response) {
    Infra::CGuard guard(m_mutex);
    if (m_responses.empty())
        return false;
    response = m_responses.front();
    m_responses.pop_front();
    return true;
}

}  // namespace Tou
}  // namespace Velkor
