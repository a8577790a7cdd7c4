#pragma once
// One TCP connection carried through a tunnel: reads its local connection
// into data messages no larger than the MTU and only as much as the tunnel
// can take, writes what arrives to the local connection with a one-message
// pending buffer, and follows the connect handshake through acknowledgements.
#include <string>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Memory/Packet.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Socket.h"
#include "Tou/ProxyClientConfig.h"
#include "Tou/States.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

// The code of a session acknowledgement.
enum TouState { touStateConnect = 0, touStateInvalid = 1, touStateDisconnect = 2 };

// The owning channel's senders: one message, free send room, several messages.
struct SessionHandler {
    Infra::TFunction1<unsigned int, Memory::CPacket&> send;
    Infra::TFunction0<unsigned int> room;
    Infra::TFunction3<unsigned int, Memory::CPacket*, int, int&> sendv;
};

class CProxySession {
public:
    CProxySession(unsigned int id, SessionHandler handler, const char* ip, unsigned short port, int mtu);
    // Tells the peer "DISC" and closes the local connection unless it was handed on.
    ~CProxySession();
    CProxySession(const CProxySession&) = delete;
    CProxySession& operator=(const CProxySession&) = delete;

    // Client side: adopts an accepted connection.
    bool setSessionFd(int fd);
    // Client side: its opening request goes out now, perhaps held back
    // through a link switch; its connect time-out counts from here.
    void requestSent();
    // Device side: a non-blocking connect to the target.
    bool connect(const char* ip, unsigned short port, int recvBuf, int sendBuf);
    void heartbeat();
    // Local connection -> tunnel; false when the connection has ended.
    bool readTcp(bool& full);
    // Tunnel -> local connection; `consumed` false leaves the message queued.
    bool onData(Memory::CPacket& message, bool& consumed);
    void sendConnectAck(TouState state);
    bool isBufferEmpty();
    void sendBufferMessage();
    void sendMessage(Memory::CPacket& packet, unsigned int& offset);
    int sendNode(Memory::CPacket& packet, unsigned int& offset);
    SessionState getState();
    void setState(SessionState state);
    unsigned int getKey() const { return m_id; }
    int getFd() const;
    const std::string& targetIp() const { return m_ip; }
    unsigned short targetPort() const { return m_port; }
    void setMTU(unsigned short mtu) { m_mtu = mtu != 0 ? mtu : PROXY_SESSION_MTU; }
    void setsockopt(ProxyOption option, unsigned short value);
    // The local connection now belongs to another session: do not close it.
    void handOverConnection();

    // Payload bytes to ask of the local connection for `room` bytes of send room.
    static unsigned int wantedBytes(unsigned int room, unsigned int mtu);

private:
    unsigned int m_id;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    unsigned long long m_start;
    Infra::CMutex m_mutex;
    SessionState m_state = sessionInit;
    SessionHandler m_handler;
    std::vector<char> m_readBuffer;
    std::string m_ip;
    unsigned short m_port;
    Memory::CPacket m_pending;
    unsigned int m_offset = 0;
    unsigned int m_mtu;
};

}  // namespace Tou
}  // namespace Velkor
