#include "qxdvr/Net/TcpSocket.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "qxdvr/DvrLog.h"
#include "CheckedJson.h"

namespace {

const int kInvalidPacketType = static_cast<int>(0x90004002);
const int kBufferFailed = static_cast<int>(0x90004003);
const int kExtTooLong = static_cast<int>(0x90004004);
const int kRecvBufParam = static_cast<int>(0x90002015);
const int kDisconnected = static_cast<int>(0x90010007);
const char kAckSubChannel[] = "Velkor.Device.Network.ControlConnection.AckSubChannel";

uint32_t readLe32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The least extension length the header's first `have` bytes can announce:
// the little-endian length at offset 4 with the bytes still to come as 0.
uint32_t leastExtension(const unsigned char* header, int have)
{
    uint32_t least = 0;
    for (int i = 4; i < 8 && i < have; ++i) least |= static_cast<uint32_t>(header[i]) << (8 * (i - 4));
    return least;
}

// Whether a device's packet can begin with this byte: the command codes of
// its replies, pushes, media and registrations that the link and its owners
// read. A connection's first byte outside them is no device's; text does not
// begin with one but for a few signs and letters (" $`bi"), which the length
// at bytes 4 to 7 judges once it comes.
bool beginsDevicePacket(unsigned char code)
{
    switch (code) {
    case 0x0B: case 0x1A: case 0x1B: case 0x1D: case 0x1E: case 0x20: case 0x24: case 0x60: case 0x62: case 0x69:
    case 0x80: case 0x81: case 0x82: case 0x83:
    case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB4: case 0xB5: case 0xB6: case 0xB7: case 0xB8: case 0xBA:
    case 0xBB: case 0xBC:
    case 0xC0: case 0xC1: case 0xD1: case 0xD2: case 0xDA: case 0xE3: case 0xE4: case 0xE5:
    case 0xF1: case 0xF3: case 0xF4: case 0xF5: case 0xF6:
        return true;
    default:
        return false;
    }
}

} // namespace

CTcpSocket::CTcpSocket(long engine)
    : NET_TOOL::TPTCPClient(engine, kTransportBufferSize, this), m_server(engine, this)
{
    CreateEventEx(m_hReplyEvent, 1, 0);
    CreateEventEx(m_hProxyEvent, 0, 0);
}

CTcpSocket::~CTcpSocket()
{
    m_server.Close();
    Close();
    CloseEventEx(m_hReplyEvent);
    CloseEventEx(m_hProxyEvent);
    delete[] m_pRecvBuf;
}

long CTcpSocket::InitNetwork(int threads)
{
    return NET_TOOL::TPObject::Startup(threads);
}

void CTcpSocket::ClearNetwork(long engine)
{
    NET_TOOL::TPObject::Cleanup(engine);
}

int CTcpSocket::CreateRecvBuf(unsigned int size)
{
    if (size == 0 || m_pRecvBuf) {
        DVR_LOG(LOG_LEVEL_ERROR, kRecvBufParam, "Param err when create receive buffer, p1:%d, p2:%p",
                static_cast<int>(size), static_cast<void*>(m_pRecvBuf));
        return -1;
    }
    m_pRecvBuf = new (std::nothrow) char[size];
    if (!m_pRecvBuf) {
        DVR_LOG(LOG_LEVEL_ERROR, kRecvBufParam, "Param err when create receive buffer, p1:%d, p2:%p",
                static_cast<int>(size), static_cast<void*>(m_pRecvBuf));
        return -1;
    }
    m_nRecvBufSize = size;
    return 1;
}

void CTcpSocket::recordPeer(const char* ip, int port)
{
    if (ip) std::snprintf(m_peerIp, sizeof m_peerIp, "%s", ip);
    m_peerPort = port;
}

int CTcpSocket::SetProxyInfo(const __afk_proxy_info* proxy)
{
    if (!proxy) return 1;
    m_proxyInfo = *proxy;
    m_proxyInfo.szProxyIp[sizeof m_proxyInfo.szProxyIp - 1] = '\0';
    m_bProxy = m_proxyInfo.szProxyIp[0] != '\0';
    return 1;
}

