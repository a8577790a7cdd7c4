#pragma once
// A port nobody holds at the moment, for a test server to take next.
//
// It lies below the kernel's ephemeral range: a port the kernel hands out
// (to a bind on port 0 or as an outgoing connection's source) can be handed
// out again, to another test of the suite, between this probe and the
// server's own bind. Below the range only another probe can take it, and the
// start is drawn at random per call, so parallel test programs do not walk
// the same ports.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace TestPorts {

inline unsigned EphemeralRangeStart()
{
    unsigned first = 32768;
    if (FILE* range = std::fopen("/proc/sys/net/ipv4/ip_local_port_range", "r")) {
        if (std::fscanf(range, "%u", &first) != 1)
            first = 32768;
        std::fclose(range);
    }
    return first;
}

// Free on every address (so also on loopback) for sockets of `type`; 0 when
// no port of the range is.
inline unsigned short FreePort(int type = SOCK_STREAM)
{
    const unsigned first = 10000, end = EphemeralRangeStart();
    const unsigned span = end > first ? end - first : 1;
    std::random_device seed;
    const unsigned start = std::uniform_int_distribution<unsigned>(0, span - 1)(seed);
    for (unsigned i = 0; i < span; ++i) {
        const int fd = ::socket(AF_INET, type, 0);
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(static_cast<unsigned short>(first + (start + i) % span));
        const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free)
            return ntohs(address.sin_port);
    }
    return 0;
}

} // namespace TestPorts
