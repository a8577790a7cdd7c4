// The TCP link to one device (its main link, a TCP sub-connection, or a link
// a device opened to a listening SDK): cuts the byte stream into packets of a
// 32-byte header plus extension, keeps login replies and acknowledgements for
// the thread that waits for them, hands every packet to its owner, runs an
// optional SOCKS5 handshake and closes its send gate after a loss.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Platform/ReadWriteMutex.h"
#include "Platform/osIndependent.h"
#include "TPLayer_Select/TPTCPClient.h"
#include "TPLayer_Select/TPTCPServer.h"

struct __afk_proxy_info {
    char szProxyIp[48];
    char szProxyUser[128];
    char szProxyPassword[128];
    char szDestHost[48];
    uint16_t nProxyPort;
    uint16_t nDestPort;
};

class CTcpSocket : public NET_TOOL::ITPListener, public NET_TOOL::TPTCPClient {
public:
    using DisconnectCallback = int (*)(void* user);
    using PacketCallback = int (*)(unsigned char* packet, int len, void* user);
    // kind: -1 link lost, 0 accepted (data = new link), 1 registration packet,
    // 2 registration text, 3 registration packet with header byte 17 bit 1.
    using ListenCallback = void (*)(void* link, char* ip, int port, int kind, void* data, void* user);

    static const int kHeaderLength = 32;
    // Packets of this length or more are refused and drop every buffered byte.
    static const int kMaxPacketLength = 51200;
    static const int kTransportBufferSize = 102400;

    explicit CTcpSocket(long engine);
    ~CTcpSocket() override;

    static long InitNetwork(int threads);
    static void ClearNetwork(long engine);

    int CreateRecvBuf(unsigned int size);
    int ConnectHost(const char* ip, int port, int timeoutMs);
    int SetProxyInfo(const __afk_proxy_info* proxy);
    using NET_TOOL::TPTCPClient::SetSocket;
    int SetSocket(int sock, const char* ip, int port, ListenCallback listen, void* listenUser, void* owner,
                  unsigned int placeFlag, int placeHint);
    void SetCallBack(DisconnectCallback disconnect, DisconnectCallback reconnect, PacketCallback packet,
                     PacketCallback recvStat, void* user);
    int SetKeepLife(unsigned char* packet, int len, unsigned int interval, unsigned int detect);
    void SetIsReConn(int on) { SetIsReconnect(static_cast<unsigned int>(on)); }
    void SetIsDetectDisconn(int on) { NET_TOOL::TPTCPClient::SetIsDetectDisconn(static_cast<unsigned int>(on)); }
    int SetTcpNoDelay(unsigned int on) { return NET_TOOL::TPTCPClient::SetTcpNoDelay(on); }
    // 0 queued, -1 refused (send gate closed) or no memory, -2 not online, -3 queue full.
    int WriteData(char* data, int len);
    using NET_TOOL::TPTCPClient::Heartbeat;
    int GetIsOnline() { return online(); }
    void Disconnect() { Close(); }
    // True while an accepted link is being handed to the listen handler: a
    // handler that drops it then leaves the freeing to the accepting code.
    bool DeferDropWhileHandedOver();
    int CreateConn();
    using NET_TOOL::TPTCPClient::ConnectSubConn;
    int ConnectSubConn(char* ip, int port);
    int CloseSubConn();
    void ClearRecvBuffer();
    int StartListen(const char* ip, int port, ListenCallback listen, void* user);
    int StopListen();
    int ResponseReg(bool) { return 1; }
    int listeningPort() const { return m_server.listeningPort(); }
    const char* peerIp() const { return m_peerIp; }

    // What ends a login's wait before the device's reply does: the link
    // ended, or it carried bytes no device sends (a first byte no device's
    // packet begins with, or a length past any packet's, judged as the
    // header's bytes come: an HTTP server or another service is listening
    // there). Each fault of a connection stays noted until the next
    // connection is made, so that a peer that hung up or spoke before the
    // login began is seen too; what the peer sent names it better than its
    // hanging up after.
    enum LoginFault { kNoLoginFault = 0, kLoginLinkEnded = 1, kLoginNotDevice = 2 };
    // Between these two calls a fault also sets m_hReplyEvent, ending the
    // wait at once.
    void BeginLoginWait() { m_loginWaiting = true; }
    void EndLoginWait() { m_loginWaiting = false; }
    int LoginFaultNoted() const { return m_loginFault.load(); }
    // Login replies (0xB0) stored in m_replyArea so far.
    unsigned int LoginReplies() const { return m_loginReplies.load(); }