int CTcpSocket::SetSocket(int sock, const char* ip, int port, ListenCallback listen, void* listenUser, void* owner,
                          unsigned int placeFlag, int placeHint)
{
    SetIsReconnect(0);
    NET_TOOL::TPTCPClient::SetIsDetectDisconn(1);
    recordPeer(ip, port);
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock);
        m_pfnListen = listen;
        m_pListenUser = listenUser;
        m_pOwner = owner;
    }
    return NET_TOOL::TPTCPClient::SetSocket(static_cast<unsigned int>(sock), ip, port, placeFlag, placeHint);
}

void CTcpSocket::SetCallBack(DisconnectCallback disconnect, DisconnectCallback reconnect, PacketCallback packet,
                             PacketCallback recvStat, void* user)
{
    QXTools::CReadWriteMutexLock lock(m_cbLock);
    m_pfnDisconnect = disconnect;
    m_pfnReconnect = reconnect;
    m_pfnPacket = packet;
    m_pfnRecvStat = recvStat;
    m_pUserData = user;
    m_pfnListen = nullptr;
    m_pListenUser = nullptr;
    m_pOwner = nullptr;
}

int CTcpSocket::SetKeepLife(unsigned char* packet, int len, unsigned int interval, unsigned int detect)
{
    return SetKeepLifePacket(packet, len, interval, detect);
}

int CTcpSocket::WriteData(char* data, int len)
{
    if (!data || len <= 0) return -1;
    if (!m_bSend && static_cast<unsigned char>(data[0]) != 0xA0) {
        DVR_LOG(LOG_LEVEL_DEBUG, kInvalidPacketType, "m_bSend=%d Invalid packet type", static_cast<int>(m_bSend.load()));
        return -1;
    }
    QXTools::CReferableObj<CAutoBuffer> buffer = CAutoBuffer::CreateBuffer(len, data);
    if (!buffer) {
        DVR_LOG(LOG_LEVEL_ERROR, kBufferFailed, "Failed to create buffer,size:%d", len);
        return -1;
    }
    return Send(0, buffer);
}

int CTcpSocket::CreateConn()
{
    CreateClientEnvironment();
    return 1;
}

int CTcpSocket::ConnectSubConn(char* ip, int port)
{
    // Offline, the link is not polled: the next connection's bytes come after this.
    if (!online()) forgetLoginFault();
    if (ip) {
        SetIPPort(ip, port);
        recordPeer(ip, port);
    }
    NET_TOOL::TPTCPClient::ConnectSubConn();
    return online() ? 1 : -1;
}

int CTcpSocket::CloseSubConn()
{
    QXTools::CReadWriteMutexLock state(m_stateLock);
    m_bOnline = 0;
    SetIsReconnect(1);
    m_reconnectState = 1;
    m_connectStartTick = 0;
    return 1;
}

void CTcpSocket::ClearRecvBuffer()
{
    QXTools::CReadWriteMutexLock lock(m_recvLock);
    m_nRecvLen = 0;
    m_nRecvPos = 0;
}

int CTcpSocket::StartListen(const char* ip, int port, ListenCallback listen, void* user)
{
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock);
        m_pfnListen = listen;
        m_pListenUser = user;
    }
    return m_server.Listen(ip, port);
}

int CTcpSocket::StopListen()
{
    return m_server.Close();
}

void CTcpSocket::noteLoginFault(int fault)
{
    if (fault == kLoginNotDevice) {
        m_loginFault = fault;
    } else {
        int none = kNoLoginFault;
        m_loginFault.compare_exchange_strong(none, fault);
    }
    // Noted before the flag is read: a login that begins now sees the fault
    // itself, one already waiting is woken here.
    if (m_loginWaiting) SetEventEx(m_hReplyEvent);
}

