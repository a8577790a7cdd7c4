#include "NATTraver/StunClient.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Infra/Version.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/StunClient/StunClient"

namespace Velkor {
namespace NATTraver {

namespace {
const char* const kLinkSource = "Src/StunClient/SCLink";
const char kSoftware[] = "velkorstunclient";

class StunClientFactory : public IStunClient::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IStunClient* create(const char*) override { return new CStunClient(); }
};

StunClientFactory* s_clientFactory = nullptr;
void unregisterClientFactory() { s_clientFactory->unregisterFactory(IStunClient::IFactory::iid()); }

void invertBytes(uint8_t* data, unsigned length) {
    for (unsigned i = 0; i < length; ++i)
        data[i] = static_cast<uint8_t>(~data[i]);
}

// Reads a plain address attribute into the result record.
int dealAddress(const turn_attr_hdr* attribute, NATInfo& info, Memory::TSharedPtr<Socket>& socket) {
    if (attribute == nullptr)
        return -1;
    const unsigned length = ntohs(attribute->length);
    const uint8_t* v = attribute->value;
    if (length < 8)
        return -1;
    const int family = v[1] == 1 ? AF_INET : v[1] == 2 ? AF_INET6 : -1;
    if (family < 0 || (family == AF_INET6 && length < 20))
        return -1;
    if (inet_ntop(family, v + 4, info.ip, sizeof info.ip) == nullptr) {
        PROXY_LOG(kLinkSource, 1, "CStunClient::dealMappedAddress inet_ntop error!\n");
        return -1;
    }
    info.port = (v[2] << 8) | v[3];
    info.fd = socket.get() != nullptr ? socket->getFd() : -1;
    return 0;
}
}  // namespace

void initStunClientComponentLibrary() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        s_clientFactory = new StunClientFactory();  // the registry keeps a pointer to it until exit
        s_clientFactory->registerFactory(IStunClient::IFactory::iid());
        std::atexit(&unregisterClientFactory);
    });
}

// ---- CSCLink ----

int CSCLink::setSocketFd(int fd) {
    m_socket = Memory::TSharedPtr<Socket>(new Socket(fd, false));
    Address local;
    return m_socket->getSockName(local);
}

void CSCLink::setTransactionId(const uint8_t* bytes, unsigned n) {
    std::memcpy(m_transactionId, bytes, std::min<unsigned>(n, sizeof m_transactionId));
}

int CSCLink::sendToSrv(iovec* pieces, int count, const Address& to, Socket& socket, bool invert) {
    uint8_t buffer[kStunMessageBuffer];
    unsigned used = 0;
    for (int i = 0; i < count; ++i) {
        if (used + pieces[i].iov_len > sizeof buffer)
            return -1;
        std::memcpy(buffer + used, pieces[i].iov_base, pieces[i].iov_len);
        used += static_cast<unsigned>(pieces[i].iov_len);
    }
    if (invert)
        invertBytes(buffer, used);
    return socket.sendTo(buffer, used, to);
}

int CSCLink::sendIceInfo(iovec* pieces, int count, const Address& to, Socket& socket, bool invert) {
    return sendToSrv(pieces, count, to, socket, invert);
}

int CSCLink::send(CStunMSG& message, const Address& to, bool invert, const char* failure) {
    iovec* pieces = nullptr;
    int count = 0;
    if (m_socket.get() == nullptr || message.toIOVec(pieces, count) != 0 ||
        sendIceInfo(pieces, count, to, *m_socket, invert) < 0) {
        PROXY_LOG(kLinkSource, 1, "%s", failure);
        return -1;
    }
    return 0;
}

int CSCLink::sendContrRequest(const Address& to, uint8_t* transactionIdOut, bool invert) {
    CStunMSG message;
    message.createBindingRequest();
    message.addICEControling(m_id, sizeof m_id);
    message.addSourceAddress(to.sockAddr());
    if (transactionIdOut != nullptr)
        message.getMessageId(transactionIdOut);
    return send(message, to, invert, "<ICE>CSCLink::sendContrRequest: send error!\n");
}

int CSCLink::sendContrAddrResponse(const Address& to, bool invert) {
    CStunMSG message;
    message.createBindingResponse(m_transactionId);
    message.addICEControled(m_id, sizeof m_id);
    message.addSourceAddress(to.sockAddr());
    return send(message, to, invert, "<ICE>CSCLink::sendContrAddrResponse: send error!\n");
}

