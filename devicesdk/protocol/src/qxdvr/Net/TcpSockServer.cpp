#include "qxdvr/Net/TcpSockServer.h"

#include <cstdio>
#include <new>

#include "TPLayer_Select/TPTCPClient.h"

// One accepted connection: what it receives goes to the server's callback
// as it comes; its end is reported once.
class CTcpSockServer::Connection : public NET_TOOL::TPTCPClient, public NET_TOOL::ITPListener {
public:
    Connection(CTcpSockServer& server, int id, const char* ip, unsigned short port)
        : NET_TOOL::TPTCPClient(server.m_engine, kReceiveSize, this), m_server(server), m_id(id), m_port(port)
    {
        std::snprintf(m_ip, sizeof m_ip, "%s", ip);
        SetIsReconnect(0);
    }
    ~Connection() override { Close(); }

    int onData(long, int, unsigned char* buffer, int length) override
    {
        report(2, buffer, static_cast<unsigned int>(length));
        return 0;
    }
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override
    {
        report(4, nullptr, 0);
        return 1;
    }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long, int, const char*, int, int) override { return 1; }

    void report(int kind, void* data, unsigned int length)
    {
        if (m_server.m_callback)
            m_server.m_callback(reinterpret_cast<long>(&m_server), m_id, m_ip, m_port, kind, data, length,
                                m_server.m_user);
    }

private:
    static const int kReceiveSize = 16384;
    CTcpSockServer& m_server;
    int m_id;
    char m_ip[64];
    unsigned short m_port;
};

CTcpSockServer::~CTcpSockServer()
{
    StopListen();
}

int CTcpSockServer::StartListen(const char* ip, int port, AcceptCallback callback, long user)
{
    m_callback = callback;
    m_user = user;
    return Listen(ip, port);
}

int CTcpSockServer::StopListen()
{
    // No connection is accepted once the listening socket is closed; then
    // each connection leaves its I/O thread, which waits out a callback that
    // is running.
    const int closed = Close();
    closeConnections(false);
    return closed;
}

size_t CTcpSockServer::ConnectionCount()
{
    m_csConnections.Lock();
    const size_t count = m_connections.size();
    m_csConnections.UnLock();
    return count;
}

void CTcpSockServer::closeConnections(bool onlyGone)
{
    std::list<Connection*> closing;
    m_csConnections.Lock();
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (onlyGone && (*it)->online()) {
            ++it;
            continue;
        }
        closing.push_back(*it);
        it = m_connections.erase(it);
    }
    m_csConnections.UnLock();
    for (Connection* connection : closing) delete connection;
}

int CTcpSockServer::onAccept(long, int socket, const char* ip, int port, int threadIndex)
{
    if (!m_callback) return 1; // nobody takes it: the transport closes it
    // Connections whose peer went are freed as the next one comes, and at the stop.
    closeConnections(true);
    char peer[64];
    std::snprintf(peer, sizeof peer, "%s", ip ? ip : "");
    auto* connection = new (std::nothrow) Connection(*this, socket, peer, static_cast<unsigned short>(port));
    if (!connection) return 1;
    // Announced before it is read, so that its data never comes first.
    connection->report(1, nullptr, 0);
    const unsigned int inThread = threadIndex > 0 ? 1 : 0;
    if (connection->SetSocket(static_cast<unsigned int>(socket), peer, port, inThread, threadIndex) != 0) {
        connection->report(4, nullptr, 0);
        delete connection;
        return 0; // the transport's socket was closed with the failed adoption
    }
    m_csConnections.Lock();
    m_connections.push_back(connection);
    m_csConnections.UnLock();
    return 0;
}