int CTcpSocket::nextPacket()
{
    // A header is judged as its bytes come, so that a peer that sends a few
    // bytes and waits (a service's greeting) is known at once: the first
    // byte of a connection ends a login's wait (the bytes are framed as
    // ever), the length as far as it came drops them as a whole one does.
    const int pending = m_nRecvLen - m_nRecvPos;
    const unsigned char* header = m_pRecvData + m_nRecvPos;
    if (pending > 0 && !m_heardPacket && m_loginFault != kLoginNotDevice && !beginsDevicePacket(header[0])) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidPacketType, "Not a device's first byte:0x%02x, ip:%s, port:%d", header[0],
                m_peerIp, m_peerPort);
        noteLoginFault(kLoginNotDevice);
    }
    const uint32_t extension = pending >= kHeaderLength ? readLe32(header + 4) : leastExtension(header, pending);
    if (kHeaderLength + static_cast<uint64_t>(extension) >= static_cast<uint64_t>(kMaxPacketLength)) {
        DVR_LOG(LOG_LEVEL_ERROR, kExtTooLong, "Ext len too long, size:%u, ip:%s, port:%d", extension, m_peerIp,
                m_peerPort);
        noteLoginFault(kLoginNotDevice);
        m_nRecvLen = 0;
        m_nRecvPos = 0;
        return 0;
    }
    const int length = kHeaderLength + static_cast<int>(extension);
    if (pending < length) return 0;
    m_heardPacket = true;
    return length;
}

int CTcpSocket::onData(long, int, unsigned char* buffer, int length)
{
    QXTools::CReadWriteMutexLock recv(m_recvLock);
    m_pRecvData = buffer;
    m_nRecvLen = length;
    m_nRecvPos = 0;
    if (m_bProxy && m_nSocks5Stage < 3) return takeProxyReply(buffer, length);
    int packetLength;
    while ((packetLength = nextPacket()) > 0) {
        unsigned char* packet = buffer + m_nRecvPos;
        m_nRecvPos += packetLength;
        QXTools::CReadWriteMutexLock lock(m_cbLock);
        DealSpecialPacket(packet, packetLength);
        if (m_pfnRecvStat) m_pfnRecvStat(packet, packetLength, m_pUserData);
        if (m_pfnPacket) m_pfnPacket(packet, packetLength, m_pUserData);
    }
    const int left = m_nRecvLen - m_nRecvPos;
    if (left > 0 && m_nRecvPos > 0) std::memmove(buffer, buffer + m_nRecvPos, static_cast<size_t>(left));
    m_nRecvLen = left > 0 ? left : 0;
    m_nRecvPos = 0;
    return m_nRecvLen;
}

CTcpSocket::ReplyCopy CTcpSocket::CopyReply() const
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    ReplyCopy copy;
    std::memcpy(copy.bytes, m_replyArea, sizeof copy.bytes);
    copy.length = m_nReplyLen;
    return copy;
}

unsigned char CTcpSocket::ReplyByte(int index) const
{
    if (index < 0 || index >= static_cast<int>(sizeof m_replyArea)) return 0;
    std::lock_guard<std::mutex> lock(m_replyLock);
    return m_replyArea[index];
}

void CTcpSocket::DealSpecialPacket(unsigned char* packet, int len)
{
    const unsigned char command = packet[0];
    if (command == 0xB0) {
        if (len <= 255) {
            {
                std::lock_guard<std::mutex> lock(m_replyLock);
                std::memcpy(m_replyArea, packet, static_cast<size_t>(len));
                m_nReplyLen = len;
            }
            ++m_loginReplies;
            SetEventEx(m_hReplyEvent);
        }
        return;
    }
    if (command == 0xF4) return dealSubChannelAck(packet, len);
    if (command == 0xF6) return dealJsonAck(packet, len);
    if (command == 0xB4 && m_pfnListen) {
        bool consumed = false;
        dealRegistration(packet, len, consumed);
        if (consumed) return;
    }
    if (command == 0xF1 && len <= 63) {
        {
            std::lock_guard<std::mutex> lock(m_replyLock);
            m_replyArea[0] = packet[14];
        }
        SetEventEx(m_hReplyEvent);
        return;
    }
    if (command == 0x0B && len == kHeaderLength) {
        SetEventEx(m_hReplyEvent);
        return;
    }
    if (command == 0xB4) dealDeviceAnswer(packet, len);
}