int CSCLink::sendContrResponse(const Address& to, bool invert) {
    CStunMSG message;
    message.createBindingResponse(m_transactionId);
    message.addICEControled(m_id, sizeof m_id);
    return send(message, to, invert, "<ICE>CSCLink::sendContrResponse: send error!\n");
}

int CSCLink::dealMappedAddress(const turn_message& m, NATInfo& info, Memory::TSharedPtr<Socket>& socket) {
    return dealAddress(m.mapped_addr, info, socket);
}
int CSCLink::dealSouceAddress(const turn_message& m, NATInfo& info, Memory::TSharedPtr<Socket>& socket) {
    return dealAddress(m.source_addr, info, socket);
}
int CSCLink::dealChangedAddress(const turn_message& m, NATInfo& info, Memory::TSharedPtr<Socket>& socket) {
    return dealAddress(m.changed_addr, info, socket);
}

int CSCLink::getLocalAddr(const turn_message& m, Address& address) {
    NATInfo info{};
    Memory::TSharedPtr<Socket> none;
    if (dealAddress(m.source_addr, info, none) != 0) {
        PROXY_LOG(kLinkSource, 1, "CStunClient::getLocalAddr inet_ntop error!\n");
        return -1;
    }
    address.setIp(info.ip);
    address.setPort(static_cast<unsigned short>(info.port));
    return 0;
}

// ---- CStunClient ----

CStunClient::CStunClient() : m_driver(new CNATEventDriver()) {
    m_config.serverPort = 3478;
    m_config.timeout = kStunMaxTimeoutMs;
}

CStunClient::~CStunClient() {
    while (state() >= stunClientBinding)
        Infra::CThread::sleep(10);
    m_driver->stop();
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "CStunClient::~CStunClient()[%p] !!!\n", static_cast<void*>(this));
}

Infra::CVersion CStunClient::getVersion() { return Infra::CVersion("StunClient", 1, 1, 1, "$Version$", "Jun 16 2017"); }

StunClientState CStunClient::state() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CStunClient::setState(StunClientState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

bool CStunClient::setConfig(const StunConfigInfo& info) {
    if (state() > stunClientConfigured) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "StunClient is on binding!\n");
        return false;
    }
    if (info.fd == 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CStunClient::setConfig fd is error!\n");
        return false;
    }
    m_config = info;
    m_config.timeout = std::min(info.timeout, kStunMaxTimeoutMs);
    m_server = Address(m_config.serverIp, static_cast<unsigned short>(m_config.serverPort));
    m_socket = Memory::TSharedPtr<Socket>(new Socket(info.fd, false));
    m_link.setSocketFd(info.fd);
    setState(stunClientConfigured);
    return true;
}

bool CStunClient::sendBindingRequest() {
    {
        Infra::CGuard guard(m_mutex);
        if (m_state > stunClientConfigured) {
            PROXY_LOG(PROXY_LOG_SOURCE, 2, "StunClient is on binding!\n");
            return false;
        }
        if (m_config.handler.empty()) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "CStunClient::sendBindingRequest NOT set Handler!\n");
            return false;
        }
        m_state = stunClientBinding;
    }
    m_lastSend = 0;
    m_start = Infra::CTime::getCurrentMilliSecond();
    m_sentIds.clear();
    if (m_config.async != 0) {
        m_driver->attach(NATEventProc(&CStunClient::heartbeat, this));
        m_driver->start();
        return true;
    }
    bool answered = false;
    while (state() != stunClientIdle) {
        heartbeat(Infra::CTime::getCurrentMilliSecond());
        answered = answered || state() == stunClientAnswered;
        Infra::CThread::sleep(10);
    }
    return answered;
}

bool CStunClient::heartbeat(unsigned long long now) {
    const StunClientState current = state();
    if (current == stunClientSendError || current == stunClientTimeout) {
        std::snprintf(m_info.ip, sizeof m_info.ip, "0.0.0.0");
        m_info.port = 0;
        m_info.fd = m_config.fd;
        m_config.handler(false, m_info, m_config.user);
    } else if (current == stunClientAnswered) {
        m_config.handler(true, m_info, m_config.user);
    } else if (current == stunClientBinding) {
        if (now - m_start > static_cast<unsigned long long>(m_config.timeout))
            setState(stunClientTimeout);
        if (m_lastSend == 0 || now - m_lastSend > static_cast<unsigned long long>(m_config.timeout / 10)) {
            m_lastSend = now;
            sendRequest();
        }
        receive();
        return true;
    }
    setState(stunClientIdle);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "CStunClient::~leave()[%p] !!!\n", static_cast<void*>(this));
    return false;
}

