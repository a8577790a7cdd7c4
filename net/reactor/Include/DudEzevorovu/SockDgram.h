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
    struct Record;
    Record* m_record;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