void CTcpSocket::dealSubChannelAck(unsigned char* packet, int len)
{
    if (len < kHeaderLength + 1) return;
    // The text ends two bytes before the packet does; the NULs make it a C string.
    packet[len - 1] = '\0';
    packet[len - 2] = '\0';
    const char* text = reinterpret_cast<const char*>(packet + kHeaderLength);
    char name[64] = {};
    char fault[64] = {};
    if (!GetProtocolValue(text, "ParameterName:", "\r\n", name, sizeof name) || strcasecmp(name, kAckSubChannel) != 0)
        return;
    if (!GetProtocolValue(text, "FaultCode:", "\r\n", fault, sizeof fault)) return;
    {
        std::lock_guard<std::mutex> lock(m_replyLock);
        m_replyArea[8] = strcasecmp(fault, "OK") != 0 ? 1 : 0;
    }
    DVR_LOG(LOG_LEVEL_DEBUG, 0, "get AckSubChannel from device %d socket %p", m_nConnId, static_cast<void*>(this));
    SetEventEx(m_hReplyEvent);
}

void CTcpSocket::dealJsonAck(unsigned char* packet, int len)
{
    if (len < kHeaderLength + 1 || m_nJsonAckId == 0 || m_nJsonAckId != readLe32(packet + 8)) return;
    const char* begin = reinterpret_cast<const char*>(packet + kHeaderLength);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(begin, static_cast<size_t>(len - kHeaderLength), root) || !root.isObject() ||
        !root.isMember("result"))
        return;
    const DuzADE::Json::Value& result = root["result"];
    const unsigned char accepted =
        result.isConvertibleTo(DuzADE::Json::booleanValue) && CheckedJson::BoolOr(result) ? 1 : 0;
    {
        std::lock_guard<std::mutex> lock(m_replyLock);
        m_replyArea[0] = accepted;
    }
    SetEventEx(m_hReplyEvent);
}

void CTcpSocket::dealRegistration(unsigned char* packet, int len, bool& consumed)
{
    const unsigned char sub = packet[8];
    if (len > 1023 || (sub != 7 && sub != 100)) return;
    consumed = true;
    if (sub == 7) {
        const int kind = (packet[17] & 0x02) ? 3 : 1;
        m_pfnListen(m_pOwner, m_peerIp, m_peerPort, kind, packet, m_pListenUser);
        return;
    }
    char text[1024] = {};
    std::memcpy(text, packet + kHeaderLength, static_cast<size_t>(len - kHeaderLength));
    text[sizeof text - 1] = '\0';
    m_pfnListen(m_pOwner, m_peerIp, m_peerPort, 2, text, m_pListenUser);
}

void CTcpSocket::dealDeviceAnswer(unsigned char* packet, int len)
{
    const unsigned char sub = packet[8];
    const int extension = len - kHeaderLength;
    const unsigned char status = packet[16];
    if (status != 0 && (sub == 1 || sub == 7 || sub == 2)) {
        // A refusal answers the query as well: its wait ends, its values stay.
        m_nDeviceAnswerStatus = status;
        SetEventEx(m_hReplyEvent);
        return;
    }
    m_nDeviceAnswerStatus = 0;
    std::unique_lock<std::mutex> lock(m_replyLock);
    if (sub == 1 && len == 64) {
        m_replyArea[32] = packet[36];
        m_replyArea[33] = packet[37];
        m_replyArea[34] = packet[62];
        m_replyArea[35] = packet[36];
        SetEventEx(m_hReplyEvent);
    } else if (sub == 7) {
        const int copied = extension < 48 ? extension : 48;
        std::memcpy(m_replyArea + 36, packet + kHeaderLength, static_cast<size_t>(copied));
        m_replyArea[36 + copied] = '\0';
        SetEventEx(m_hReplyEvent);
    } else if (sub == 2 && extension >= 144) {
        const int32_t count = static_cast<int32_t>(readLe32(packet + 32));
        const int64_t records = 48 * static_cast<int64_t>(count);
        if (extension - 144 == records || (extension >= 288 && extension - 288 == records)) {
            std::memcpy(m_replyArea + 28, &count, 4);
            SetEventEx(m_hReplyEvent);
        }
    }
}

