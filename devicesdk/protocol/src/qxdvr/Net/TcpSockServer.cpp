#include "qxdvr/Net/TcpSockServer.h"

#include <cstdio>

int CTcpSockServer::StartListen(const char* ip, int port, AcceptCallback callback, long user)
{
    m_callback = callback;
    m_user = user;
    return Listen(ip, port);
}

int CTcpSockServer::onAccept(long, int socket, const char* ip, int port, int)
{
    if (!m_callback) return 1; // nobody takes it: the transport closes it
    char peer[64];
    std::snprintf(peer, sizeof peer, "%s", ip ? ip : "");
    m_callback(reinterpret_cast<long>(this), socket, peer, static_cast<unsigned short>(port), 1, nullptr, 0, m_user);
    return 0;
}
