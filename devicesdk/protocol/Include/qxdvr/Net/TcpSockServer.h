// The alarm server's listening socket: each accepted connection is reported
// to one callback (kind 1), then read on the I/O pool, its bytes reported as
// they come (kind 2) and its end once (kind 4), under the connection id the
// callback was first given.
#pragma once

#include <list>

#include "Platform/qxmutex.h"
#include "TPLayer_Select/TPTCPServer.h"

class CTcpSockServer : public NET_TOOL::TPTCPServer, public NET_TOOL::ITPListener {
public:
    using AcceptCallback = int (*)(long server, int connId, char* ip, unsigned short port, int kind, void* data,
                                   unsigned int len, long user);

    explicit CTcpSockServer(long engine) : NET_TOOL::TPTCPServer(engine, this), m_engine(engine) {}
    ~CTcpSockServer() override;

    static long InitNetwork(int threads) { return NET_TOOL::TPObject::Startup(threads); }
    static void ClearNetwork(long engine) { NET_TOOL::TPObject::Cleanup(engine); }

    int StartListen(const char* ip, int port, AcceptCallback callback, long user);
    // Stops listening and closes every connection; no callback runs afterwards.
    int StopListen();
    int HeartBeat() { return 1; }
    size_t ConnectionCount();

    int onData(long, int, unsigned char*, int) override { return 0; }
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long engine, int socket, const char* ip, int port, int threadIndex) override;

private:
    class Connection;
    void closeConnections(bool onlyGone);

    long m_engine;
    AcceptCallback m_callback = nullptr;
    long m_user = 0;
    QXMutex m_csConnections;
    std::list<Connection*> m_connections;
};
