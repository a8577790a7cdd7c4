#include "Tou/ProxyChannel.h"

#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/StateHelp.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyChannel"

namespace Velkor {
namespace Tou {

namespace {
const unsigned kSendRoomReserve = 256;
}  // namespace

CProxyChannel::CProxyChannel()
    : m_createTime(Infra::CTime::getCurrentMilliSecond()), m_job(&CProxyChannel::recvSessionData, this) {
    startRecvData();
}

CProxyChannel::~CProxyChannel() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "~~CProxyChannel [%p]\r\n", static_cast<void*>(this));
    stopRecvData();
    std::map<unsigned int, Memory::TSharedPtr<CProxySession>> sessions;
    {
        Infra::CGuard guard(m_sessionLock);
        sessions.swap(m_sessions);
    }
    sessions.clear();  // their farewells still go out on the stream
    Memory::TSharedPtr<CPtcpChannel> channel;
    {
        Infra::CGuardWriting guard(m_channelLock);
        channel = m_channel;
        m_channel = Memory::TSharedPtr<CPtcpChannel>();
    }
    if (channel.get() != nullptr)
        CPtcpChannelMng::destroy(channel->getChannelId());
}

void CProxyChannel::startRecvData() {
    Infra::CGuard guard(m_jobLock);
    if (m_jobAttached)
        return;
    CProxyThreadPool::instance(1)->attach(m_job, &m_jobInput);
    m_jobAttached = true;
}

void CProxyChannel::stopRecvData() {
    Infra::CGuard guard(m_jobLock);
    if (!m_jobAttached)
        return;
    CProxyThreadPool::instance(1)->detach(m_job);
    m_jobAttached = false;
}

ProxyChannelState CProxyChannel::getState() {
    Infra::CGuard guard(m_stateLock);
    return m_state;
}

void CProxyChannel::setState(ProxyChannelState state) {
    Infra::CGuard guard(m_stateLock);
    m_state = state;
}

SwitchState CProxyChannel::getSwitchState() {
    Infra::CGuard guard(m_switchLock);
    return m_switchState;
}

void CProxyChannel::setSwitchState(SwitchState state) {
    Infra::CGuard guard(m_switchLock);
    m_switchState = state;
}

void CProxyChannel::transferState() {
    if (getState() == proxyChannelDisconnect)
        return;
    PtcpChannelState ptcp;
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() == nullptr)
            return;
        ptcp = m_channel->getState();
    }
    switch (ptcp) {
    case ptcpChannelInit:
    case ptcpChannelConnStart: setState(proxyChannelInit); break;
    case ptcpChannelConnFail:
    case ptcpChannelDisconnect: setState(proxyChannelDisconnect); break;
    case ptcpChannelConnSuccess: setState(proxyChannelConnSucess); break;
    default: PROXY_LOG(PROXY_LOG_SOURCE, 1, "error state[%d]\r\n", ptcp); break;
    }
}

void CProxyChannel::query(MapPortStat& stat) {
    Infra::CGuardReading guard(m_channelLock);
    if (m_channel.get() != nullptr)
        m_channel->query(stat);
}

void CProxyChannel::query(MapPortRate& rate) {
    Infra::CGuardReading guard(m_channelLock);
    if (m_channel.get() != nullptr)
        m_channel->query(rate);
}

unsigned short CProxyChannel::getLocalPort() {
    Infra::CGuardReading guard(m_channelLock);
    return m_channel.get() != nullptr ? m_channel->getLocalPort() : 0;
}

unsigned int CProxyChannel::queryBuf() {
    Infra::CGuardReading guard(m_channelLock);
    if (m_channel.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ptcp channel has closed!\n");
        return 0;
    }
    const int free = m_channel->queryBuf();
    return free > static_cast<int>(kSendRoomReserve) ? static_cast<unsigned>(free) - kSendRoomReserve : 0;
}

unsigned int CProxyChannel::sendData(Memory::CPacket& packet) {
    Infra::CGuardReading guard(m_channelLock);
    if (m_channel.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ptcp channel has closed!\n");
        return 0;
    }
    const int result = m_channel->send(packet);
    if (result == -1)
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "send ret == -1, error!!!!\n");
    return static_cast<unsigned int>(result);
}

