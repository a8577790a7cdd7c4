// Sub-connections: links of a channel's own to the device over TCP, UDP or
// multicast, or a TCP link the device opened towards the SDK, bound to the
// login session by an acknowledgement; and their retirement.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "CopyText.h"
#include "Utils/PasswordUtils.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/Net/UdpSocket.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

const int kCreateFailed = static_cast<int>(0x9001000d);

void logInvalid()
{
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
}

template <class Socket>
void applyProxy(Socket&, __afk_proxy_info*)
{
}

template <>
void applyProxy<CTcpSocket>(CTcpSocket& socket, __afk_proxy_info* proxy)
{
    if (proxy) socket.SetProxyInfo(proxy);
}

// 1 when the wait ended signalled (0), else 0; the event is reset either way.
int waitReply(CTcpSocket* socket, int waitMs, int& waitResult)
{
    waitResult = WaitForSingleObjectEx(socket->m_hReplyEvent, static_cast<unsigned int>(waitMs > 0 ? waitMs : 0));
    ResetEventEx(socket->m_hReplyEvent);
    return waitResult == 0 ? 1 : 0;
}

void dropSocket(CTcpSocket* socket)
{
    socket->Disconnect();
    delete socket;
}

} // namespace

// A connected socket of the class on the parameter's engine, or null.
template <class Socket>
Socket* device_create_connect(afk_connect_param_t* param, __afk_proxy_info* proxy)
{
    if (!param || param->lEngine == 0) return nullptr;
    auto* socket = new (std::nothrow) Socket(param->lEngine);
    if (!socket) return nullptr;
    if (socket->CreateRecvBuf(param->nRecvBufSize) < 0) {
        delete socket;
        return nullptr;
    }
    applyProxy(*socket, proxy);
    for (int attempt = 0; attempt < param->nTryCount; ++attempt)
        if (socket->ConnectHost(param->szIp, param->nPort, static_cast<int>(param->nConnTimeout)) >= 0) return socket;
    delete socket;
    return nullptr;
}

template CTcpSocket* device_create_connect<CTcpSocket>(afk_connect_param_t*, __afk_proxy_info*);
template CUdpSocket* device_create_connect<CUdpSocket>(afk_connect_param_t*, __afk_proxy_info*);
template CMulticastSocket* device_create_connect<CMulticastSocket>(afk_connect_param_t*, __afk_proxy_info*);

void* CDvrDevice::CreateSubConn(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    switch (param->nNetType) {
    case 0: return CreateTcpSubConn(param);
    case 1: return CreateUdpSubConn(param);
    case 2: return CreateMulticastSubConn(param);
    case 3: return CreateAutoRegSubConn(param);
    default:
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000200a), "Unspported net type:%d",
                static_cast<int>(param->nNetType));
        return nullptr;
    }
}

void CDvrDevice::keepSubLinkAlive(CTcpSocket* socket)
{
    if (m_stKeepAlive[0]) {
        socket->SetKeepLife(nullptr, 0, 0, static_cast<unsigned int>(m_stKeepAlive[1]));
    } else {
        unsigned char packet[32] = {dvrproto::kHeartbeat};
        socket->SetKeepLife(packet, sizeof packet, m_nKeepAliveInterval, m_nDisconnectDetectTime);
    }
    socket->SetIsDetectDisconn(1);
}

int CDvrDevice::acknowledgeSubLink(CTcpSocket* socket, afk_connect_param_t* param, int& waitResult, int& answer)
{
    waitResult = 0;
    answer = 0;
    if (m_nProtocolVersion < 6) {
        socket->SetIsDetectDisconn(0);
        sendSubLinkHeader(socket, param->nConnectID);
        if (param->nAckWait <= 0) return 1;
        const int signalled = waitReply(socket, param->nAckWait, waitResult);
        answer = socket->ReplyByte(0);
        return signalled && answer == 0 ? 1 : 0;
    }
    sendSubChannelAck(socket, param->nConnectID);
    const int signalled = waitReply(socket, param->nAckWait, waitResult);
    answer = socket->ReplyByte(8);
    return signalled && answer == 0 ? 1 : 0;
}

