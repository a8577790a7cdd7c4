#include "Tou/PtcpChannel.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/StateHelp.h"
#include "Tou/TouUtil.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kChannelSource = "Src/PTCP/PtcpChannel";
const char* const kManagerSource = "Src/PTCP/PtcpChannelMng";
const int kAckDelayMs = 10;

std::map<unsigned int, Memory::TSharedPtr<CPtcpChannel>>& channelMap() {
    static auto* table = new std::map<unsigned int, Memory::TSharedPtr<CPtcpChannel>>();  // lives until exit
    return *table;
}
Infra::CReadWriteMutex& channelMapLock() {
    static auto* lock = new Infra::CReadWriteMutex();
    return *lock;
}
Infra::CMutex& idLock() {
    static auto* lock = new Infra::CMutex();
    return *lock;
}
unsigned int s_lastId = 0;
}  // namespace

CPtcpChannel::CPtcpChannel(int tag, int sendBuffer, int recvBuffer, ChannelHandler handler,
                           NATTraver::ConnectionInfo& connection, Memory::TSharedPtr<NATTraver::Socket> socket,
                           const char* peerId, LinkThroughType linkType)
    : m_handler(handler),
      m_connection(connection),
      m_socket(socket),
      m_peerId(peerId != nullptr ? peerId : ""),
      m_linkType(linkType),
      m_sendBuffer(sendBuffer),
      m_recvBuffer(recvBuffer),
      m_ptcp(new CPtcp(this, tag)) {}

CPtcpChannel::~CPtcpChannel() {
    PROXY_LOG(kChannelSource, 3, "~CPtcpChannel [%p][%u]\r\n", static_cast<void*>(this), getChannelId());
    m_ptcp->close();
}

bool CPtcpChannel::start(bool active) {
    const int packetMode = 1, ackDelay = kAckDelayMs;
    m_ptcp->setsockopt(8, &packetMode, sizeof packetMode);
    m_ptcp->setsockopt(0, &m_sendBuffer, sizeof m_sendBuffer);
    m_ptcp->setsockopt(2, &m_recvBuffer, sizeof m_recvBuffer);
    m_ptcp->setsockopt(5, &ackDelay, sizeof ackDelay);
    const unsigned long long now = nowMs();
    {
        Infra::CGuard guard(m_timeLock);
        m_connectStart = m_lastActive = now;
    }
    const int fd = m_socket.get() != nullptr ? m_socket->getFd() : -1;
    if (m_ptcp->bind(fd) != 0) {
        PROXY_LOG(kChannelSource, 1, "ptcp bind fd[%d] fail\n", fd);
        setState(ptcpChannelConnFail);
        return false;
    }
    setState(ptcpChannelConnStart);
    const int result = active ? m_ptcp->connect(m_connection.remoteIp, m_connection.remotePort)
                              : m_ptcp->listen(m_connection.remoteIp, m_connection.remotePort);
    if (result != 0) {
        PROXY_LOG(kChannelSource, 1, active ? "ptcp connect addr<%s:%d> fail\n" : "ptcp listen addr<%s:%d> fail\n",
                  m_connection.remoteIp, m_connection.remotePort);
        setState(ptcpChannelConnFail);
        return false;
    }
    return true;
}

bool CPtcpChannel::connect() { return start(true); }
bool CPtcpChannel::listen() { return start(false); }

void CPtcpChannel::touch(unsigned long long now) {
    Infra::CGuard guard(m_timeLock);
    m_lastActive = now;
}

void CPtcpChannel::heartbeat(unsigned long long now) {
    const PtcpChannelState state = getState();
    switch (state) {
    case ptcpChannelConnSuccess:
    case ptcpChannelInit:
    case ptcpChannelDisconnect:
        break;
    case ptcpChannelConnStart: {
        unsigned long long start;
        {
            Infra::CGuard guard(m_timeLock);
            start = m_connectStart;
        }
        if (now - start > PROXY_PORT_CREATE_TIMEOUT) {
            setState(ptcpChannelConnFail);
            PROXY_LOG(kChannelSource, 2, "state[%d:%s] ptcpChannel[%p]\n", ptcpChannelConnFail,
                      state2String(ptcpChannelConnFail).c_str(), static_cast<void*>(this));
        }
        break;
    }
    case ptcpChannelConnFail:
        setState(ptcpChannelDisconnect);
        break;
    default:
        PROXY_LOG(kChannelSource, 1, "error ptcp channel state[%d]\r\n", state);
        break;
    }
}

