#include "Tou/P2PLinkThroughLocal.h"

#include <cstdio>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/StateHelp.h"
#include "Tou/TouDefs.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/P2PLinkThroughLocal"

namespace Velkor {
namespace Tou {

namespace {

struct Credentials {
    Infra::CMutex lock;
    std::string user = "P2PClient";
    std::string password;
};

// Never freed: link threads may still broadcast while statics are destroyed at exit.
Credentials& credentials() {
    static Credentials* const shared = new Credentials();
    return *shared;
}
}  // namespace

void CP2PLinkThroughLocal::setCredentials(const std::string& user, const std::string& password) {
    Credentials& shared = credentials();
    Infra::CGuard guard(shared.lock);
    shared.user = user;
    shared.password = password;
}

CP2PLinkThroughLocal::CP2PLinkThroughLocal(const char* devId, LinkThroughNotifyProc notify, unsigned int mediaType,
                                           unsigned short localPort)
    : m_socket(makeLinkSocket()),
      m_devId(devId != nullptr ? devId : ""),
      m_notify(notify),
      m_channel(new CP2PSDKChannelClient(m_socket)),
      m_mediaType(mediaType),
      m_localPort(localPort),
      m_start(Infra::CTime::getCurrentMilliSecond()),
      m_nextSend(m_start) {
    m_socket->setOption(NATTraver::OPT_BROADCAST, 1);
}

CP2PLinkThroughLocal::~CP2PLinkThroughLocal() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%p]release CP2PLinkThroughLocal state[%s]! localPort:%d\n", static_cast<void*>(this),
              state2String(getState()).c_str(), m_localPort);
}

LocalChannelState CP2PLinkThroughLocal::getState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CP2PLinkThroughLocal::setState(LocalChannelState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

void CP2PLinkThroughLocal::heartbeat(unsigned long long now) {
    LocalChannelState state = getState();
    if (state == localChannelInit || state == localChannelWait) {
        NATTraver::Address from;
        if (m_channel->recvResponse(from)) {
            std::snprintf(m_connInfo.remoteIp, sizeof m_connInfo.remoteIp, "%s", from.getIP());
            m_connInfo.remotePort = from.getPort();
            ownAddress(*m_socket, m_connInfo.localIp, m_connInfo.localPort);
        }
        dealP2PMessage();
    }
    switch (getState()) {
    case localChannelSuccess: {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Local Channel Success\n");
        P2PLinkThroughInfo info = successRecord(m_devId, m_socket, m_connInfo, m_mediaType, m_localPort, "");
        m_notify(LinkThroughNotifySuccess, info, LinkThroughTypeLocal);
        break;
    }
    case localChannelWait:
        onChannelWait(now);
        break;
    case localChannelInit:
        onChannelInit();
        break;
    default:
        break;
    }
}

void CP2PLinkThroughLocal::dealP2PMessage() {
    Response response;
    while (m_channel->getResponse(response))
        onLocalResponse(response);
}

void CP2PLinkThroughLocal::onChannelInit() {
    ServerInfo everyone;
    everyone.host = "255.255.255.255";
    everyone.port = BROADCAST_PORT;
    {
        Credentials& shared = credentials();
        Infra::CGuard guard(shared.lock);
        everyone.user = shared.user;
        everyone.password = shared.password;
    }
    Request request;
    request.operation = MSG_TYPE_CREATE_LOCAL_CHANNEL;
    request.deviceId = m_devId;
    m_channel->sendRequest(everyone, request, true);
    setState(localChannelWait);
    m_interval = m_interval == 0 ? PROXY_DEFAULT_T1 : m_interval * 2;
    m_nextSend = Infra::CTime::getCurrentMilliSecond() + m_interval;
}

void CP2PLinkThroughLocal::onChannelWait(unsigned long long now) {
    if (m_nextSend < now)
        setState(localChannelInit);
    if (now >= m_start + PROXY_ICE_TIMEOUT) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "wait local channel response timeout!\n");
        setState(localChannelFail);
        P2PLinkThroughInfo failed = failureRecord(m_localPort);
        m_notify(LinkThroughNotifyFail, failed, LinkThroughTypeLocal);
    }
}

bool CP2PLinkThroughLocal::onLocalResponse(const Response& response) {
    if (response.status != 200)
        return false;
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, kLinkBuffer);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, kLinkBuffer);
    setState(localChannelSuccess);
    return true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
