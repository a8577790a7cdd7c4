#pragma once
// TLS listening socket: accepts TCP connections and runs the server side of
// the handshake, handing each result to a CSslStream. Accept blocks until
// one handshake completes; handshakes in progress wait side by side, so a
// slow or silent client holds up no other, and the handshake time-out
// bounds each whole handshake. Accept may be called from several threads.

#include <sys/socket.h>

#include <cstdint>

#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SslStream.h"

namespace Velkor {
namespace DudEzevorovu {

class SslServerHandshake;

class CSslAcceptor : public CSock {
public:
    CSslAcceptor();
    ~CSslAcceptor() override;

    int SetPemPath(const char* dir);
    void SetCertVerityPeer(bool verify);
    int SetOption(int option, int type, void* value);
    int SetOption(int option, int type, void* value, int len);
    int Open(const CSockAddr& local);
    int Accept(CSslStream& out, CSockAddr* peer = nullptr);
    int Accept(CSslStream& out, CSockStream* stream);
    CSslStream* Accept(CSockAddr* peer = nullptr);

    struct Record;

private:
    int buildContext();
    // Certificate check and the context (built once); 0 when handshakes can run.
    int prepare();
    SslServerHandshake* startHandshake(CSockStream* stream, const sockaddr_storage& peer);
    int handshakeFailed(bool timedOut);
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
