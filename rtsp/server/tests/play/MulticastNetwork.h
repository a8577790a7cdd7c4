#pragma once
// Multicast tests run in a network namespace of their own, entered before
// the server's threads start (they stay in the namespace they started in):
// loopback up with multicast on and a route for 224.0.0.0/4 over it, so
// groups reach real receivers (ffmpeg, tshark) forked from the test.

#include <sched.h>

#include <cstdlib>

namespace PlayTest {

inline bool enterMulticastNetwork()
{
    static const bool entered = [] {
        if (unshare(CLONE_NEWNET) != 0)
            return false;
        return std::system("ip link set lo up && ip link set lo multicast on && "
                           "ip route add 224.0.0.0/4 dev lo") == 0;
    }();
    return entered;
}

} // namespace PlayTest
