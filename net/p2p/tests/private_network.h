#pragma once
// Moves the calling thread (and the threads it starts from now on) into a
// network namespace of its own with one address, 10.77.0.1/24 on a veth
// pair, and a default route, so that LAN broadcasts to 255.255.255.255
// and the fixed broadcast port stay inside the test.
#include <sched.h>

#include <cstdlib>

// Entered once per process: the library's shared worker threads stay in the
// namespace they started in, so a second namespace would cut later tests off
// from them.
inline bool enterPrivateNetwork() {
    static const bool entered = [] {
        if (unshare(CLONE_NEWNET) != 0)
            return false;
        return std::system("ip link set lo up && ip link add v0 type veth peer name v1 && "
                           "ip addr add 10.77.0.1/24 dev v0 && ip link set v0 up && ip link set v1 up && "
                           "ip route add default dev v0") == 0;
    }();
    return entered;
}