void CPtcpChannel::longTimeTaskDeal(unsigned long long now) {
    if (getState() != ptcpChannelConnSuccess)
        return;
    unsigned long long last;
    {
        Infra::CGuard guard(m_timeLock);
        last = m_lastActive;
    }
    if (now > last && now - last > PROXY_CHANNEL_TIMEOUT) {
        PROXY_LOG(kChannelSource, 1, "ptcp channel heartbeat timeout![%lld] [%lld]\n",
                  static_cast<long long>(now), static_cast<long long>(last));
        setState(ptcpChannelDisconnect);
    }
}

int CPtcpChannel::queryBuf() {
    int free = 0;
    return m_ptcp->getsockopt(6, &free, sizeof free) == 0 ? free : -1;
}

PtcpChannelState CPtcpChannel::getState() {
    Infra::CGuard guard(m_stateLock);
    return m_state;
}

void CPtcpChannel::setState(PtcpChannelState state) {
    Infra::CGuard guard(m_stateLock);
    m_state = state;
}

unsigned int CPtcpChannel::getChannelId() {
    Infra::CGuard guard(m_idLock);
    return m_channelId;
}

void CPtcpChannel::setChannelId(unsigned int id) {
    Infra::CGuard guard(m_idLock);
    m_channelId = id;
}

void CPtcpChannel::setChannelHandler(ChannelHandler& handler) {
    Infra::CGuard guard(m_handlerLock);
    if (!(handler == m_handler))
        m_handler = handler;
}

void CPtcpChannel::query(MapPortStat& stat) {
    copyText(stat.deviceId, sizeof stat.deviceId, m_peerId.c_str());
    copyText(stat.remoteAddress, sizeof stat.remoteAddress, m_connection.remoteIp);
    stat.remotePort = static_cast<uint16_t>(m_connection.remotePort);
}

void CPtcpChannel::query(MapPortRate& rate) {
    PtcpPerform perform;
    std::memset(&perform, 0, sizeof perform);
    m_ptcp->perform(&perform, false);
    unsigned long long start;
    {
        Infra::CGuard guard(m_timeLock);
        start = m_connectStart;
    }
    rate.connectedSeconds = (nowMs() - start) / 1000;
    rate.recvKBytes = perform.bytesReceived / 1024;
    rate.sendKBytes = perform.bytesSent / 1024;
    rate.curRecvRate = perform.avgRecvRate;
    rate.curSendRate = perform.avgSendRate;
    const bool received = perform.bytesReceived != 0;
    const double seconds = static_cast<double>(rate.connectedSeconds);
    rate.avgRecvRate = received && seconds > 0 ? static_cast<double>(rate.recvKBytes) * 8 / seconds : 0;
    rate.avgSendRate = received && seconds > 0 ? static_cast<double>(rate.sendKBytes) * 8 / seconds : 0;
    rate.ratio = received ? static_cast<double>(perform.unused1) / static_cast<double>(perform.bytesReceived) : 0;
}

void CPtcpChannel::getTravelsalInfo(P2PTraversalInfo& info) {
    copyText(info.peerId, sizeof info.peerId, m_peerId.c_str());
    copyText(info.remoteIp, sizeof info.remoteIp, m_connection.remoteIp);
    info.remotePort = m_connection.remotePort;
    copyText(info.localIp, sizeof info.localIp, m_connection.localIp);
    info.localPort = m_connection.localPort;
    info.linkType = m_linkType;
}

void CPtcpChannel::stopRecvTimer() {
    m_ptcp->stopRecvTimer();
    PROXY_LOG(kChannelSource, 3, "Stop RecvTimer [%p][%u]\r\n", static_cast<void*>(this), getChannelId());
}