int CTcpSocket::onSendDataAck(long, int, int)
{
    return 1;
}

int CTcpSocket::onDisconnect(long, int)
{
    ClearRecvBuffer();
    m_heardPacket = false;
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock);
        if (m_pfnDisconnect) {
            DVR_LOG(LOG_LEVEL_INFO, 0, "CTcpSocket::onDisconnect and set send =false");
            m_pfnDisconnect(m_pUserData);
        }
        if (m_pfnListen) {
            DVR_LOG(LOG_LEVEL_ERROR, kDisconnected, "Disconnect, ip:%s, port:%d", m_peerIp, m_peerPort);
            m_pfnListen(m_pOwner, m_peerIp, m_peerPort, -1, this, m_pListenUser);
        }
    }
    m_bSend = 0;
    noteLoginFault(kLoginLinkEnded);
    DVR_LOG(LOG_LEVEL_INFO, 0, "onDisconnect m_bSend = false");
    return 1;
}

int CTcpSocket::onReconnect(long, int)
{
    if (m_bProxy) {
        m_nSocks5Stage = 0;
        Socks5_send_data(1000);
    }
    ResetEventEx(m_hReplyEvent);
    QXTools::CReadWriteMutexLock lock(m_cbLock);
    if (m_pfnReconnect) m_pfnReconnect(m_pUserData);
    return 1;
}

bool CTcpSocket::DeferDropWhileHandedOver()
{
    int announcing = kAnnouncing;
    return m_announce.compare_exchange_strong(announcing, kDropped);
}

int CTcpSocket::onAccept(long engine, int socket, const char* ip, int port, int threadIndex)
{
    CTcpSocket* link = new (std::nothrow) CTcpSocket(engine);
    if (!link) return 1;
    DVR_LOG(LOG_LEVEL_INFO, 0, "onAccept Get Ip and Port is %s:%d", ip, port);
    ListenCallback listen;
    void* user;
    {
        QXTools::CReadWriteMutexLock lock(m_cbLock, false);
        listen = m_pfnListen;
        user = m_pListenUser;
    }
    if (!listen) {
        delete link; // nobody to hand it to: the transport closes the socket
        return 1;
    }
    if (m_nRecvBufSize) link->CreateRecvBuf(m_nRecvBufSize);
    // From the accept thread (index 0, no pool lock held) the pool places the
    // socket; from an I/O thread it stays on that thread.
    const unsigned int inThread = threadIndex > 0 ? 1 : 0;
    char peer[64];
    std::snprintf(peer, sizeof peer, "%s", ip ? ip : "");
    // Handed over before its socket is placed: once placed, the link reports
    // the device's registration and its loss from an I/O thread, and the
    // handler must already hold it then. A handler that refuses it closes it
    // during the hand-over; it was never placed, so it only goes here.
    link->m_announce = kAnnouncing;
    listen(this, peer, port, 0, link, user);
    int announcing = kAnnouncing;
    if (!link->m_announce.compare_exchange_strong(announcing, kLive)) {
        delete link;
        return 1;
    }
    if (link->SetSocket(socket, ip, port, listen, user, this, inThread, threadIndex) != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kDisconnected, "Disconnect, ip:%s, port:%d", peer, port);
        listen(this, peer, port, -1, link, user);
    }
    return 0;
}