unsigned int CProxyChannel::writev(Memory::CPacket* packets, int count, int& sent) {
    sent = 0;
    if (getState() != proxyChannelConnSucess)
        return 0;
    Infra::CGuardReading guard(m_channelLock);
    if (m_channel.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ptcp channel has closed!\n");
        return 0;
    }
    const int result = m_channel->writev(packets, count, sent);
    if (result == -1)
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "send ret == -1, error!!!!\n");
    return static_cast<unsigned int>(result);
}

Memory::TSharedPtr<CProxySession> CProxyChannel::createSession(unsigned int id, int mtu, const char* ip,
                                                              unsigned short port) {
    SessionHandler handler;
    handler.send = Infra::TFunction1<unsigned int, Memory::CPacket&>(&CProxyChannel::sendData, this);
    handler.room = Infra::TFunction0<unsigned int>(&CProxyChannel::queryBuf, this);
    handler.sendv = Infra::TFunction3<unsigned int, Memory::CPacket*, int, int&>(&CProxyChannel::writev, this);
    return Memory::TSharedPtr<CProxySession>(new CProxySession(id, handler, ip, port, mtu));
}

bool CProxyChannel::isSessionData(Memory::CPacket& packet) {
    if (packet.size() <= 11) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "unkown message packet! size:%d, dropping\n", static_cast<int>(packet.size()));
        return false;
    }
    const unsigned type = touType(packet);
    return type == touTypeData || type == touTypeDataExt;
}

bool CProxyChannel::checkTouPacket(Memory::CPacket& packet) {
    if (packet.size() <= 11) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "unkown message packet! size:%d, dropping\n", static_cast<int>(packet.size()));
        return false;
    }
    const unsigned char* b = packet.getBuffer();
    const unsigned type = touType(packet);
    const unsigned expected = touExpectedLength(type, (unsigned(b[2]) << 8) | b[3]);
    if (expected != packet.size()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2,
                  "CProxyChannel::onTouPacket: recv error packet! packet.size()[%d] != [%d]packetLength message "
                  "type[%d]!\n",
                  static_cast<int>(packet.size()), static_cast<int>(expected), static_cast<int>(type));
        return false;
    }
    return true;
}

bool CProxyChannel::sendChecked(Memory::CPacket packet) {
    const unsigned int result = sendData(packet);
    if (result != 0 && result != static_cast<unsigned int>(-1))
        return true;
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "call sendData failed.\r\n");
    return false;
}

bool CProxyChannel::sendKeepAlive() { return sendChecked(makeControl(touTypeKeepAlive)); }
bool CProxyChannel::sendPause() { return sendChecked(makeControl(touTypePause)); }
bool CProxyChannel::sendResumeSuccess() { return sendChecked(makeControl(touTypeResumeSuccess)); }
bool CProxyChannel::sendPauseAck(unsigned int v) { return sendChecked(makeSwitch(touTypePauseAck, v)); }
bool CProxyChannel::sendResume(unsigned int v) { return sendChecked(makeSwitch(touTypeResume, v)); }
bool CProxyChannel::sendResumeAck(unsigned int v) { return sendChecked(makeSwitch(touTypeResumeAck, v)); }
bool CProxyChannel::sendAck(unsigned int id, TouState state) { return sendChecked(makeAck(id, state)); }

bool CProxyChannel::sendSyn(unsigned int id, const char* ip, unsigned short port) {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "connect remote [%s:%u] sessoin[%u].\r\n", ip, port, id);
    return sendChecked(makeSyn(id, ip, port));
}

size_t CProxyChannel::sessionCount() {
    Infra::CGuard guard(m_sessionLock);
    return m_sessions.size();
}

bool CProxyChannel::JobInput::jobInput(std::vector<int>& fds) {
    Infra::CGuard guard(m_channel.m_sessionLock);
    if (m_channel.m_tunnelFull)
        return false;
    for (const auto& entry : m_channel.m_sessions)
        if (entry.second->getState() == sessionConnSucess)
            fds.push_back(entry.second->getFd());
    return true;
}