void CPtcpChannel::onConnect(int result) {
    if (result == 0) {
        PROXY_LOG(kChannelSource, 3, "ptcp connect sucess, ptcpChannel[%p]!\n", static_cast<void*>(this));
        touch(nowMs());
        setState(ptcpChannelConnSuccess);
    } else {
        PROXY_LOG(kChannelSource, 1, "CPtcpChannel::onConnect: ptcp connect fail!\n");
        setState(ptcpChannelConnFail);
    }
}

void CPtcpChannel::onException(int error) {
    PROXY_LOG(kChannelSource, 3, "CPtcpChannel::onException: PTCP disconnect[%d]!\n", error);
    setState(ptcpChannelDisconnect);
}

void CPtcpChannel::onClose() { PROXY_LOG(kChannelSource, 3, "CPtcpChannel::onClose: ptcp close!\n"); }

void CPtcpChannel::onReadEnable() {
    const unsigned long long now = nowMs();
    touch(now);
    ChannelHandler handler;
    {
        Infra::CGuard guard(m_handlerLock);
        handler = m_handler;
    }
    if (!handler.empty())
        handler(now, getChannelId());
}

// ---- manager ----

// Ids must not be guessable by a peer that could then address another
// tunnel's channel; they come from the cryptographic generator.
unsigned int CPtcpChannelMng::createId() {
    Infra::CGuard guard(idLock());
    unsigned int r[6];
    if (RAND_bytes(reinterpret_cast<unsigned char*>(r), sizeof r) != 1)
        for (unsigned int& v : r)
            v = static_cast<unsigned int>(std::rand());
    unsigned int id = ((r[0] ^ r[1]) | s_lastId) << 16;
    id = ((((r[2] ^ r[3]) | id) << 8) & 0xFFFF0000u);
    id = ((r[4] ^ r[5]) | id) + 1;
    s_lastId = id;
    PROXY_LOG(kManagerSource, 4, "CPtcpChannelMng::createId:[%u]\n", id);
    return id;
}

Memory::TSharedPtr<CPtcpChannel> CPtcpChannelMng::create(int tag, int sendBuffer, int recvBuffer,
                                                         ChannelHandler handler,
                                                         NATTraver::ConnectionInfo& connection,
                                                         Memory::TSharedPtr<NATTraver::Socket> socket,
                                                         const char* peerId, LinkThroughType linkType) {
    Memory::TSharedPtr<CPtcpChannel> channel(
        new CPtcpChannel(tag, sendBuffer, recvBuffer, handler, connection, socket, peerId, linkType));
    Infra::CGuardWriting guard(channelMapLock());
    unsigned int id = createId();
    while (channelMap().count(id) != 0) {
        PROXY_LOG(kManagerSource, 4, "repeat key[%d], recreate channel id\n", static_cast<int>(id));
        id = createId();
    }
    channel->setChannelId(id);
    channelMap()[id] = channel;
    return channel;
}

bool CPtcpChannelMng::destroy(unsigned int id) {
    Memory::TSharedPtr<CPtcpChannel> released;  // freed after the lock is left
    {
        Infra::CGuardWriting guard(channelMapLock());
        auto it = channelMap().find(id);
        if (it == channelMap().end()) {
            PROXY_LOG(kManagerSource, 1, "not found the channel id[%u]\n", id);
            return false;
        }
        released = it->second;
        channelMap().erase(it);
    }
    return true;
}

void CPtcpChannelMng::destroy(Memory::TSharedPtr<CPtcpChannel> channel) {
    std::vector<Memory::TSharedPtr<CPtcpChannel>> released;
    {
        Infra::CGuardWriting guard(channelMapLock());
        for (auto it = channelMap().begin(); it != channelMap().end();) {
            if (it->second == channel) {
                released.push_back(it->second);
                it = channelMap().erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool CPtcpChannelMng::getPtcpChannel(unsigned int id, Memory::TSharedPtr<CPtcpChannel>& channel) {
    Infra::CGuardReading guard(channelMapLock());
    auto it = channelMap().find(id);
    if (it == channelMap().end()) {
        PROXY_LOG(kManagerSource, 1, "Not found ptcp channel with id[%u]\r\n", id);
        return false;
    }
    channel = it->second;
    return true;
}

}  // namespace Tou
}  // namespace Velkor
