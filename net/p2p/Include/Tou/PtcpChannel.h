#pragma once
// One reliable stream over one established link, and the process-wide table
// of such channels by id (a tunnel can move to another link by id).
#include <map>
#include <string>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/ReadWriteMutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/ConnectionInfo.h"
#include "NATTraver/Socket.h"
#include "Tou/LinkTypes.h"
#include "Tou/PhonyTcpTransport.h"
#include "Tou/States.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

// (now in ms, channel id), called on the stream's receive thread.
typedef Infra::TFunction2<void, unsigned long long, unsigned int> ChannelHandler;

class CPtcpChannel : public IPtcpNotify {
public:
    CPtcpChannel(int tag, int sendBuffer, int recvBuffer, ChannelHandler handler,
                 NATTraver::ConnectionInfo& connection, Memory::TSharedPtr<NATTraver::Socket> socket,
                 const char* peerId, LinkThroughType linkType);
    ~CPtcpChannel() override;

    bool connect();
    bool listen();
    // Connection-phase supervision; the owner calls it periodically.
    void heartbeat(unsigned long long now);
    // Idle supervision of an established channel, about once a second.
    void longTimeTaskDeal(unsigned long long now);
    int send(Memory::CPacket& packet) { return m_ptcp->send(packet); }
    int writev(Memory::CPacket* packets, int count, int& done) { return m_ptcp->writev(packets, count, done); }
    // Peeks the next whole packet; it stays queued until pop().
    int recv(Memory::CPacket& packet) { return m_ptcp->recv(packet, true); }
    int pop() { return m_ptcp->pop(); }
    int queryBuf();
    int setsockopt(int option, const void* value, int length) { return m_ptcp->setsockopt(option, value, length); }
    void getPTCPInfo(PTCPInfo& info) { m_ptcp->getPTCPInfo(info); }
    PtcpChannelState getState();
    void setState(PtcpChannelState state);
    unsigned int getChannelId();
    void setChannelId(unsigned int id);
    void setChannelHandler(ChannelHandler& handler);
    LinkThroughType getLinkType() const { return m_linkType; }
    unsigned short getLocalPort() const { return static_cast<unsigned short>(m_connection.localPort); }
    void query(MapPortStat& stat);
    void query(MapPortRate& rate);
    void getTravelsalInfo(P2PTraversalInfo& info);
    void stopRecvTimer();

    void onConnect(int result) override;
    void onException(int error) override;
    void onClose() override;
    void onReadEnable() override;
    void onWriteEnable() override {}

private:
    bool start(bool active);
    void touch(unsigned long long now);

    Infra::CMutex m_stateLock, m_timeLock, m_idLock, m_handlerLock;
    PtcpChannelState m_state = ptcpChannelInit;
    ChannelHandler m_handler;
    unsigned long long m_lastActive = 0, m_connectStart = 0;
    NATTraver::ConnectionInfo m_connection;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    std::string m_peerId;
    unsigned int m_channelId = 0;
    LinkThroughType m_linkType;
    int m_sendBuffer, m_recvBuffer;
    CPtcp* m_ptcp;  // closed (and freed) by the destructor
};

class CPtcpChannelMng {
public:
    static Memory::TSharedPtr<CPtcpChannel> create(int tag, int sendBuffer, int recvBuffer, ChannelHandler handler,
                                                   NATTraver::ConnectionInfo& connection,
                                                   Memory::TSharedPtr<NATTraver::Socket> socket, const char* peerId,
                                                   LinkThroughType linkType);
    static unsigned int createId();
    static bool destroy(unsigned int id);
    static void destroy(Memory::TSharedPtr<CPtcpChannel> channel);
    static bool getPtcpChannel(unsigned int id, Memory::TSharedPtr<CPtcpChannel>& channel);
};

}  // namespace Tou
}  // namespace Velkor
