// Local UDP port pairs for client sessions.
#include "StreamApp/UdpPortAllocator.h"

#include "StreamAppLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace Velkor {
namespace StreamApp {

using namespace DudEzevorovu;

namespace {
const char* const kUdpPortAllocatorLogPath = "UdpPortAllocator.cpp";

// RTP ports are even, from the first to the last; each RTCP port is the one above.
const int kFirstPort = 10000;
const int kLastPort = 59998;
const int kPairsInRange = (kLastPort - kFirstPort) / 2 + 1;

std::mutex s_allocatorMutex;
int s_nextPort = kFirstPort;
std::mutex s_poolMutex;
uint16_t s_minPort = 9970;
std::mutex s_hookMutex;
CUdpPortAllocator::BeforeBind s_beforeBind;

// The process-wide counter's next candidate; past the last pair it starts
// over at the first, where pairs still held are passed over as taken.
int nextCandidate()
{
    std::lock_guard<std::mutex> lock(s_allocatorMutex);
    const int candidate = s_nextPort;
    s_nextPort = candidate >= kLastPort ? kFirstPort : candidate + 2;
    return candidate;
}

void beforeBind(int candidate)
{
    CUdpPortAllocator::BeforeBind hook;
    {
        std::lock_guard<std::mutex> lock(s_hookMutex);
        hook = s_beforeBind;
    }
    if (hook)
        hook(candidate);
}

// Without address reuse: on Linux a port another program holds with reuse
// binds again with it, and the two then share the port's datagrams.
// 0, or the cause of the failure.
int bindIfFree(CSockDgram& socket, const char* ip, int port)
{
    const CSockAddrStorage local(ip, uint16_t(port));
    errno = 0;
    if (socket.OpenIfFree(&local) == 0)
        return 0;
    const int error = errno != 0 ? errno : EINVAL; // EINVAL: not an address at all
    socket.Close();
    return error;
}
} // namespace

void CUdpPortAllocator::setBeforeBind(BeforeBind hook)
{
    std::lock_guard<std::mutex> lock(s_hookMutex);
    s_beforeBind = std::move(hook);
}

int CUdpPortAllocator::getContinuousPair(int& rtp, int& rtcp, CSockDgram& rtpSocket, CSockDgram& rtcpSocket,
                                         const char* ip)
{
    // A pair in use moves on to the next; any other failure is the address's
    // (not local, or a family this machine lacks) and no other port mends it.
    for (int tried = 0; tried < kPairsInRange; ++tried) {
        const int candidate = nextCandidate();
        beforeBind(candidate);
        int port = candidate;
        int error = bindIfFree(rtpSocket, ip, port);
        if (error == 0) {
            error = bindIfFree(rtcpSocket, ip, ++port);
            if (error == 0) {
                rtp = candidate;
                rtcp = candidate + 1;
                m_lastPort = candidate;
                return 0;
            }
            rtpSocket.Close();
        }
        if (error != EADDRINUSE) {
            SALOG(kUdpPortAllocatorLogPath, SRLOG_ERR, "cannot bind UDP port %d of address %s: %s\n", port, ip,
                  std::strerror(error));
            return -1;
        }
    }
    SALOG(kUdpPortAllocatorLogPath, SRLOG_ERR, "no free UDP port pair on %s between %d and %d\n", ip, kFirstPort,
          kLastPort + 1);
    return -1;
}

CUdpPortPool::CUdpPortPool(const CSockAddrIPv4& address) : m_rtpAddress(address), m_rtcpAddress(address)
{
    std::lock_guard<std::mutex> lock(s_poolMutex);
    s_minPort = uint16_t(s_minPort + 30);
    if (60000 - int(s_minPort) <= 999)
        s_minPort = uint16_t((int(s_minPort) - 9960) % 30 + 9970);
    std::srand(unsigned(std::time(nullptr)));
    int base = s_minPort + std::rand() % 10;
    m_base = uint16_t(base + (base & 1));
}

int CUdpPortPool::Allocate(int pairs)
{
    if (pairs <= 0 || 2 * pairs >= 59000 - int(m_base))
        return -1;
    m_wanted = pairs;
    m_rtp.clear();
    m_rtcp.clear();
    m_rtp.reserve(size_t(pairs));
    m_rtcp.reserve(size_t(pairs));
    return pairs;
}

int CUdpPortPool::AddSocket(CSockDgram* rtp, CSockDgram* rtcp)
{
    if (int(m_rtp.size()) >= m_wanted || rtp == nullptr || rtcp == nullptr)
        return -1;
    m_rtp.push_back(rtp);
    m_rtcp.push_back(rtcp);
    return int(m_rtp.size());
}

bool CUdpPortPool::tryBind()
{
    for (size_t i = 0; i < m_rtp.size(); ++i) {
        m_rtpAddress.SetPort(uint16_t(m_base + 2 * i));
        m_rtcpAddress.SetPort(uint16_t(m_base + 2 * i + 1));
        if (m_rtp[i]->OpenIfFree(&m_rtpAddress) != 0 || m_rtcp[i]->OpenIfFree(&m_rtcpAddress) != 0) {
            for (size_t j = 0; j <= i; ++j) {
                m_rtp[j]->Close();
                m_rtcp[j]->Close();
            }
            m_base = uint16_t(m_base + 2 * (i + 1));
            return false;
        }
    }
    return true;
}

int CUdpPortPool::Get()
{
    while (int(m_base) + 2 * m_wanted < 60001) {
        if (tryBind()) {
            const int base = m_base;
            if (base > 0)
                m_base = uint16_t(m_base + 2 * m_wanted);
            return base;
        }
    }
    return -1;
}

} // namespace StreamApp
} // namespace Velkor
