#pragma once
// TLS listening socket: accepts TCP connections and runs the server side of
// the handshake in blocking mode, handing each result to a CSslStream.

#include <cstdint>

#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SslStream.h"

namespace Velkor {
namespace DudEzevorovu {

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
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
