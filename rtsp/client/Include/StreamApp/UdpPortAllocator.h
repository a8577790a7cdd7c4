#pragma once
// Local UDP port pairs (RTP even, RTCP odd) for client sessions: the
// allocator binds a session's two sockets on the next free pair of a
// process-wide counter; the pool binds a whole set of socket pairs on
// consecutive ports.
#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Velkor {
namespace StreamApp {

class CUdpPortAllocator {
public:
    // Binds the two sockets on `ip` to the next pair of 10000-59999 whose
    // ports are both free, passing over pairs another socket holds, and
    // leaves them bound: the pair found is the pair kept, so no other program
    // can take it in between. The process-wide counter wraps within the
    // range. 0 with the ports; -1, with one line naming the address and the
    // cause, when `ip` cannot be bound at all (not local, a family this
    // machine lacks) or every pair of the range is held.
    int getContinuousPair(int& rtp, int& rtcp, DudEzevorovu::CSockDgram& rtpSocket,
                          DudEzevorovu::CSockDgram& rtcpSocket, const char* ip);

    // Called with each candidate RTP port once it is chosen and before it is
    // bound: a test binds the pair there to play the program that takes it
    // first. An empty hook removes it.
    typedef std::function<void(int rtp)> BeforeBind;
    static void setBeforeBind(BeforeBind hook);

private:
    int32_t m_lastPort = 0;
};

class CUdpPortPool {
public:
    explicit CUdpPortPool(const DudEzevorovu::CSockAddrIPv4& address);
    // Room for n socket pairs; n, or -1 when n does not fit the port range.
    int Allocate(int pairs);
    // The count of pairs added, or -1 when all n are there.
    int AddSocket(DudEzevorovu::CSockDgram* rtp, DudEzevorovu::CSockDgram* rtcp);
    // Binds pair i to base + 2i and base + 2i + 1, moving the base past a
    // port in use; the base, or -1 when the range is exhausted.
    int Get();

private:
    bool tryBind();
    int32_t m_wanted = 0;
    std::vector<DudEzevorovu::CSockDgram*> m_rtp, m_rtcp;
    DudEzevorovu::CSockAddrIPv4 m_rtpAddress, m_rtcpAddress;
    uint16_t m_base = 0;
};

} // namespace StreamApp
} // namespace Velkor