    // The listener interface of the transport (run on I/O threads).
    int onData(long engine, int socket, unsigned char* buffer, int length) override;
    int onSendDataAck(long engine, int socket, int id) override;
    int onDisconnect(long engine, int socket) override;
    int onReconnect(long engine, int socket) override;
    int onAccept(long engine, int socket, const char* ip, int port, int threadIndex) override;

    // Filled by the packets the link handles itself; see DealSpecialPacket.
    // The I/O thread writes the area as the device's packets come (a
    // duplicate or unasked-for answer too, while a login reads the last
    // one), under m_replyLock: the threads that wait for an answer read a
    // copy taken under it once m_hReplyEvent is set.
    struct ReplyCopy {
        unsigned char bytes[256];
        int length;
    };
    ReplyCopy CopyReply() const;
    unsigned char ReplyByte(int index) const;
    COSEvent m_hReplyEvent;
    mutable std::mutex m_replyLock;
    unsigned char m_replyArea[256] = {};
    int m_nReplyLen = 0;
    uint32_t m_nJsonAckId = 0;
    // The status (header byte 16) of the last device answer (0xB4,
    // sub-commands 1, 7 and 2) that set m_hReplyEvent: not 0 when the device
    // refused the query, whose values in m_replyArea then stay as they were.
    std::atomic<unsigned char> m_nDeviceAnswerStatus{0};
    // Cleared by the network thread when the link drops, read by senders.
    std::atomic<unsigned char> m_bSend{1};
    int m_nConnId = -1;

private:
    int Socks5_send_data(int timeoutMs);
    int socks5Exchange(const unsigned char* request, int length, int timeoutMs);
    int takeProxyReply(unsigned char* buffer, int length);
    // Next packet's length at the read position, 0 for none yet.
    int nextPacket();
    void DealSpecialPacket(unsigned char* packet, int len);
    void dealRegistration(unsigned char* packet, int len, bool& consumed);
    void dealSubChannelAck(unsigned char* packet, int len);
    void dealJsonAck(unsigned char* packet, int len);
    void dealDeviceAnswer(unsigned char* packet, int len);
    void recordPeer(const char* ip, int port);
    void noteLoginFault(int fault);
    // Before a connection is made: no byte of it can have come yet.
    void forgetLoginFault()
    {
        m_loginFault = kNoLoginFault;
        m_heardPacket = false;
    }

    enum { kLive, kAnnouncing, kDropped };
    std::atomic<int> m_announce{kLive};
    std::atomic<bool> m_loginWaiting{false};
    std::atomic<int> m_loginFault{kNoLoginFault};
    std::atomic<unsigned int> m_loginReplies{0};
    // Whether a whole packet came on this connection: until one has, its
    // first byte is judged as well.
    std::atomic<bool> m_heardPacket{false};

    COSEvent m_hProxyEvent;
    int m_nSocks5Stage = 0;
    int m_bProxy = 0;
    unsigned char m_socks5Reply[10] = {};
    DisconnectCallback m_pfnDisconnect = nullptr;
    DisconnectCallback m_pfnReconnect = nullptr;
    PacketCallback m_pfnPacket = nullptr;
    PacketCallback m_pfnRecvStat = nullptr;
    void* m_pUserData = nullptr;
    ListenCallback m_pfnListen = nullptr;
    void* m_pListenUser = nullptr;
    void* m_pOwner = nullptr;
    int m_nRecvLen = 0;
    int m_nRecvPos = 0;
    unsigned char* m_pRecvData = nullptr;
    char* m_pRecvBuf = nullptr;
    unsigned int m_nRecvBufSize = 0;
    QXTools::CReadWriteMutex m_recvLock;
    QXTools::CReadWriteMutex m_cbLock;
    __afk_proxy_info m_proxyInfo = {};
    NET_TOOL::TPTCPServer m_server;
    char m_peerIp[64] = {};
    int m_peerPort = 0;
};