void CStunClient::sendRequest() {
    CStunMSG request;
    request.createBindingRequest();
    request.addSoftware(kSoftware, sizeof kSoftware - 1);
    if (!m_config.username.empty() &&
        (request.addUsername(m_config.username.data(), static_cast<unsigned>(m_config.username.size())) != 0 ||
         request.addIntegrity(reinterpret_cast<const uint8_t*>(m_config.password.data()),
                              static_cast<unsigned>(m_config.password.size())) != 0)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CStunClient::sendBindingRequest: credentials not usable!\n");
        setState(stunClientSendError);
        return;
    }
    uint8_t id[12];
    if (request.getMessageId(id) == 0)
        m_sentIds.insert(std::string(reinterpret_cast<char*>(id), sizeof id));
    iovec* pieces = nullptr;
    int count = 0;
    if (request.toIOVec(pieces, count) != 0 || m_link.sendToSrv(pieces, count, m_server, *m_socket, m_config.invert) < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CStunClient::sendBindingRequest: send error!\n");
        setState(stunClientSendError);
    }
}

// RFC 5389 sections 7.3 and 10.1.3: a wrong FINGERPRINT, or, when the
// request carried credentials, a missing or wrong MESSAGE-INTEGRITY, and the
// answer is discarded as if it never arrived.
bool CStunClient::authentic(const CStunMSG& answer) const {
    if (!answer.fingerprintMatches())
        return false;
    return m_config.username.empty() ||
           answer.checkIntegrity(reinterpret_cast<const uint8_t*>(m_config.password.data()),
                                 static_cast<unsigned>(m_config.password.size()));
}

// The mapped address of a Binding success: XOR-MAPPED-ADDRESS where the
// server sent it (RFC 5389 servers may send nothing else, and a middlebox that
// rewrites addresses in payloads leaves the XOR form alone), else
// MAPPED-ADDRESS.
int CStunClient::readMapped(const CStunMSG& answer) {
    const turn_message& m = answer.getMessage();
    sockaddr_storage address{};
    if (m.xor_mapped_addr == nullptr || !answer.getMappedAddress(address))
        return CSCLink::dealMappedAddress(m, m_info, m_socket);
    const void* ip = address.ss_family == AF_INET6
                         ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr)
                         : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&address)->sin_addr);
    if (inet_ntop(address.ss_family, ip, m_info.ip, sizeof m_info.ip) == nullptr) {
        PROXY_LOG(kLinkSource, 1, "CStunClient::dealMappedAddress inet_ntop error!\n");
        return -1;
    }
    m_info.port = address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port)
                                                : ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    m_info.fd = m_socket.get() != nullptr ? m_socket->getFd() : -1;
    return 0;
}

void CStunClient::receive() {
    uint8_t buffer[kStunMessageBuffer];
    // Everything queued is read at each call: anyone can send datagrams to
    // this port, and reading one per call would let them bury the answer.
    // The bound keeps a flood from holding the heartbeat (and its time-out).
    for (unsigned taken = 0; taken < kStunDrainLimit; ++taken) {
        Address from;
        const int n = m_socket->recvFrom(buffer, sizeof buffer, from, 0);
        if (n <= 0)
            return;
        if (m_config.invert)
            invertBytes(buffer, static_cast<unsigned>(n));
        CStunMSG answer;
        if (answer.parseMessage(buffer, static_cast<unsigned>(n)) != 0)
            continue;
        uint8_t id[12];
        // Only an answer to one of our own requests counts.
        const bool ours = answer.getMessageId(id) == 0 &&
                          m_sentIds.count(std::string(reinterpret_cast<char*>(id), sizeof id)) != 0;
        if (ours && authentic(answer) && answer.getMessage().msg != nullptr &&
            ntohs(answer.getMessage().msg->type) == STUN_BINDING_SUCCESS && readMapped(answer) == 0) {
            setState(stunClientAnswered);
            return;
        }
    }
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