CTcpSocket* CDvrDevice::CreateTcpSubConn(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    CTcpSocket* socket = device_create_connect<CTcpSocket>(param, &m_stProxyInfo);
    if (!socket) {
        DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Create connect failed");
        return nullptr;
    }
    socket->SetTcpNoDelay(1);
    socket->SetIsReConn(0);
    socket->m_nConnId = static_cast<int>(param->nConnectID);
    int waitResult = 0;
    int answer = 0;
    if (param->pFirstPacket) {
        socket->SetIsDetectDisconn(0);
        socket->m_nJsonAckId = param->nJsonAckId;
        socket->WriteData(param->pFirstPacket, static_cast<int>(param->nFirstPacketLen));
        if (param->nAckWait > 0 && !waitReply(socket, param->nAckWait, waitResult) && socket->ReplyByte(0) != 1) {
            DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Failed to create third protocol tcp connection, err:%d",
                    waitResult);
            dropSocket(socket);
            return nullptr;
        }
        socket->m_nJsonAckId = 0;
        socket->SetCallBack(nullptr, nullptr, &OnSubOtherPacket, &OnSubReceivePacket, param->pUserData);
    } else if (m_nProtocolVersion < 6) {
        if (!acknowledgeSubLink(socket, param, waitResult, answer)) {
            DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Failed to create f1 tcp connection, err:%d", waitResult);
            dropSocket(socket);
            return nullptr;
        }
        socket->SetCallBack(nullptr, nullptr, &OnOtherPacket, &OnReceivePacket, this);
    } else {
        if (!acknowledgeSubLink(socket, param, waitResult, answer)) {
            DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Failed to create dynamic tcp connection, err:%d", waitResult);
            dropSocket(socket);
            return nullptr;
        }
        keepSubLinkAlive(socket);
        socket->SetCallBack(&OnSubDisconnect, &OnSubReConnect, &OnSubOtherPacket, &OnSubReceivePacket,
                            param->pUserData);
    }
    m_csSubSockets.Write();
    m_lstSubSockets.push_back(socket);
    m_csSubSockets.UnWrite();
    return socket;
}

CUdpSocket* CDvrDevice::CreateUdpSubConn(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    if (m_pMainSocket && !param->szLocalIp[0]) {
        // The address this host has on the main link is one the device reaches.
        sockaddr_in local{};
        socklen_t length = sizeof local;
        char text[INET_ADDRSTRLEN] = {};
        if (getsockname(m_pMainSocket->socketHandle(), reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
            local.sin_family == AF_INET && inet_ntop(AF_INET, &local.sin_addr, text, sizeof text))
            copyText(param->szLocalIp, sizeof param->szLocalIp, text);
        else
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002009), "Failed to get local ip address");
    }
    CUdpSocket* socket = device_create_connect<CUdpSocket>(param, nullptr);
    if (!socket) {
        DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Create connect failed");
        return nullptr;
    }
    socket->SetCallBack(&OnSubOtherPacket, &OnSubReceivePacket, param->pUserData);
    m_csSubSockets.Write();
    m_mapUdpSockets[param->nConnectID] = socket;
    m_csSubSockets.UnWrite();
    char local[128] = {};
    int port = 0;
    if (socket->GetSockLocalAddr(local, port) >= 0) {
        // A socket bound to every address says 0.0.0.0; the main link's
        // address is then the one the device can reach.
        if (local[0] && strcmp(local, "0.0.0.0") != 0) copyText(param->szLocalIp, sizeof param->szLocalIp, local);
        param->nLocalPort = port;
    }
    return socket;
}

CMulticastSocket* CDvrDevice::CreateMulticastSubConn(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    CMulticastSocket* socket = device_create_connect<CMulticastSocket>(param, nullptr);
    if (!socket) {
        DVR_LOG(LOG_LEVEL_ERROR, kCreateFailed, "Create connect failed");
        return nullptr;
    }
    socket->SetCallBack(&OnSubOtherPacket, &OnSubReceivePacket, param->pUserData);
    m_csSubSockets.Write();
    m_mapMulticastSockets[param->nConnectID] = socket;
    m_csSubSockets.UnWrite();
    return socket;
}

CTcpSocket* CDvrDevice::CreateAutoRegSubConn(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    CTcpSocket* socket = FindSubSocket(param);
    if (!socket) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_SUCH_CONNECTION), "Get subsocket Failed!");
        return nullptr;
    }
    if (AckSubSocket(param, socket)) return socket;
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000025), "Ack subsocket failed!");
    dropSocket(socket);
    return nullptr;
}

CTcpSocket* CDvrDevice::FindSubSocket(afk_connect_param_t* param)
{
    if (!param) {
        logInvalid();
        return nullptr;
    }
    const uint32_t id = param->nConnectID;
    auto search = [&]() -> CTcpSocket* {
        for (CTcpSocket* socket : m_lstSubSockets)
            if (static_cast<uint32_t>(socket->m_nConnId) == id) return socket;
        return nullptr;
    };
    bool waiting = false;
    m_csSubSockets.Write();
    CTcpSocket* found = search();
    // Made under the same lock as the socket's arrival, so none slips between.
    if (!found) waiting = m_syncSubConnect.AddSyncObj(id) == 0;
    m_csSubSockets.UnWrite();
    if (waiting) {
        DVR_LOG(LOG_LEVEL_INFO, 0, "CDvrDevice::FindSubSocket WaitForSingleObjectEx device is %p, connetID %d",
                static_cast<void*>(this), id);
        if (m_syncSubConnect.WaitSyncObj(id, param->nConnTimeout) != 0) {
            DVR_LOG(LOG_LEVEL_ERROR, 0, "device %p after wait %d second, id[%d] still not arrived... Serial is %.68s",
                    static_cast<void*>(this), static_cast<int>(param->nConnTimeout), id, m_szAutoRegSerial);
        } else {
            m_csSubSockets.Write();
            found = search();
            m_csSubSockets.UnWrite();
        }
        m_syncSubConnect.DelSyncObj(id);
    }
    if (found)
        DVR_LOG(LOG_LEVEL_INFO, 0, "CDvrDevice::FindSubSocket device %p find socket connectID is %d",
                static_cast<void*>(this), id);
    else
        DVR_LOG(LOG_LEVEL_ERROR, -1, "CDvrDevice::FindSubSocket device %p can't find socket connectId is %d",
                static_cast<void*>(this), id);
    return found;
}

