#pragma once
// DTLS over an inner UDP socket: client handshake (Connect) or server
// handshake (Accept, AcceptX) in blocking mode, then records sent and
// received like the TLS stream's. Client sessions are cached per remote;
// server sessions in a process-wide cache, with session tickets protected by
// process-wide keys made once by Init. DTLS 1.2 is the lowest version offered
// unless the cipher list lowers the security level.

#include <cstdint>

#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SslStream.h"

namespace Velkor {
namespace DudEzevorovu {

class CSockAddr;
class CSockDgram;

class CSslDgram : public CSock {
public:
    CSslDgram();
    ~CSslDgram() override;

    static int Init();

    int Open(const CSockAddr* local, bool reuse);
    int Connect(const CSockAddr* remote, const CSockAddr* local = nullptr);
    int AcceptX(const CSockAddr* remote);
    int Accept(const CSockAddr* local, bool reuse, const CSockAddr* remote);
    int SetOption(int option, int type, void* value);
    int Send(const char* data, unsigned int len);
    int Recv(char* buf, unsigned int size);
    bool IsResumed() const;
    CSockDgram* GetInner() const;

    static CSessionCache s_cli_sess_cache_id;
    static CSessionCache s_cli_sess_cache_ticket;

    struct Record;

private:
    int serverHandshake(const CSockAddr* remote);
    void dropInner();
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
