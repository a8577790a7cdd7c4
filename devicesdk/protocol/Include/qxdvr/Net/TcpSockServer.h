// The alarm server's plain listening socket: each accepted connection goes to
// one callback, whose socket it then is.
#pragma once

#include "TPLayer_Select/TPTCPServer.h"

class CTcpSockServer : public NET_TOOL::TPTCPServer, public NET_TOOL::ITPListener {
public:
    using AcceptCallback = int (*)(long server, int connId, char* ip, unsigned short port, int kind, void* data,
                                   unsigned int len, long user);

    explicit CTcpSockServer(long engine) : NET_TOOL::TPTCPServer(engine, this) {}

    static long InitNetwork(int threads) { return NET_TOOL::TPObject::Startup(threads); }
    static void ClearNetwork(long engine) { NET_TOOL::TPObject::Cleanup(engine); }

    int StartListen(const char* ip, int port, AcceptCallback callback, long user);
    int StopListen() { return Close(); }
    int HeartBeat() { return 1; }

    int onData(long, int, unsigned char*, int) override { return 0; }
    int onSendDataAck(long, int, int) override { return 1; }
    int onDisconnect(long, int) override { return 1; }
    int onReconnect(long, int) override { return 1; }
    int onAccept(long engine, int socket, const char* ip, int port, int threadIndex) override;

private:
    AcceptCallback m_callback = nullptr;
    long m_user = 0;
};
