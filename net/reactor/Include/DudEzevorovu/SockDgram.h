#pragma once
// UDP socket: bound to a local address (joining the group when that address
// is multicast), with a default remote for sending and the multicast settings.

#include <sys/uio.h>

#include "DudEzevorovu/Sock.h"

namespace Velkor {
namespace DudEzevorovu {

class CSockAddr;

class CSockDgram : public CSock {
public:
    CSockDgram();
    ~CSockDgram() override;

    int Open(const CSockAddr* local, bool reuse);
    int Open(const CSockAddr* local) { return Open(local, false); }
    // Open without address reuse for a caller searching for a free port. A
    // port in use is routine there (the caller tries the next one) and any
    // other failure ends the search, which the caller reports naming its
    // address: so a failure to make or bind the socket is an info line here,
    // and errno keeps its cause.
    int OpenIfFree(const CSockAddr* local);
    int SetRemote(const CSockAddr* remote);
    int Send(const char* data, unsigned int len, const CSockAddr* remote = nullptr);
    int WriteV(const iovec* vec, int count);
    int Recv(char* buf, unsigned int size, CSockAddr* from = nullptr);
    int SetMulticastIF(unsigned int iface_ip);
    int SetMulticastIF(const char* iface);
    int SetMulticastTTL(unsigned char ttl);
    int SetMulticastLoop(bool loop);

    bool IsMulticastJoined() const;
    bool IsIPv4() const;

private:
    // The level of the lines for a socket that cannot be made or bound is
    // the caller's.
    int Open(const CSockAddr* local, bool reuse, int searchLevel);
    struct Record;
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