void CDvrDevice::removeSubSocket(CTcpSocket* socket)
{
    m_csSubSockets.Write();
    m_lstSubSockets.remove(socket);
    m_csSubSockets.UnWrite();
}

int CDvrDevice::AckSubSocket(afk_connect_param_t* param, CTcpSocket* socket)
{
    if (!param || !socket) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, pConnParam is %p, pSubTcpSocket is %p",
                static_cast<void*>(param), static_cast<void*>(socket));
        if (socket) removeSubSocket(socket);
        return 0;
    }
    int waitResult = 0;
    int answer = 0;
    if (!acknowledgeSubLink(socket, param, waitResult, answer)) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000025), "wait for ack subsocket failed, dwRet = %d, ack is %d!",
                waitResult, answer);
        removeSubSocket(socket);
        return 0;
    }
    if (m_nProtocolVersion < 6) {
        socket->SetCallBack(nullptr, nullptr, &OnOtherPacket, &OnReceivePacket, this);
        return 1;
    }
    keepSubLinkAlive(socket);
    socket->SetCallBack(&OnSubDisconnect, &OnSubReConnect, &OnSubOtherPacket, &OnSubReceivePacket, param->pUserData);
    socket->SetTcpNoDelay(1);
    return 1;
}

void CDvrDevice::DestroySubConn(unsigned int netType, void* socket, unsigned int connectId)
{
    if (!socket) {
        logInvalid();
        return;
    }
    if (netType > 3) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported get type:%d", static_cast<int>(netType));
        return;
    }
    if (netType == 0 || netType == 3) {
        auto* tcp = static_cast<CTcpSocket*>(socket);
        tcp->SetCallBack(nullptr, nullptr, nullptr, nullptr, nullptr);
        if (netType == 0) tcp->ClearRecvBuffer();
        removeSubSocket(tcp);
        m_csSocketsToFree.Write();
        m_dqTcpSocketsToFree.push_back(tcp);
        m_csSocketsToFree.UnWrite();
    } else if (netType == 1) {
        auto* udp = static_cast<CUdpSocket*>(socket);
        udp->SetCallBack(nullptr, nullptr, nullptr);
        m_csSubSockets.Write();
        m_mapUdpSockets.erase(connectId);
        m_csSubSockets.UnWrite();
        m_csSocketsToFree.Write();
        m_dqUdpSocketsToFree.push_back(udp);
        m_csSocketsToFree.UnWrite();
    } else {
        auto* multicast = static_cast<CMulticastSocket*>(socket);
        multicast->SetCallBack(nullptr, nullptr, nullptr);
        m_csSubSockets.Write();
        m_mapMulticastSockets.erase(connectId);
        m_csSubSockets.UnWrite();
        m_csSocketsToFree.Write();
        m_dqMulticastSocketsToFree.push_back(multicast);
        m_csSocketsToFree.UnWrite();
    }
    if (m_cbDeviceEvent) m_cbDeviceEvent(this, 6, this, m_pUserData);
}

bool CDvrDevice::RemoveAsynQueryChannel(CDvrChannel* channel)
{
    bool listed = false;
    m_lstAsynQueryChannels.lock.Write();
    for (auto it = m_lstAsynQueryChannels.channels.begin(); it != m_lstAsynQueryChannels.channels.end(); ++it) {
        if (*it != channel) continue;
        m_lstAsynQueryChannels.channels.erase(it);
        listed = true;
        break;
    }
    m_lstAsynQueryChannels.lock.UnWrite();
    if (listed) channel->channel_decRef();
    return listed;
}

void CDvrDevice::sendReceipt(const char* method, const char* paramName, int idKind, void* data)
{
    const auto* info = static_cast<afk_positionmanager_affirm_info*>(data);
    const unsigned int seq = GetPacketSequence();
    char json[256];
    const int length =
        snprintf(json, sizeof json, "{\"object\":%u,\"method\":\"%s\",\"params\":{\"%s\":%u},\"id\":%u,\"session\":%d}",
                 info->object, method, paramName, info->id, seq * 256 + idKind, m_nSessionId.load());
    if (length > 0 && length < static_cast<int>(sizeof json))
        sendJsonPacket_dvr2(this, 38, static_cast<int>(seq), json, length, nullptr, 0, -1);
}