bool CProxyChannel::recvSessionData() {
    Infra::CGuard guard(m_sessionLock);
    m_tunnelFull = false;
    if (m_sessions.empty())
        return true;
    auto start = m_sessions.find(m_startSession);
    if (start == m_sessions.end())
        start = m_sessions.begin();
    auto it = start;
    do {
        Memory::TSharedPtr<CProxySession>& session = it->second;
        if (session->getState() == sessionConnSucess) {
            bool full = false;
            session->readTcp(full);
            if (full) {
                m_startSession = it->first;
                m_tunnelFull = true;
                return true;
            }
        }
        if (++it == m_sessions.end())
            it = m_sessions.begin();
    } while (it != start);
    return true;
}

CPtcpChannel* CProxyChannel::streamFor(unsigned int) { return m_channel.get(); }

void CProxyChannel::detachChannel() {
    Memory::TSharedPtr<CPtcpChannel> channel;
    {
        Infra::CGuardReading guard(m_channelLock);
        channel = m_channel;
    }
    if (channel.get() == nullptr)
        return;
    // Outside the channel lock: the shared reactor delivers under its own
    // lock, a delivery takes the channel lock, and stopping waits for the
    // reactor's lock.
    channel->stopRecvTimer();
    ChannelHandler none;
    Infra::CGuardWriting guard(m_channelLock);
    channel->setChannelHandler(none);
}

void CProxyChannel::receive(unsigned int channelId) {
    if (getState() == proxyChannelDisconnect)
        return;
    Infra::CGuard receiving(m_recvLock);
    flushPendingSessions();
    for (;;) {
        Memory::CPacket message;
        int result;
        {
            Infra::CGuardReading guard(m_channelLock);
            CPtcpChannel* source = streamFor(channelId);
            if (source == nullptr)
                return;
            result = source->recv(message);
            if (result > 0 && !isSessionData(message))
                source->pop();
        }
        if (result < 0)
            return;
        if (result == 0) {
            setState(proxyChannelDisconnect);
            return;
        }
        const bool data = isSessionData(message);
        bool consumed = true;
        onTouPacket(message, consumed);
        if (!data)
            continue;
        if (!consumed)
            return;  // stays queued until that session drains
        Infra::CGuardReading guard(m_channelLock);
        CPtcpChannel* source = streamFor(channelId);
        if (source != nullptr)
            source->pop();
    }
}

void CProxyChannel::toSession(Memory::CPacket& packet, bool& consumed) {
    Memory::TSharedPtr<CProxySession> session;
    {
        Infra::CGuard guard(m_sessionLock);
        auto it = m_sessions.find(touSessionId(packet));
        if (it != m_sessions.end())
            session = it->second;
    }
    if (session.get() != nullptr)
        session->onData(packet, consumed);
}

bool CProxyChannel::flushPendingSessions() {
    bool held = false;
    Infra::CGuard guard(m_sessionLock);
    for (auto& entry : m_sessions) {
        if (!entry.second->isBufferEmpty()) {
            entry.second->sendBufferMessage();
            held = held || !entry.second->isBufferEmpty();
        }
    }
    return held;
}

void CProxyChannel::checkSessions(std::vector<Memory::TSharedPtr<CProxySession>>& ended) {
    Infra::CGuard guard(m_sessionLock);
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        CProxySession& session = *it->second;
        session.heartbeat();
        const char* line = nullptr;
        switch (session.getState()) {
        case sessionConnRepeatId: line = "repeat session id[%u], recreate session!\n"; break;
        case sessionConnFail: line = "session[%u] connect failed!\n"; break;
        case sessionConnTimeout: line = "session[%u] connect timeout!\n"; break;
        case sessionDisConnect: line = "session[%u] connect disconnected!\n"; break;
        default: break;
        }
        if (line == nullptr) {
            ++it;
            continue;
        }
        PROXY_LOG(PROXY_LOG_SOURCE, session.getState() == sessionConnRepeatId ? 2 : 4, line, it->first);
        ended.push_back(it->second);
        it = m_sessions.erase(it);
    }
}

void CProxyChannel::reportDisconnected() {
    std::vector<Memory::TSharedPtr<CProxySession>> ended;
    {
        Infra::CGuard guard(m_sessionLock);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (it->second->getState() == sessionDisConnect) {
                sendAck(it->first, touStateDisconnect);
                ended.push_back(it->second);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool CProxyChannel::keepAliveDue() { return m_keepAliveTicks++ % PROXY_CHANNEL_HEARTBEAT_SPACE == 0; }

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
